// Placements: the twelve-value form, composition order, inverse, rotation test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "host/math/MathExpect.h"
#include "math/ZORMathTransformation.h"

using mathtest::MatrixNear;
using mathtest::PointNear;
using mathtest::VectorNear;

namespace {
// The turn angles are built from this constant, and cos(kPi / 2) comes out near 6e-17 rather than
// 0, so results of a quarter turn are compared within small tolerances such as 1e-15 and not
// exactly.
constexpr double kPi = std::numbers::pi;

// Builds a placement from nine matrix values given row by row and a translation. The list must
// hold exactly nine values: the loop does not check the count, and with fewer values the rest of
// the matrix part would stay uninitialised.
ZORMathTransformation Make(std::initializer_list<double> rowMajorR, ZORMathVector t) {
  double coef[12];
  int k = 0;
  for (double r : rowMajorR)
    coef[k++] = r;
  // GetCoord writes x, y and z to slots 9 to 11, behind the nine matrix values. t is a by-value
  // parameter, so a braced triple or {} can be passed.
  t.GetCoord(coef + 9);
  return ZORMathTransformation(coef);
}
ZORMathTransformation Translation(double x, double y, double z) {
  return Make({1, 0, 0, 0, 1, 0, 0, 0, 1}, {x, y, z});
}
// Rotations by a about the axes through the origin (right-hand rule).
ZORMathTransformation RotZ(double a) {
  // The columns are the images of the axes: x goes to (c, s, 0) and y to (-s, c, 0), so a quarter
  // turn takes x to y. RotX and RotY follow the same rule, which puts the minus sign of RotY in
  // the bottom row.
  const double c = std::cos(a), s = std::sin(a);
  return Make({c, -s, 0, s, c, 0, 0, 0, 1}, {0, 0, 0});
}
ZORMathTransformation RotX(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return Make({1, 0, 0, 0, c, -s, 0, s, c}, {0, 0, 0});
}
ZORMathTransformation RotY(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return Make({c, 0, s, 0, 1, 0, -s, 0, c}, {0, 0, 0});
}
} // namespace

TEST(ZORMathTransformation, TwelveValueFormIsRotationRowsThenTranslation) {
  const double coef[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 10, 20, 30};
  const ZORMathTransformation T(coef);
  // R·(1, 2, 3) = (−2, 1, 3), plus t.
  EXPECT_TRUE(PointNear(T * ZORMathPoint(1, 2, 3), {8, 21, 33}, 0.0));
  // A vector is a difference of points, so only the matrix acts on it. The same numbers as a point
  // give (8, 21, 33), as a vector (-2, 1, 3).
  EXPECT_TRUE(VectorNear(T * ZORMathVector(1, 2, 3), {-2, 1, 3}, 0.0));
  EXPECT_TRUE(MatrixNear(T.GetMatrix(), {0, -1, 0, 1, 0, 0, 0, 0, 1}, 0.0));
  EXPECT_TRUE(VectorNear(T.GetVector(), {10, 20, 30}, 0.0));
  double back[12];
  // The twelve values must come back bit for bit, in the order in which they were given.
  T.GetCoef(back);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(back[k], coef[k]) << k;

  const ZORMathTransformation fromParts(T.GetMatrix(), T.GetVector());
  EXPECT_TRUE(PointNear(fromParts * ZORMathPoint(1, 2, 3), {8, 21, 33}, 0.0));
  // A null coefficient array gives the identity, so the point comes back unchanged.
  EXPECT_TRUE(PointNear(ZORMathTransformation(nullptr) * ZORMathPoint(1, 2, 3), {1, 2, 3}, 0.0));
}

