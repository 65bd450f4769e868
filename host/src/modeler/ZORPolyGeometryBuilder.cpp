#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include "ZORGeomMath.h"
#include "ZORLargeArray.h"
#include "ZORPolyTriangulation.h"
#include "modeler/ZORPolyGeometry.h"

using zhost::geom::Placement;
using zhost::geom::Triangle;
using zhost::geom::Vec3;

struct ZORPolyGeometry::Builder::Data {
  ZORPolyGeometry g;
  std::vector<Edge> edges;
  // While every face is one triangle, the loop arrays of g stay empty.
  bool trianglesOnly = true;
  std::uint64_t faceCount = 0;
  // Exact repeats of a triangle dropped by the last Finish.
  std::uint64_t repeated = 0;
};

namespace {

ZORResult Refuse(std::string* message, const char* why) {
  if (message) *message = why;
  return E_FAIL;
}

// Union-find over faces or vertices, in memory the caller holds (n entries).
// A parent is never above its child, so the root of a set is its lowest
// member.
struct Forest {
  std::uint32_t* parent = nullptr;
  Forest(std::uint32_t* memory, std::size_t n) : parent(memory) {
    std::iota(parent, parent + n, 0u);
  }
  std::uint32_t Find(std::uint32_t x) {
    while (parent[x] != x) {
      parent[x] = parent[parent[x]];
      x = parent[x];
    }
    return x;
  }
  // Walks up from both at once, always from the one of the higher parent,
  // and hangs each node passed under the other's parent (splicing): one pass,
  // the paths shortened on the way, and mostly done after a step or two.
  void Join(std::uint32_t a, std::uint32_t b) {
    std::uint32_t pa = parent[a], pb = parent[b];
    while (pa != pb) {
      if (pa < pb) {
        std::swap(a, b);
        std::swap(pa, pb);
      }
      parent[a] = pb;
      if (pa == a) return; // a was a root
      a = pa;
      pa = parent[a];
    }
  }
};

// A face edge seen from its lower vertex: the face with the edge's direction
// in the low bit (1 when it runs from the lower vertex), and the other vertex.
struct HalfEdge {
  std::uint32_t faceDir;
  std::uint32_t other;
};

} // namespace

ZORPolyGeometry::Builder::Builder() : data_(std::make_unique<Data>()) {}
ZORPolyGeometry::Builder::~Builder() = default;
ZORPolyGeometry::Builder::Builder(Builder&&) noexcept = default;
ZORPolyGeometry::Builder& ZORPolyGeometry::Builder::operator=(Builder&&) noexcept = default;

void ZORPolyGeometry::Builder::Reserve(std::size_t vertices, std::size_t triangles) {
  auto& v = data_->g.vertices_;
  auto& t = data_->g.triangles_;
  const bool freshV = v.capacity() < vertices, freshT = t.capacity() < triangles;
  v.reserve(vertices);
  t.reserve(triangles);
  // Large meshes are written once and read out of order.
  if (freshV)
    zhost::geom::AdviseLargePages(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(Vec3));
  if (freshT)
    zhost::geom::AdviseLargePages(t.data() + t.size(),
                                  (t.capacity() - t.size()) * sizeof(Triangle));
}

std::size_t ZORPolyGeometry::Builder::VertexCount() const { return data_->g.vertices_.size(); }
std::span<const Vec3> ZORPolyGeometry::Builder::Vertices() const { return data_->g.vertices_; }
std::size_t ZORPolyGeometry::Builder::FaceCount() const { return data_->faceCount; }

ZORResult ZORPolyGeometry::Builder::AddVertex(const Vec3& p, std::uint32_t& index,
                                              std::string* message) {
  if (!zhost::geom::IsFinite(p)) return Refuse(message, "a vertex coordinate is not finite");
  auto& v = data_->g.vertices_;
  if (v.size() >= std::numeric_limits<std::uint32_t>::max())
    return Refuse(message, "too many vertices");
  index = static_cast<std::uint32_t>(v.size());
  v.push_back(p);
  return S_OK;
}

ZORResult ZORPolyGeometry::Builder::AddVertices(std::span<const Vec3> points,
                                                std::string* message) {
  auto& v = data_->g.vertices_;
  // A coordinate is not finite when its exponent bits are all set: adding
  // one to them carries into the sign bit then only. One test for the block.
  constexpr std::uint64_t kExponent = 0x7FF0000000000000ull, kOne = 0x0010000000000000ull;
  std::uint64_t carry = 0;
  for (const Vec3& p : points)
    carry |= ((std::bit_cast<std::uint64_t>(p.x) & kExponent) + kOne) |
             ((std::bit_cast<std::uint64_t>(p.y) & kExponent) + kOne) |
             ((std::bit_cast<std::uint64_t>(p.z) & kExponent) + kOne);
  if (carry >> 63) return Refuse(message, "a vertex coordinate is not finite");
  if (points.size() > std::numeric_limits<std::uint32_t>::max() - v.size())
    return Refuse(message, "too many vertices");
  v.insert(v.end(), points.begin(), points.end());
  return S_OK;
}

