#include "modeler/ZORStlImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "ZORLargeArray.h"

namespace zhost::geom {
namespace {

constexpr std::size_t kMaxLine = 1u << 20; // ASCII line bound, bytes
constexpr std::size_t kHeader = 84;        // binary: 80-byte header + count
constexpr std::size_t kRecord = 50;        // binary: one triangle
constexpr std::size_t kHeadRead = 512;     // bytes that tell the forms apart

// Merges vertices with equal coordinates (0.0 and -0.0 are equal) through an
// open-addressing table of vertex indices into the builder's vertices.
class VertexMerger {
public:
  explicit VertexMerger(ZORPolyGeometry::Builder& b) : builder_(b), table_(1024, kEmpty) {}

  bool Index(Vec3 p, std::uint32_t& index, std::string& message) {
    p = {p.x + 0.0, p.y + 0.0, p.z + 0.0};
    if (2 * (count_ + 1) > table_.size()) Grow();
    std::size_t mask = table_.size() - 1;
    auto verts = builder_.Vertices();
    for (std::size_t slot = Hash(p) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t v = table_[slot];
      if (v == kEmpty) {
        if (ZOR_FAILED(builder_.AddVertex(p, index, &message))) return false;
        table_[slot] = index;
        ++count_;
        return true;
      }
      const Vec3& q = verts[v];
      if (q.x == p.x && q.y == p.y && q.z == p.z) {
        index = v;
        return true;
      }
    }
  }

private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

  static std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
  }
  static std::size_t Hash(const Vec3& p) {
    std::uint64_t h = Mix(std::bit_cast<std::uint64_t>(p.x));
    h = Mix(h ^ std::bit_cast<std::uint64_t>(p.y));
    h = Mix(h ^ std::bit_cast<std::uint64_t>(p.z));
    return static_cast<std::size_t>(h);
  }
  void Grow() {
    std::vector<std::uint32_t> table(table_.size() * 2, kEmpty);
    const std::size_t mask = table.size() - 1;
    auto verts = builder_.Vertices();
    for (std::uint32_t v : table_) {
      if (v == kEmpty) continue;
      std::size_t slot = Hash(verts[v]) & mask;
      while (table[slot] != kEmpty)
        slot = (slot + 1) & mask;
      table[slot] = v;
    }
    table_ = std::move(table);
  }

  ZORPolyGeometry::Builder& builder_;
  std::vector<std::uint32_t> table_;
  std::size_t count_ = 0;
};

class MeshSink {
public:
  MeshSink() : merger_(builder_) {}

  ZORPolyGeometry::Builder& Builder() { return builder_; }

  // Adds one triangle given by its corners; false with a message on error.
  bool Triangle(const Vec3 (&p)[3], std::string& message) {
    std::uint32_t idx[3];
    for (int k = 0; k < 3; ++k) {
      if (!std::isfinite(p[k].x) || !std::isfinite(p[k].y) || !std::isfinite(p[k].z)) {
        message = "a vertex coordinate is not finite";
        return false;
      }
      if (!merger_.Index(p[k], idx[k], message)) return false;
    }
    return ZOR_SUCCEEDED(builder_.AddTriangle(idx[0], idx[1], idx[2], &message));
  }

