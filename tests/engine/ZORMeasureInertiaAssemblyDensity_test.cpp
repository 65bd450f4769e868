// The density change of an assembly, against closed forms (SI units, tensor
// matrices): cubes of side 0.1 m (V = 0.001 m³, I at G = m/600 · E) and
// square plates of side 0.1 m (A = 0.01 m², I at G = m/12 · diag(s², s², 2s²)).
#include <gtest/gtest.h>

#include <cmath>

#include "ZORMeasureInertiaAssembly.h"
#include "engine/InertiaFixtures.h"
#include "host/math/MathExpect.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

using inertiatest::Diag;
using mathtest::PointNear;

const ZORMath3x3Matrix kSentinelMatrix = Diag(7.0, 7.0, 7.0);

::testing::AssertionResult Near(const ZORMath3x3Matrix& m, const ZORMath3x3Matrix& e, double tol) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (!(std::fabs(m.GetCoef(i, j) - e.GetCoef(i, j)) <= tol))
        return ::testing::AssertionFailure() << "coefficient (" << i << ", " << j << ") is "
                                             << m.GetCoef(i, j) << ", expected " << e.GetCoef(i, j);
  return ::testing::AssertionSuccess();
}

// The entry `result` with the sentinel as its matrices at the point and in
// the axis system, so that what the density change leaves alone shows.
ZORMeasureInertia* Sentinelled(ZORMeasureInertia* result) {
  ZORMath3x3Matrix sentinel = kSentinelMatrix;
  result->SetInertiaMatrixP(sentinel);
  result->SetInertiaMatrixAS(sentinel);
  return result;
}

ZORMeasureInertia* Result(ZORSiMeasureItemType type, double area, double volume, double density,
                          double mass, const ZORMathPoint& at, const ZORMath3x3Matrix& matrix) {
  return Sentinelled(inertiatest::Result(type, area, volume, density, mass, at, matrix));
}

ZORMeasureInertia* Cube(const ZORMathPoint& at, double density, int isDefault = 1) {
  return Sentinelled(inertiatest::Cube(at, density, isDefault));
}

ZORMeasureInertia* Plate(const ZORMathPoint& at, double density,
                         ZORSiMeasureItemType type = ItemSurface) {
  return Sentinelled(inertiatest::Plate(at, density, type));
}

class DensityChangeTest : public ::testing::Test {
protected:
  DensityChangeTest() { zhost::SetCatalogDirectory(ZOR_RESOURCES_DIR); }
  ~DensityChangeTest() override {
    delete assembly_;
    EXPECT_EQ(zhost::LiveObjects(), start_);
  }
  // The assembly of these entries with its 3-D (or 2-D) total and the
  // matrices at the origin stored, as the driver leaves it.
  ZORMeasureInertiaAssembly& Of(std::initializer_list<ZORMeasureInertia*> items,
                                bool surfaces = false) {
    assembly_ = new ZORMeasureInertiaAssembly;
    for (ZORMeasureInertia* item : items)
      assembly_->AppendMeasureInertiaToList(item);
    if (surfaces)
      assembly_->ComputeSumInertia2D(ItemSurface, nullptr, 1, 1, 1, 1, 1, 0);
    else
      assembly_->ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 0);
    ZORMath3x3Matrix sentinel = kSentinelMatrix;
    assembly_->SetInertiaMatrixP(sentinel);
    assembly_->SetInertiaMatrixAS(sentinel);
    return *assembly_;
  }
  const ZORMeasureInertia& Entry(int i) const { return *assembly_->GetMeasureInertiaOfList(i); }

  zhost::Session session_;
  long start_ = zhost::LiveObjects();
  ZORMeasureInertiaAssembly* assembly_ = nullptr;
};

} // namespace

