#include "modeler/ZORStlImport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "ZORLargeArray.h"

namespace zhost::geom {
namespace {

constexpr std::size_t kMaxLine = 1u << 20; // ASCII line bound, bytes
constexpr std::size_t kHeader = 84;        // binary: 80-byte header + count
constexpr std::size_t kRecord = 50;        // binary: one triangle
constexpr std::size_t kHeadRead = 512;     // bytes read to tell the forms apart

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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

// Merges the corners of a binary file on the bits of their single-precision
// coordinates (equal floats are equal doubles; -0.0 is taken as 0.0). The
// table holds the key with the vertex index, so a probe reads one slot and
// not the vertices. Corners are hashed a block at a time; a small cache of
// the recent vertices answers most of them (meshes list the triangles about a
// vertex close together), and the slots of the others are fetched ahead, as
// the table is far larger than the processor's caches.
class FloatVertexMerger {
public:
  using Key = std::array<std::uint32_t, 3>;

  explicit FloatVertexMerger(std::uint64_t triangles) {
    // Closed meshes have about half as many vertices as triangles.
    std::size_t size = 64;
    while (size < triangles && size < (std::size_t{1} << 31))
      size *= 2;
    table_ = LargeArray<Slot>(size);
  }

  // The hash of a key, as Merge expects it beside the key.
  static std::uint64_t Hash(const Key& k) {
    std::uint64_t h = (k[0] | static_cast<std::uint64_t>(k[1]) << 32) * 0x9E3779B97F4A7C15ull;
    h ^= (h >> 32) ^ (static_cast<std::uint64_t>(k[2]) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
  }

  // Merged corners of `triangles` triangles (keys in `keys` and their hashes
  // in `hashes`, three a triangle, into `tris`); the vertices met for the
  // first time are appended to `fresh`, numbered on from the vertices met
  // before. False with a message when there would be too many vertices.
  bool Merge(const Key* keys, const std::uint64_t* hashes, std::size_t triangles, Triangle* tris,
             std::vector<Vec3>& fresh, std::string& message) {
    const std::size_t n = 3 * triangles;
    // A step at a time: the corners found among the recent vertices are
    // done, the others have their slot fetched, then looked up in the table.
    constexpr std::size_t kStep = 192;
    std::uint32_t missed[kStep];
    for (std::size_t base = 0; base < n; base += kStep) {
      const std::size_t end = std::min(n, base + kStep);
      const std::size_t mask = table_.size() - 1;
      std::size_t misses = 0;
      for (std::size_t i = base; i < end; ++i) {
        const Slot& r = recent_[hashes[i] >> (64 - kRecentBits)];
        const Key& k = keys[i];
        if (r.number != 0 && r.key[0] == k[0] && r.key[1] == k[1] && r.key[2] == k[2]) {
          tris[i / 3].v[i % 3] = r.number - 1;
        } else {
          missed[misses++] = static_cast<std::uint32_t>(i - base);
          __builtin_prefetch(&table_[hashes[i] & mask]);
        }
      }
      for (std::size_t m = 0; m < misses; ++m) {
        const std::size_t i = base + missed[m];
        const Key& k = keys[i];
        Slot& r = recent_[hashes[i] >> (64 - kRecentBits)];
        if (r.number == 0 || r.key[0] != k[0] || r.key[1] != k[1] || r.key[2] != k[2]) {
          // Not met earlier in this step either.
          const std::uint32_t number = Find(k, hashes[i], fresh, message);
          if (number == 0) return false;
          r = Slot{k, number};
        }
        tris[i / 3].v[i % 3] = r.number - 1;
      }
    }
    return true;
  }

private:
  // Vertex indices run below 2^32 - 1, as the builder takes them.
  static constexpr std::size_t kMaxVertices = 0xFFFFFFFFu;
  struct Slot {
    Key key;
    std::uint32_t number; // vertex index + 1; 0 for an empty slot
  };

  // The number (index + 1) of the vertex of key `k`, added (and appended to
  // `fresh`) when new; 0 with a message when there would be too many
  // vertices.
  std::uint32_t Find(const Key& k, std::uint64_t hash, std::vector<Vec3>& fresh,
                     std::string& message) {
    const std::size_t mask = table_.size() - 1;
    const std::size_t home = hash & mask;
    for (std::size_t probe = 0, slot = home;; slot = ProbeSlot(home, ++probe, mask)) {
      Slot& s = table_[slot];
      if (s.number == 0) {
        if (count_ >= kMaxVertices) {
          message = "too many vertices";
          return 0;
        }
        s.key = k;
        s.number = static_cast<std::uint32_t>(++count_);
        const std::uint32_t number = s.number;
        fresh.push_back(
            {std::bit_cast<float>(k[0]), std::bit_cast<float>(k[1]), std::bit_cast<float>(k[2])});
        if (2 * count_ > table_.size()) Grow();
        return number;
      }
      if (s.key[0] == k[0] && s.key[1] == k[1] && s.key[2] == k[2]) return s.number;
    }
  }

  // The k-th slot probed from the slot `home`: first the four slots of its
  // cache line (64 bytes), from `home` round, so that the line fetched ahead
  // mostly answers; then the slots after that line, one by one (every slot
  // is met, the table is never full).
  static std::size_t ProbeSlot(std::size_t home, std::size_t k, std::size_t mask) {
    static_assert(sizeof(Slot) == 16);
    const std::size_t line = home & ~std::size_t{3};
    return k < 4 ? line | ((home + k) & 3) : (line + k) & mask;
  }

  void Grow() {
    LargeArray<Slot> table(table_.size() * 2);
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const Slot& s = table_[i];
      if (s.number == 0) continue;
      const std::size_t home = Hash(s.key) & mask;
      std::size_t slot = home;
      for (std::size_t k = 1; table[slot].number != 0; ++k)
        slot = ProbeSlot(home, k, mask);
      table[slot] = s;
    }
    table_ = std::move(table);
  }

