#include "inertia/ZORInertialBoxScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// Widens [lo, hi] over the principal coordinates of `count` points, one
// point after the other (so the earlier of equal values stays, as with
// std::min / std::max). False when a principal coordinate is not finite: x -
// x is 0 for a finite x and NaN otherwise, so their sum is 0 exactly when all
// are; a coordinate that is not finite makes each principal coordinate of
// its point infinite or NaN, so it is caught there. Built for AVX2 and the
// baseline; each lane is computed in the scalar order, so both give the
// same bits.
__attribute__((target_clones("avx2", "default"))) bool
Widen(const ZORMathPoint* points, std::size_t count, const double (&g)[3], const double (&a)[3][3],
      double (&lo)[3], double (&hi)[3]) {
  const Lanes a0{a[0][0], a[1][0], a[2][0], 0.0};
  const Lanes a1{a[0][1], a[1][1], a[2][1], 0.0};
  const Lanes a2{a[0][2], a[1][2], a[2][2], 0.0};
  Lanes l{lo[0], lo[1], lo[2], 0.0}, h{hi[0], hi[1], hi[2], 0.0}, spread{};
  for (std::size_t i = 0; i < count; ++i) {
    const ZORMathPoint& p = points[i];
    const double r0 = p.GetX() - g[0], r1 = p.GetY() - g[1], r2 = p.GetZ() - g[2];
    const Lanes c = r0 * a0 + r1 * a1 + r2 * a2; // principal coordinates
    spread += c - c;
    l = c < l ? c : l;
    h = h < c ? c : h;
  }
  for (int k = 0; k < 3; ++k) {
    lo[k] = l[k];
    hi[k] = h[k];
  }
  return (spread[0] + spread[1]) + (spread[2] + spread[3]) == 0.0;
}

} // namespace

void ZORInertialBoxScan::Add(std::span<const ZORMathPoint> points) {
  if (failed_) return;
  double lo[3] = {lo_[0], lo_[1], lo_[2]}, hi[3] = {hi_[0], hi_[1], hi_[2]};
  if (!Widen(points.data(), points.size(), g_, a_, lo, hi)) {
    failed_ = true;
    return;
  }
  count_ += points.size();
  for (int k = 0; k < 3; ++k) {
    lo_[k] = lo[k];
    hi_[k] = hi[k];
  }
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