// Two default cubes of 1 kg at (0, 0, 0) and (1, 0, 0), new density 2000:
// masses 2, total 4, G = (0.5, 0, 0);
//   at G: xx = 4/600, yy = zz = 4/600 + 2·0.5² · 2 = 4/600 + 1;
//   at P = (1, 0, 0): yy = zz = 4/600 + 2·1²;
//   at the origin (the entries' stored matrices, rescaled): yy = zz = 4/600 + 2;
//   in the axis system at P with axes (y, −x, z): xx and yy of the matrix at P
//   swapped.
TEST_F(DensityChangeTest, DefaultVolumesTakeTheNewDensityWithPointAndAxisSystem) {
  ZORMeasureInertiaAssembly& a = Of({Cube({0, 0, 0}, 1000.0), Cube({1, 0, 0}, 1000.0)});
  const double areaBefore = a.GetArea();
  const ZORMathPoint P(1, 0, 0);
  const ZORMathAxis AS(P, ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0), ZORMathVector(0, 0, 1));
  double density = -5.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 2000.0, &P, &AS), 1);

  EXPECT_EQ(density, 2000.0);
  EXPECT_EQ(a.GetDensity(), 2000.0);
  EXPECT_NEAR(a.GetMass(), 4.0, 1e-12);
  EXPECT_NEAR(a.GetVolume(), 0.002, 1e-15);
  EXPECT_EQ(a.GetArea(), areaBefore); // the volume branch leaves the area
  EXPECT_TRUE(PointNear(a.GetInertiaCenter(), ZORMathPoint(0.5, 0, 0), 1e-12));
  const double c = 4.0 / 600.0;
  EXPECT_TRUE(Near(a.GetInertiaMatrix(), Diag(c, c + 1.0, c + 1.0), 1e-12));
  EXPECT_TRUE(Near(a.GetInertiaMatrixP(), Diag(c, c + 2.0, c + 2.0), 1e-12));
  EXPECT_TRUE(Near(a.GetInertiaMatrixO(), Diag(c, c + 2.0, c + 2.0), 1e-12));
  EXPECT_TRUE(Near(a.GetInertiaMatrixAS(), Diag(c + 2.0, c, c + 2.0), 1e-12));
  double moments[3];
  a.GetMoment(moments);
  EXPECT_NEAR(moments[0], c, 1e-12);
  EXPECT_NEAR(moments[2], c + 1.0, 1e-12);

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ZORMeasureInertia& e = Entry(i);
    EXPECT_EQ(e.GetDensity(), 2000.0);
    EXPECT_NEAR(e.GetMass(), 2.0, 1e-12);
    EXPECT_TRUE(Near(e.GetInertiaMatrix(), Diag(2.0 / 600, 2.0 / 600, 2.0 / 600), 1e-15));
    e.GetMoment(moments);
    EXPECT_NEAR(moments[1], 2.0 / 600, 1e-15);
  }
  // The second cube at P itself, and in the turned axes.
  EXPECT_TRUE(Near(Entry(1).GetInertiaMatrixP(), Diag(2.0 / 600, 2.0 / 600, 2.0 / 600), 1e-15));
  EXPECT_TRUE(
      Near(Entry(0).GetInertiaMatrixP(), Diag(2.0 / 600, 2.0 / 600 + 2, 2.0 / 600 + 2), 1e-12));
  EXPECT_TRUE(
      Near(Entry(0).GetInertiaMatrixAS(), Diag(2.0 / 600 + 2, 2.0 / 600, 2.0 / 600 + 2), 1e-12));
}

// Without point and axis system those matrices stay as they were.
TEST_F(DensityChangeTest, WithoutPointAndAxisSystemTheirMatricesStay) {
  ZORMeasureInertiaAssembly& a = Of({Cube({0, 0, 0}, 1000.0), Cube({1, 0, 0}, 1000.0)});
  double density = 0.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 2000.0, nullptr, nullptr), 1);
  EXPECT_TRUE(Near(a.GetInertiaMatrixP(), kSentinelMatrix, 0.0));
  EXPECT_TRUE(Near(a.GetInertiaMatrixAS(), kSentinelMatrix, 0.0));
  EXPECT_TRUE(Near(Entry(0).GetInertiaMatrixP(), kSentinelMatrix, 0.0));
  EXPECT_TRUE(Near(Entry(1).GetInertiaMatrixAS(), kSentinelMatrix, 0.0));
}

