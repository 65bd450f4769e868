// The inertia arithmetic: parallel-axis transfer, principal moments and axes,
// moment about a line. Matrices are I = ∫(|r|²E − rrᵀ) dm, off-diagonals the
// negated products of inertia.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "host/math/MathExpect.h"
#include "inertia/ZORInertiaConventions.h"
#include "inertia/ZORSiInertiaServices.h"

using mathtest::MatrixNear;
using mathtest::VectorNear;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

ZORMath3x3Matrix Rows(std::initializer_list<double> rowMajor) {
  double coef[9];
  int k = 0;
  for (double c : rowMajor)
    coef[k++] = c;
  return ZORMath3x3Matrix(coef);
}
ZORMath3x3Matrix Diag(double a, double b, double c) { return Rows({a, 0, 0, 0, b, 0, 0, 0, c}); }

// Rodrigues: rotation by angle (radians) about the unit axis u.
ZORMath3x3Matrix Rotation(ZORMathVector u, double angle) {
  u = u / u.Norm();
  const double c = std::cos(angle), s = std::sin(angle), C = 1 - c;
  const double x = u.GetX(), y = u.GetY(), z = u.GetZ();
  return Rows({c + x * x * C, x * y * C - z * s, x * z * C + y * s, //
               y * x * C + z * s, c + y * y * C, y * z * C - x * s, //
               z * x * C - y * s, z * y * C + x * s, c + z * z * C});
}

// Unit-density J_V of the box 10 × 20 × 30 mm at its centre, V = 6000 mm³:
// Ixx = V(20² + 30²)/12, Iyy = V(10² + 30²)/12, Izz = V(10² + 20²)/12.
const ZORMath3x3Matrix kBoxJ = Diag(650000, 500000, 250000);
} // namespace

// ---------------------------------------------------------------------------
// Parallel-axis transfer

TEST(ZORSiTransformInertia, MovesBetweenTheCentreAndAPoint) {
  struct Case {
    const char* name;
    ZORMath3x3Matrix M;
    ZORMathVector d; // G − P
    double s;
    std::initializer_list<double> expected;
    double tol;
  };
  const Case cases[] = {
      // m = 2 at G = (1, 2, 3), I_G = E, to P = O: E + 2·(14E − ddᵀ).
      {"unit matrix of mass 2 to the origin",
       ZORMath3x3Matrix::Identity(),
       {1, 2, 3},
       -2.0,
       {27, -4, -6, -4, 21, -12, -6, -12, 11},
       1e-12},
      // ... and back to G with +m.
      {"and back to the centre",
       Rows({27, -4, -6, -4, 21, -12, -6, -12, 11}),
       {1, 2, 3},
       2.0,
       {1, 0, 0, 0, 1, 0, 0, 0, 1},
       1e-12},
      // Box a=10, b=20, c=30, m = 6000 about its corner O, d = G − O = (5, 10, 15):
      // Ixx = m(b² + c²)/3, ∫xy dm = m·ab/4 so Ixy = −m·ab/4, and likewise.
      {"box to its corner",
       kBoxJ,
       {5, 10, 15},
       -6000.0,
       {6000.0 * 1300 / 3, -6000.0 * 200 / 4, -6000.0 * 300 / 4, //
        -6000.0 * 200 / 4, 6000.0 * 1000 / 3, -6000.0 * 600 / 4, //
        -6000.0 * 300 / 4, -6000.0 * 600 / 4, 6000.0 * 500 / 3},
       1e-6},
      {"box corner back to the centre",
       Rows({2600000, -300000, -450000, -300000, 2000000, -900000, -450000, -900000, 1000000}),
       {5, 10, 15},
       6000.0,
       {650000, 0, 0, 0, 500000, 0, 0, 0, 250000},
       1e-6},
      // A point mass 1 at r = (1, 2, 0) about O: |r|²E − rrᵀ; Ixy = −x·y.
      {"point mass: off-diagonals are negated products",
       ZORMath3x3Matrix(),
       {1, 2, 0},
       -1.0,
       {4, -2, 0, -2, 1, 0, 0, 0, 5},
       0.0},
      {"zero offset changes nothing",
       kBoxJ,
       {0, 0, 0},
       -6000.0,
       {650000, 0, 0, 0, 500000, 0, 0, 0, 250000},
       0.0},
  };
  for (const Case& c : cases) {
    ZORMath3x3Matrix out;
    EXPECT_EQ(ZORSiTransformInertia(c.M, c.d, c.s, out), 1) << c.name;
    EXPECT_TRUE(MatrixNear(out, c.expected, c.tol)) << c.name;
  }
}

