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

void ZORInertialBoxScan::Add(std::span<const ZORMathPoint> points) {
  if (failed_) return;
  double lo[3] = {lo_[0], lo_[1], lo_[2]}, hi[3] = {hi_[0], hi_[1], hi_[2]};
  bool finite = true;
  for (const ZORMathPoint& p : points) {
    const double r[3] = {p.GetX() - g_[0], p.GetY() - g_[1], p.GetZ() - g_[2]};
    finite &= Finite(p.GetX(), p.GetY(), p.GetZ());
    for (int k = 0; k < 3; ++k) {
      const double c = r[0] * a_[k][0] + r[1] * a_[k][1] + r[2] * a_[k][2]; // principal coordinate
      finite &= std::isfinite(c);
      lo[k] = std::min(lo[k], c);
      hi[k] = std::max(hi[k], c);
    }
  }
  if (!finite) {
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