  ZORResult Finish(ZORPolyGeometry& out, std::string& message) {
    if (builder_.FaceCount() == 0) {
      message = "the file holds no triangle of positive extent";
      return E_FAIL;
    }
    const ZORResult rc = builder_.Finish(out, &message);
    const std::size_t repeated = builder_.RepeatedTriangles();
    if (ZOR_SUCCEEDED(rc) && repeated > 0)
      message = std::to_string(repeated) +
                (repeated == 1 ? " triangle repeats" : " triangles repeat") +
                " an earlier one exactly and " + (repeated == 1 ? "was" : "were") + " counted once";
    return rc;
  }

private:
  ZORPolyGeometry::Builder builder_;
  VertexMerger merger_;
};

// A little-endian 32-bit word, as the binary format stores it.
std::uint32_t ReadWord(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// True when the single-precision bits are an infinity or not a number.
bool NotFinite(std::uint32_t bits) { return (bits & 0x7F800000u) == 0x7F800000u; }

// Merges the corners of a binary file on the bits of their single-precision
// coordinates (equal floats are equal doubles; -0.0 is taken as 0.0).
//
// Meshes list the triangles about a vertex close together, so a small cache
// of the recent vertices answers most corners. It is two-way: a key has a
// set of two slots, the newer first, and a key it misses takes the first
// slot and moves the older one to the second (on a mesh that comes back to
// a row of vertices a row later, such as a grid's, the misses of a
// direct-mapped cache of the same size that are not new vertices fall by
// four fifths). The
// others are looked up in an open-addressing table far larger than the
// processor's caches: a step of corners goes through the cache first, each
// missed corner noted with its table slot fetched ahead and a provisional
// number (above every vertex number given so far, in the cache too, so that
// its next corners in the step find it); then the noted corners are looked
// up in order (so the vertices keep the order in which they first appear),
// and the provisional numbers replaced.
//
// A table slot holds a 32-bit tag of the key's hash with the vertex number;
// a tag that matches is checked against the vertex itself (its float bits
// are those of the double made from them).
class FloatVertexMerger {
public:
  // A corner's coordinates as float bits: x in the low half of xy.
  struct Key {
    std::uint64_t xy;
    std::uint32_t z;
  };
  enum class Result { Done, NotFinite, TooManyVertices };

  // For records `chunk` at most at a time.
  FloatVertexMerger(std::uint64_t triangles, std::size_t chunk)
      : fresh_(std::make_unique_for_overwrite<Vec3[]>(3 * chunk)) {
    // Closed meshes have about half as many vertices as triangles.
    std::size_t size = 64;
    while (size < triangles && size < (std::size_t{1} << 32))
      size *= 2;
    table_ = LargeArray<Slot>(size);
    // A cache no larger than the file's corners need.
    std::size_t recent = 64;
    while (recent < triangles && recent < kRecentMax)
      recent *= 2;
    recent_.assign(recent, Recent{kEmpty, kEmptyZ, 0});
    recentShift_ = 64 - std::countr_zero(recent / 2);
  }

  // Merges the corners of the `n` records at `records` (50 bytes each) into
  // `tris`. The vertices met for the first time are then Fresh(), numbered
  // on from the vertices met before, `earlier`. Stops at a coordinate that
  // is not finite, or when there would be too many vertices.
  Result Merge(const unsigned char* records, std::size_t n, Triangle* tris,
               std::span<const Vec3> earlier) {
    freshCount_ = 0;
    for (std::size_t first = 0; first < n; first += kStep) {
      const std::size_t m = std::min(kStep, n - first);
      const unsigned char* r = records + first * kRecord;
      // Provisional numbers run to count_ + 3 m.
      const Result rc = count_ + 3 * m <= kMaxVertices ? MergeStep(r, m, tris + first, earlier)
                                                       : MergeOneByOne(r, m, tris + first, earlier);
      if (rc != Result::Done) return rc;
    }
    return Result::Done;
  }
  // The vertices the last Merge met for the first time, in order.
  std::span<const Vec3> Fresh() const { return {fresh_.get(), freshCount_}; }

  // The hash of a key: the cache index is taken from its top bits after the
  // first round, the table slot from the low bits and the tag from the high
  // bits after the second.
  static std::uint64_t Spread(const Key& k) {
    return k.xy * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(k.z) * 0xC2B2AE3D27D4EB4Full;
  }
  static std::uint64_t Hash(const Key& k) { return Finalize(Spread(k)); }

private:
  // Vertex numbers (index + 1) run to 2^32 - 1, as the builder takes them.
  static constexpr std::uint64_t kMaxVertices = 0xFFFFFFFFu;
  static constexpr std::size_t kStep = 512;            // triangles
  // Four 32-bit lanes, and the same bits as two 64-bit ones.
  using Words = std::uint32_t __attribute__((vector_size(16)));
  using Pairs = std::uint64_t __attribute__((vector_size(16)));
  static constexpr std::size_t kRecentMax = 16384; // cache slots (two a set)
  // The key of an empty cache slot: not finite, so no corner's.
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  static constexpr std::uint32_t kEmptyZ = ~std::uint32_t{0};
  struct Slot {
    std::uint32_t tag;
    std::uint32_t number; // vertex index + 1; 0 for an empty slot
  };
  // A cache slot: a key with its number (the key's fields inline, so that
  // a slot takes 16 bytes).
  struct Recent {
    std::uint64_t xy;
    std::uint32_t z;
    std::uint32_t number;
    bool Holds(const Key& k) const { return ((xy ^ k.xy) | (z ^ k.z)) == 0; }
  };
  struct Missed {
    std::uint64_t xy;
    std::uint32_t z;
    std::uint32_t recent; // its cache set
    std::uint64_t hash;
  };

  static std::uint64_t Finalize(std::uint64_t h) {
    h ^= h >> 32;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
  }
  static bool Same(const Key& a, const Key& b) { return ((a.xy ^ b.xy) | (a.z ^ b.z)) == 0; }
  // The key of the corner whose three coordinates start at `p`, the lanes
  // of a coordinate that is not finite set in `bad` (its fourth lane is
  // any). The corner's three words are taken with the four bytes after them
  // (the buffer has them).
  static Key CornerKey(const unsigned char* p, Words& bad) {
    Words w;
    if constexpr (std::endian::native == std::endian::little)
      std::memcpy(&w, p, sizeof w);
    else
      w = Words{ReadWord(p), ReadWord(p + 4), ReadWord(p + 8), 0};
    w &= ~std::bit_cast<Words>(w == 0x80000000u); // -0.0 taken as 0.0
    bad |= std::bit_cast<Words>((w & 0x7F800000u) == 0x7F800000u);
    return {std::bit_cast<Pairs>(w)[0], w[2]};
  }
  static bool AnyNotFinite(const Words& bad) { return (bad[0] | bad[1] | bad[2]) != 0; }
  static Vec3 Point(const Key& k) {
    return {std::bit_cast<float>(static_cast<std::uint32_t>(k.xy)),
            std::bit_cast<float>(static_cast<std::uint32_t>(k.xy >> 32)),
            std::bit_cast<float>(k.z)};
  }
  static Key KeyOf(const Vec3& p) {
    const std::uint32_t x = std::bit_cast<std::uint32_t>(static_cast<float>(p.x));
    const std::uint32_t y = std::bit_cast<std::uint32_t>(static_cast<float>(p.y));
    return {x | static_cast<std::uint64_t>(y) << 32,
            std::bit_cast<std::uint32_t>(static_cast<float>(p.z))};
  }
  const Vec3& VertexOf(std::uint32_t number, std::span<const Vec3> earlier) const {
    const std::size_t i = number - 1;
    return i < earlier.size() ? earlier[i] : fresh_[i - earlier.size()];
  }

  Result MergeStep(const unsigned char* records, std::size_t m, Triangle* tris,
                   std::span<const Vec3> earlier) {
    const std::uint32_t base = static_cast<std::uint32_t>(count_ + 1);
    const std::size_t mask = table_.size() - 1;
    Words bad{};
    std::size_t misses = 0;
    for (std::size_t t = 0; t < m; ++t) {
      const unsigned char* r = records + t * kRecord + 12; // past the normal
      for (int c = 0; c < 3; ++c) {
        const Key k = CornerKey(r + 12 * c, bad);
        const std::uint64_t spread = Spread(k);
        const std::uint32_t at = static_cast<std::uint32_t>(spread >> recentShift_);
        Recent* set = &recent_[2 * std::size_t{at}];
        if (set[0].Holds(k)) {
          tris[t].v[c] = set[0].number;
          continue;
        }
        if (set[1].Holds(k)) {
          tris[t].v[c] = set[1].number;
          continue;
        }
        const std::uint64_t hash = Finalize(spread);
        __builtin_prefetch(&table_[hash & mask]);
        missed_[misses] = {k.xy, k.z, at, hash};
        set[1] = set[0];
        set[0] = {k.xy, k.z, base + static_cast<std::uint32_t>(misses)};
        tris[t].v[c] = set[0].number;
        ++misses;
      }
    }
    if (AnyNotFinite(bad)) return Result::NotFinite;
    for (std::size_t i = 0; i < misses; ++i) {
      const Missed& x = missed_[i];
      const std::uint32_t number = Find({x.xy, x.z}, x.hash, earlier);
      if (number == 0) return Result::TooManyVertices;
      numbers_[i] = number;
      Recent* set = &recent_[2 * std::size_t{x.recent}];
      for (int w = 0; w < 2; ++w)
        if (set[w].number == base + i) set[w].number = number;
    }
    for (std::size_t t = 0; t < m; ++t)
      for (std::uint32_t& v : tris[t].v)
        v = (v >= base ? numbers_[v - base] : v) - 1;
    return Result::Done;
  }

  // The same, a corner at a time (no provisional numbers).
  Result MergeOneByOne(const unsigned char* records, std::size_t m, Triangle* tris,
                       std::span<const Vec3> earlier) {
    for (std::size_t t = 0; t < m; ++t) {
      const unsigned char* r = records + t * kRecord + 12;
      for (int c = 0; c < 3; ++c) {
        Words bad{};
        const Key k = CornerKey(r + 12 * c, bad);
        if (AnyNotFinite(bad)) return Result::NotFinite;
        const std::uint64_t spread = Spread(k);
        Recent* set = &recent_[2 * (spread >> recentShift_)];
        if (set[1].Holds(k)) std::swap(set[0], set[1]);
        if (!set[0].Holds(k)) {
          const std::uint32_t number = Find(k, Finalize(spread), earlier);
          if (number == 0) return Result::TooManyVertices;
          set[1] = set[0];
          set[0] = {k.xy, k.z, number};
        }
        tris[t].v[c] = set[0].number - 1;
      }
    }
    return Result::Done;
  }

  // The number of the vertex of key `k` (of hash `hash`), added (and
  // appended to the fresh vertices) when new; 0 when there would be too many
  // vertices.
  std::uint32_t Find(const Key& k, std::uint64_t hash, std::span<const Vec3> earlier) {
    const std::size_t mask = table_.size() - 1;
    const std::size_t home = hash & mask;
    const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t probe = 0, at = home;; at = ProbeSlot(home, ++probe, mask)) {
      Slot& s = table_[at];
      if (s.number == 0) {
        if (count_ >= kMaxVertices) return 0;
        const std::uint32_t number = static_cast<std::uint32_t>(++count_);
        s = {tag, number};
        fresh_[freshCount_++] = Point(k);
        if (2 * count_ > table_.size()) Grow(earlier);
        return number;
      }
      if (s.tag == tag && Same(KeyOf(VertexOf(s.number, earlier)), k)) return s.number;
    }
  }

  // The k-th slot probed from the slot `home`: first the eight slots of its
  // cache line (64 bytes), from `home` round, so that the line fetched ahead
  // mostly answers; then the slots after that line, one by one (every slot
  // is met, the table is never full).
  static std::size_t ProbeSlot(std::size_t home, std::size_t k, std::size_t mask) {
    static_assert(sizeof(Slot) == 8);
    const std::size_t line = home & ~std::size_t{7};
    return k < 8 ? line | ((home + k) & 7) : (line + k) & mask;
  }

  // Twice the slots, the vertices put back in order.
  void Grow(std::span<const Vec3> earlier) {
    LargeArray<Slot> table(table_.size() * 2);
    const std::size_t mask = table.size() - 1;
    std::uint32_t number = 0;
    auto put = [&](const Vec3& p) {
      const std::uint64_t hash = Hash(KeyOf(p));
      const std::size_t home = hash & mask;
      std::size_t at = home;
      for (std::size_t k = 1; table[at].number != 0; ++k)
        at = ProbeSlot(home, k, mask);
      table[at] = {static_cast<std::uint32_t>(hash >> 32), ++number};
    };
    for (const Vec3& p : earlier)
      put(p);
    for (const Vec3& p : Fresh())
      put(p);
    table_ = std::move(table);
  }

  LargeArray<Slot> table_;
  std::vector<Recent> recent_;
  int recentShift_ = 64;
  std::uint64_t count_ = 0;
  // The vertices met for the first time by the current Merge.
  std::unique_ptr<Vec3[]> fresh_; // room for a chunk's corners, written as met
  std::size_t freshCount_ = 0;
  // A step's missed corners and their numbers.
  Missed missed_[3 * kStep];
  std::uint32_t numbers_[3 * kStep];
};

// Closes a file descriptor when it goes.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

private:
  int fd_;
};

