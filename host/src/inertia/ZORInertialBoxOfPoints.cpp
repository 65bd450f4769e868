#include "inertia/ZORInertialBoxOfPoints.h"

#include <algorithm>
#include <cmath>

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

int ZORInertialBoxOfPoints(std::span<const ZORMathPoint> points, const ZORMathPoint& G,
                           const ZORMathVector& e1, const ZORMathVector& e2,
                           const ZORMathVector& e3, double corner[3], double lengths[3]) {
  if (!corner || !lengths || points.empty()) return 0;
  const ZORMathVector axes[3] = {e1, e2, e3};
  if (!Finite(G) || !Finite(e1) || !Finite(e2) || !Finite(e3) || !Orthonormal(axes)) return 0;

  double lo[3], hi[3];
  bool first = true;
  const double g[3] = {G.GetX(), G.GetY(), G.GetZ()};
  double a[3][3];
  for (int k = 0; k < 3; ++k)
    axes[k].GetCoord(a[k]);
  for (const ZORMathPoint& p : points) {
    if (!Finite(p)) return 0;
    const double r[3] = {p.GetX() - g[0], p.GetY() - g[1], p.GetZ() - g[2]};
    for (int k = 0; k < 3; ++k) {
      const double c = r[0] * a[k][0] + r[1] * a[k][1] + r[2] * a[k][2]; // principal coordinate
      if (!std::isfinite(c)) return 0;
      lo[k] = first ? c : std::min(lo[k], c);
      hi[k] = first ? c : std::max(hi[k], c);
    }
    first = false;
  }

  const ZORMathPoint low = G + axes[0] * lo[0] + axes[1] * lo[1] + axes[2] * lo[2];
  const double length[3] = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
  if (!Finite(low) || !Finite(length[0], length[1], length[2])) return 0; // overflow
  low.GetCoord(corner);
  std::copy(length, length + 3, lengths);
  return 1;
}
