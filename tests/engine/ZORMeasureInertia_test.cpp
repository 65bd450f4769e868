/*
 * Checks a record of mass properties: its scalars, centre of inertia, matrices, principal moments
 * and axes, validity flags and the path object it owns. Expected values come from closed formulas
 * for cuboids and from the parallel axis theorem, so each number can be recomputed by hand. Data
 * enters through the setters, which clean it, derive the density and judge validity; the computing
 * methods then read the record or work as static functions on plain arguments. The copy tests
 * compare a live object count with a baseline to show that each path is released exactly once,
 * which needs a running host session.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZORMeasureInertia.h"
#include "engine/InertiaFixtures.h"
#include "host/math/MathExpect.h"
#include "visu/ZORRepPath.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

using inertiatest::CuboidAtG;
using inertiatest::Diag;
using inertiatest::Rows;
using mathtest::MatrixNear;
using mathtest::PointNear;
using mathtest::VectorNear;

// Standard C++ does not guarantee M_PI, so the value is spelled out; it serves the 30° turn of the
// rotated cuboid.
constexpr double kPi = 3.14159265358979323846;

// A valid volume record: a cube of side 0.1 m and density 1000 kg/m³
// (1 kg, I = m·s²/6 = 1/600 about every axis through G) at G.
ZORMeasureInertia CubeRecord(const ZORMathPoint& at) {
  ZORMeasureInertia record;
  ZORMathPoint G = at;
  ZORMath3x3Matrix I = CuboidAtG(1.0, 0.1, 0.1, 0.1);
  // Area is 6 · 0.1² = 0.06 and volume 0.1³ = 0.001. The closing 0.0 is the density marker that
  // lets the setter derive 1.0 / 0.001 = 1000. The null transformation leaves the centre and
  // matrix where they are given.
  record.SetMeasureInertiaAndUpdate(0.06, 0.001, 1.0, G, I, ItemVolume, 0, 0, nullptr, 0.0);
  return record;
}

TEST(ZORMeasureInertia, DefaultRecord) {
  const ZORMeasureInertia record;
  // An empty record already carries density 1000 and the default-material flag, so a density of
  // 1000 does not show that anything was measured; IsMeasureValid does.
  EXPECT_EQ(record.GetDensity(), 1000.0);
  EXPECT_EQ(record.GetItemType(), ItemNone);
  EXPECT_EQ(record.IsDefaultDensity(), 1);
  EXPECT_EQ(record.IsMeasureValid(), 0);
  EXPECT_EQ(record.IsAxesValid(), 0);
  EXPECT_EQ(record.IsEquivalent(), 0);
  EXPECT_EQ(record.IsAAssembly(), 0);
  EXPECT_EQ(record.GetMeasureInertiaOfList(0), nullptr);
  EXPECT_STREQ(record.GetMaterialLabel().ConvertToChar(), "DEFAULT_MATERIAL_LABEL");
  EXPECT_TRUE(record.GetProductName().IsEmpty());
  EXPECT_EQ(record.GetRepPath(), nullptr);
  EXPECT_EQ(record.GetGranularityMode(), 0);
  EXPECT_STREQ(ZORMeasureInertia(ZORUnicodeString("Pad.1")).GetProductName().ConvertToChar(),
               "Pad.1");
}

// Area, volume and mass turn negative or vanishingly small input into exactly 0. Density follows a
// different rule: -1 must survive because it marks a mixed density, while a tiny negative such as
// -5e-101 is still noise and becomes 0.
TEST(ZORMeasureInertia, CleaningRuleOfTheScalarSetters) {
  struct Case {
    const char* field;
    double given, stored;
  };
  const Case cases[] = {
      {"area", -3.0, 0.0},     {"area", 5e-101, 0.0},     {"area", 2.5, 2.5},
      {"volume", -1e-3, 0.0},  {"mass", -7.0, 0.0},       {"mass", -5e-101, 0.0},
      {"density", -1.0, -1.0}, {"density", -5e-101, 0.0}, {"density", 7800.0, 7800.0},
  };
  for (const Case& c : cases) {
    ZORMeasureInertia record;
    // As a std::string the name is compared by its characters; == on two const char pointers would
    // compare addresses.
    const std::string field = c.field;
    double stored = 0.0;
    if (field == "area") {
      record.SetArea(c.given);
      stored = record.GetArea();
    } else if (field == "volume") {
      record.SetVolume(c.given);
      stored = record.GetVolume();
    } else if (field == "mass") {
      record.SetMass(c.given);
      stored = record.GetMass();
    } else {
      // Any name other than the three above lands here, so a new field in the table needs its own
      // branch.
      record.SetDensity(c.given);
      stored = record.GetDensity();
    }
    EXPECT_EQ(stored, c.stored) << c.field << " " << c.given;
  }
}

// The matrix, centre and moment setters work on the caller's object itself: noise is zeroed there
// as well as in the record. Callers therefore have to pass modifiable objects and must expect them
// to change.
TEST(ZORMeasureInertia, SettersCleanTheCallersObjects) {
  ZORMeasureInertia record;
  ZORMath3x3Matrix M = Rows(1.0, 1e-120, 0, 1e-120, 2.0, 0, 0, 0, 3.0);
  record.SetInertiaMatrix(M);
  // Reads the local M, not the record, to show that the cleaning reached the argument.
  EXPECT_EQ(M.GetCoef(1, 2), 0.0);
  EXPECT_EQ(record.GetInertiaMatrix().GetCoef(2, 1), 0.0);
  EXPECT_EQ(record.GetInertiaMatrix().GetCoef(3, 3), 3.0);

  ZORMathPoint G(1e-101, 2.0, -1e-200);
  record.SetInertiaCenter(G);
  // Tolerance 0.0 demands exact zeros; with any ordinary tolerance 1e-101 would pass uncleaned.
  EXPECT_TRUE(PointNear(G, ZORMathPoint(0, 2, 0), 0.0));

  double moments[3] = {1e-150, 4.0, -2e-101};
  record.SetPrincipalMoments(moments);
  EXPECT_EQ(moments[0], 0.0);
  EXPECT_EQ(moments[2], 0.0);
  double read[3];
  record.GetMoment(read);
  EXPECT_EQ(read[1], 4.0);

  // Axes and box are stored as given.
  record.SetPrincipalAxes(Diag(1e-120, 1, 1));
  EXPECT_EQ(record.GetPrincipalAxes().GetCoef(1, 1), 1e-120);
  const double tiny[3] = {1e-120, 1, 2};
  record.SetBoundingBoxOrigin(tiny);
  record.GetBoundingBoxOrigin(read);
  EXPECT_EQ(read[0], 1e-120);
}

// The last argument is a marker, not a density to store. With 0 or 7 the density is mass over
// volume for a volume item and mass over area for a surface; -1 suppresses the division and is
// kept.
TEST(ZORMeasureInertia, DensityIsDerivedFromMassAndSize) {
  struct Case {
    ZORSiMeasureItemType type;
    double area, volume, mass, marker, density;
  };
  const Case cases[] = {
      {ItemVolume, 0.012, 0.002, 15.6, 0.0, 7800.0}, // steel: 15.6 kg / 0.002 m³
      {ItemSurface, 2.0, 0.0, 5.4, 0.0, 2.7},        // 5.4 kg / 2 m²
      {ItemPlanar, 2.0, 0.0, 5.4, 0.0, 0.0},         // not derived for planar faces
      {ItemVolume, 0.012, 0.002, 15.6, -1.0, -1.0},  // mixed stays mixed
      {ItemSurface, 2.0, 0.0, 5.4, 7.0, 2.7},        // any other marker: no effect
  };
  for (const Case& c : cases) {
    ZORMeasureInertia record;
    ZORMathPoint G(1, 2, 3);
    double moments[3] = {1, 2, 3};
    record.SetMeasureInertia(c.area, c.volume, c.mass, G, Diag(1, 2, 3), moments,
                             ZORMath3x3Matrix::Identity(), c.type, 0, 0, nullptr, c.marker);
    EXPECT_NEAR(record.GetDensity(), c.density, 1e-12) << c.type << " marker " << c.marker;
    EXPECT_EQ(record.IsMeasureValid(), 1);
    // The identity axes and diag(1, 2, 3) have no column near zero, so the axes count as valid for
    // each type and marker in the table, planar faces included.
    EXPECT_EQ(record.IsAxesValid(), 1);
  }
}

TEST(ZORMeasureInertia, DivideFlagTurnsAMassMatrixIntoAUnitDensityOne) {
  // A 0.3 × 0.2 × 0.1 m steel block: m = 7800 · 0.006 = 46.8 kg.
  ZORMeasureInertia record;
  ZORMathPoint G;
  const ZORMath3x3Matrix I = CuboidAtG(46.8, 0.3, 0.2, 0.1);
  // The 1 after the equivalent flag is the divide flag. The given I_xx is 46.8/12 · (0.2² + 0.1²)
  // = 0.195; divided by the density 7800 it becomes 2.5e-5. The density has to be derived before
  // the matrix can be divided.
  record.SetMeasureInertiaAndUpdate(0.22, 0.006, 46.8, G, I, ItemVolume, 0, 1, nullptr, 0.0);
  EXPECT_NEAR(record.GetDensity(), 7800.0, 1e-9);
  // Per unit density: V/12 · (b² + c²) = 0.006/12 · 0.05.
  EXPECT_NEAR(record.GetInertiaMatrix().GetCoef(1, 1), 0.006 / 12 * 0.05, 1e-15);
}

TEST(ZORMeasureInertia, TooSmallItemsAreResetAndOtherKindsAreInvalid) {
  // A surface of 1e-19 m² is below the smallest valid area of 1e-18.
  ZORMeasureInertia surface;
  surface.SetProductName(ZORUnicodeString("Face.1"));
  ZORMathPoint G(1, 1, 1);
  double moments[3] = {1, 1, 1};
  surface.SetMeasureInertia(1e-19, 0.0, 1e-18, G, Diag(1, 1, 1), moments,
                            ZORMath3x3Matrix::Identity(), ItemSurface, 0, 0, nullptr, 0.0);
  EXPECT_EQ(surface.GetItemType(), ItemNone);
  // Mass over area would have given 1e-18 / 1e-19 = 10; the reset puts the default 1000 back
  // instead.
  EXPECT_EQ(surface.GetDensity(), 1000.0);
  EXPECT_EQ(surface.GetArea(), 0.0);
  EXPECT_EQ(surface.IsMeasureValid(), 0);
  EXPECT_EQ(surface.IsAxesValid(), 0);
  EXPECT_STREQ(surface.GetProductName().ConvertToChar(), "Face.1"); // the name stays

  // These types are invalid whatever their sizes are. Unlike the item that is too small, they are
  // not reset, so the numbers stay readable while the flag says not to rely on them.
  for (ZORSiMeasureItemType type : {ItemCompound, ItemNone}) {
    ZORMeasureInertia record;
    ZORMathPoint P(1, 2, 3);
    ZORMath3x3Matrix M = Diag(1, 2, 3);
    // This overload takes density before mass: 4.0 · 0.25 = 1.0. The overload used above has mass
    // in third place and the marker at the end, so the two argument orders are easy to confuse.
    record.SetMeasureInertia(0.5, 0.25, 4.0, 1.0, P, M, type);
    EXPECT_EQ(record.IsMeasureValid(), 0) << type;
    EXPECT_EQ(record.GetVolume(), 0.25) << type; // values kept
    EXPECT_EQ(record.GetItemType(), type);
  }
}

// Axes validity is judged apart from measure validity. A column of nearly zero length, in the axes
// or in the inertia matrix, clears only the axes flag; the volume and mass still make a valid
// measure.
TEST(ZORMeasureInertia, AxesValidity) {
  struct Case {
    const char* what;
    ZORMath3x3Matrix axes, matrix;
    int axesValid;
  };
  const Case cases[] = {
      {"usable", ZORMath3x3Matrix::Identity(), Diag(1, 2, 3), 1},
      {"an axis column (0, 0, 5e-10)", Rows(1, 0, 0, 0, 1, 0, 0, 0, 5e-10), Diag(1, 2, 3), 0},
      {"a matrix column below 1e-27", ZORMath3x3Matrix::Identity(), Diag(1, 1e-28, 3), 0},
  };
  for (const Case& c : cases) {
    ZORMeasureInertia record;
    ZORMathPoint G;
    ZORMath3x3Matrix M = c.matrix;
    double moments[3] = {1, 2, 3};
    record.SetMeasureInertia(0.06, 0.001, 1000.0, 1.0, G, M, moments, c.axes, nullptr, nullptr,
                             ItemVolume, 1, ZORUnicodeString("Steel"));
    EXPECT_EQ(record.IsMeasureValid(), 1) << c.what;
    EXPECT_EQ(record.IsAxesValid(), c.axesValid) << c.what;
  }
}

TEST(ZORMeasureInertia, DefaultDensityFlagAndMaterial) {
  ZORMeasureInertia record;
  ZORMathPoint G;
  ZORMath3x3Matrix M = Diag(1, 1, 1);
  // The moments may be null here. The 0 after the item type is the default-density flag, and the
  // material label is stored beside it; 0.001 · 7800 = 7.8 keeps the mass consistent.
  record.SetMeasureInertia(0.06, 0.001, 7800.0, 7.8, G, M, nullptr, ZORMath3x3Matrix::Identity(),
                           nullptr, nullptr, ItemVolume, 0, ZORUnicodeString("Steel"));
  EXPECT_EQ(record.IsDefaultDensity(), 0);
  EXPECT_STREQ(record.GetMaterialLabel().ConvertToChar(), "Steel");
  struct Case {
    double given;
    int stored;
  };
  // The value is cut toward zero, not rounded: 1.9 gives 1 and -0.7 gives 0. Too large a value
  // stops at the greatest int and NaN gives 0; a bare cast of either to int would be undefined
  // behaviour in C++.
  for (const Case& c :
       {Case{1.9, 1}, Case{0.7, 0}, Case{-0.7, 0}, Case{1e300, 2147483647}, Case{NAN, 0}}) {
    record.SetDefaultDensity(c.given);
    EXPECT_EQ(record.IsDefaultDensity(), c.stored) << c.given;
  }
  // The value constructor marks the default material.
  ZORMathPoint G2;
  ZORMath3x3Matrix M2 = Diag(1, 1, 1);
  // This constructor has no parameters for the flag or the label, so it sets both itself.
  const ZORMeasureInertia made(ZORUnicodeString("Body"), 0.06, 0.001, 1000.0, 1.0, G2, M2, nullptr,
                               ZORMath3x3Matrix::Identity(), nullptr, nullptr, ItemVolume);
  EXPECT_EQ(made.IsDefaultDensity(), 1);
  EXPECT_EQ(made.IsMeasureValid(), 1);
  EXPECT_STREQ(made.GetMaterialLabel().ConvertToChar(), "DEFAULT_MATERIAL_LABEL");
}

TEST(ZORMeasureInertia, TransfersOfAMatrix) {
  // m = 2 kg, G = (1, 2, 3) m, I_G = E. At O: I_G + m(|G|²E − GGᵀ) with
  // |G|² = 14: diagonal 1 + 2·(14 − 1, 14 − 4, 14 − 9), off-diagonals −2·(2, 3, 6).
  const ZORMathPoint G(1, 2, 3), O;
  const double m = 2.0;
  ZORMath3x3Matrix atO;
  EXPECT_EQ(
      ZORMeasureInertia::ComputeInertiaMatrixtoPointP(ZORMath3x3Matrix::Identity(), G, m, O, atO),
      1);
  // Row by row: 1 + 2 · 13 = 27, 1 + 2 · 10 = 21 and 1 + 2 · 5 = 11 on the diagonal, with -4, -6
  // and -12 beside it.
  EXPECT_TRUE(MatrixNear(atO, {27, -4, -6, -4, 21, -12, -6, -12, 11}, 1e-12));

  ZORMath3x3Matrix back;
  // The way back subtracts the same term, for example 27 - 26 = 1, and so restores the identity.
  EXPECT_EQ(ZORMeasureInertia::ComputeInertiaMatrixtoPointG(atO, G, m, back), 1);
  EXPECT_TRUE(MatrixNear(back, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-12));

  // An axis system at O turned 90° about z: axes (0,1,0), (−1,0,0), (0,0,1).
  // Rᵀ·X·R: xx' = X_yy, yy' = X_xx, xy' = −X_yx, xz' = X_yz, yz' = −X_xz.
  const ZORMath3x3Matrix R(ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0), ZORMathVector(0, 0, 1));
  ZORMath3x3Matrix inAS;
  EXPECT_EQ(ZORMeasureInertia::ComputeInertiaMatrixtoAxisSystemAS(ZORMath3x3Matrix::Identity(), G,
                                                                  m, O, R, inAS),
            1);
  EXPECT_TRUE(MatrixNear(inAS, {21, 4, -12, 4, 27, 6, -12, 6, 11}, 1e-12));
  ZORMath3x3Matrix turned;
  // Turning the matrix already moved to O must match the single call above, which moves and turns
  // in one go. The order matters: the shift uses G and O in absolute axes, the turn comes after
  // it.
  EXPECT_EQ(ZORMeasureInertia::TransformInertiaMatrix(atO, R, turned), 1);
  EXPECT_TRUE(MatrixNear(turned, {21, 4, -12, 4, 27, 6, -12, 6, 11}, 1e-12));
}

TEST(ZORMeasureInertia, PrincipalMomentsAndAxesOfARotatedCuboid) {
  // A 0.3 × 0.2 × 0.1 m block of 6 kg: principal moments m/12·(b²+c², a²+c², a²+b²)
  // = (0.025, 0.05, 0.065), turned by 30° about z. The axes are the turned x
  // and y and then z: (c, s, 0), (−s, c, 0), (0, 0, 1).
  const double theta = kPi / 6, c = std::cos(theta), s = std::sin(theta);
  ZORMeasureInertia record;
  ZORMathPoint G(0.5, 0.5, 0.5);
  record.SetMeasureInertiaAndUpdate(0.22, 0.006, 6.0, G,
                                    inertiatest::TurnedAboutZ(0.025, 0.05, 0.065, theta),
                                    ItemVolume, 0, 0, nullptr, 0.0);
  double moments[3];
  record.GetMoment(moments);
  // The moments come out in ascending order, and column k of the axes belongs to moment k.
  EXPECT_NEAR(moments[0], 0.025, 1e-14);
  EXPECT_NEAR(moments[1], 0.05, 1e-14);
  EXPECT_NEAR(moments[2], 0.065, 1e-14);
  const ZORMath3x3Matrix& axes = record.GetPrincipalAxes();
  // An eigenvector is defined only up to its sign, so these comparisons also pin the direction the
  // record chooses.
  EXPECT_TRUE(VectorNear(axes.GetColumn(1), ZORMathVector(c, s, 0), 1e-12));
  EXPECT_TRUE(VectorNear(axes.GetColumn(2), ZORMathVector(-s, c, 0), 1e-12));
  EXPECT_TRUE(VectorNear(axes.GetColumn(3), ZORMathVector(0, 0, 1), 1e-12));
  EXPECT_EQ(record.IsAxesValid(), 1);
  EXPECT_NEAR(record.GetDensity(), 1000.0, 1e-9);

  // The member and the static forms agree and do not change the record.
  double again[3];
  ZORMath3x3Matrix axesAgain;
  EXPECT_EQ(record.ComputeMomentAndMainAxis(again, &axesAgain), 1);
  EXPECT_NEAR(again[2], 0.065, 1e-14);
  // The array for the moments is required; without it the call returns 0.
  EXPECT_EQ(record.ComputeMomentAndMainAxis(nullptr, &axesAgain), 0);
  EXPECT_EQ(ZORMeasureInertia::ComputeMomentAndMainAxis(nullptr, again, &axesAgain), 0);
  // The successful call above left 0.025 in this slot, so the zero shows that a failing call
  // clears the moments rather than leaving old ones.
  EXPECT_EQ(again[0], 0.0);
  // A matrix that is not finite: the host fails, outputs are zeroed.
  const ZORMath3x3Matrix bad = Diag(NAN, 1, 1);
  EXPECT_EQ(ZORMeasureInertia::ComputeMomentAndMainAxis(&bad, again, &axesAgain), 0);
  EXPECT_TRUE(MatrixNear(axesAgain, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0));
}

TEST(ZORMeasureInertia, PlacedResultHasItsAxesInAbsoluteAxes) {
  // The 6 kg block of the previous test declared in local axes, placed by a
  // quarter turn about z and a shift of 1 m along x: G (0, 0, 0) goes to
  // (1, 0, 0); diag(0.025, 0.05, 0.065) becomes diag(0.05, 0.025, 0.065), so
  // the axis of the smallest moment is the absolute y axis.
  const ZORMathTransformation T = inertiatest::QuarterTurnAboutZ(1, 0, 0);
  ZORMeasureInertia record;
  ZORMathPoint G;
  // The transformation is applied to the centre and matrix before the axes are computed, which is
  // why the axes come out in absolute directions. The 1 after the type is the equivalent flag read
  // back at the end.
  record.SetMeasureInertiaAndUpdate(0.22, 0.006, 6.0, G, Diag(0.025, 0.05, 0.065), ItemVolume, 1, 0,
                                    &T, 0.0);
  EXPECT_TRUE(PointNear(record.GetInertiaCenter(), ZORMathPoint(1, 0, 0), 1e-15));
  EXPECT_TRUE(MatrixNear(record.GetInertiaMatrix(), {0.05, 0, 0, 0, 0.025, 0, 0, 0, 0.065}, 1e-15));
  const ZORMath3x3Matrix& axes = record.GetPrincipalAxes();
  EXPECT_TRUE(VectorNear(axes.GetColumn(1), ZORMathVector(0, 1, 0), 1e-12));
  EXPECT_TRUE(VectorNear(axes.GetColumn(2), ZORMathVector(1, 0, 0), 1e-12));
  // The third axis follows from the first two, so the triad stays right-handed: y × x = -z,
  // although the block's own third axis points along +z.
  EXPECT_TRUE(VectorNear(axes.GetColumn(3), ZORMathVector(0, 0, -1), 1e-12)); // v1 × v2
  EXPECT_EQ(record.IsEquivalent(), 1);
}

// Moving a record turns its matrix at G and carries its centre along. The principal axes and the
// matrix at O keep the values they had before the move.
TEST(ZORMeasureInertia, UpdatePositionMovesOnlyTheCentreAndTheMatrixAtG) {
  ZORMeasureInertia record;
  ZORMathPoint G(1, 0, 0);
  double moments[3] = {1, 2, 3};
  ZORMath3x3Matrix M = Diag(1, 2, 3), O = Diag(9, 9, 9);
  record.SetMeasureInertia(0.06, 0.001, 1000.0, 1.0, G, M, moments, ZORMath3x3Matrix::Identity(),
                           nullptr, nullptr, ItemVolume, 1, ZORUnicodeString("x"));
  record.SetInertiaMatrixO(O);
  record.UpdatePosition(inertiatest::QuarterTurnAboutZ(1, 0, 0));
  // The quarter turn takes (1, 0, 0) to (0, 1, 0), then the shift adds 1 along x. The same turn
  // swaps the xx and yy terms, so diag(1, 2, 3) becomes diag(2, 1, 3).
  EXPECT_TRUE(PointNear(record.GetInertiaCenter(), ZORMathPoint(1, 1, 0), 1e-15));
  EXPECT_TRUE(MatrixNear(record.GetInertiaMatrix(), {2, 0, 0, 0, 1, 0, 0, 0, 3}, 1e-15));
  EXPECT_TRUE(MatrixNear(record.GetPrincipalAxes(), {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0));
  EXPECT_TRUE(MatrixNear(record.GetInertiaMatrixO(), {9, 0, 0, 0, 9, 0, 0, 0, 9}, 0.0));
}

TEST(ZORMeasureInertia, MomentAboutALineAndRadiusOfGyration) {
  // Cube of 1 kg, side 0.1 m, G = (0.05, 0.05, 0.05), I = 1/600: about the z
  // axis through O, 1/600 + 1·(0.05² + 0.05²) = 0.0066667.
  const ZORMeasureInertia cube = CubeRecord(ZORMathPoint(0.05, 0.05, 0.05));
  const ZORMathLine zAxis(ZORMathPoint(), ZORMathVector(0, 0, 1));
  double moment = -1.0;
  EXPECT_EQ(cube.ComputeInertiaMomentToAxes(&zAxis, moment, 1), 1);
  EXPECT_NEAR(moment, 1.0 / 600 + 0.005, 1e-15);
  // Weighted by volume instead of mass: 1/600 + 0.001 · 0.005.
  EXPECT_EQ(cube.ComputeInertiaMomentToAxes(&zAxis, moment, 0), 1);
  EXPECT_NEAR(moment, 1.0 / 600 + 0.001 * 0.005, 1e-15);

  // A null line or an invalid record returns 0 and leaves the output alone, so callers must check
  // the result before using the moment.
  double untouched = -1.0;
  EXPECT_EQ(cube.ComputeInertiaMomentToAxes(nullptr, untouched, 1), 0);
  const ZORMeasureInertia invalid;
  EXPECT_EQ(invalid.ComputeInertiaMomentToAxes(&zAxis, untouched, 1), 0);
  EXPECT_EQ(untouched, -1.0);

  struct Case {
    double moment, mass, radius;
    int result;
  };
  const Case cases[] = {
      {2.0, 8.0, 0.5, 1}, {2.0, 1e-28, 0.0, 0}, {-1e-20, 1.0, 0.0, 1}, // numerical noise below zero
  };
  // The radius is the square root of moment over mass: √(2 / 8) = 0.5. A mass near zero fails with
  // radius 0, whereas a slightly negative moment succeeds with 0 instead of taking the root of a
  // negative number.
  for (const Case& c : cases) {
    // Starting from -1 shows that the radius is written even when the call fails, unlike the
    // moment above.
    double radius = -1.0;
    EXPECT_EQ(ZORMeasureInertia::ComputeRadiusMoment(c.moment, c.mass, radius), c.result);
    EXPECT_EQ(radius, c.radius);
  }
}

TEST(ZORMeasureInertia, BoundingBoxFailurePaths) {
  // An empty representation path has no leaf geometry, so the box service
  // finds nothing: the outputs are zeroed.
  zhost::Session session;
  const ZORMeasureInertia cube = CubeRecord(ZORMathPoint(0.05, 0.05, 0.05));
  ZORRepPath path;
  // The sevens tell two failures apart: a missing argument is rejected before anything is written,
  // so they stay, while a search that finds no geometry overwrites them with zeros.
  double origin[3] = {7, 7, 7}, length[3] = {7, 7, 7};
  EXPECT_EQ(cube.ComputeInertiaBoundingBox(3, nullptr, origin, length), 0);
  EXPECT_EQ(origin[0], 7);
  const ZORMathPoint G = cube.GetInertiaCenter();
  EXPECT_EQ(ZORMeasureInertia::ComputeInertiaBoundingBox(&G, nullptr, 3, &path, origin, length), 0);
  EXPECT_EQ(ZORMeasureInertia::ComputeInertiaBoundingBox(&G, &cube.GetPrincipalAxes(), 3, &path,
                                                         nullptr, length),
            0);
  EXPECT_EQ(length[0], 7);
  EXPECT_EQ(cube.ComputeInertiaBoundingBox(3, &path, origin, length), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(origin[k], 0.0);
    EXPECT_EQ(length[k], 0.0);
  }
}

class ZORMeasureInertiaCopies : public ::testing::Test {
protected:
  // Members are initialised in the order they are declared, so the session is running before the
  // baseline is counted. Swapping the two lines would count without a session.
  zhost::Session session_;
  long start_ = zhost::LiveObjects();

  // A valid cube record holding a path, with a name, O/P/AS matrices, the
  // equivalent flag and granularity mode 1.
  static std::unique_ptr<ZORMeasureInertia> Source() {
    auto record = std::make_unique<ZORMeasureInertia>(CubeRecord(ZORMathPoint(1, 2, 3)));
    record->SetProductName(ZORUnicodeString("Cube"));
    // The record takes ownership of the raw pointer and deletes it later; the caller must not.
    record->SetRepPath(new ZORRepPath);
    ZORMath3x3Matrix O = Diag(4, 4, 4), P = Diag(5, 5, 5), AS = Diag(6, 6, 6);
    record->SetInertiaMatrixO(O);
    record->SetInertiaMatrixP(P);
    record->SetInertiaMatrixAS(AS);
    record->SetIsEquivalent(1);
    record->SetGranularityMode(1);
    return record;
  }
};

TEST_F(ZORMeasureInertiaCopies, CopyAndAssignmentDuplicateThePath) {
  {
    // The inner block ends before the last count, so the destructors of source, copy and target
    // have run by then.
    auto source = Source();
    // Only the path adds to the count; the record itself does not.
    EXPECT_EQ(zhost::LiveObjects(), start_ + 1);
    ZORMeasureInertia copy(*source);
    EXPECT_EQ(zhost::LiveObjects(), start_ + 2);
    ASSERT_NE(copy.GetRepPath(), nullptr);
    EXPECT_NE(copy.GetRepPath(), source->GetRepPath());
    EXPECT_EQ(copy.GetGranularityMode(), 1); // copied as it stands
    EXPECT_EQ(copy.IsMeasureValid(), 1);

    ZORMeasureInertia target;
    target.SetRepPath(new ZORRepPath);
    EXPECT_EQ(zhost::LiveObjects(), start_ + 3);
    // The total stays at three because one path is deleted and one is created. Sharing the
    // source's pointer instead would lead to a double delete.
    target = *source; // its own path goes, a duplicate comes
    EXPECT_EQ(zhost::LiveObjects(), start_ + 3);
    EXPECT_NE(target.GetRepPath(), source->GetRepPath());
    EXPECT_EQ(target.GetMass(), 1.0);

    ZORMeasureInertia& alias = target;
    ZORRepPath* held = target.GetRepPath();
    // Without a check for self-assignment, deleting the old path first would leave nothing to
    // duplicate. Comparing with the held pointer proves that the path was neither replaced nor
    // copied.
    target = alias; // self-assignment keeps everything
    EXPECT_EQ(target.GetRepPath(), held);
    EXPECT_EQ(target.GetMass(), 1.0);
    target.SetMeasureInertia(&target); // self-copy too
    EXPECT_EQ(target.GetRepPath(), held);
    EXPECT_EQ(target.IsMeasureValid(), 1);
    EXPECT_EQ(zhost::LiveObjects(), start_ + 3);
  }
  EXPECT_EQ(zhost::LiveObjects(), start_);
}

TEST_F(ZORMeasureInertiaCopies, SetRepPathReplacesAndKeepsTheSamePointer) {
  {
    ZORMeasureInertia record;
    ZORRepPath* first = new ZORRepPath;
    record.SetRepPath(first);
    // Treating this as a replacement would delete the very object the record goes on holding.
    record.SetRepPath(first); // the same pointer: nothing
    EXPECT_EQ(zhost::LiveObjects(), start_ + 1);
    record.SetRepPath(new ZORRepPath); // the first one is deleted
    EXPECT_EQ(zhost::LiveObjects(), start_ + 1);
    // Init releases the owned path as well as clearing the pointer, so the count falls back to the
    // baseline.
    record.Init();
    EXPECT_EQ(record.GetRepPath(), nullptr);
    EXPECT_EQ(zhost::LiveObjects(), start_);
    // This last path is left for the destructor to release, which the count after the block
    // confirms.
    record.SetRepPath(new ZORRepPath);
  }
  EXPECT_EQ(zhost::LiveObjects(), start_);
}

TEST_F(ZORMeasureInertiaCopies, DeepCopyRecomputesFlagsAndKeepsItsGranularity) {
  {
    auto source = Source();
    // Building from a pointer is not the same as the copy constructor: the source has granularity
    // mode 1, yet the new record keeps its own default 0, and the validity flags are worked out
    // afresh.
    ZORMeasureInertia copy(source.get());
    EXPECT_EQ(copy.GetGranularityMode(), 0);
    EXPECT_EQ(copy.IsMeasureValid(), 1);
    EXPECT_EQ(copy.IsAxesValid(), 1);
    EXPECT_EQ(copy.GetMass(), 1.0);
    EXPECT_TRUE(PointNear(copy.GetInertiaCenter(), ZORMathPoint(1, 2, 3), 0.0));
    EXPECT_TRUE(MatrixNear(copy.GetInertiaMatrixAS(), {6, 0, 0, 0, 6, 0, 0, 0, 6}, 0.0));
    EXPECT_STREQ(copy.GetProductName().ConvertToChar(), "Cube");
    EXPECT_NE(copy.GetRepPath(), nullptr);
    EXPECT_NE(copy.GetRepPath(), source->GetRepPath());

    ZORMeasureInertia target;
    target.SetGranularityMode(1);
    target.SetMeasureInertia(source.get());
    EXPECT_EQ(target.GetGranularityMode(), 1);
    // One path each for source, copy and target.
    EXPECT_EQ(zhost::LiveObjects(), start_ + 3);

    // An invalid source: the copy is reset, yet keeps the name, the O/P/AS
    // matrices, a duplicate of the path and the equivalent flag.
    source->SetVolume(1e-30);
    // Storing a volume does not by itself touch the flags; this call judges the record again and
    // finds 1e-30 too small. The fields set next give the invalid source something to hand on.
    source->ComputeMeasureValid(); // resets the source, path included
    source->SetProductName(ZORUnicodeString("Cube"));
    source->SetRepPath(new ZORRepPath);
    ZORMath3x3Matrix O = Diag(4, 4, 4);
    source->SetInertiaMatrixO(O);
    source->SetIsEquivalent(1);
    ZORMeasureInertia fromInvalid(source.get());
    EXPECT_EQ(fromInvalid.IsMeasureValid(), 0);
    EXPECT_EQ(fromInvalid.GetItemType(), ItemNone);
    EXPECT_STREQ(fromInvalid.GetProductName().ConvertToChar(), "Cube");
    EXPECT_EQ(fromInvalid.GetInertiaMatrixO().GetCoef(1, 1), 4.0);
    EXPECT_NE(fromInvalid.GetRepPath(), nullptr);
    EXPECT_EQ(fromInvalid.IsEquivalent(), 1);

    // The cast selects the constructor that takes a record pointer. A null source is accepted and
    // gives an empty material label, unlike a default record, but the density is still 1000.
    const ZORMeasureInertia fromNull(static_cast<const ZORMeasureInertia*>(nullptr));
    EXPECT_TRUE(fromNull.GetMaterialLabel().IsEmpty());
    EXPECT_TRUE(fromNull.GetProductName().IsEmpty());
    EXPECT_EQ(fromNull.GetDensity(), 1000.0);
  }
  EXPECT_EQ(zhost::LiveObjects(), start_);
}

} // namespace
