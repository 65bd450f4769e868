/*
 * Compares components against an absolute tolerance and returns an AssertionResult, so that a
 * failing EXPECT_TRUE prints the actual and expected values. VectorNear and PointNear unpack their
 * coordinates into Near3, while MatrixNear walks its list of coefficients itself.
 */
#pragma once
// Tolerance comparisons of the host's math value types for the tests.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"

namespace mathtest {

inline ::testing::AssertionResult Near3(const char* what, double x, double y, double z, double ex,
                                        double ey, double ez, double tol) {
  // The bound is inclusive, so a tolerance of 0.0 asks for equal values. A NaN component makes its
  // comparison false and ends in the failure below.
  if (std::fabs(x - ex) <= tol && std::fabs(y - ey) <= tol && std::fabs(z - ez) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << what << " (" << x << ", " << y << ", " << z << ") expected (" << ex << ", " << ey
         << ", " << ez << ") within " << tol;
}

inline ::testing::AssertionResult VectorNear(const ZORMathVector& v, const ZORMathVector& e,
                                             double tol) {
  return Near3("vector", v.GetX(), v.GetY(), v.GetZ(), e.GetX(), e.GetY(), e.GetZ(), tol);
}

inline ::testing::AssertionResult PointNear(const ZORMathPoint& p, const ZORMathPoint& e,
                                            double tol) {
  return Near3("point", p.GetX(), p.GetY(), p.GetZ(), e.GetX(), e.GetY(), e.GetZ(), tol);
}

// Expected matrix given row by row.
inline ::testing::AssertionResult MatrixNear(const ZORMath3x3Matrix& m,
                                             std::initializer_list<double> rowMajor, double tol) {
  int k = 0;
  for (double e : rowMajor) {
    // Turns the running position into the 1-based indices of GetCoef: k = 5 gives row 2, column 3.
    // Only the listed coefficients are compared, so a full check needs nine.
    const int i = k / 3 + 1, j = k % 3 + 1;
    // Written as a negated <= so that a NaN coefficient fails; a plain > would be false for NaN
    // and let it pass.
    if (!(std::fabs(m.GetCoef(i, j) - e) <= tol))
      return ::testing::AssertionFailure() << "coefficient (" << i << ", " << j << ") is "
                                           << m.GetCoef(i, j) << ", expected " << e;
    ++k;
  }
  return ::testing::AssertionSuccess();
}

} // namespace mathtest