TEST(ZORMathTransformation, RightHandFactorAppliesFirst) {
  const ZORMathTransformation R = RotZ(kPi / 2), T = Translation(1, 0, 0);
  const ZORMathPoint O;
  EXPECT_TRUE(PointNear((R * T) * O, {0, 1, 0}, 1e-15)); // moved to (1,0,0), then turned
  EXPECT_TRUE(PointNear((T * R) * O, {1, 0, 0}, 1e-15)); // turned in place, then moved
  // A is neither a rotation nor symmetric, and it has a translation. The product rule is thus
  // checked for a general placement, where a transposed matrix or a translation that skips A would
  // show.
  const ZORMathTransformation A = Make({2, 1, 0, 0, 1, 3, 1, 0, 1}, {1, -2, 5});
  const ZORMathPoint p(0.5, -1.5, 2.0);
  EXPECT_TRUE(PointNear((A * R) * p, A * (R * p), 1e-14));
}

TEST(ZORMathTransformation, AppliesToLinesAndAxisSystems) {
  // The right-hand factor acts first: turn about the origin, then move. The axis system's origin
  // stays at zero under the turn and lands on (5, 6, 7), while its directions are only turned, x
  // to y and y to -x.
  const ZORMathTransformation T = Translation(5, 6, 7) * RotZ(kPi / 2);
  const ZORMathAxis moved = T * ZORMathAxis();
  EXPECT_TRUE(PointNear(moved.GetOrigin(), {5, 6, 7}, 1e-15));
  EXPECT_TRUE(VectorNear(moved.GetFirstDirection(), {0, 1, 0}, 1e-15));
  EXPECT_TRUE(VectorNear(moved.GetSecondDirection(), {-1, 0, 0}, 1e-15));
  EXPECT_TRUE(VectorNear(moved.GetThirdDirection(), {0, 0, 1}, 1e-15));
  // The line's origin (1, 0, 0) turns to (0, 1, 0) and then moves to (5, 7, 7). The direction (2,
  // 0, 0) is turned without the move.
  const ZORMathLine line = T * ZORMathLine({1, 0, 0}, {2, 0, 0});
  EXPECT_TRUE(PointNear(line.GetOrigin(), {5, 7, 7}, 1e-15));
  EXPECT_TRUE(VectorNear(line.GetDirection(), {0, 2, 0}, 1e-15)); // not normalised
}

TEST(ZORMathTransformation, IsIdentityIsExact) {
  EXPECT_EQ(ZORMathTransformation().IsIdentity(), 1);
  // A comparison with any usual tolerance would take 1e-300 for zero; the expected 0 pins that
  // none is applied.
  EXPECT_EQ(Translation(0, 0, 1e-300).IsIdentity(), 0);
  // nextafter gives the smallest double above 1, the least deviation a diagonal value can have
  // upwards.
  EXPECT_EQ(Make({std::nextafter(1.0, 2.0), 0, 0, 0, 1, 0, 0, 0, 1}, {}).IsIdentity(), 0);
  // cos(0) is exactly 1 and sin(0) exactly 0. The matrix also holds -s = -0.0, which compares
  // equal to 0.
  EXPECT_EQ(RotZ(0.0).IsIdentity(), 1);
}

TEST(ZORMathTransformation, InverseUndoesThePlacement) {
  const ZORMathTransformation cases[] = {
      Translation(100, 0, 0) * RotZ(kPi / 2),
      Translation(1, 2, 3) * RotX(0.3) * RotY(-1.1) * RotZ(2.0),
      Make({2, 0, 0, 0, 3, 0, 0, 0, 4}, {1, 1, 1}),    // scaling
      Make({1, 0.5, 0, 0, 1, 0, 0, 0, 1}, {0, -4, 2}), // shear
  };
  const ZORMathPoint points[] = {{0, 0, 0}, {1, -2, 3}, {-50, 20, 7}};
  for (const ZORMathTransformation& T : cases) {
    ZORMathTransformation inv;
    ASSERT_EQ(T.Inverse(inv), S_OK);
    for (const ZORMathPoint& p : points) {
      // Both orders are checked, since an inverse with a right matrix but a wrongly turned
      // translation would not bring the points back. The cases mix rotations with scaling and
      // shear, so transposing the matrix is not enough to invert them.
      EXPECT_TRUE(PointNear(inv * (T * p), p, 1e-12));
      EXPECT_TRUE(PointNear(T * (inv * p), p, 1e-12));
    }
  }
  // Hand inverse of p' = 2p + (1, 1, 1): p = p'/2 − (0.5, 0.5, 0.5).
  ZORMathTransformation inv;
  ASSERT_EQ(Make({2, 0, 0, 0, 2, 0, 0, 0, 2}, {1, 1, 1}).Inverse(inv), S_OK);
  // Halves are exact in binary, which allows the tolerance 0 here.
  EXPECT_TRUE(MatrixNear(inv.GetMatrix(), {0.5, 0, 0, 0, 0.5, 0, 0, 0, 0.5}, 0.0));
  EXPECT_TRUE(VectorNear(inv.GetVector(), {-0.5, -0.5, -0.5}, 0.0));
}

