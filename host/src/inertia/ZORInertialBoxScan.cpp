#include "inertia/ZORInertialBoxScan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
constexpr double kAxisTolerance = 1e-6;

bool Finite(double x, double y, double z) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}
bool Finite(const ZORMathVector& v) { return Finite(v.GetX(), v.GetY(), v.GetZ()); }
bool Finite(const ZORMathPoint& p) { return Finite(p.GetX(), p.GetY(), p.GetZ()); }

bool Orthonormal(const ZORMathVector axes[3]) {
  for (int i = 0; i < 3; ++i) {
    if (!(std::fabs(axes[i].Norm() - 1.0) <= kAxisTolerance)) return false;
    for (int j = i + 1; j < 3; ++j)
      if (!(std::fabs(axes[i].Dot(axes[j])) <= kAxisTolerance)) return false;
  }
  return true;
}
} // namespace

ZORInertialBoxScan::ZORInertialBoxScan(const ZORMathPoint& G, const ZORMathVector& e1,
                                       const ZORMathVector& e2, const ZORMathVector& e3)
    : G_(G), axes_{e1, e2, e3}, g_{G.GetX(), G.GetY(), G.GetZ()} {
  failed_ = !Finite(G) || !Finite(e1) || !Finite(e2) || !Finite(e3) || !Orthonormal(axes_);
  for (int k = 0; k < 3; ++k) {
    axes_[k].GetCoord(a_[k]);
    lo_[k] = std::numeric_limits<double>::infinity();
    hi_[k] = -std::numeric_limits<double>::infinity();
  }
}