// An entry of its own material (7800, not the default) keeps everything; the
// total mixes 2000 and 7800, so its density is −1.0: mass 2 + 7.8.
TEST_F(DensityChangeTest, EntriesOfTheirOwnMaterialKeepTheirValues) {
  ZORMeasureInertiaAssembly& a =
      Of({Cube({0, 0, 0}, 1000.0), Cube({1, 0, 0}, 7800.0, /*isDefault=*/0)});
  double density = 0.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 2000.0, nullptr, nullptr), 1);
  EXPECT_EQ(density, -1.0);
  EXPECT_NEAR(a.GetMass(), 9.8, 1e-12);
  EXPECT_EQ(Entry(1).GetDensity(), 7800.0);
  EXPECT_NEAR(Entry(1).GetMass(), 7.8, 1e-12);
  EXPECT_TRUE(Near(Entry(1).GetInertiaMatrix(), Diag(0.013, 0.013, 0.013), 1e-15));
  EXPECT_NEAR(Entry(0).GetMass(), 2.0, 1e-12);
  // G = 7.8 / 9.8 along x.
  EXPECT_TRUE(PointNear(a.GetInertiaCenter(), ZORMathPoint(7.8 / 9.8, 0, 0), 1e-12));
}

// Entries whose density cannot be rescaled: −1.0 (mixed) keeps mass,
// matrices and moments; 0.0 has no ratio, so its mass becomes size × d while
// matrices and moments stay (no inf or NaN).
TEST_F(DensityChangeTest, MixedAndZeroDensityEntriesAreNotRescaled) {
  const ZORMath3x3Matrix M = Diag(0.5, 0.6, 0.7);
  ZORMeasureInertiaAssembly& a = Of({Result(ItemVolume, 0.06, 0.001, -1.0, 3.0, {0, 0, 0}, M),
                                     Result(ItemVolume, 0.06, 0.001, 0.0, 0.0, {1, 0, 0}, M)});
  double density = 0.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 2000.0, nullptr, nullptr), 1);
  EXPECT_EQ(density, 2000.0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ZORMeasureInertia& e = Entry(i);
    EXPECT_EQ(e.GetDensity(), 2000.0);
    EXPECT_TRUE(Near(e.GetInertiaMatrix(), M, 0.0));
    double moments[3];
    e.GetMoment(moments);
    EXPECT_EQ(moments[0], 0.5);
    EXPECT_EQ(moments[2], 0.7);
  }
  EXPECT_EQ(Entry(0).GetMass(), 3.0);
  EXPECT_NEAR(Entry(1).GetMass(), 2.0, 1e-12);
  EXPECT_NEAR(a.GetMass(), 5.0, 1e-12);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_TRUE(std::isfinite(a.GetInertiaMatrix().GetCoef(i, j)));
}

// A typed density far beyond the range of an int compares as itself.
TEST_F(DensityChangeTest, AHugeDensityIsComparedWithoutAnIntConversion) {
  ZORMeasureInertiaAssembly& a = Of({Cube({0, 0, 0}, 1000.0), Cube({1, 0, 0}, 1000.0)});
  double density = 0.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 1e12, nullptr, nullptr), 1);
  EXPECT_EQ(density, 1e12);
  EXPECT_NEAR(Entry(1).GetMass(), 1e9, 1e-3);
  EXPECT_NEAR(a.GetMass(), 2e9, 1e-3);
}

