// Points, vectors and their single-precision forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/math/MathExpect.h"
#include "math/ZORMathFloatPoint.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "math/ZORdoubleMax.h"
#include "zhost/LiveObjects.h"

using mathtest::PointNear;
using mathtest::VectorNear;

TEST(ZORMathVector, CrossProductIsRightHanded) {
  struct Case {
    ZORMathVector a, b, expected;
  };
  // The first three cases run through the axes in cyclic order and give the third axis; the fourth
  // swaps the factors and so flips the sign.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      // (2·6 − 3·5, 3·4 − 1·6, 1·5 − 2·4)
      {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(VectorNear(c.a.Cross(c.b), c.expected, 0.0));
}

TEST(ZORMathVector, DotNormAndDistance) {
  // The count is taken before the first value is made and compared at the end of the test.
  const long start = zhost::LiveObjects();
  EXPECT_EQ(ZORMathVector(1, 2, 3).Dot(ZORMathVector(4, 5, 6)), 32.0); // 4 + 10 + 18
  // 9 + 16 + 144 = 169, whose root is 13. The two points below differ by (3, 4, 12), the same
  // triple.
  EXPECT_DOUBLE_EQ(ZORMathVector(3, 4, 12).Norm(), 13.0);
  EXPECT_DOUBLE_EQ(ZORMathVector(3, 4, 12).SquareNorm(), 169.0);
  EXPECT_DOUBLE_EQ(ZORMathPoint(1, 1, 1).DistanceTo(ZORMathPoint(4, 5, 13)), 13.0);
  // The length of a vector whose squared length overflows is still finite.
  EXPECT_DOUBLE_EQ(ZORMathVector(3e200, 4e200, 0).Norm(), 5e200);
  EXPECT_EQ(zhost::LiveObjects(), start); // plain values, nothing counted
}

TEST(ZORMathPoint, AffineAndWeightedArithmetic) {
  const ZORMathPoint p(1, 2, 3);
  const ZORMathVector v(10, 20, 30);
  EXPECT_TRUE(PointNear(p + v, {11, 22, 33}, 0.0));
  EXPECT_TRUE(PointNear(p - v, {-9, -18, -27}, 0.0));
  // The difference of two points is a vector, while a point plus or minus a vector stays a point.
  EXPECT_TRUE(VectorNear(ZORMathPoint(4, 6, 8) - p, {3, 4, 5}, 0.0));
  // Centre of masses 2 at (1, 0, 0) and 6 at (0, 4, 0): (2·1, 6·4, 0) / 8.
  const ZORMathPoint centre = (2.0 * ZORMathPoint(1, 0, 0) + ZORMathPoint(0, 4, 0) * 6.0) / 8.0;
  EXPECT_TRUE(PointNear(centre, {0.25, 3.0, 0.0}, 0.0));
  // Going between point and vector keeps the coordinates but has to be written out as a conversion
  // here.
  EXPECT_TRUE(VectorNear(ZORMathVector(p), {1, 2, 3}, 0.0));
  EXPECT_TRUE(PointNear(ZORMathPoint(v), {10, 20, 30}, 0.0));
}

TEST(ZORMathPoint, CoordinateArraysAndNullArrays) {
  const double xyz[3] = {7, 8, 9};
  ZORMathPoint p(xyz);
  double out[3] = {0, 0, 0};
  p.GetCoord(out);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[2], 9);
  // A null array is ignored in both directions, so p keeps the values it was built from.
  p.SetCoord(nullptr);
  p.GetCoord(nullptr);
  EXPECT_TRUE(PointNear(p, {7, 8, 9}, 0.0));
  // The cast gives the null the type of a coordinate array. Building from it yields zeros, whereas
  // SetCoord with null changes nothing.
  EXPECT_TRUE(PointNear(ZORMathPoint(static_cast<const double*>(nullptr)), {0, 0, 0}, 0.0));
  ZORMathVector v(static_cast<const double*>(nullptr));
  EXPECT_TRUE(VectorNear(v, {0, 0, 0}, 0.0));
}

TEST(ZORMathFloatPoint, ConvertsAndSaturatesOutOfRange) {
  float f[3] = {0, 0, 0};
  // These values are exact in single precision, so the way there and back is compared with
  // tolerance 0.
  ZORMathToFloat(ZORMathPoint(1.5, -2.25, 3.0), f);
  EXPECT_EQ(f[0], 1.5f);
  EXPECT_EQ(f[1], -2.25f);
  EXPECT_TRUE(PointNear(ZORMathPointFromFloat(f), {1.5, -2.25, 3.0}, 0.0));
  // Beyond the float range the coordinate becomes the infinity of its sign.
  ZORMathToFloat(ZORMathVector(1e300, -ZORdoubleMax, std::nan("")), f);
  EXPECT_EQ(f[0], std::numeric_limits<float>::infinity());
  EXPECT_EQ(f[1], -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so it needs isnan in place of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(f[2]));
  // A null target is skipped without a write, and a null source reads as the zero vector.
  ZORMathToFloat(ZORMathPoint(1, 2, 3), nullptr);
  EXPECT_TRUE(VectorNear(ZORMathVectorFromFloat(nullptr), {0, 0, 0}, 0.0));
}