// Reads `n` bytes into `p`, fewer only at the end of the file or on an error
// (then `*failed` is set, when given). Answers the number of bytes read.
std::size_t ReadFully(int fd, unsigned char* p, std::size_t n, bool* failed = nullptr) {
  std::size_t got = 0;
  while (got < n) {
    const ::ssize_t r = ::read(fd, p + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r < 0 && failed) *failed = true;
      break;
    }
    got += static_cast<std::size_t>(r);
  }
  return got;
}

constexpr std::size_t kChunk = 1u << 12; // binary: triangles per read
constexpr std::size_t kSlack = 16;       // bytes read past the last record

// Reads the `count` records into the builder, merging their corners; the
// first `have` bytes of `buffer` are the file's first bytes (the header and
// some records), the rest is read a chunk at a time, small enough that the
// chunk's records stay in the processor's second-level cache beside the
// merger's recent vertices.
bool ReadBinaryTriangles(int fd, std::vector<unsigned char>& buffer, std::size_t have,
                         std::uint64_t count, ZORPolyGeometry::Builder& builder,
                         std::string& message) {
  const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, count));
  buffer.resize(std::max(buffer.size(), kHeader + chunk * kRecord + kSlack));
  std::vector<Triangle> tris(chunk);
  auto merger = std::make_unique<FloatVertexMerger>(count, chunk);
  const unsigned char* records = buffer.data() + kHeader;
  for (std::uint64_t done = 0; done < count;) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, count - done));
    if (done == 0) {
      // The records read with the header, and the rest of the first chunk.
      const std::size_t want = kHeader + n * kRecord;
      if (have < want && ReadFully(fd, buffer.data() + have, want - have) != want - have) {
        message = "the file is truncated";
        return false;
      }
    } else {
      records = buffer.data();
      if (ReadFully(fd, buffer.data(), n * kRecord) != n * kRecord) {
        message = "the file is truncated";
        return false;
      }
    }
    const FloatVertexMerger::Result rc = merger->Merge(records, n, tris.data(), builder.Vertices());
    if (rc != FloatVertexMerger::Result::Done) {
      // A coordinate that is not finite is told first, wherever in the
      // chunk: the first triangle with one.
      for (std::size_t t = 0; t < n; ++t) {
        const unsigned char* r = records + t * kRecord + 12; // past the normal
        bool finite = true;
        for (int k = 0; k < 9; ++k)
          finite &= !NotFinite(ReadWord(r + 4 * k));
        if (!finite) {
          message =
              "triangle " + std::to_string(done + t + 1) + ": a vertex coordinate is not finite";
          return false;
        }
      }
      message = "too many vertices";
      return false;
    }
    if (ZOR_FAILED(builder.AddVertices(merger->Fresh(), &message))) return false;
    std::size_t taken = 0;
    if (ZOR_FAILED(builder.AddTriangles({tris.data(), n}, &taken, &message))) {
      message = "triangle " + std::to_string(done + taken + 1) + ": " + message;
      return false;
    }
    done += n;
  }
  return true;
}