namespace {

// True when every triangle refers to vertices below `nv` by three distinct
// indices. Four triangles, three vectors of indices, a step: each index is
// compared with the next one and the one after (the same vectors read one
// and two indices on) where they are of its triangle.
bool AllValid(std::span<const Triangle> triangles, std::size_t nv) {
  using Lanes = std::uint32_t __attribute__((vector_size(16)));
  static_assert(sizeof(Triangle) == 3 * sizeof(std::uint32_t));
  if (nv == 0) return triangles.empty();
  if (nv > std::numeric_limits<std::uint32_t>::max())
    nv = std::numeric_limits<std::uint32_t>::max();
  const auto* bytes = reinterpret_cast<const unsigned char*>(triangles.data());
  auto lanes = [bytes](std::size_t index) {
    Lanes x;
    std::memcpy(&x, bytes + index * sizeof(std::uint32_t), sizeof x);
    return x;
  };
  // By vector of the step: the lanes whose next index is of their triangle,
  // and those whose index after next is (the first corners).
  constexpr std::uint32_t y = ~0u;
  const Lanes next[3] = {{y, y, 0, y}, {y, 0, y, y}, {0, y, y, 0}};
  const Lanes after[3] = {{y, 0, 0, y}, {0, 0, y, 0}, {0, y, 0, 0}};
  const Lanes last = Lanes{} + static_cast<std::uint32_t>(nv - 1);
  Lanes bad{};
  std::size_t t = 0;
  // A step reads two indices past its four triangles: the last one stops a
  // triangle before the end.
  for (; t + 5 <= triangles.size(); t += 4)
    for (int k = 0; k < 3; ++k) {
      const std::size_t i = 3 * t + 4 * static_cast<std::size_t>(k);
      const Lanes x = lanes(i);
      bad |= (x > last) | ((x == lanes(i + 1)) & next[k]) | ((x == lanes(i + 2)) & after[k]);
    }
  bool valid = (bad[0] | bad[1] | bad[2] | bad[3]) == 0;
  for (; t < triangles.size(); ++t) {
    const std::uint32_t a = triangles[t].v[0], b = triangles[t].v[1], c = triangles[t].v[2];
    valid &= (a < nv) & (b < nv) & (c < nv) & (a != b) & (b != c) & (a != c);
  }
  return valid;
}

} // namespace

ZORResult ZORPolyGeometry::Builder::AddTriangles(std::span<const Triangle> triangles,
                                                 std::size_t* taken, std::string* message) {
  ZORPolyGeometry& g = data_->g;
  const std::size_t nv = g.vertices_.size();
  std::size_t i = 0;
  ZORResult rc = S_OK;
  if (data_->trianglesOnly) {
    // Meshes: no loop arrays to keep.
    constexpr std::uint64_t kMaxFaces = std::numeric_limits<std::int32_t>::max();
    if (data_->faceCount + triangles.size() <= kMaxFaces) {
      // A block of valid triangles (the usual one) goes in at once.
      if (AllValid(triangles, nv)) {
        g.triangles_.insert(g.triangles_.end(), triangles.begin(), triangles.end());
        data_->faceCount += triangles.size();
        if (taken) *taken = triangles.size();
        return S_OK;
      }
    }
    for (; i < triangles.size(); ++i) {
      const std::uint32_t a = triangles[i].v[0], b = triangles[i].v[1], c = triangles[i].v[2];
      if (a >= nv || b >= nv || c >= nv) {
        rc = Refuse(message, "a face refers to a vertex that does not exist");
        break;
      }
      if (a == b || b == c || a == c) continue;
      if (data_->faceCount >= kMaxFaces) {
        rc = Refuse(message, "too many faces");
        break;
      }
      g.triangles_.push_back(triangles[i]);
      ++data_->faceCount;
    }
  } else {
    for (; i < triangles.size(); ++i) {
      const Triangle& t = triangles[i];
      rc = AddTriangle(t.v[0], t.v[1], t.v[2], message);
      if (ZOR_FAILED(rc)) break;
      rc = S_OK;
    }
  }
  if (taken) *taken = i;
  return rc;
}

ZORResult ZORPolyGeometry::Builder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                                std::string* message) {
  ZORPolyGeometry& g = data_->g;
  const std::size_t nv = g.vertices_.size();
  if (a >= nv || b >= nv || c >= nv)
    return Refuse(message, "a face refers to a vertex that does not exist");
  if (a == b || b == c || a == c) return S_FALSE;
  if (data_->faceCount >= std::numeric_limits<std::int32_t>::max())
    return Refuse(message, "too many faces");
  g.triangles_.push_back({{a, b, c}});
  if (!data_->trianglesOnly) {
    g.loops_.insert(g.loops_.end(), {a, b, c});
    g.faceLoopStart_.push_back(static_cast<std::uint32_t>(g.loops_.size()));
    g.faceTriangleStart_.push_back(static_cast<std::uint32_t>(g.triangles_.size()));
  }
  ++data_->faceCount;
  return S_OK;
}

ZORResult ZORPolyGeometry::Builder::AddFace(std::span<const std::uint32_t> loop,
                                            std::string* message) {
  ZORPolyGeometry& g = data_->g;
  if (data_->faceCount >= std::numeric_limits<std::int32_t>::max())
    return Refuse(message, "too many faces");
  std::string why;
  std::vector<Triangle> tris;
  if (!zhost::geom::TriangulatePolygon(g.vertices_, loop, tris, why)) {
    if (message) *message = why;
    return E_FAIL;
  }
  if (g.loops_.size() + loop.size() > std::numeric_limits<std::uint32_t>::max() ||
      g.triangles_.size() + tris.size() > std::numeric_limits<std::uint32_t>::max())
    return Refuse(message, "too many faces");
  if (data_->trianglesOnly && loop.size() != 3) {
    // The first polygon: give every face so far its own loop.
    const std::size_t f = g.triangles_.size();
    g.loops_.reserve(3 * f + loop.size());
    g.faceLoopStart_.assign(1, 0);
    g.faceTriangleStart_.assign(1, 0);
    for (std::size_t i = 0; i < f; ++i) {
      const Triangle& t = g.triangles_[i];
      g.loops_.insert(g.loops_.end(), {t.v[0], t.v[1], t.v[2]});
      g.faceLoopStart_.push_back(static_cast<std::uint32_t>(3 * (i + 1)));
      g.faceTriangleStart_.push_back(static_cast<std::uint32_t>(i + 1));
    }
    data_->trianglesOnly = false;
  }
  if (data_->trianglesOnly) {
    // A valid triangle: its ear clipping is the loop itself.
    g.triangles_.push_back({{loop[0], loop[1], loop[2]}});
  } else {
    g.loops_.insert(g.loops_.end(), loop.begin(), loop.end());
    g.triangles_.insert(g.triangles_.end(), tris.begin(), tris.end());
    g.faceLoopStart_.push_back(static_cast<std::uint32_t>(g.loops_.size()));
    g.faceTriangleStart_.push_back(static_cast<std::uint32_t>(g.triangles_.size()));
  }
  ++data_->faceCount;
  return S_OK;
}