  // The recent vertices: a direct-mapped cache of table slots small enough
  // to stay near the processor; meshes list the triangles about a vertex
  // close together.
  static constexpr int kRecentBits = 14;
  LargeArray<Slot> table_;
  std::vector<Slot> recent_ = std::vector<Slot>(std::size_t{1} << kRecentBits, Slot{{0, 0, 0}, 0});
  std::size_t count_ = 0;
};

bool ReadBinaryTriangles(std::FILE* f, std::uint64_t count, ZORPolyGeometry::Builder& builder,
                         std::string& message);

// The triangles are read and merged (the merge table freed) before the
// geometry is made, so the two never hold memory together.
ZORResult ReadBinary(std::FILE* f, std::uint64_t count, ZORPolyGeometry& out,
                     std::string& message) {
  if (std::fseek(f, static_cast<long>(kHeader), SEEK_SET) != 0) {
    message = "cannot read the file";
    return E_FAIL;
  }
  MeshSink sink;
  sink.Builder().Reserve(count / 2 + 16, count);
  if (!ReadBinaryTriangles(f, count, sink.Builder(), message)) return E_FAIL;
  return sink.Finish(out, message);
}

// Reads the `count` records into the builder, merging their corners. A
// chunk is small enough that its records, keys and hashes stay in the
// processor's second-level cache beside the merger's recent vertices.
bool ReadBinaryTriangles(std::FILE* f, std::uint64_t count, ZORPolyGeometry::Builder& builder,
                         std::string& message) {
  constexpr std::size_t kChunk = 1u << 11; // triangles per read
  const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, count));
  std::vector<unsigned char> buffer(chunk * kRecord);
  std::vector<FloatVertexMerger::Key> keys(3 * chunk);
  std::vector<std::uint64_t> hashes(3 * chunk);
  std::vector<Triangle> tris(chunk);
  std::vector<Vec3> fresh;
  fresh.reserve(3 * chunk);
  FloatVertexMerger merger(count);
  for (std::uint64_t done = 0; done < count;) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, count - done));
    if (std::fread(buffer.data(), kRecord, n, f) != n) {
      message = "the file is truncated";
      return false;
    }
    std::uint32_t bad = 0;
    for (std::size_t t = 0; t < n; ++t) {
      const unsigned char* r = buffer.data() + t * kRecord + 12; // skip the normal
      for (int c = 0; c < 3; ++c) {
        FloatVertexMerger::Key& key = keys[3 * t + c];
        for (int k = 0; k < 3; ++k) {
          std::uint32_t bits = ReadWord(r + 12 * c + 4 * k);
          bad |= (bits & 0x7F800000u) == 0x7F800000u;
          bits = bits == 0x80000000u ? 0 : bits; // -0.0
          key[k] = bits;
        }
        hashes[3 * t + c] = FloatVertexMerger::Hash(key);
      }
    }
    if (bad) {
      // The first triangle with a coordinate that is not finite.
      std::size_t t = 0;
      for (;; ++t) {
        const unsigned char* r = buffer.data() + t * kRecord + 12;
        bool finite = true;
        for (int k = 0; k < 9; ++k)
          finite &= (ReadWord(r + 4 * k) & 0x7F800000u) != 0x7F800000u;
        if (!finite) break;
      }
      message = "triangle " + std::to_string(done + t + 1) + ": a vertex coordinate is not finite";
      return false;
    }
    fresh.clear();
    if (!merger.Merge(keys.data(), hashes.data(), n, tris.data(), fresh, message)) return false;
    if (ZOR_FAILED(builder.AddVertices(fresh, &message))) return false;
    std::size_t taken = 0;
    if (ZOR_FAILED(builder.AddTriangles({tris.data(), n}, &taken, &message))) {
      message = "triangle " + std::to_string(done + taken + 1) + ": " + message;
      return false;
    }
    done += n;
  }
  return true;
}