TEST(ZORMathTransformation, InverseOfASingularPlacementFailsAndLeavesTheOutput) {
  // With a NaN in the matrix the determinant is NaN too, and a comparison such as det <= 1e-12 is
  // then false. The expected E_FAIL therefore needs a check that also refuses values that do not
  // compare.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ZORMathTransformation cases[] = {
      Make({1, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 2, 3}),          // flat: det 0
      Make({1e-4, 0, 0, 0, 1e-4, 0, 0, 0, 1e-5}, {0, 0, 0}), // det 1e-13 <= 1e-12
      Make({nan, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}),
  };
  for (const ZORMathTransformation& T : cases) {
    // The output starts as a recognisable translation, so that a partly written result would be
    // seen after the failure.
    ZORMathTransformation out = Translation(7, 8, 9);
    EXPECT_EQ(T.Inverse(out), E_FAIL);
    EXPECT_TRUE(VectorNear(out.GetVector(), {7, 8, 9}, 0.0));
    EXPECT_TRUE(MatrixNear(out.GetMatrix(), {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0));
  }
}

TEST(ZORMathTransformation, IsRotationFindsAngleAndAxis) {
  struct Case {
    const char* name;
    ZORMathTransformation T;
    // With 0 a floor of 1e-9 still applies: a deviation of 1e-10 passes, while one of 1e-6 needs a
    // tolerance given by the caller, here 1e-5.
    double tol;
    int expected;
    // Not negative, and at most pi in these cases: a turn by -90 degrees is reported as +90 about
    // the opposite axis.
    double angle;            // radians
    ZORMathVector direction; // unit
    // Any point of the axis would describe the same line; fixing the nearest one makes the answer
    // unique and comparable.
    ZORMathPoint origin;     // the axis point nearest (0, 0, 0)
  };
  const double r3 = 1.0 / std::sqrt(3.0);
  // In the screw case t = (1, -1, 5). The part across the axis, (1, -1, 0), equals (1, 0, 0) −
  // R·(1, 0, 0), so the axis passes through (1, 0, 0), and the 5 along z does not change it.
  const Case cases[] = {
      {"90 deg about z", RotZ(kPi / 2), 0.0, 1, kPi / 2, {0, 0, 1}, {0, 0, 0}},
      {"-90 deg about z turns +90 about -z", RotZ(-kPi / 2), 0.0, 1, kPi / 2, {0, 0, -1}, {}},
      {"180 deg about x", RotX(kPi), 0.0, 1, kPi, {1, 0, 0}, {0, 0, 0}},
      {"170 deg about y", RotY(170.0 * kPi / 180.0), 0.0, 1, 170.0 * kPi / 180.0, {0, 1, 0}, {}},
      {"-170 deg about y turns +170 about -y",
       RotY(-170.0 * kPi / 180.0),
       0.0,
       1,
       170.0 * kPi / 180.0,
       {0, -1, 0},
       {}},
      // x → y → z → x: 120° about (1, 1, 1).
      {"axis permutation",
       Make({0, 0, 1, 1, 0, 0, 0, 1, 0}, {}),
       0.0,
       1,
       2 * kPi / 3,
       {r3, r3, r3},
       {}},
      // Turning about the vertical line through (1, 0, 0): t = (1,0,0) − R·(1,0,0).
      {"90 deg about a line off the origin",
       Translation(1, 0, 0) * RotZ(kPi / 2) * Translation(-1, 0, 0),
       0.0,
       1,
       kPi / 2,
       {0, 0, 1},
       {1, 0, 0}},
      {"screw: the slide along the axis is ignored",
       Make({0, -1, 0, 1, 0, 0, 0, 0, 1}, {1, -1, 5}),
       0.0,
       1,
       kPi / 2,
       {0, 0, 1},
       {1, 0, 0}},
      {"near-orthonormal within the 1e-9 floor",
       Make({0, -1 + 1e-10, 0, 1, 0, 0, 0, 0, 1}, {}),
       0.0,
       1,
       kPi / 2,
       {0, 0, 1},
       {}},
      {"1e-6 off within a given tolerance",
       Make({0, -1 + 1e-6, 0, 1, 0, 0, 0, 0, 1}, {}),
       1e-5,
       1,
       kPi / 2,
       {0, 0, 1},
       {}},
  };
  for (const Case& c : cases) {
    double angle = -1.0;
    // Start values that no case expects, so an output left unwritten fails the comparisons below.
    ZORMathLine line({9, 9, 9}, {9, 9, 9});
    ASSERT_EQ(c.T.IsRotation(angle, line, c.tol), c.expected) << c.name;
    EXPECT_NEAR(angle, c.angle, 1e-6) << c.name;
    EXPECT_TRUE(VectorNear(line.GetDirection(), c.direction, 1e-6)) << c.name;
    EXPECT_TRUE(PointNear(line.GetOrigin(), c.origin, 1e-6)) << c.name;
  }
}