ZORResult ZORPolyGeometry::Builder::AddEdge(std::uint32_t a, std::uint32_t b,
                                            std::string* message) {
  const std::size_t nv = data_->g.vertices_.size();
  if (a >= nv || b >= nv) return Refuse(message, "an edge refers to a vertex that does not exist");
  if (a == b) return Refuse(message, "an edge needs two distinct vertices");
  data_->edges.push_back({std::min(a, b), std::max(a, b)});
  return S_OK;
}

ZORResult ZORPolyGeometry::Builder::Place(const Placement& placement, std::string* message) {
  if (!zhost::geom::IsRigid(placement)) return Refuse(message, "the placement is not rigid");
  for (Vec3& p : data_->g.vertices_)
    p = zhost::geom::Apply(placement, p);
  return S_OK;
}

namespace {

// Drops the triangles marked in `repeat` (meshes only), keeping the order of
// the others.
void DropTriangles(std::vector<Triangle>& triangles, const std::vector<bool>& repeat) {
  std::size_t kept = 0;
  for (std::size_t f = 0; f < triangles.size(); ++f)
    if (!repeat[f]) triangles[kept++] = triangles[f];
  triangles.resize(kept);
}

// The vertex of the triangle that is neither end of the edge lo-hi.
std::uint32_t ThirdVertex(const Triangle& t, std::uint32_t lo, std::uint32_t hi) {
  for (std::uint32_t v : t.v)
    if (v != lo && v != hi) return v;
  return lo;
}

// Marks in `repeat` the later of the triangles that run the edge lo-hi like
// an earlier one and share its third vertex: the same triangle, the same
// way round. Sorting keeps a fan of many triangles on one edge cheap.
void MarkRepeats(std::span<const HalfEdge> run, std::uint32_t lo, const std::vector<Triangle>& tris,
                 std::vector<bool>& repeat) {
  struct Use {
    std::uint32_t faceDir, third;
  };
  std::vector<Use> uses;
  uses.reserve(run.size());
  for (const HalfEdge& h : run)
    uses.push_back({h.faceDir, ThirdVertex(tris[h.faceDir >> 1], lo, h.other)});
  std::sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) {
    if ((a.faceDir & 1u) != (b.faceDir & 1u)) return (a.faceDir & 1u) < (b.faceDir & 1u);
    return a.third != b.third ? a.third < b.third : a.faceDir < b.faceDir;
  });
  for (std::size_t i = 1; i < uses.size(); ++i)
    if (((uses[i].faceDir ^ uses[i - 1].faceDir) & 1u) == 0 && uses[i].third == uses[i - 1].third) {
      if (repeat.empty()) repeat.assign(tris.size(), false);
      repeat[uses[i].faceDir >> 1] = true; // sorted by face: the later one
    }
}

// True when every shell meeting at the edge of `run` runs it as often in one
// direction as in the other.
bool BalancedByEachShell(std::span<const HalfEdge> run, Forest& faces) {
  std::vector<std::pair<std::uint32_t, int>> uses;
  uses.reserve(run.size());
  for (const HalfEdge& h : run)
    uses.emplace_back(faces.Find(h.faceDir >> 1), (h.faceDir & 1u) ? 1 : -1);
  std::sort(uses.begin(), uses.end());
  std::int64_t own = 0;
  for (std::size_t i = 0; i < uses.size(); ++i) {
    own += uses[i].second;
    if (i + 1 == uses.size() || uses[i + 1].first != uses[i].first) {
      if (own != 0) return false;
      own = 0;
    }
  }
  return true;
}

// Sorting networks for 2 to 8 elements (the fewest exchanges known): pairs of
// places, each put in order in turn. Most vertices have a handful of face
// edges; a network sorts them without a branch to mispredict.
struct Exchange {
  std::uint8_t i, j;
};
constexpr Exchange kNet2[] = {{0, 1}};
constexpr Exchange kNet3[] = {{0, 2}, {0, 1}, {1, 2}};
constexpr Exchange kNet4[] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {1, 2}};
constexpr Exchange kNet5[] = {{0, 1}, {3, 4}, {2, 4}, {2, 3}, {0, 3},
                              {0, 2}, {1, 4}, {1, 3}, {1, 2}};
constexpr Exchange kNet6[] = {{1, 2}, {4, 5}, {0, 2}, {3, 5}, {0, 1}, {3, 4},
                              {1, 4}, {0, 3}, {2, 5}, {1, 3}, {2, 4}, {2, 3}};
constexpr Exchange kNet7[] = {{1, 2}, {3, 4}, {5, 6}, {0, 2}, {3, 5}, {4, 6}, {0, 1}, {4, 5},
                              {2, 6}, {0, 4}, {1, 5}, {0, 3}, {2, 5}, {1, 3}, {2, 4}, {2, 3}};
constexpr Exchange kNet8[] = {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6},
                              {3, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}, {2, 4}, {3, 5},
                              {1, 4}, {3, 6}, {1, 2}, {3, 4}, {5, 6}};

