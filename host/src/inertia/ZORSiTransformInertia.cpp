#include "inertia/ZORSiInertiaServices.h"

int ZORSiTransformInertia(const ZORMath3x3Matrix& M, const ZORMathVector& d, double s,
                          ZORMath3x3Matrix& out) {
  // Parallel-axis theorem: I_P = I_G + m·(|d|²E − d·dᵀ) with d = G − P; s = −m.
  const double dv[3] = {d.GetX(), d.GetY(), d.GetZ()};
  const double d2 = d.SquareNorm();
  ZORMath3x3Matrix moved;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const double shift = (i == j ? d2 : 0.0) - dv[i - 1] * dv[j - 1];
      moved.SetCoef(i, j, M.GetCoef(i, j) - s * shift);
    }
  }
  out = moved;
  return 1;
}