// The triangles are read and merged (the merge table freed) before the
// geometry is made, so the two never hold memory together.
ZORResult ReadBinary(int fd, std::vector<unsigned char>& buffer, std::size_t have,
                     std::uint64_t count, ZORPolyGeometry& out, std::string& message) {
  MeshSink sink;
  sink.Builder().Reserve(count / 2 + 16, count);
  if (!ReadBinaryTriangles(fd, buffer, have, count, sink.Builder(), message)) return E_FAIL;
  return sink.Finish(out, message);
}

// Reads lines of at most kMaxLine bytes from a file, after the bytes of it
// already read.
class LineReader {
public:
  // The bytes [pos, end) of `bytes` come first.
  LineReader(int fd, std::vector<unsigned char>&& bytes, std::size_t pos, std::size_t end)
      : fd_(fd), buffer_(std::move(bytes)), pos_(pos), end_(end) {
    if (buffer_.size() < (1u << 16)) buffer_.resize(1u << 16);
  }

  // False at the end of the file; sets `tooLong` for an over-long line.
  bool Next(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
      if (pos_ == end_) {
        end_ = ReadFully(fd_, buffer_.data(), buffer_.size(), &failed_);
        pos_ = 0;
        if (end_ == 0) return any;
      }
      any = true;
      const char* start = reinterpret_cast<const char*>(buffer_.data()) + pos_;
      const void* nl = std::memchr(start, '\n', end_ - pos_);
      const std::size_t take = nl ? static_cast<const char*>(nl) - start : end_ - pos_;
      if (line.size() + take > kMaxLine) {
        tooLong = true;
        return true;
      }
      line.append(start, take);
      pos_ += take;
      if (nl) {
        ++pos_;
        ++number_;
        return true;
      }
    }
  }
  std::size_t Number() const { return number_ + 1; }
  // True once a read failed.
  bool Failed() const { return failed_; }

