/*
 * Computes the moment of inertia about an arbitrary line from the principal moments and axes at G,
 * adding a transfer term weighted by w. Returns 0 and leaves out unchanged if the input is
 * refused.
 */
#include <cmath>

#include "inertia/ZORSiInertiaServices.h"

namespace {
bool Finite(const ZORMathVector& v) {
  return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}
} // namespace

int ZORSiInertiaMomentAtAxes(const ZORMathPoint& G, const double moments[3],
                             const ZORMathVector& e1, const ZORMathVector& e2,
                             const ZORMathVector& e3, double w, const ZORMathLine& line,
                             double& out) {
  if (!moments) return 0;
  const ZORMathVector& direction = line.GetDirection();
  const double length = direction.Norm();
  if (!(length >= 1e-12)) return 0; // also refuses a NaN direction

  const ZORMathVector u = direction / length;
  // Any point of the line will do as origin, since the cross product below drops the part of arm
  // along u.
  const ZORMathVector arm = G - line.GetOrigin();
  const ZORMathVector axes[3] = {e1, e2, e3};
  // Rotated part: uᵀ·(Σ λk ek ekᵀ)·u; transfer part: w·(distance from G to the line)².
  double moment = 0.0;
  for (int k = 0; k < 3; ++k) {
    const double cosine = u.Dot(axes[k]);
    moment += moments[k] * cosine * cosine;
  }
  // With w = 5, arm (3, 2, 0) and u along x, the squared distance is 4, adding 20.
  moment += w * arm.Cross(u).SquareNorm();

  if (!std::isfinite(moment) || !Finite(arm) || !Finite(e1) || !Finite(e2) || !Finite(e3)) return 0;
  out = moment;
  return 1;
}