TEST(ZORSiTransformInertia, OutputMayBeTheInput) {
  ZORMath3x3Matrix M = ZORMath3x3Matrix::Identity();
  ZORSiTransformInertia(M, {1, 2, 3}, -2.0, M);
  EXPECT_TRUE(MatrixNear(M, {27, -4, -6, -4, 21, -12, -6, -12, 11}, 1e-12));
}

TEST(ZORInertiaConventions, SixNumberOrder) {
  // Point mass 1 at (1, 2, 3) about O: Ixx = 13, Iyy = 10, Izz = 5,
  // Ixy = −2, Ixz = −3, Iyz = −6.
  ZORMath3x3Matrix I;
  ZORSiTransformInertia(ZORMath3x3Matrix(), {1, 2, 3}, -1.0, I);
  const double expected[6] = {13, 10, 5, -2, -3, -6};
  for (int k = 0; k < 6; ++k)
    EXPECT_DOUBLE_EQ(I.GetCoef(ZORInertiaSixOrder[k][0], ZORInertiaSixOrder[k][1]), expected[k]);
  EXPECT_EQ(ZORInertiaSixOrder[3][0], 2); // Ixy is read at row 2, column 1
  EXPECT_EQ(ZORInertiaSixOrder[3][1], 1);
}

// ---------------------------------------------------------------------------
// Principal moments and axes

