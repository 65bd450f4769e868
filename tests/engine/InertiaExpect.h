#pragma once
// Comparisons of a computed matrix or point with its expected value, entry by
// entry within a tolerance.
#include <gtest/gtest.h>

#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"

namespace inertiatest {

inline void ExpectMatrixNear(const ZORMath3x3Matrix& actual, const ZORMath3x3Matrix& expected,
                             double tolerance) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(actual.GetCoef(i, j), expected.GetCoef(i, j), tolerance) << i << "," << j;
}

inline void ExpectPointNear(const ZORMathPoint& actual, double x, double y, double z,
                            double tolerance) {
  EXPECT_NEAR(actual.GetX(), x, tolerance);
  EXPECT_NEAR(actual.GetY(), y, tolerance);
  EXPECT_NEAR(actual.GetZ(), z, tolerance);
}

} // namespace inertiatest