private:
  int fd_;
  std::vector<unsigned char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t number_ = 0;
  bool failed_ = false;
};

// Splits a line into at most `max` whitespace-separated tokens; false if more.
bool Tokens(std::string_view line, std::string_view* out, int max, int& count) {
  count = 0;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
      ++i;
    if (i == line.size()) return true;
    std::size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
      ++j;
    if (count == max) return false;
    out[count++] = line.substr(i, j - i);
    i = j;
  }
}

bool Is(std::string_view token, std::string_view keyword) {
  if (token.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < token.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(token[i])) != keyword[i]) return false;
  return true;
}

bool Number(std::string_view token, double& x) {
  const char* first = token.data();
  if (!token.empty() && token[0] == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, token.data() + token.size(), x);
  return ec == std::errc() && ptr == token.data() + token.size();
}

// Reads the text from byte `start` on (past a byte order mark); the first
// `have` bytes of the file are in `head`.
ZORResult ReadAscii(int fd, std::vector<unsigned char>&& head, std::size_t start, std::size_t have,
                    ZORPolyGeometry& out, std::string& message) {
  enum class State { Start, Solid, Facet, Loop, EndLoop, EndFacet };
  LineReader reader(fd, std::move(head), start, have);
  MeshSink sink;
  State state = State::Start;
  Vec3 corners[3];
  int corner = 0;
  std::string line;
  bool tooLong = false;
  auto fail = [&](const std::string& why) {
    message = "line " + std::to_string(reader.Number()) + ": " + why;
    return E_FAIL;
  };
  while (reader.Next(line, tooLong)) {
    if (tooLong) return fail("the line is longer than 1 MiB");
    std::string_view tok[6];
    int n = 0;
    const bool fits = Tokens(line, tok, 6, n);
    if (n == 0) continue;
    switch (state) {
    case State::Start:
      if (!Is(tok[0], "solid")) return fail("expected 'solid'");
      state = State::Solid;
      break;
    case State::Solid:
      if (Is(tok[0], "endsolid")) {
        state = State::Start;
        break;
      }
      if (!fits || n != 5 || !Is(tok[0], "facet") || !Is(tok[1], "normal"))
        return fail("expected 'facet normal nx ny nz' or 'endsolid'");
      for (int k = 2; k < 5; ++k) {
        double ignored;
        if (!Number(tok[k], ignored)) return fail("the facet normal is not a number");
      }
      state = State::Facet;
      break;
    case State::Facet:
      if (!fits || n != 2 || !Is(tok[0], "outer") || !Is(tok[1], "loop"))
        return fail("expected 'outer loop'");
      state = State::Loop;
      corner = 0;
      break;
    case State::Loop: {
      if (!fits || n != 4 || !Is(tok[0], "vertex")) return fail("expected 'vertex x y z'");
      double c[3];
      for (int k = 0; k < 3; ++k) {
        if (!Number(tok[k + 1], c[k])) return fail("a vertex coordinate is not a number");
        if (!std::isfinite(c[k])) return fail("a vertex coordinate is not finite");
      }
      corners[corner++] = {c[0], c[1], c[2]};
      if (corner == 3) state = State::EndLoop;
      break;
    }
    case State::EndLoop:
      if (n != 1 || !Is(tok[0], "endloop")) return fail("expected 'endloop' after three vertices");
      state = State::EndFacet;
      break;
    case State::EndFacet:
      if (n != 1 || !Is(tok[0], "endfacet")) return fail("expected 'endfacet'");
      if (!sink.Triangle(corners, message)) return fail(message);
      state = State::Solid;
      break;
    }
  }
  if (reader.Failed()) {
    message = "cannot read the file";
    return E_FAIL;
  }
  if (state != State::Start) return fail("the file is truncated");
  return sink.Finish(out, message);
}

