// The 3×3 matrix: index order, column constructor, arithmetic, scaling test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/math/MathExpect.h"
#include "math/ZORMath3x3Matrix.h"

using mathtest::MatrixNear;
using mathtest::VectorNear;

TEST(ZORMath3x3Matrix, VectorsBecomeColumns) {
  const ZORMathVector c1(1, 2, 3), c2(4, 5, 6), c3(7, 8, 9);
  // The vectors read like rows here but are stored as columns, so the expected list below looks
  // transposed.
  const ZORMath3x3Matrix m(c1, c2, c3);
  // Column j holds vector j: row i of column j is component i of it.
  EXPECT_TRUE(MatrixNear(m, {1, 4, 7, 2, 5, 8, 3, 6, 9}, 0.0));
  EXPECT_EQ(m.GetCoef(2, 1), 2.0);
  EXPECT_EQ(m.GetCoef(1, 2), 4.0);
  EXPECT_TRUE(VectorNear(m.GetColumn(1), c1, 0.0));
  EXPECT_TRUE(VectorNear(m.GetColumn(2), c2, 0.0));
  EXPECT_TRUE(VectorNear(m.GetColumn(3), c3, 0.0));

  double nine[9];
  // The array form is row-major although the constructor takes columns: the second number is 4,
  // the first component of c2.
  m.GetCoef(nine); // row-major
  const double rowMajor[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(nine[k], rowMajor[k]) << k;

  // SetMatrix on an existing matrix follows the same column rule as the constructor.
  ZORMath3x3Matrix set;
  set.SetMatrix(c1, c2, c3);
  EXPECT_TRUE(MatrixNear(set, {1, 4, 7, 2, 5, 8, 3, 6, 9}, 0.0));
}

TEST(ZORMath3x3Matrix, RowMajorFormAndIndexBounds) {
  const double coef[9] = {11, 12, 13, 21, 22, 23, 31, 32, 33};
  ZORMath3x3Matrix m(coef);
  // Each coefficient spells its own indices, 23 being row 2, column 3, so swapped indices would
  // show at once.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(m.GetCoef(i, j), 10 * i + j);

  EXPECT_TRUE(MatrixNear(ZORMath3x3Matrix(), {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0));
  // Indices outside 1..3 read 0 and writes to them change nothing.
  EXPECT_EQ(m.GetCoef(0, 1), 0.0);
  EXPECT_EQ(m.GetCoef(1, 4), 0.0);
  EXPECT_TRUE(VectorNear(m.GetColumn(0), {0, 0, 0}, 0.0));
  EXPECT_TRUE(VectorNear(m.GetColumn(4), {0, 0, 0}, 0.0));
  // The out-of-range writes and the null arrays must be ignored; the comparison that follows shows
  // all nine coefficients unchanged.
  m.SetCoef(4, 1, 99.0);
  m.SetCoef(1, 0, 99.0);
  m.SetCoef(nullptr);
  m.GetCoef(nullptr);
  EXPECT_TRUE(MatrixNear(m, {11, 12, 13, 21, 22, 23, 31, 32, 33}, 0.0));
}

TEST(ZORMath3x3Matrix, ProductTransposeAndScalars) {
  // Two shears that do not commute, so a product taken in the wrong order gives a different
  // matrix.
  const double a[9] = {1, 2, 0, 0, 1, 0, 0, 0, 1};
  const double b[9] = {1, 0, 0, 3, 1, 0, 0, 0, 1};
  const ZORMath3x3Matrix A(a), B(b);
  // Hand products: AB row 1 = (1·1 + 2·3, 2, 0); BA row 2 = (3, 3·2 + 1, 0).
  EXPECT_TRUE(MatrixNear(A * B, {7, 2, 0, 3, 1, 0, 0, 0, 1}, 0.0));
  EXPECT_TRUE(MatrixNear(B * A, {1, 2, 0, 3, 7, 0, 0, 0, 1}, 0.0));
  // The vector is multiplied as a column on the right: row 1 gives 1 + 2 = 3.
  EXPECT_TRUE(VectorNear(A * ZORMathVector(1, 1, 1), {3, 1, 1}, 0.0));
  EXPECT_TRUE(MatrixNear(A.Transpose(), {1, 0, 0, 2, 1, 0, 0, 0, 1}, 0.0));
  EXPECT_TRUE(MatrixNear(A * 3.0, {3, 6, 0, 0, 3, 0, 0, 0, 3}, 0.0));
  EXPECT_TRUE(MatrixNear(2.0 * A, {2, 4, 0, 0, 2, 0, 0, 0, 2}, 0.0));
  EXPECT_TRUE(MatrixNear(A / 2.0, {0.5, 1, 0, 0, 0.5, 0, 0, 0, 0.5}, 0.0));
  EXPECT_TRUE(MatrixNear(A + B, {2, 2, 0, 3, 2, 0, 0, 0, 2}, 0.0));
  EXPECT_TRUE(MatrixNear(A - B, {0, 2, 0, -3, 0, 0, 0, 0, 0}, 0.0));
  // Relies on the default constructor giving the zero matrix, so the two additions leave exactly A
  // plus the identity.
  ZORMath3x3Matrix sum;
  sum += A;
  sum += ZORMath3x3Matrix::Identity();
  EXPECT_TRUE(MatrixNear(sum, {2, 2, 0, 0, 2, 0, 0, 0, 2}, 0.0));
}

TEST(ZORMath3x3Matrix, Determinant) {
  // Small integers keep the arithmetic exact, which allows comparison with EXPECT_EQ: 2 · 3 · 4 =
  // 24.
  const double diag[9] = {2, 0, 0, 0, 3, 0, 0, 0, 4};
  EXPECT_EQ(ZORMath3x3Matrix(diag).Determinant(), 24.0);
  // A quarter turn about the third axis; a rotation keeps volume and orientation, hence 1.
  const double rot[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(ZORMath3x3Matrix(rot).Determinant(), 1.0);
  // Dependent columns (c3 = 2·c2 − c1).
  EXPECT_EQ(ZORMath3x3Matrix({1, 2, 3}, {4, 5, 6}, {7, 8, 9}).Determinant(), 0.0);
}

TEST(ZORMath3x3Matrix, IsScalingMeansAMultipleOfTheIdentity) {
  struct Case {
    const char* name;
    double coef[9];
    double tol;
    int expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A tolerance of 0 is raised to a small floor: a diagonal difference of 1e-13 still passes, 0.1
  // does not. A NaN tolerance falls back to that floor, and a NaN coefficient is never a scaling.
  // The zero matrix counts as one, being 0 times the identity. A larger tolerance also covers
  // off-diagonal terms, so 1e-3 passes with 1e-2.
  const Case cases[] = {
      {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0, 1},
      {"2E", {2, 0, 0, 0, 2, 0, 0, 0, 2}, 0.0, 1},
      {"zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, 1},
      {"unequal diagonal", {2, 0, 0, 0, 2, 0, 0, 0, 2.1}, 0.0, 0},
      {"rounding below the floor", {2, 0, 0, 0, 2, 0, 0, 0, 2 + 1e-13}, 0.0, 1},
      {"off-diagonal", {1, 1e-3, 0, 0, 1, 0, 0, 0, 1}, 0.0, 0},
      {"off-diagonal within tol", {1, 1e-3, 0, 0, 1, 0, 0, 0, 1}, 1e-2, 1},
      {"rotation", {0, -1, 0, 1, 0, 0, 0, 0, 1}, 0.0, 0},
      {"NaN tolerance takes the floor", {2, 0, 0, 0, 2, 0, 0, 0, 2.1}, nan, 0},
      {"NaN coefficient", {nan, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZORMath3x3Matrix(c.coef).IsScaling(c.tol), c.expected) << c.name;
}