TEST(ZORMathTransformation, IsRotationRefusesWhatIsNoProperRotation) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    ZORMathTransformation T;
    double tol;
  };
  // Both reflections have orthonormal rows and differ from a rotation only in the determinant,
  // which is -1. Checking orthonormality alone would accept them.
  const Case cases[] = {
      {"identity", ZORMathTransformation(), 0.0},
      {"pure translation", Translation(5, 0, 0), 0.0},
      {"turn below the tolerance", RotZ(1e-12), 0.0},
      {"reflection", Make({1, 0, 0, 0, 1, 0, 0, 0, -1}, {}), 0.0},
      {"180 deg about z composed with a reflection", Make({-1, 0, 0, 0, -1, 0, 0, 0, -1}, {}), 0.0},
      {"scaling", Make({2, 0, 0, 0, 2, 0, 0, 0, 2}, {}), 0.0},
      {"shear", Make({1, 0.5, 0, 0, 1, 0, 0, 0, 1}, {}), 0.0},
      {"1e-6 off orthonormal", Make({0, -1 + 1e-6, 0, 1, 0, 0, 0, 0, 1}, {}), 0.0},
      {"NaN coefficient", Make({nan, -1, 0, 1, 0, 0, 0, 0, 1}, {}), 0.0},
  };
  for (const Case& c : cases) {
    double angle = -1.0;
    ZORMathLine line({9, 9, 9}, {9, 9, 9});
    // A refusal is the answer 0 with both outputs reset to zero, unlike Inverse, which leaves its
    // output as it was.
    EXPECT_EQ(c.T.IsRotation(angle, line, c.tol), 0) << c.name;
    EXPECT_EQ(angle, 0.0) << c.name; // outputs start over
    EXPECT_TRUE(PointNear(line.GetOrigin(), {0, 0, 0}, 0.0)) << c.name;
    EXPECT_TRUE(VectorNear(line.GetDirection(), {0, 0, 0}, 0.0)) << c.name;
  }
}