namespace {

// Four lanes of doubles (two SSE2 registers where nothing wider exists): the
// three principal coordinates of a point side by side, the fourth lane idle.
typedef double Lanes __attribute__((vector_size(32)));

using Near = ZORInertialBoxScan::Near;

// Where a scan notes the points near the ends (see KeepNearEnds): the
// position of the first point of the block, the margin, the notes, and how
// many notes are thinned (past `most` once thinned, noting stops: `full`).
struct NearNotes {
  std::size_t base;
  double margin;
  std::size_t most;
  std::vector<Near>* near;
  bool full = false;
};

// Keeps the notes within `margin` of the ends [l, h] (lanes 0..2).
__attribute__((noinline)) void Thin(std::vector<Near>& near, const double (&l)[3],
                                    const double (&h)[3], double margin) {
  std::size_t kept = 0;
  for (const Near& n : near) {
    bool keep = false;
    for (int k = 0; k < 3; ++k)
      keep = keep || n.c[k] <= l[k] + margin || n.c[k] >= h[k] - margin;
    if (keep) near[kept++] = n;
  }
  near.resize(kept);
}

// Widens [lo, hi] over the principal coordinates of `count` points, one
// point after the other (so the earlier of equal values stays, as with
// std::min / std::max). False when a principal coordinate is not finite: x -
// x is 0 for a finite x and NaN otherwise, so their sum is 0 exactly when all
// are; a coordinate that is not finite makes each principal coordinate of
// its point infinite or NaN, so it is caught there. With `notes`, every
// point within the margin of an end as it stands after the point is noted
// (an end only moves inward, so a point within the margin of the final ends
// is noted). Built for AVX2 and the baseline; each lane is computed in the
// scalar order, so both give the same bits.
template <class Source>
__attribute__((always_inline)) inline bool
WidenLanes(const Source& point, std::size_t count, const double (&g)[3], const double (&a)[3][3],
           double (&lo)[3], double (&hi)[3], NearNotes* notes) {
  const Lanes a0{a[0][0], a[1][0], a[2][0], 0.0};
  const Lanes a1{a[0][1], a[1][1], a[2][1], 0.0};
  const Lanes a2{a[0][2], a[1][2], a[2][2], 0.0};
  Lanes l{lo[0], lo[1], lo[2], 0.0}, h{hi[0], hi[1], hi[2], 0.0}, spread{};
  // The idle lane is never near: its margin is -infinity.
  const double m = notes ? notes->margin : 0.0;
  const Lanes margin{m, m, m, -std::numeric_limits<double>::infinity()};
  for (std::size_t i = 0; i < count; ++i) {
    double x, y, z;
    point(i, x, y, z);
    const double r0 = x - g[0], r1 = y - g[1], r2 = z - g[2];
    const Lanes c = r0 * a0 + r1 * a1 + r2 * a2; // principal coordinates
    spread += c - c;
    l = c < l ? c : l;
    h = h < c ? c : h;
    if (notes) {
      const auto near = (c <= l + margin) | (c >= h - margin);
      if (__builtin_expect((near[0] | near[1] | near[2]) != 0, 0)) {
        std::vector<Near>& list = *notes->near;
        list.push_back({static_cast<std::uint32_t>(notes->base + i), {c[0], c[1], c[2]}});
        if (list.size() >= 2 * notes->most + 64) {
          const double ls[3] = {l[0], l[1], l[2]}, hs[3] = {h[0], h[1], h[2]};
          Thin(list, ls, hs, m);
          if (list.size() > notes->most) {
            notes->full = true;
            notes = nullptr;
          }
        }
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    lo[k] = l[k];
    hi[k] = h[k];
  }
  return (spread[0] + spread[1]) + (spread[2] + spread[3]) == 0.0;
}

// The points of a span.
struct FromPoints {
  const ZORMathPoint* points;
  __attribute__((always_inline)) void operator()(std::size_t i, double& x, double& y,
                                                 double& z) const {
    x = points[i].GetX();
    y = points[i].GetY();
    z = points[i].GetZ();
  }
};

// Packed coordinates moved by a placement, each coordinate
// ((R[k][0] x + R[k][1] y) + R[k][2] z) + t[k], a lane each.
struct FromPlaced {
  const double* xyz;
  Lanes c0, c1, c2, t;
  FromPlaced(const double* coordinates, const double (&R)[3][3], const double (&T)[3])
      : xyz(coordinates), c0{R[0][0], R[1][0], R[2][0], 0.0}, c1{R[0][1], R[1][1], R[2][1], 0.0},
        c2{R[0][2], R[1][2], R[2][2], 0.0}, t{T[0], T[1], T[2], 0.0} {}
  __attribute__((always_inline)) void operator()(std::size_t i, double& x, double& y,
                                                 double& z) const {
    const double* p = xyz + 3 * i;
    const Lanes q = p[0] * c0 + p[1] * c1 + p[2] * c2 + t;
    x = q[0];
    y = q[1];
    z = q[2];
  }
};

__attribute__((target_clones("avx2", "default"))) bool
Widen(const ZORMathPoint* points, std::size_t count, const double (&g)[3], const double (&a)[3][3],
      double (&lo)[3], double (&hi)[3]) {
  return WidenLanes(FromPoints{points}, count, g, a, lo, hi, nullptr);
}

__attribute__((target_clones("avx2", "default"))) bool
WidenNoting(const ZORMathPoint* points, std::size_t count, const double (&g)[3],
            const double (&a)[3][3], double (&lo)[3], double (&hi)[3], NearNotes& notes) {
  return WidenLanes(FromPoints{points}, count, g, a, lo, hi, &notes);
}

__attribute__((target_clones("avx2", "default"))) bool
WidenPlaced(const double* xyz, std::size_t count, const double (&R)[3][3], const double (&T)[3],
            const double (&g)[3], const double (&a)[3][3], double (&lo)[3], double (&hi)[3],
            NearNotes* notes) {
  const FromPlaced source(xyz, R, T);
  if (notes) return WidenLanes(source, count, g, a, lo, hi, notes);
  return WidenLanes(source, count, g, a, lo, hi, nullptr);
}

// The largest coordinate magnitude of the origin and of the first points
// (at most 4,096) of a source.
template <class Source>
double FirstSize(const Source& point, std::size_t count, const double (&g)[3]) {
  double size = std::max({std::fabs(g[0]), std::fabs(g[1]), std::fabs(g[2])});
  for (std::size_t i = 0; i < std::min<std::size_t>(count, 4096); ++i) {
    double x, y, z;
    point(i, x, y, z);
    size = std::max({size, std::fabs(x), std::fabs(y), std::fabs(z)});
  }
  return size;
}

// Bounds of the rounding of a principal coordinate: computed as Widen does,
// r = fl(p - G) then a rounded dot product with an axis, it lies within
// gamma_4 * sum_j |p_j - G_j| |a_j| <= 1.4e-15 (|p|_inf + |G|_inf) (axes of
// norm within 1e-6 of 1) of the exact (p - G).a, plus less than 1e-300 where
// a product underflows. kRounding is that factor with room to spare.
constexpr double kRounding = 1e-14;
constexpr double kTiny = 1e-300;
// The margin of the noted points, relative to the size of the first block.
constexpr double kMargin = 1e-10;

} // namespace

void ZORInertialBoxScan::KeepNearEnds(std::size_t most) {
  if (count_ != 0) return;
  keepNear_ = true;
  most_ = most;
}

void ZORInertialBoxScan::Add(std::span<const ZORMathPoint> points) {
  AddFrom(
      points.size(), [&] { return FirstSize(FromPoints{points.data()}, points.size(), g_); },
      [&](double(&lo)[3], double(&hi)[3], NearNotes* notes) {
        return notes ? WidenNoting(points.data(), points.size(), g_, a_, lo, hi, *notes)
                     : Widen(points.data(), points.size(), g_, a_, lo, hi);
      });
}

void ZORInertialBoxScan::AddPlaced(std::span<const double> xyz, const double (&rotation)[3][3],
                                   const double (&translation)[3]) {
  const std::size_t count = xyz.size() / 3;
  AddFrom(
      count, [&] { return FirstSize(FromPlaced(xyz.data(), rotation, translation), count, g_); },
      [&](double(&lo)[3], double(&hi)[3], NearNotes* notes) {
        return WidenPlaced(xyz.data(), count, rotation, translation, g_, a_, lo, hi, notes);
      });
}

template <class Size, class Run>
void ZORInertialBoxScan::AddFrom(std::size_t count, const Size& firstSize, const Run& widen) {
  if (failed_) return;
  double lo[3] = {lo_[0], lo_[1], lo_[2]}, hi[3] = {hi_[0], hi_[1], hi_[2]};
  bool finite;
  if (keepNear_ && !tooMany_ && count_ + count <= UINT32_MAX) {
    // From the first points: their size with the origin's.
    if (margin_ == 0.0) margin_ = kMargin * firstSize() + kTiny;
    NearNotes notes{count_, margin_, most_, &near_};
    finite = widen(lo, hi, &notes);
    if (!notes.full && near_.size() > most_) Thin(near_, lo, hi, margin_);
    tooMany_ = notes.full || near_.size() > most_;
  } else {
    tooMany_ = tooMany_ || keepNear_;
    finite = widen(lo, hi, nullptr);
  }
  if (!finite) {
    failed_ = true;
    return;
  }
  count_ += count;
  for (int k = 0; k < 3; ++k) {
    lo_[k] = lo[k];
    hi_[k] = hi[k];
  }
}

// Why the noted points suffice. Let E_i(G) be the exact principal
// coordinate (p_i - G).a of point i along an axis, f_i(G) the computed one,
// and B a bound of |f_i - E_i| for every point and every origin considered.
// E_i(G') = E_i(G) + (G - G').a: the shift is the same for every point, so
// the exact order of the points does not depend on the origin. The scan
// noted every point with f_i(G) <= L + m, L the least f(G). For a point j
// not noted and the point i0 giving L: E_j(G) - E_i0(G) > m - 2B, so
// f_j(G') - f_i0(G') > m - 4B >= 0 when m >= 4B: j is strictly above a noted
// point at every origin G', and the least value over the noted points (the
// first of equal ones, in their order) is the least over all. The same holds
// at the high end.
//
// The bound B: for any point, |p - G|_2 <= 1.00001 |E(G)|_2 (the axes are
// orthonormal within 1e-6) and each |E_k| <= R + B, R the largest |end|, so
// |p|_inf <= |G|_inf + 2 R =: P. For origins of coordinates within
// originBound = 4 P, B = kRounding (P + 4 P) + kTiny; the margin is asked
// to be 8B, which leaves room for the rounding of L + m itself.
bool ZORInertialBoxScan::NearEnds(std::vector<std::uint32_t>& positions,
                                  double& originBound) const {
  if (!keepNear_ || tooMany_ || failed_ || count_ == 0) return false;
  double R = 0.0;
  for (int k = 0; k < 3; ++k)
    R = std::max({R, std::fabs(lo_[k]), std::fabs(hi_[k])});
  const double P = std::max({std::fabs(g_[0]), std::fabs(g_[1]), std::fabs(g_[2])}) + 2 * R;
  const double bound = 4 * P;
  const double B = kRounding * (P + bound) + kTiny;
  if (!(margin_ >= 8 * B) || !std::isfinite(bound) || bound > 1e300) return false;
  std::vector<std::uint32_t> out;
  for (const Near& n : near_) {
    bool keep = false;
    for (int k = 0; k < 3; ++k)
      keep = keep || n.c[k] <= lo_[k] + margin_ || n.c[k] >= hi_[k] - margin_;
    if (keep) out.push_back(n.position);
  }
  if (out.size() > most_) return false;
  positions = std::move(out);
  originBound = bound;
  return true;
}

int ZORInertialBoxScan::Result(double corner[3], double lengths[3]) const {
  if (!corner || !lengths || count_ == 0 || failed_) return 0;
  const ZORMathPoint low = G_ + axes_[0] * lo_[0] + axes_[1] * lo_[1] + axes_[2] * lo_[2];
  const double length[3] = {hi_[0] - lo_[0], hi_[1] - lo_[1], hi_[2] - lo_[2]};
  if (!Finite(low) || !Finite(length[0], length[1], length[2])) return 0; // overflow
  low.GetCoord(corner);
  std::copy(length, length + 3, lengths);
  return 1;
}