// True when the network sorts every sequence of zeros and ones of its size
// (then it sorts any sequence).
template <std::size_t N, std::size_t M> constexpr bool Sorts(const Exchange (&net)[M]) {
  for (std::uint32_t bits = 0; bits < (1u << N); ++bits) {
    std::uint32_t x = bits;
    for (const Exchange& e : net) {
      const std::uint32_t bi = (x >> e.i) & 1u, bj = (x >> e.j) & 1u;
      if (bi > bj) x ^= (1u << e.i) | (1u << e.j);
    }
    for (std::size_t k = 1; k < N; ++k)
      if (((x >> (k - 1)) & 1u) > ((x >> k) & 1u)) return false;
  }
  return true;
}
static_assert(Sorts<2>(kNet2) && Sorts<3>(kNet3) && Sorts<4>(kNet4) && Sorts<5>(kNet5) &&
              Sorts<6>(kNet6) && Sorts<7>(kNet7) && Sorts<8>(kNet8));

// The sort key of a face edge: its other vertex, then face and direction.
std::uint64_t KeyOf(const HalfEdge& h) {
  return static_cast<std::uint64_t>(h.other) << 32 | h.faceDir;
}

// The keys are held in variables of their own (every place a constant), so
// that they stay in registers.
// Puts x and y in order by one selection (a conditional move) and the other
// by exclusive or: with std::min and std::max the compiler branches, and the
// branch mispredicts on meshes less regular than a grid.
template <class T> __attribute__((always_inline)) inline void Order(T& x, T& y) {
  const T low = y < x ? y : x;
  y ^= x ^ low;
  x = low;
}
template <const auto& Net, std::size_t... E>
__attribute__((always_inline)) inline void Exchanges(std::uint64_t* key,
                                                     std::index_sequence<E...>) {
  (Order(key[Net[E].i], key[Net[E].j]), ...);
}
template <std::size_t N, const auto& Net, std::size_t... K>
void SortByNetwork(HalfEdge* first, std::index_sequence<K...> places) {
  std::uint64_t key[N] = {KeyOf(first[K])...};
  Exchanges<Net>(key, std::make_index_sequence<std::size(Net)>());
  ((first[K] = {static_cast<std::uint32_t>(key[K]), static_cast<std::uint32_t>(key[K] >> 32)}),
   ...);
  (void)places;
}
template <std::size_t N, const auto& Net> void SortByNetwork(HalfEdge* first) {
  SortByNetwork<N, Net>(first, std::make_index_sequence<N>());
}

// The face edges of one vertex, N of them (an even number up to 8), when
// they pair off: each other vertex met twice, once each way (a vertex inside
// a manifold surface). Then the faces of each pair are joined and the edges
// are left as they were; else they are sorted as SortHalfEdges does.
template <std::size_t N, const auto& Net, std::size_t... K, std::size_t... P>
__attribute__((always_inline)) inline bool
PairOff(HalfEdge* first, Forest& faces, std::index_sequence<K...>, std::index_sequence<P...>) {
  std::uint64_t key[N] = {KeyOf(first[K])...};
  Exchanges<Net>(key, std::make_index_sequence<std::size(Net)>());
  auto other = [&](std::size_t k) { return key[k] >> 32; };
  // Sorted: a pair's edges are next to each other, and the next pair's
  // other vertex is above theirs. Tested in integers, every pair without a
  // branch.
  const bool paired =
      ((static_cast<std::uint32_t>(other(2 * P) == other(2 * P + 1)) &
        static_cast<std::uint32_t>(key[2 * P] ^ key[2 * P + 1]) &
        static_cast<std::uint32_t>(2 * P + 2 == N || other(2 * P + 1) != other((2 * P + 2) % N))) &
       ... & 1u) != 0;
  if (paired) {
    (faces.Join(static_cast<std::uint32_t>(key[2 * P]) >> 1,
                static_cast<std::uint32_t>(key[2 * P + 1]) >> 1),
     ...);
    return true;
  }
  ((first[K] = {static_cast<std::uint32_t>(key[K]), static_cast<std::uint32_t>(key[K] >> 32)}),
   ...);
  return false;
}
template <std::size_t N, const auto& Net>
__attribute__((always_inline)) inline bool PairOff(HalfEdge* first, Forest& faces) {
  return PairOff<N, Net>(first, faces, std::make_index_sequence<N>(),
                         std::make_index_sequence<N / 2>());
}

// Sorts the face edges of one vertex by their other vertex, then by face
// and direction.
void SortHalfEdges(HalfEdge* first, HalfEdge* last) {
  switch (last - first) {
  case 0: // also an empty range given as two null pointers
  case 1:
    return;
  case 2:
    return SortByNetwork<2, kNet2>(first);
  case 3:
    return SortByNetwork<3, kNet3>(first);
  case 4:
    return SortByNetwork<4, kNet4>(first);
  case 5:
    return SortByNetwork<5, kNet5>(first);
  case 6:
    return SortByNetwork<6, kNet6>(first);
  case 7:
    return SortByNetwork<7, kNet7>(first);
  case 8:
    return SortByNetwork<8, kNet8>(first);
  default:
    break;
  }
  std::sort(first, last, [](const HalfEdge& a, const HalfEdge& b) { return KeyOf(a) < KeyOf(b); });
}

// A triangle's vertices by index, and its turn: 1 when it runs from the
// lowest to the middle one (then on to the highest), 0 when the other way.
// Its edges seen from their lower vertex are low-mid and mid-high, both run
// from the lower vertex when the turn is 1, and low-high, run so when it is 0.
struct Corners {
  std::uint32_t low, mid, high, turn;
};
Corners CornersOf(const Triangle& t) {
  const std::uint32_t a = t.v[0], b = t.v[1], d = t.v[2];
  std::uint32_t low = a, mid = b, high = d;
  Order(low, mid);
  Order(mid, high);
  Order(low, mid);
  // Running from the lowest to the middle one, two of its edges go up.
  const std::uint32_t up = static_cast<std::uint32_t>(a < b) ^ static_cast<std::uint32_t>(b < d) ^
                           static_cast<std::uint32_t>(d < a);
  return {low, mid, high, up ^ 1u};
}