// Surfaces: two default plates of 10 kg/m² (0.1 kg) at (0, 0, 0) and
// (0.2, 0, 0), new density 20: masses 0.2, total 0.4 over 0.02 m², G = (0.1, 0, 0);
// at G: xx = 2 · 0.2/12 · 0.01, yy = 2 · 0.2/12 · 0.01 + 0.4 · 0.1², zz = xx + yy.
TEST_F(DensityChangeTest, SurfaceEntriesTakeTheNewSurfaceDensity) {
  ZORMeasureInertiaAssembly& a = Of({Plate({0, 0, 0}, 10.0), Plate({0.2, 0, 0}, 10.0)}, true);
  double density = 0.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 20.0, nullptr, nullptr), 1);
  EXPECT_EQ(density, 20.0);
  EXPECT_NEAR(a.GetArea(), 0.02, 1e-15);
  EXPECT_EQ(a.GetVolume(), 0.0);
  EXPECT_NEAR(a.GetMass(), 0.4, 1e-12);
  EXPECT_TRUE(PointNear(a.GetInertiaCenter(), ZORMathPoint(0.1, 0, 0), 1e-12));
  const double xx = 2 * 0.2 / 12 * 0.01, yy = xx + 0.4 * 0.01;
  EXPECT_TRUE(Near(a.GetInertiaMatrix(), Diag(xx, yy, xx + yy), 1e-12));
  EXPECT_EQ(a.GetItemType(), ItemSurface);
  EXPECT_NEAR(Entry(0).GetMass(), 0.2, 1e-12);
}

// Only the assembly's own entries change: a nested assembly is rescaled as
// one entry, its own sub-results keep their values.
TEST_F(DensityChangeTest, NestedAssembliesAreRescaledAsOneEntry) {
  auto* nested = new ZORMeasureInertiaAssembly;
  nested->AppendMeasureInertiaToList(Cube({0, 0, 0}, 1000.0));
  nested->ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 0);
  ZORMeasureInertiaAssembly& a = Of({nested, Cube({1, 0, 0}, 1000.0)});
  double density = 0.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 3000.0, nullptr, nullptr), 1);
  EXPECT_NEAR(Entry(0).GetMass(), 3.0, 1e-12);
  EXPECT_NEAR(nested->GetMeasureInertiaOfList(0)->GetMass(), 1.0, 1e-12);
  EXPECT_EQ(nested->GetMeasureInertiaOfList(0)->GetDensity(), 1000.0);
  EXPECT_NEAR(a.GetMass(), 6.0, 1e-12);
}

// Refused: entries neither all surfaces nor all volumes (planar entries and a
// reset, invalid entry included). Nothing changes, the density argument
// neither.
TEST_F(DensityChangeTest, MixedKindsAreRefusedAndNothingChanges) {
  struct Case {
    const char* what;
    std::initializer_list<ZORMeasureInertia*> items;
  };
  const Case cases[] = {
      {"a surface and a volume", {Plate({0, 0, 0}, 10.0), Cube({1, 0, 0}, 1000.0)}},
      {"planar entries", {Plate({0, 0, 0}, 10.0, ItemPlanar), Plate({1, 0, 0}, 10.0, ItemPlanar)}},
      {"an invalid entry", {Cube({0, 0, 0}, 1000.0), Result(ItemVolume, 0, 0, 1000.0, 0, {}, {})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    delete assembly_;
    ZORMeasureInertiaAssembly& a = Of(c.items);
    const double mass = a.GetMass(), entryMass = Entry(0).GetMass();
    const double entryDensity = Entry(0).GetDensity();
    double density = 123.0;
    EXPECT_EQ(a.ChangeAllDensityInertia(density, 2000.0, nullptr, nullptr), 0);
    EXPECT_EQ(density, 123.0);
    EXPECT_EQ(a.GetMass(), mass);
    EXPECT_EQ(Entry(0).GetMass(), entryMass);
    EXPECT_EQ(Entry(0).GetDensity(), entryDensity);
  }
}

// No entries: the surface branch with nothing in it.
TEST_F(DensityChangeTest, AnEmptyAssemblyStoresAZeroTotal) {
  ZORMeasureInertiaAssembly& a = Of({});
  double density = 55.0;
  ASSERT_EQ(a.ChangeAllDensityInertia(density, 2000.0, nullptr, nullptr), 1);
  EXPECT_EQ(density, 0.0);
  EXPECT_EQ(a.IsMeasureValid(), 0);
  EXPECT_EQ(a.GetArea(), 0.0);
  EXPECT_EQ(a.GetVolume(), 0.0);
  EXPECT_EQ(a.GetMass(), 0.0);
}