constexpr unsigned char kBom[3] = {0xEF, 0xBB, 0xBF}; // UTF-8 byte order mark

bool HasBom(const unsigned char* head, std::size_t n) {
  return n >= 3 && std::memcmp(head, kBom, 3) == 0;
}

// Text that starts with "solid" (any case, as the keywords are read) after
// an optional byte order mark and blanks.
bool StartsWithSolid(const unsigned char* head, std::size_t n) {
  std::size_t i = HasBom(head, n) ? 3 : 0;
  while (i < n && std::isspace(head[i]))
    ++i;
  if (n - i < 5) return false;
  std::string_view word(reinterpret_cast<const char*>(head + i), 5);
  return Is(word, "solid");
}

} // namespace

ZORResult ImportStl(const std::string& path, ZORPolyGeometry& out, std::string& message) {
  message.clear();
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (fd.Get() < 0) {
    // A regular file that cannot be opened, or no regular file at all.
    const bool regular = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    message = (regular ? "cannot open " : "not a readable file: ") + path;
    return E_FAIL;
  }
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
    message = "not a readable file: " + path;
    return E_FAIL;
  }
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  if (size == 0) {
    message = "the file is empty";
    return E_FAIL;
  }
  // One read takes the header with the first chunk of records: the whole of
  // a small file.
  const std::size_t first =
      static_cast<std::size_t>(std::min<std::uint64_t>(size, kHeader + kChunk * kRecord));
  std::vector<unsigned char> head(first + kSlack);
  const std::size_t got = ReadFully(fd.Get(), head.data(), first);
  if (got < std::min<std::uint64_t>(size, kHeadRead)) {
    message = "cannot read the file";
    return E_FAIL;
  }
  // Binary when the size is exactly what the header's triangle count gives,
  // else text starting with "solid" (within the first bytes).
  std::string asBinary;
  if (size >= kHeader) {
    const std::uint32_t count = ReadWord(head.data() + 80);
    if (kHeader + kRecord * static_cast<std::uint64_t>(count) == size) {
      if (count == 0) {
        message = "the file holds no triangle";
        return E_FAIL;
      }
      return ReadBinary(fd.Get(), head, got, count, out, message);
    }
    asBinary = "its size (" + std::to_string(size) +
               " bytes) is not 84 + 50 times the triangle count of a binary header (" +
               std::to_string(count) + ")";
  } else {
    asBinary =
        "it is shorter than the 84 bytes of a binary header (" + std::to_string(size) + " bytes)";
  }
  const std::size_t lead = std::min(got, kHeadRead);
  if (StartsWithSolid(head.data(), lead)) {
    const std::size_t start = HasBom(head.data(), lead) ? 3 : 0;
    return ReadAscii(fd.Get(), std::move(head), start, got, out, message);
  }
  message = "not a triangle-mesh file: " + asBinary + ", and its text does not start with 'solid'";
  return E_FAIL;
}

} // namespace zhost::geom
