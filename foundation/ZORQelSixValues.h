#pragma once
// A symmetric 3x3 matrix as measures store it: six values XX, YY, ZZ, XY,
// XZ, YZ.
#include "math/ZORMath3x3Matrix.h"

namespace ZORQelSixValues {

inline void FromMatrix(const ZORMath3x3Matrix& m, double out[6]) {
  out[0] = m.GetCoef(1, 1);
  out[1] = m.GetCoef(2, 2);
  out[2] = m.GetCoef(3, 3);
  out[3] = m.GetCoef(1, 2);
  out[4] = m.GetCoef(1, 3);
  out[5] = m.GetCoef(2, 3);
}

inline ZORMath3x3Matrix ToMatrix(const double v[6]) {
  const double coef[9] = {v[0], v[3], v[4], v[3], v[1], v[5], v[4], v[5], v[2]};
  return ZORMath3x3Matrix(coef);
}

}  // namespace ZORQelSixValues