namespace {
struct PrincipalCase {
  std::string name;
  ZORMath3x3Matrix M;
  double moments[3];
  ZORMathVector v1, v2, v3;
};

std::vector<PrincipalCase> PrincipalCases() {
  const double h = std::sqrt(0.5);
  const double c30 = std::cos(std::numbers::pi / 6), s30 = 0.5;
  const ZORMath3x3Matrix R30 = Rotation({0, 0, 1}, std::numbers::pi / 6);
  const ZORMath3x3Matrix R120 = Rotation({0, 0, 1}, 2 * std::numbers::pi / 3);
  // L-prism A = 0..20×0..10×0..10 (V 2000) ∪ B = 0..10×10..20×0..10 (V 1000), mm and
  // unit density: G = (25/3, 25/3, 5); offsets of the box centres from G are
  // A (5/3, −10/3, 0), B (−10/3, 20/3, 0). Each box about its centre, plus V·offset²:
  //   Ixx = 2000·200/12 + 2000·100/9 + 1000·200/12 + 1000·400/9 = 350000/3 = Iyy,
  //   Izz = 2000·500/12 + 2000·125/9 + 1000·200/12 + 1000·500/9 = 550000/3,
  //   Σ V·dx·dy = 2000·(5/3)(−10/3) + 1000·(−10/3)(20/3) = −100000/3, so Ixy = +100000/3.
  // Eigenvalues of the xy block [[a, b], [b, a]]: a − b along (1, −1), a + b along (1, 1).
  const ZORMath3x3Matrix lPrism =
      Rows({350000.0 / 3, 100000.0 / 3, 0, 100000.0 / 3, 350000.0 / 3, 0, 0, 0, 550000.0 / 3});
  return {
      {"diagonal: absolute axes in sorted order",
       Diag(2, 1, 1),
       {1, 1, 2},
       {0, 1, 0},
       {0, 0, 1},
       {1, 0, 0}},
      {"spherical", Diag(3, 3, 3), {3, 3, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"zero", ZORMath3x3Matrix(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"box 10x20x30", kBoxJ, {250000, 500000, 650000}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      // Box turned 30° about z: smallest moment along z, then R·y = (−sin, cos, 0);
      // v3 = z × v2 = (−cos, −sin, 0), whose largest component stays negative.
      {"box turned 30 deg about z",
       R30 * kBoxJ * R30.Transpose(),
       {250000, 500000, 650000},
       {0, 0, 1},
       {-s30, c30, 0},
       {-c30, -s30, 0}},
      // Turned 120°: R·y = (−sin120, cos120, 0) has a negative largest component, so
      // v2 = (sin120, −cos120, 0) and v3 = z × v2.
      {"box turned 120 deg about z",
       R120 * kBoxJ * R120.Transpose(),
       {250000, 500000, 650000},
       {0, 0, 1},
       {c30, s30, 0},
       {-s30, c30, 0}},
      {"L-prism", lPrism, {250000.0 / 3, 150000, 550000.0 / 3}, {h, -h, 0}, {h, h, 0}, {0, 0, 1}},
      // E + uuᵀ with u = (0, 1, 1)/√2: moments 1, 1 on the plane ⊥ u and 2 along u.
      // Projections: x stays x; y → (0, ½, −½), normalised; equal magnitudes in
      // y and z, so y decides the sign.
      {"equal low pair in a turned plane",
       Rows({1, 0, 0, 0, 1.5, 0.5, 0, 0.5, 1.5}),
       {1, 1, 2},
       {1, 0, 0},
       {0, h, -h},
       {0, h, h}},
      // E + uuᵀ with u = (1, 2, 3)/√14. Projections: x → (13, −2, −3)/14; y →
      // (−1, 5, −3)/7, less its part along the first: (0, 3, −2)·3/13;
      // v3 = v1 × v2 = u.
      {"equal low pair in an oblique plane",
       ZORMath3x3Matrix::Identity() + Rows({1, 2, 3, 2, 4, 6, 3, 6, 9}) / 14.0,
       {1, 1, 2},
       ZORMathVector(13, -2, -3) / std::sqrt(182.0),
       ZORMathVector(0, 3, -2) / std::sqrt(13.0),
       ZORMathVector(1, 2, 3) / std::sqrt(14.0)},
      // 2E − uuᵀ with u = (1, 1, 0)/√2: moment 1 along u, 2 on the plane ⊥ u.
      // Projection of x: (½, −½, 0); that of y is parallel; z is the third of
      // Gram–Schmidt, but right-handedness gives v3 = v1 × v2 = −z.
      {"equal high pair in a turned plane",
       Rows({1.5, -0.5, 0, -0.5, 1.5, 0, 0, 0, 2}),
       {1, 2, 2},
       {h, h, 0},
       {h, -h, 0},
       {0, 0, -1}},
      // Only the symmetric part counts.
      {"antisymmetric part ignored",
       Rows({3, 5, 0, -5, 1, 0, 0, 0, 2}),
       {1, 2, 3},
       {0, 1, 0},
       {0, 0, 1},
       {1, 0, 0}},
      {"huge coefficients",
       Diag(2e300, 1e300, 3e300),
       {1e300, 2e300, 3e300},
       {0, 1, 0},
       {1, 0, 0},
       {0, 0, -1}},
      {"tiny coefficients",
       Diag(2e-300, 1e-300, 1e-300),
       {1e-300, 1e-300, 2e-300},
       {0, 1, 0},
       {0, 0, 1},
       {1, 0, 0}},
  };
}
} // namespace

TEST(ZORSiMainInertia, MomentsAscendingAxesSignedAndRightHanded) {
  for (const PrincipalCase& c : PrincipalCases()) {
    double moments[3] = {-1, -1, -1};
    ZORMathVector v1(9, 9, 9), v2(9, 9, 9), v3(9, 9, 9);
    ASSERT_EQ(ZORSiMainInertia(c.M, moments, v1, v2, v3), 1) << c.name;
    const double scale = std::max(std::fabs(c.moments[2]), std::fabs(c.moments[0]));
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(moments[k], c.moments[k], 1e-12 * scale) << c.name << " moment " << k;
    EXPECT_TRUE(VectorNear(v1, c.v1, 1e-12)) << c.name << " v1";
    EXPECT_TRUE(VectorNear(v2, c.v2, 1e-12)) << c.name << " v2";
    EXPECT_TRUE(VectorNear(v3, c.v3, 1e-12)) << c.name << " v3";
  }
}

TEST(ZORSiMainInertia, GeneralRotationsGiveTheTurnedBoxAxes) {
  // The box turned about an oblique axis: the axes are R·z, R·y, R·x (ascending
  // moments) up to sign; v1 and v2 have a positive largest component, v3 = v1 × v2,
  // and Σ λk·vk·vkᵀ gives the tensor back. Several of these turns leave an
  // eigenvector with a negative largest component before the sign rule.
  struct Case {
    ZORMathVector axis;
    double angle; // radians
  };
  const Case cases[] = {{{1, 2, 3}, 0.7},
                        {{1, 0, 1}, 1.2},
                        {{1, 0, 1}, 2.0},
                        {{3, -1, 2}, -0.9},
                        {{1, -2, 0.5}, 3.0}};
  for (const Case& c : cases) {
    const ZORMath3x3Matrix R = Rotation(c.axis, c.angle);
    const ZORMath3x3Matrix M = R * kBoxJ * R.Transpose();
    double moments[3];
    ZORMathVector v[3];
    ASSERT_EQ(ZORSiMainInertia(M, moments, v[0], v[1], v[2]), 1);
    const double expected[3] = {250000, 500000, 650000};
    const ZORMathVector columns[3] = {R.GetColumn(3), R.GetColumn(2), R.GetColumn(1)};
    ZORMath3x3Matrix rebuilt;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(moments[k], expected[k], 1e-9);
      EXPECT_NEAR(std::fabs(v[k].Dot(columns[k])), 1.0, 1e-12) << k;
      const ZORMath3x3Matrix vvT(v[k] * v[k].GetX(), v[k] * v[k].GetY(), v[k] * v[k].GetZ());
      rebuilt += vvT * moments[k];
    }
    // Sign rule: the first component (x, y, z order) of the largest magnitude,
    // magnitudes within 1e-9 counting as equal, is positive. The turns about
    // (1, 0, 1) give x and z of equal magnitude and opposite signs.
    for (int k = 0; k < 2; ++k) {
      const double comp[3] = {v[k].GetX(), v[k].GetY(), v[k].GetZ()};
      const double top = std::max({std::fabs(comp[0]), std::fabs(comp[1]), std::fabs(comp[2])});
      int first = 0;
      while (std::fabs(comp[first]) < top - 1e-9)
        ++first;
      EXPECT_GT(comp[first], 0.0) << "v" << k + 1 << " angle " << c.angle;
    }
    EXPECT_TRUE(VectorNear(v[2], v[0].Cross(v[1]), 1e-12)) << c.angle;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(rebuilt.GetCoef(i, j), M.GetCoef(i, j), 1e-9);
  }
}

TEST(ZORSiMainInertia, NonFiniteInputGivesZeroOutputs) {
  struct Case {
    const char* name;
    int i, j;
    double value;
  };
  const Case cases[] = {{"NaN", 1, 1, kNaN}, {"+inf", 2, 3, kInf}, {"-inf", 3, 1, -kInf}};
  for (const Case& c : cases) {
    ZORMath3x3Matrix M = kBoxJ;
    M.SetCoef(c.i, c.j, c.value);
    double moments[3] = {7, 7, 7};
    ZORMathVector v1(9, 9, 9), v2(9, 9, 9), v3(9, 9, 9);
    EXPECT_EQ(ZORSiMainInertia(M, moments, v1, v2, v3), 0) << c.name;
    for (double m : moments)
      EXPECT_EQ(m, 0.0) << c.name;
    for (const ZORMathVector* v : {&v1, &v2, &v3})
      EXPECT_TRUE(VectorNear(*v, {0, 0, 0}, 0.0));
  }
  ZORMathVector v1(9, 9, 9), v2, v3;
  EXPECT_EQ(ZORSiMainInertia(kBoxJ, nullptr, v1, v2, v3), 0);
  EXPECT_TRUE(VectorNear(v1, {0, 0, 0}, 0.0));
}

// ---------------------------------------------------------------------------
// Moment about a line

TEST(ZORSiInertiaMomentAtAxes, MomentAboutLinesThroughAndOffTheCentre) {
  struct Case {
    const char* name;
    ZORMathPoint G;
    double moments[3];
    ZORMathVector e1, e2, e3;
    double w;
    ZORMathLine line;
    double expected;
  };
  const ZORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const double cube = 1.0 / 600.0; // 1 kg, side 0.1 m: m·a²/6
  const Case cases[] = {
      // 1/600 + 1·(0.05² + 0.05²)
      {"cube about the z axis through O",
       {0.05, 0.05, 0.05},
       {cube, cube, cube},
       x,
       y,
       z,
       1.0,
       ZORMathLine({0, 0, 0}, {0, 0, 1}),
       cube + 0.005},
      {"cube about a line through G",
       {0.05, 0.05, 0.05},
       {cube, cube, cube},
       x,
       y,
       z,
       1.0,
       ZORMathLine({0.05, 0.05, 1.0}, {0, 0, -3}),
       cube},
      {"direction need not be unit",
       {0.05, 0.05, 0.05},
       {cube, cube, cube},
       x,
       y,
       z,
       1.0,
       ZORMathLine({0, 0, 0}, {0, 0, 250}),
       cube + 0.005},
      // u = (1, 1, 0)/√2: 1·½ + 2·½; arm (0, −3, 0) × u = (0, 0, 3/√2), squared 4.5, × w = 2.
      {"oblique line off the centre",
       {0, 0, 0},
       {1, 2, 3},
       x,
       y,
       z,
       2.0,
       ZORMathLine({0, 3, 0}, {1, 1, 0}),
       1.5 + 9.0},
      // Principal axes turned 90° about z: e1 = y carries λ1 = 1, so about x it reads λ2 = 2.
      {"turned principal axes",
       {0, 0, 0},
       {1, 2, 3},
       y,
       -x,
       z,
       0.0,
       ZORMathLine({0, 0, 0}, {1, 0, 0}),
       2.0},
  };
  for (const Case& c : cases) {
    double out = -1.0;
    EXPECT_EQ(ZORSiInertiaMomentAtAxes(c.G, c.moments, c.e1, c.e2, c.e3, c.w, c.line, out), 1)
        << c.name;
    EXPECT_NEAR(out, c.expected, 1e-15 + 1e-12 * c.expected) << c.name;
  }
  double out = 0.0;
  const double moments[3] = {cube, cube, cube};
  ZORSiInertiaMomentAtAxes({0.05, 0.05, 0.05}, moments, x, y, z, 1.0,
                           ZORMathLine({0, 0, 0}, {0, 0, 1}), out);
  EXPECT_NEAR(out, 0.0066667, 5e-8);
}

TEST(ZORSiInertiaMomentAtAxes, RefusedLineLeavesTheOutput) {
  struct Case {
    const char* name;
    ZORMathPoint G;
    double w;
    ZORMathLine line;
  };
  const Case cases[] = {
      {"zero direction", {0, 0, 0}, 1.0, ZORMathLine({0, 0, 0}, {0, 0, 0})},
      {"default line", {0, 0, 0}, 1.0, ZORMathLine()},
      {"direction below 1e-12", {0, 0, 0}, 1.0, ZORMathLine({0, 0, 0}, {1e-13, 0, 0})},
      {"NaN direction", {0, 0, 0}, 1.0, ZORMathLine({0, 0, 0}, {kNaN, 0, 1})},
      {"infinite centre", {kInf, 0, 0}, 1.0, ZORMathLine({0, 0, 0}, {0, 0, 1})},
      {"NaN weight", {0, 0, 0}, kNaN, ZORMathLine({0, 0, 0}, {0, 0, 1})},
  };
  const double moments[3] = {1, 2, 3};
  for (const Case& c : cases) {
    double out = 42.0;
    EXPECT_EQ(
        ZORSiInertiaMomentAtAxes(c.G, moments, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, c.w, c.line, out),
        0)
        << c.name;
    EXPECT_EQ(out, 42.0) << c.name;
  }
  double out = 42.0;
  EXPECT_EQ(ZORSiInertiaMomentAtAxes({0, 0, 0}, nullptr, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0,
                                     ZORMathLine({0, 0, 0}, {0, 0, 1}), out),
            0);
  EXPECT_EQ(out, 42.0);
}