// Reads lines of at most kMaxLine bytes.
class LineReader {
public:
  explicit LineReader(std::FILE* f) : f_(f), buffer_(1u << 16) {}

  // False at the end of the file; sets `tooLong` for an over-long line.
  bool Next(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
      if (pos_ == end_) {
        end_ = std::fread(buffer_.data(), 1, buffer_.size(), f_);
        pos_ = 0;
        if (end_ == 0) return any;
      }
      any = true;
      const char* start = buffer_.data() + pos_;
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

private:
  std::FILE* f_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t number_ = 0;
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

// Reads the text from byte `start` on (past a byte order mark).
ZORResult ReadAscii(std::FILE* f, long start, ZORPolyGeometry& out, std::string& message) {
  enum class State { Start, Solid, Facet, Loop, EndLoop, EndFacet };
  if (std::fseek(f, start, SEEK_SET) != 0) {
    message = "cannot read the file";
    return E_FAIL;
  }
  LineReader reader(f);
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
  if (std::ferror(f)) {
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
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    message = "not a readable file: " + path;
    return E_FAIL;
  }
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    message = "not a readable file: " + path;
    return E_FAIL;
  }
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    message = "cannot open " + path;
    return E_FAIL;
  }
  if (size == 0) {
    message = "the file is empty";
    return E_FAIL;
  }
  // Binary when the size is exactly what the header's triangle count gives,
  // else text starting with "solid".
  unsigned char head[kHeadRead];
  const std::size_t got = std::fread(head, 1, kHeadRead, f.get());
  if (got != std::min<std::uint64_t>(size, kHeadRead)) {
    message = "cannot read the file";
    return E_FAIL;
  }
  std::string asBinary;
  if (size >= kHeader) {
    const std::uint32_t count = ReadWord(head + 80);
    if (kHeader + kRecord * static_cast<std::uint64_t>(count) == size) {
      if (count == 0) {
        message = "the file holds no triangle";
        return E_FAIL;
      }
      return ReadBinary(f.get(), count, out, message);
    }
    asBinary = "its size (" + std::to_string(size) +
               " bytes) is not 84 + 50 times the triangle count of a binary header (" +
               std::to_string(count) + ")";
  } else {
    asBinary =
        "it is shorter than the 84 bytes of a binary header (" + std::to_string(size) + " bytes)";
  }
  if (StartsWithSolid(head, got))
    return ReadAscii(f.get(), HasBom(head, got) ? 3 : 0, out, message);
  message = "not a triangle-mesh file: " + asBinary + ", and its text does not start with 'solid'";
  return E_FAIL;
}

} // namespace zhost::geom