// Finish handles the face edges a range of lower vertices at a time, a
// range's edges in a buffer of about kRangeEdges (small enough to stay in the
// processor's caches), scanning the faces a chunk of kChunkFaces at a time:
// a chunk for each range from that of the lowest to that of the highest lower
// vertex of its edges. Meshes list the faces about a vertex close together,
// so most chunks are scanned once.
constexpr std::size_t kRangeEdges = std::size_t{1} << 16;
constexpr std::uint32_t kChunkFaces = 512;
// Ranges are made larger until the chunks are scanned at most this many times
// each on average (faces listed far out of the order of their vertices).
constexpr std::size_t kMaxScans = 3;

} // namespace

std::size_t ZORPolyGeometry::Builder::RepeatedTriangles() const { return data_->repeated; }

ZORResult ZORPolyGeometry::Builder::Finish(ZORPolyGeometry& out, std::string* message) {
  ZORPolyGeometry& g = data_->g;
  const std::uint32_t nv = static_cast<std::uint32_t>(g.vertices_.size());
  const bool triOnly = data_->trianglesOnly;
  std::uint64_t repeated = 0;
  auto loopOf = [&](std::uint32_t f) -> std::span<const std::uint32_t> {
    if (triOnly) return {g.triangles_[f].v, 3};
    return {g.loops_.data() + g.faceLoopStart_[f], g.faceLoopStart_[f + 1] - g.faceLoopStart_[f]};
  };
  // Calls fn(face, from, to) for every edge of the faces [begin, end).
  auto forEachEdge = [&](std::uint32_t begin, std::uint32_t end, auto&& fn) {
    for (std::uint32_t f = begin; f < end; ++f) {
      auto loop = loopOf(f);
      for (std::size_t i = 0; i < loop.size(); ++i)
        fn(f, loop[i], loop[(i + 1) % loop.size()]);
    }
  };

  // Free edges: the added edges that bound no face, each once.
  std::vector<Edge> freeEdges = std::move(data_->edges);
  std::sort(freeEdges.begin(), freeEdges.end());
  freeEdges.erase(std::unique(freeEdges.begin(), freeEdges.end()), freeEdges.end());

  // The working memory of the analysis, in one piece (so that a large array
  // freed just before, the reader's merge table, serves it whole): the edge
  // offsets, the buffer of a range's edges, the face forest and the vertices
  // on a face. The offsets run to the number of face edges: 32 bits where
  // they fit, half the memory of 64.
  const std::uint64_t faceEdges = triOnly ? 3 * data_->faceCount : g.loops_.size();
  const bool wideOffsets = faceEdges > std::numeric_limits<std::uint32_t>::max();
  const std::size_t offsetBytes = wideOffsets ? sizeof(std::uint64_t) : sizeof(std::uint32_t);
  const std::size_t budget =
      static_cast<std::size_t>(std::min<std::uint64_t>(kRangeEdges, faceEdges));
  auto line = [](std::size_t bytes) { return (bytes + 63) & ~std::size_t{63}; };
  const std::size_t bufferAt = line((static_cast<std::size_t>(nv) + 2) * offsetBytes);
  const std::size_t forestAt = bufferAt + line(budget * sizeof(HalfEdge));
  const std::size_t usedAt = forestAt + line(data_->faceCount * sizeof(std::uint32_t));
  zhost::geom::LargeArray<unsigned char> work(usedAt + nv, zhost::geom::LargeFill::Any);
  std::uint8_t* const used = work.data() + usedAt; // vertices on a face
  std::uint32_t* const faceParent = reinterpret_cast<std::uint32_t*>(work.data() + forestAt);

  // Face edges bucketed by their lower vertex, a range of lower vertices at
  // a time. A mesh that repeats a triangle exactly is analysed again without
  // the repeats.
  std::uint32_t nf = 0;
  std::vector<std::uint32_t> openingFaces;
  Forest faces(faceParent, 0);
  auto analyse = [&](auto offsetType) {
    using Offset = decltype(offsetType);
    Offset* const bucket = reinterpret_cast<Offset*>(work.data());
    zhost::geom::LargeArray<HalfEdge> wide; // for a range of more edges than the buffer holds
    std::vector<std::uint32_t> chunkLo, chunkHi, rangeStart, chunkListStart, chunkList;
    std::vector<char> bounding(freeEdges.size(), 0);          // a free edge that bounds a face
    std::vector<std::pair<std::size_t, std::size_t>> crowded; // runs of 3 or more, or 2 alike
    std::vector<HalfEdge> crowdedEdges;                       // their edges
    for (;;) {
      nf = static_cast<std::uint32_t>(data_->faceCount);
      // Counted two places on: after the sums bucket[v + 1] is where the edges
      // of vertex v go, and once they are placed, bucket[v] where they start.
      // Each chunk of faces notes the lowest and the highest lower vertex of
      // its edges.
      std::fill_n(bucket, static_cast<std::size_t>(nv) + 2, Offset{0});
      std::fill_n(used, nv, std::uint8_t{0});
      const std::size_t chunks = (static_cast<std::size_t>(nf) + kChunkFaces - 1) / kChunkFaces;
      chunkLo.assign(chunks, 0);
      chunkHi.assign(chunks, 0);
      for (std::size_t c = 0; c < chunks; ++c) {
        const std::uint32_t begin = static_cast<std::uint32_t>(c * kChunkFaces);
        const std::uint32_t end = std::min(nf, begin + kChunkFaces);
        std::uint32_t lo = std::numeric_limits<std::uint32_t>::max(), hi = 0;
        if (triOnly) {
          // Through local pointers (a byte store may alias any memory, so the
          // arrays' own pointers would be read again each time).
          Offset* count = bucket + 2;
          std::uint8_t* on = used;
          const Triangle* tris = g.triangles_.data();
          // The lowest and the middle vertex are on a face through their
          // edges (see below), the highest is marked.
          for (std::uint32_t f = begin; f < end; ++f) {
            const Corners k = CornersOf(tris[f]);
            count[k.low] += 2;
            ++count[k.mid];
            on[k.high] = 1;
            lo = std::min(lo, k.low);
            hi = std::max(hi, k.mid);
          }
        } else {
          forEachEdge(begin, end, [&](std::uint32_t, std::uint32_t u, std::uint32_t w) {
            const std::uint32_t low = std::min(u, w);
            ++bucket[low + 2];
            used[u] = 1;
            lo = std::min(lo, low);
            hi = std::max(hi, low);
          });
        }
        chunkLo[c] = lo;
        chunkHi[c] = hi;
      }
      for (std::size_t v = 2; v < static_cast<std::size_t>(nv) + 2; ++v)
        bucket[v] += bucket[v - 1];
      const Offset* const start = bucket + 1; // start[v]: the first edge of v; start[nv] all

      // Ranges of lower vertices with at most `limit` edges each (or one
      // vertex of more); answers the most edges of a range.
      auto split = [&](std::uint64_t limit) {
        rangeStart.assign(1, 0);
        std::uint64_t most = 0;
        for (std::uint32_t v0 = 0; v0 < nv;) {
          const std::uint64_t cap = start[v0] + limit;
          const Offset* past = std::upper_bound(start + v0 + 1, start + nv + 1, cap,
                                                [](std::uint64_t x, Offset s) { return x < s; });
          const std::uint32_t v1 = std::max(v0 + 1, static_cast<std::uint32_t>(past - start - 1));
          most = std::max<std::uint64_t>(most, start[v1] - start[v0]);
          rangeStart.push_back(v1);
          v0 = v1;
        }
        return most;
      };
      auto rangeOf = [&](std::uint32_t v) {
        return static_cast<std::size_t>(std::upper_bound(rangeStart.begin(), rangeStart.end(), v) -
                                        rangeStart.begin() - 1);
      };
      // Larger ranges while the chunks would be scanned too often.
      std::uint64_t limit = std::max<std::uint64_t>(budget, 1), most = 0;
      std::size_t scans = 0;
      for (;;) {
        most = split(limit);
        scans = 0;
        for (std::size_t c = 0; c < chunks; ++c)
          scans += rangeOf(chunkHi[c]) - rangeOf(chunkLo[c]) + 1;
        if (rangeStart.size() <= 2 || scans <= kMaxScans * chunks) break;
        limit *= 2;
      }
      const std::size_t ranges = rangeStart.size() - 1;
      // The chunks to scan for each range, in order.
      for (std::size_t c = 0; c < chunks; ++c) {
        chunkLo[c] = static_cast<std::uint32_t>(rangeOf(chunkLo[c]));
        chunkHi[c] = static_cast<std::uint32_t>(rangeOf(chunkHi[c]));
      }
      chunkListStart.assign(ranges + 1, 0);
      for (std::size_t c = 0; c < chunks; ++c)
        for (std::uint32_t r = chunkLo[c]; r <= chunkHi[c]; ++r)
          ++chunkListStart[r + 1];
      for (std::size_t r = 0; r < ranges; ++r)
        chunkListStart[r + 1] += chunkListStart[r];
      chunkList.resize(scans);
      {
        std::vector<std::uint32_t> cursor(chunkListStart.begin(), chunkListStart.end() - 1);
        for (std::size_t c = 0; c < chunks; ++c)
          for (std::uint32_t r = chunkLo[c]; r <= chunkHi[c]; ++r)
            chunkList[cursor[r]++] = static_cast<std::uint32_t>(c);
      }
      HalfEdge* buffer = reinterpret_cast<HalfEdge*>(work.data() + bufferAt);
      if (most > budget) {
        wide = zhost::geom::LargeArray<HalfEdge>(static_cast<std::size_t>(most),
                                                 zhost::geom::LargeFill::Any);
        buffer = wide.data();
      }

      // Shells: faces joined through the edges that two faces run in opposite
      // directions. An edge with more faces (a non-manifold edge, or a repeat)
      // joins them only when one of the shells met there does not balance it
      // alone; a shell is closed when each of its edges is run as often in one
      // direction as in the other.
      faces = Forest(faceParent, nf);
      openingFaces.clear();
      crowded.clear();
      crowdedEdges.clear();
      std::vector<bool> repeat;
      std::size_t nextFree = 0;
      for (std::size_t r = 0; r < ranges; ++r) {
        const std::uint32_t v0 = rangeStart[r], span = rangeStart[r + 1] - v0;
        const Offset base = start[v0];
        // The range's edges into the buffer, bucket[lo + 1] counting on.
        Offset* place = bucket + 1;
        for (std::uint32_t k = chunkListStart[r]; k < chunkListStart[r + 1]; ++k) {
          const std::uint32_t begin = chunkList[k] * kChunkFaces;
          const std::uint32_t end = std::min(nf, begin + kChunkFaces);
          // A triangle's two edges from its lowest vertex, then the one from
          // its middle vertex; without a branch on their directions (a coin
          // toss in most meshes).
          auto fromLow = [&](std::uint32_t f, const Corners& t) {
            const Offset at = place[t.low] - base;
            place[t.low] += 2;
            buffer[at] = {(f << 1) | t.turn, t.mid};
            buffer[at + 1] = {(f << 1) | (t.turn ^ 1u), t.high};
          };
          auto fromMid = [&](std::uint32_t f, const Corners& t) {
            buffer[place[t.mid]++ - base] = {(f << 1) | t.turn, t.high};
          };
          auto put = [&](std::uint32_t f, std::uint32_t u, std::uint32_t w) {
            const std::uint32_t lo = std::min(u, w);
            if (lo - v0 < span)
              buffer[place[lo]++ - base] = {(f << 1) | static_cast<std::uint32_t>(u < w),
                                            u ^ w ^ lo};
          };
          if (triOnly && chunkLo[chunkList[k]] == r && chunkHi[chunkList[k]] == r) {
            // Every edge of the chunk is the range's.
            const Triangle* tris = g.triangles_.data();
            for (std::uint32_t f = begin; f < end; ++f) {
              const Corners t = CornersOf(tris[f]);
              fromLow(f, t);
              fromMid(f, t);
            }
          } else if (triOnly) {
            const Triangle* tris = g.triangles_.data();
            for (std::uint32_t f = begin; f < end; ++f) {
              const Corners t = CornersOf(tris[f]);
              if (t.low - v0 < span) fromLow(f, t);
              if (t.mid - v0 < span) fromMid(f, t);
            }
          } else {
            forEachEdge(begin, end, put);
          }
        }
        // Each vertex's edges start where the one before ends (kept here: the
        // joins store to memory the offsets might share).
        HalfEdge* last = buffer;
        for (std::uint32_t v = v0; v < v0 + span; ++v) {
          HalfEdge* const first = last;
          last = buffer + (bucket[v + 1] - base);
          bool paired = false;
          switch (last - first) {
          case 2:
            paired = PairOff<2, kNet2>(first, faces);
            break;
          case 4:
            paired = PairOff<4, kNet4>(first, faces);
            break;
          case 6:
            paired = PairOff<6, kNet6>(first, faces);
            break;
          case 8:
            paired = PairOff<8, kNet8>(first, faces);
            break;
          default:
            SortHalfEdges(first, last);
          }
          if (paired) continue;
          for (HalfEdge* run = first; run != last;) {
            HalfEdge* end = run + 1;
            while (end != last && end->other == run->other)
              ++end;
            const std::ptrdiff_t n = end - run;
            if (n == 2 && ((run->faceDir ^ run[1].faceDir) & 1u) != 0) {
              faces.Join(run->faceDir >> 1, run[1].faceDir >> 1);
            } else if (n == 1) {
              openingFaces.push_back(run->faceDir >> 1);
            } else {
              crowded.emplace_back(crowdedEdges.size(), crowdedEdges.size() + n);
              crowdedEdges.insert(crowdedEdges.end(), run, end);
              // Exact repeats of a triangle run the edge in the same direction.
              if (triOnly) MarkRepeats({run, end}, v, g.triangles_, repeat);
            }
            run = end;
          }
        }
        // The free edges from the range's vertices.
        for (; nextFree < freeEdges.size() && freeEdges[nextFree][0] - v0 < span; ++nextFree) {
          const Edge& e = freeEdges[nextFree];
          bounding[nextFree] =
              std::any_of(buffer + (bucket[e[0]] - base), buffer + (bucket[e[0] + 1] - base),
                          [&](const HalfEdge& h) { return h.other == e[1]; });
        }
      }
      if (!repeat.empty()) {
        DropTriangles(g.triangles_, repeat);
        repeated += data_->faceCount - g.triangles_.size();
        data_->faceCount = g.triangles_.size();
        continue;
      }
      for (const auto& [begin, end] : crowded) {
        std::span<const HalfEdge> run(crowdedEdges.data() + begin, end - begin);
        if (!BalancedByEachShell(run, faces))
          for (const HalfEdge& h : run.subspan(1))
            faces.Join(run[0].faceDir >> 1, h.faceDir >> 1);
        std::int64_t balance = 0;
        for (const HalfEdge& h : run)
          balance += (h.faceDir & 1u) ? 1 : -1;
        if (balance != 0) openingFaces.push_back(run[0].faceDir >> 1);
      }
      // A vertex with face edges of its own is on a face (through locals, as
      // the count above).
      {
        std::uint8_t* on = used;
        const Offset* edgesOf = bucket;
        for (std::uint32_t v = 0, n = nv; v < n; ++v)
          on[v] |= static_cast<std::uint8_t>(edgesOf[v] != edgesOf[v + 1]);
      }
      break;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < freeEdges.size(); ++i)
      if (!bounding[i]) freeEdges[kept++] = freeEdges[i];
    freeEdges.resize(kept);
  };
  if (wideOffsets)
    analyse(std::uint64_t{});
  else
    analyse(std::uint32_t{});

  // Shell numbers in the order of their first face (the root of a shell is
  // its lowest face), written over the forest: a parent is never above its
  // child, so it is numbered first.
  // A mesh of one shell (one root, the first face) is not numbered: every
  // face is of shell 0.
  std::uint32_t* const shellOf = faces.parent;
  std::uint32_t shellCount = 0;
  for (std::uint32_t f = 0; f < nf; ++f)
    shellCount += static_cast<std::uint32_t>(shellOf[f] == f);
  if (shellCount > 1) {
    shellCount = 0;
    for (std::uint32_t f = 0; f < nf; ++f) {
      const std::uint32_t p = shellOf[f];
      shellOf[f] = p == f ? shellCount++ : shellOf[p];
    }
  }
  std::vector<bool> closed(shellCount, true);
  for (std::uint32_t f : openingFaces)
    closed[shellCount == 1 ? 0 : shellOf[f]] = false;

  // Renumber the faces shell by shell (stable).
  // Counted a run of faces of one shell at a time (a shell's faces mostly
  // follow each other), noting whether the shells come in order.
  std::vector<std::uint32_t> faceStart(static_cast<std::size_t>(shellCount) + 1, 0);
  bool inOrder = true;
  if (shellCount == 1) faceStart[1] = nf; // every face
  for (std::uint32_t f = 0; f < nf && shellCount > 1;) {
    const std::uint32_t shell = shellOf[f];
    std::uint32_t end = f + 1;
    while (end < nf && shellOf[end] == shell)
      ++end;
    faceStart[shell + 1] += end - f;
    if (end < nf && shellOf[end] < shell) inOrder = false;
    f = end;
  }
  for (std::uint32_t s = 0; s < shellCount; ++s)
    faceStart[s + 1] += faceStart[s];
  if (!inOrder) {
    std::vector<std::uint32_t> order(nf);
    {
      std::vector<std::uint32_t> cursor(faceStart.begin(), faceStart.end() - 1);
      for (std::uint32_t f = 0; f < nf; ++f)
        order[cursor[shellOf[f]]++] = f;
    }
    if (triOnly) {
      std::vector<Triangle> tris(nf);
      for (std::uint32_t i = 0; i < nf; ++i)
        tris[i] = g.triangles_[order[i]];
      g.triangles_ = std::move(tris);
    } else {
      std::vector<Triangle> tris;
      std::vector<std::uint32_t> loops, loopStart{0}, triStart{0};
      tris.reserve(g.triangles_.size());
      loops.reserve(g.loops_.size());
      loopStart.reserve(nf + 1);
      triStart.reserve(nf + 1);
      for (std::uint32_t f : order) {
        loops.insert(loops.end(), g.loops_.begin() + g.faceLoopStart_[f],
                     g.loops_.begin() + g.faceLoopStart_[f + 1]);
        tris.insert(tris.end(), g.triangles_.begin() + g.faceTriangleStart_[f],
                    g.triangles_.begin() + g.faceTriangleStart_[f + 1]);
        loopStart.push_back(static_cast<std::uint32_t>(loops.size()));
        triStart.push_back(static_cast<std::uint32_t>(tris.size()));
      }
      g.triangles_ = std::move(tris);
      g.loops_ = std::move(loops);
      g.faceLoopStart_ = std::move(loopStart);
      g.faceTriangleStart_ = std::move(triStart);
    }
  }

  g.shells_.assign(shellCount, {});
  for (std::uint32_t s = 0; s < shellCount; ++s) {
    ShellInfo& info = g.shells_[s];
    info.firstFace = faceStart[s];
    info.faceCount = faceStart[s + 1] - faceStart[s];
    info.firstTriangle = g.FaceTriangleBegin(info.firstFace);
    info.triangleCount = g.FaceTriangleBegin(faceStart[s + 1]) - info.firstTriangle;
    info.closed = closed[s];
  }

  // Closed shells point outward: reverse those of negative volume.
  for (ShellInfo& info : g.shells_) {
    if (!info.closed || info.triangleCount == 0) continue;
    std::span<Triangle> tris(g.triangles_.data() + info.firstTriangle, info.triangleCount);
    if (g.OrientationVolume(info) >= 0.0) continue;
    for (Triangle& t : tris)
      std::swap(t.v[1], t.v[2]);
    if (!triOnly) {
      for (std::uint32_t f = info.firstFace; f < info.firstFace + info.faceCount; ++f)
        std::reverse(g.loops_.begin() + g.faceLoopStart_[f] + 1,
                     g.loops_.begin() + g.faceLoopStart_[f + 1]);
    }
  }

  // Wires: free edges joined through shared vertices, in the order of their
  // lowest edge.
  if (freeEdges.empty()) {
    g.freeEdges_.clear();
    g.wireStart_.clear();
  } else {
    zhost::geom::LargeArray<std::uint32_t> roots(nv, zhost::geom::LargeFill::Any);
    Forest joined(roots.data(), nv);
    for (const Edge& e : freeEdges)
      joined.Join(e[0], e[1]);
    std::vector<std::uint32_t> wireOfRoot(nv, std::numeric_limits<std::uint32_t>::max());
    std::vector<std::uint32_t> wireOf(freeEdges.size());
    std::uint32_t wires = 0;
    for (std::size_t i = 0; i < freeEdges.size(); ++i) {
      std::uint32_t r = joined.Find(freeEdges[i][0]);
      if (wireOfRoot[r] == std::numeric_limits<std::uint32_t>::max()) wireOfRoot[r] = wires++;
      wireOf[i] = wireOfRoot[r];
    }
    std::vector<std::uint32_t> start(static_cast<std::size_t>(wires) + 1, 0);
    for (std::uint32_t w : wireOf)
      ++start[w + 1];
    for (std::uint32_t w = 0; w < wires; ++w)
      start[w + 1] += start[w];
    std::vector<Edge> grouped(freeEdges.size());
    std::vector<std::uint32_t> cursor(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < freeEdges.size(); ++i)
      grouped[cursor[wireOf[i]]++] = freeEdges[i];
    g.freeEdges_ = std::move(grouped);
    g.wireStart_ = wires ? std::move(start) : std::vector<std::uint32_t>{};
  }

  // Points: vertices on no face and no edge.
  for (const Edge& e : g.freeEdges_)
    used[e[0]] = used[e[1]] = 1;
  g.points_.clear();
  for (std::uint32_t v = 0; v < nv; ++v) {
    // Eight vertices at a time while all of them are used (flags are 0 or 1).
    std::uint64_t eight = 0;
    while (v + 8 <= nv && (std::memcpy(&eight, used + v, 8), eight == 0x0101010101010101ull))
      v += 8;
    if (v < nv && !used[v]) g.points_.push_back(v);
  }

  if (message) message->clear();
  out = std::move(g);
  data_ = std::make_unique<Data>();
  data_->repeated = repeated;
  return S_OK;
}
