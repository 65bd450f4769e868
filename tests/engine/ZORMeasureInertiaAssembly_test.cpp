#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ZORMeasureInertiaAssembly.h"
#include "engine/InertiaFixtures.h"
#include "host/math/MathExpect.h"
#include "visu/ZORRepPath.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

using inertiatest::CuboidAtG;
using inertiatest::Cube;
using inertiatest::Diag;
using inertiatest::Plate;
using inertiatest::Result;
using mathtest::MatrixNear;
using mathtest::PointNear;
using mathtest::VectorNear;

constexpr double kPi = 3.14159265358979323846;


class ZORMeasureInertiaAssemblyTest : public ::testing::Test {
protected:
  ZORMeasureInertiaAssemblyTest() {
    zhost::SetCatalogDirectory(ZOR_RESOURCES_DIR);
    zhost::SetClock(2024, 3, 1, 9, 5, 7);
    zhost::SetLoginName("tester");
  }
  ~ZORMeasureInertiaAssemblyTest() override { EXPECT_EQ(zhost::LiveObjects(), start_); }

  // Two cubes of 1 kg, centres (0.05, 0.05, 0.05) and (0.25, 0.05, 0.05).
  static void AddCubePair(ZORMeasureInertiaAssembly& assembly) {
    assembly.AppendMeasureInertiaToList(Cube(ZORMathPoint(0.05, 0.05, 0.05)));
    assembly.AppendMeasureInertiaToList(Cube(ZORMathPoint(0.25, 0.05, 0.05)));
  }

  zhost::Session session_;
  long start_ = zhost::LiveObjects();
};

// ---------------------------------------------------------------------------
// List, scans, labels

TEST_F(ZORMeasureInertiaAssemblyTest, ConstructionTakesLabelsDateAndAuthor) {
  const ZORMeasureInertiaAssembly assembly;
  EXPECT_EQ(assembly.IsAAssembly(), 1);
  EXPECT_EQ(assembly.GetNbOfSubComponent(), 0);
  EXPECT_EQ(assembly.GetItemType(), ItemNone);
  EXPECT_EQ(assembly.GetHighestDimensionItemType(), ItemNone);
  EXPECT_STREQ(assembly.GetDate().ConvertToChar(), "Friday, 01 March 2024 09:05:07");
  EXPECT_STREQ(assembly.GetLoginName(), "tester");
  EXPECT_STREQ(assembly.GetNLSProductLabel().ConvertToChar(), "Product");
  EXPECT_STREQ(assembly.GetNLSDateLabel().ConvertToChar(), "Date");
  EXPECT_STREQ(assembly.GetNLSAuthorLabel().ConvertToChar(), "Author");
  EXPECT_STREQ(assembly.GetGranularityModeLabel().ConvertToChar(), "Granularity");
  EXPECT_STREQ(assembly.GetGranularityModeSetLabel().ConvertToChar(), "On");
  EXPECT_STREQ(assembly.GetGranularityModeUnsetLabel().ConvertToChar(), "Off");
}

TEST_F(ZORMeasureInertiaAssemblyTest, NamesModeAndALongLoginName) {
  zhost::SetLoginName(std::string(150, 'a'));
  ZORMeasureInertiaAssembly assembly;
  EXPECT_EQ(std::string(assembly.GetLoginName()), std::string(99, 'a'));
  assembly.SetProductName(ZORUnicodeString("Product1"));
  const ZORMeasureInertia& base = assembly;
  EXPECT_STREQ(assembly.GetProductName().ConvertToChar(), "Product1");
  EXPECT_STREQ(base.GetProductName().ConvertToChar(), "Product1");
  assembly.SetGranularityMode(1);
  EXPECT_EQ(assembly.GetGranularityMode(), 1);
  EXPECT_EQ(base.GetGranularityMode(), 1);
}

TEST_F(ZORMeasureInertiaAssemblyTest, AppendsCountEveryCallButListEachResultOnce) {
  {
    ZORMeasureInertiaAssembly assembly;
    ZORMeasureInertia* cube = Cube(ZORMathPoint());
    cube->SetRepPath(new ZORRepPath);
    assembly.AppendMeasureInertiaToList(cube);
    assembly.AppendMeasureInertiaToList(cube);      // already listed
    assembly.AppendMeasureInertiaToList(nullptr);   // not stored
    assembly.AppendMeasureInertiaToList(&assembly); // itself: not stored
    EXPECT_EQ(assembly.GetNbOfSubComponent(), 4);
    EXPECT_EQ(assembly.GetMeasureInertiaOfList(0), cube);
    for (int i : {1, 2, 3, -1, 4})
      EXPECT_EQ(assembly.GetMeasureInertiaOfList(i), nullptr) << i;
    EXPECT_EQ(assembly.RemoveMeasureInertiaToList(3), 0); // counted, holds nothing
    EXPECT_EQ(assembly.RemoveMeasureInertiaToList(-1), 0);
    EXPECT_EQ(assembly.GetNbOfSubComponent(), 4);
  } // the cube and its path are deleted once
}

TEST_F(ZORMeasureInertiaAssemblyTest, NullFirstEntryAndRemovals) {
  ZORMeasureInertiaAssembly assembly;
  assembly.AppendMeasureInertiaToList(nullptr);
  EXPECT_EQ(assembly.GetNbOfSubComponent(), 1);
  EXPECT_EQ(assembly.GetMeasureInertiaOfList(0), nullptr);
  EXPECT_EQ(assembly.IsAllSubComponentOfType(ItemVolume), 0);

  ZORMeasureInertiaAssembly list;
  AddCubePair(list);
  ZORMeasureInertia* third = Cube(ZORMathPoint(1, 1, 1));
  list.AppendMeasureInertiaToList(third);
  list.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(list.RemoveMeasureInertiaToList(1), 1);
  EXPECT_EQ(list.GetNbOfSubComponent(), 2);
  EXPECT_EQ(list.GetMeasureInertiaOfList(1), third); // later entries move down
  EXPECT_NEAR(list.GetMass(), 3.0, 1e-15);           // the total is not recomputed
  list.RemoveListOfMeasureInertia();
  EXPECT_EQ(list.GetNbOfSubComponent(), 0);
  EXPECT_NEAR(list.GetMass(), 3.0, 1e-15);
  list.InitSelectedMeasure();
  EXPECT_EQ(list.GetMass(), 0.0);
}

TEST_F(ZORMeasureInertiaAssemblyTest, HighestDimension) {
  struct Case {
    std::vector<ZORSiMeasureItemType> types;
    ZORSiMeasureItemType highest;
  };
  const Case cases[] = {
      {{ItemPlanar, ItemSurface}, ItemSurface},
      {{ItemSurface, ItemPlanar}, ItemSurface},
      {{ItemPlanar, ItemVolume, ItemSurface}, ItemVolume},
      {{ItemPlanar}, ItemPlanar},
      {{ItemCompound, ItemCompound}, ItemNone},
      {{}, ItemNone},
  };
  for (const Case& c : cases) {
    ZORMeasureInertiaAssembly assembly;
    for (ZORSiMeasureItemType type : c.types) {
      auto* item = new ZORMeasureInertia;
      item->SetItemType(type);
      assembly.AppendMeasureInertiaToList(item);
    }
    EXPECT_EQ(assembly.ComputeHighestDimension(), c.highest);
    EXPECT_EQ(assembly.GetHighestDimensionItemType(), c.highest);
  }
}

TEST_F(ZORMeasureInertiaAssemblyTest, EquivalentsAndKindsOfTheEntries) {
  ZORMeasureInertiaAssembly empty;
  empty.ComputeIsAllEquivalent();
  EXPECT_EQ(empty.IsAllEquivalent(), 1);
  EXPECT_EQ(empty.IsSubEquivalent(), 0);
  EXPECT_EQ(empty.GetNbOfEquivalent(), 0);
  EXPECT_EQ(empty.IsAllSubComponentOfType(ItemPlanar), 1);

  ZORMeasureInertiaAssembly assembly;
  AddCubePair(assembly);
  ZORMeasureInertia* equivalent = Cube(ZORMathPoint());
  equivalent->SetIsEquivalent(1);
  assembly.AppendMeasureInertiaToList(equivalent);
  assembly.ComputeIsAllEquivalent();
  EXPECT_EQ(assembly.IsAllEquivalent(), 0);
  EXPECT_EQ(assembly.IsSubEquivalent(), 1);
  EXPECT_EQ(assembly.GetNbOfEquivalent(), 1);
  EXPECT_EQ(assembly.IsAllSubComponentOfType(ItemVolume), 1);
  EXPECT_EQ(assembly.IsAllSubComponentOfType(ItemSurface), 0);
  EXPECT_EQ(assembly.IsOneSubComponent(), 0);
}

TEST_F(ZORMeasureInertiaAssemblyTest, CopiesOwnCopiesOfTheirSubResults) {
  {
    ZORMeasureInertiaAssembly assembly;
    assembly.SetProductName(ZORUnicodeString("Root"));
    auto* nested = new ZORMeasureInertiaAssembly;
    AddCubePair(*nested);
    nested->ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
    assembly.AppendMeasureInertiaToList(nested);
    ZORMeasureInertia* cube = Cube(ZORMathPoint(1, 0, 0));
    cube->SetRepPath(new ZORRepPath);
    assembly.AppendMeasureInertiaToList(cube);
    assembly.AppendMeasureInertiaToList(nullptr);
    assembly.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);

    ZORMeasureInertiaAssembly copy(assembly);
    EXPECT_EQ(copy.GetNbOfSubComponent(), 3);
    EXPECT_STREQ(copy.GetProductName().ConvertToChar(), "Root");
    EXPECT_NEAR(copy.GetMass(), 3.0, 1e-15);
    const ZORMeasureInertia* nestedCopy = copy.GetMeasureInertiaOfList(0);
    ASSERT_NE(nestedCopy, nullptr);
    EXPECT_NE(nestedCopy, nested);
    EXPECT_EQ(nestedCopy->IsAAssembly(), 1);
    EXPECT_NE(nestedCopy->GetMeasureInertiaOfList(1), nested->GetMeasureInertiaOfList(1));
    EXPECT_NE(copy.GetMeasureInertiaOfList(1)->GetRepPath(), cube->GetRepPath());
    EXPECT_EQ(zhost::LiveObjects(), start_ + 2);

    ZORMeasureInertiaAssembly target;
    target.AppendMeasureInertiaToList(Cube(ZORMathPoint()));
    target = assembly;
    EXPECT_EQ(target.GetNbOfSubComponent(), 3);
    ZORMeasureInertiaAssembly& alias = target;
    target = alias;
    EXPECT_EQ(target.GetNbOfSubComponent(), 3);
    EXPECT_EQ(zhost::LiveObjects(), start_ + 3);
  }
}

// ---------------------------------------------------------------------------
// 3-D sums

TEST_F(ZORMeasureInertiaAssemblyTest, CubePairIn3D) {
  // Two 1 kg cubes of side 0.1 m, 0.2 m apart along x: m = 2, G = (0.15,
  // 0.05, 0.05). About G each cube adds 1/600 and m·(|d|²E − ddᵀ) with
  // d = (±0.1, 0, 0): I_G = diag(1/300, 1/300 + 0.02, 1/300 + 0.02).
  ZORMeasureInertiaAssembly assembly;
  AddCubePair(assembly);
  assembly.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
  const double a = 1.0 / 300, b = 1.0 / 300 + 0.02;
  EXPECT_NEAR(assembly.GetMass(), 2.0, 1e-15);
  EXPECT_NEAR(assembly.GetVolume(), 0.002, 1e-18);
  EXPECT_NEAR(assembly.GetArea(), 0.12, 1e-15);
  EXPECT_EQ(assembly.GetDensity(), 1000.0);
  EXPECT_EQ(assembly.GetItemType(), ItemVolume);
  EXPECT_EQ(assembly.IsMeasureValid(), 1);
  EXPECT_EQ(assembly.IsAxesValid(), 1);
  EXPECT_EQ(assembly.IsDefaultDensity(), 1);
  EXPECT_STREQ(assembly.GetMaterialLabel().ConvertToChar(), "DEFAULT_MATERIAL_LABEL");
  EXPECT_TRUE(PointNear(assembly.GetInertiaCenter(), ZORMathPoint(0.15, 0.05, 0.05), 1e-15));
  EXPECT_TRUE(MatrixNear(assembly.GetInertiaMatrix(), {a, 0, 0, 0, b, 0, 0, 0, b}, 1e-15));
  double moments[3];
  assembly.GetMoment(moments);
  EXPECT_NEAR(moments[0], a, 1e-15);
  EXPECT_NEAR(moments[1], b, 1e-15);
  EXPECT_NEAR(moments[2], b, 1e-15);
  EXPECT_TRUE(MatrixNear(assembly.GetPrincipalAxes(), {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-12));

  // At O: I_G + m(|G|²E − GGᵀ), |G|² = 0.0275, GGᵀ = (xx .0225, yy zz .0025,
  // xy xz .0075, yz .0025).
  EXPECT_TRUE(MatrixNear(
      assembly.GetInertiaMatrixO(),
      {a + 0.01, -0.015, -0.015, -0.015, b + 0.05, -0.005, -0.015, -0.005, b + 0.05}, 1e-15));
  // The first cube at O: 1/600 + 1·(|G|²E − GGᵀ) with G = (0.05, 0.05, 0.05).
  const double c = 1.0 / 600;
  EXPECT_TRUE(MatrixNear(
      assembly.GetMeasureInertiaOfList(0)->GetInertiaMatrixO(),
      {c + 0.005, -0.0025, -0.0025, -0.0025, c + 0.005, -0.0025, -0.0025, -0.0025, c + 0.005},
      1e-15));
}

TEST_F(ZORMeasureInertiaAssemblyTest, CubePairAtAPointAndInATurnedAxisSystem) {
  ZORMeasureInertiaAssembly assembly;
  AddCubePair(assembly);
  assembly.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
  const double a = 1.0 / 300, b = 1.0 / 300 + 0.02;

  // At P = (1, 0, 0): d = G − P = (−0.85, 0.05, 0.05), |d|² = 0.7275.
  ZORMathPoint P(1, 0, 0);
  EXPECT_EQ(assembly.SetInertiaAllMatrixP(&P, 0.0, ItemVolume), 1);
  EXPECT_TRUE(MatrixNear(assembly.GetInertiaMatrixP(),
                         {a + 0.01, 0.085, 0.085, 0.085, b + 1.45, -0.005, 0.085, -0.005, b + 1.45},
                         1e-14));
  ZORMath3x3Matrix direct;
  assembly.ComputeSumInertiaMatrixP(&P, &direct, ItemVolume);
  EXPECT_TRUE(MatrixNear(
      direct, {a + 0.01, 0.085, 0.085, 0.085, b + 1.45, -0.005, 0.085, -0.005, b + 1.45}, 1e-14));

  // An axis system at O turned 90° about z: xx' = I_O,yy, yy' = I_O,xx,
  // xy' = −I_O,yx, xz' = I_O,yz, yz' = −I_O,xz.
  const ZORMathAxis turned(ZORMathPoint(), ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                           ZORMathVector(0, 0, 1));
  EXPECT_EQ(assembly.SetInertiaAllMatrixAS(&turned, 0.0, ItemVolume), 1);
  EXPECT_TRUE(MatrixNear(assembly.GetInertiaMatrixAS(),
                         {b + 0.05, 0.015, -0.005, 0.015, a + 0.01, 0.015, -0.005, 0.015, b + 0.05},
                         1e-15));
  // Each entry holds its own part: the two parts add up to the total.
  const ZORMath3x3Matrix sum = assembly.GetMeasureInertiaOfList(0)->GetInertiaMatrixAS() +
                               assembly.GetMeasureInertiaOfList(1)->GetInertiaMatrixAS();
  EXPECT_TRUE(MatrixNear(
      sum, {b + 0.05, 0.015, -0.005, 0.015, a + 0.01, 0.015, -0.005, 0.015, b + 0.05}, 1e-15));
  ZORMath3x3Matrix sumO;
  assembly.ComputeSumInertiaMatrixO(&sumO, ItemVolume);
  EXPECT_NEAR(sumO.GetCoef(1, 2), -0.015, 1e-15);

  // Null point or axis system: nothing changes.
  EXPECT_EQ(assembly.SetInertiaAllMatrixP(nullptr, 0.0, ItemVolume), 0);
  EXPECT_EQ(assembly.SetInertiaAllMatrixAS(nullptr, 0.0, ItemVolume), 0);
  EXPECT_NEAR(assembly.GetMeasureInertiaOfList(1)->GetInertiaMatrixP().GetCoef(1, 1),
              1.0 / 600 + 0.005, 1e-15); // second cube at P: d = (−0.75, 0.05, 0.05)

  // About the z axis through O: the moment about the principal z axis plus
  // m·(0.15² + 0.05²); about the x axis through G: 1/300.
  const ZORMathLine zAxis(ZORMathPoint(), ZORMathVector(0, 0, 2));
  const ZORMathLine xAtG(ZORMathPoint(0.15, 0.05, 0.05), ZORMathVector(1, 0, 0));
  double moment = 0.0;
  EXPECT_EQ(assembly.InertiaMomentAtAxes(&zAxis, moment, 1), 1);
  EXPECT_NEAR(moment, b + 0.05, 1e-15);
  EXPECT_EQ(ZORMeasureInertiaAssembly::InertiaMomentAtAxes(&assembly, &xAtG, moment, 1), 1);
  EXPECT_NEAR(moment, a, 1e-15);
  EXPECT_EQ(ZORMeasureInertiaAssembly::InertiaMomentAtAxes(nullptr, &xAtG, moment, 1), 0);
}

TEST_F(ZORMeasureInertiaAssemblyTest, DensityOfTheTotal) {
  struct Case {
    ZORSiMeasureItemType firstType;
    double first, second, total;
  };
  const Case cases[] = {
      {ItemVolume, 1000.0, 7800.0, -1.0},
      {ItemVolume, 7800.2, 7800.9, 7800.2}, // integer parts compared
      {ItemVolume, 0.3, 0.8, 0.3},
      {ItemVolume, 1e12, 1e12 + 0.5, 1e12}, // far beyond the int range
      {ItemVolume, 3e9, 3e9 + 1.0, -1.0},
      {ItemSurface, 10.5, 10.2, 10.5}, // entry 0 whatever its kind
  };
  for (const Case& c : cases) {
    ZORMeasureInertiaAssembly assembly;
    if (c.firstType == ItemSurface) {
      assembly.AppendMeasureInertiaToList(Plate(ZORMathPoint(), c.first, ItemSurface));
    } else {
      assembly.AppendMeasureInertiaToList(Cube(ZORMathPoint(), c.first));
    }
    assembly.AppendMeasureInertiaToList(Cube(ZORMathPoint(1, 0, 0), c.second));
    assembly.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(assembly.GetDensity(), c.total) << c.first << " and " << c.second;
    EXPECT_EQ(assembly.IsMeasureValid(), 1);
  }
  // One entry gives its own density.
  ZORMeasureInertiaAssembly single;
  single.AppendMeasureInertiaToList(Cube(ZORMathPoint(), 2700.0));
  single.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(single.GetDensity(), 2700.0);
  EXPECT_NEAR(single.GetMass(), 2.7, 1e-15);
}

TEST_F(ZORMeasureInertiaAssemblyTest, DegenerateAndPartial3DSums) {
  // Only surfaces: the 3-D sum counts nothing and the total is invalid.
  ZORMeasureInertiaAssembly surfaces;
  surfaces.AppendMeasureInertiaToList(Plate(ZORMathPoint(1, 1, 1), 10.0, ItemSurface));
  surfaces.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(surfaces.IsMeasureValid(), 0);
  EXPECT_EQ(surfaces.GetArea(), 0.0);
  EXPECT_EQ(surfaces.GetVolume(), 0.0);
  EXPECT_EQ(surfaces.GetMass(), 0.0);
  EXPECT_TRUE(PointNear(surfaces.GetInertiaCenter(), ZORMathPoint(), 0.0));

  // Area asked, volume not: the volume reads 1.0 and the matrix is computed.
  ZORMeasureInertiaAssembly areaOnly;
  AddCubePair(areaOnly);
  areaOnly.ComputeSumInertia3D(nullptr, 1, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(areaOnly.GetVolume(), 1.0);
  EXPECT_NEAR(areaOnly.GetArea(), 0.12, 1e-15);
  EXPECT_NEAR(areaOnly.GetInertiaMatrix().GetCoef(2, 2), 1.0 / 300 + 0.02, 1e-15);
  EXPECT_EQ(areaOnly.IsAxesValid(), 1);

  // An invalid entry is not counted.
  ZORMeasureInertiaAssembly withInvalid;
  AddCubePair(withInvalid);
  withInvalid.AppendMeasureInertiaToList(Cube(ZORMathPoint(5, 5, 5), 1e-30 / 0.001)); // reset
  withInvalid.AppendMeasureInertiaToList(new ZORMeasureInertia);
  withInvalid.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
  EXPECT_NEAR(withInvalid.GetMass(), 2.0, 1e-15);
  EXPECT_TRUE(PointNear(withInvalid.GetInertiaCenter(), ZORMathPoint(0.15, 0.05, 0.05), 1e-15));
}

TEST_F(ZORMeasureInertiaAssemblyTest, BoundingBoxWithoutGeometry) {
  // Representation paths carry no geometry yet: the box service finds
  // nothing, and the total box stays 0.
  ZORMeasureInertiaAssembly assembly;
  AddCubePair(assembly);
  for (int i = 0; i < 2; ++i)
    const_cast<ZORMeasureInertia*>(assembly.GetMeasureInertiaOfList(i))->SetRepPath(new ZORRepPath);
  assembly.ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
  double origin[3] = {7, 7, 7}, lengths[3] = {7, 7, 7};
  assembly.GetBoundingBoxLength(lengths);
  EXPECT_EQ(lengths[0], 0.0);

  const ZORMathPoint G = assembly.GetInertiaCenter();
  const ZORMath3x3Matrix axes = assembly.GetPrincipalAxes();
  lengths[0] = 7;
  EXPECT_EQ(assembly.ComputeSumInertiaBoundingBox(&G, &axes, ItemNone, origin, lengths), 0);
  EXPECT_EQ(origin[0], 7); // refused kind: untouched
  EXPECT_EQ(assembly.ComputeSumInertiaBoundingBox(nullptr, &axes, ItemVolume, origin, lengths), 0);
  EXPECT_EQ(origin[0], 7);
  const ZORMath3x3Matrix singular;
  EXPECT_EQ(assembly.ComputeSumInertiaBoundingBox(&G, &singular, ItemVolume, origin, lengths), 0);
  EXPECT_EQ(origin[0], 7); // no inverse: untouched
  EXPECT_EQ(assembly.ComputeSumInertiaBoundingBox(&G, &axes, ItemVolume, origin, lengths), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(origin[k], 0.0);
    EXPECT_EQ(lengths[k], 0.0);
  }
}

// ---------------------------------------------------------------------------
// 2-D sums

TEST_F(ZORMeasureInertiaAssemblyTest, PlatesOfDifferentSurfaceDensities) {
  // Plates of 0.1 × 0.1 m at x = 0.05 (10 kg/m², 0.1 kg) and x = 0.25
  // (30 kg/m², 0.3 kg): the centre of gravity is at x = (0.005 + 0.075)/0.4
  // = 0.2 (the area centroid would be 0.15). About G: each plate's m/12·diag(
  // s², s², 2s²) plus m·d² with d = −0.15 and +0.05 on yy and zz.
  ZORMeasureInertiaAssembly assembly;
  assembly.AppendMeasureInertiaToList(Plate(ZORMathPoint(0.05, 0.05, 0), 10.0, ItemSurface));
  assembly.AppendMeasureInertiaToList(Plate(ZORMathPoint(0.25, 0.05, 0), 30.0, ItemSurface));
  assembly.ComputeSumInertia2D(ItemSurface, nullptr, 1, 1, 1, 1, 1, 1);
  const double own = 0.4 / 12 * 0.01, shift = 0.1 * 0.0225 + 0.3 * 0.0025;
  EXPECT_NEAR(assembly.GetArea(), 0.02, 1e-16);
  EXPECT_NEAR(assembly.GetMass(), 0.4, 1e-15);
  EXPECT_EQ(assembly.GetVolume(), 0.0);
  EXPECT_EQ(assembly.GetDensity(), -1.0); // mixed
  EXPECT_EQ(assembly.GetItemType(), ItemSurface);
  EXPECT_EQ(assembly.IsMeasureValid(), 1);
  EXPECT_TRUE(PointNear(assembly.GetInertiaCenter(), ZORMathPoint(0.2, 0.05, 0), 1e-15));
  EXPECT_TRUE(MatrixNear(assembly.GetInertiaMatrix(),
                         {own, 0, 0, 0, own + shift, 0, 0, 0, 2 * own + shift}, 1e-15));

  // Equal densities: the centre is the area centroid.
  ZORMeasureInertiaAssembly same;
  same.AppendMeasureInertiaToList(Plate(ZORMathPoint(0.05, 0.05, 0), 10.0, ItemSurface));
  same.AppendMeasureInertiaToList(Plate(ZORMathPoint(0.25, 0.05, 0), 10.0, ItemSurface));
  same.ComputeSumInertia2D(ItemNone, nullptr, 1, 1, 1, 1, 1, 1); // the highest kind present
  EXPECT_TRUE(PointNear(same.GetInertiaCenter(), ZORMathPoint(0.15, 0.05, 0), 1e-15));
  EXPECT_EQ(same.GetDensity(), 10.0);

  // Without the area, the total is empty and invalid.
  ZORMeasureInertiaAssembly noArea;
  noArea.AppendMeasureInertiaToList(Plate(ZORMathPoint(0.05, 0.05, 0), 10.0, ItemSurface));
  noArea.ComputeSumInertia2D(ItemSurface, nullptr, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(noArea.IsMeasureValid(), 0);
  EXPECT_EQ(noArea.GetArea(), 0.0);
  EXPECT_EQ(noArea.GetMass(), 0.0);
}

TEST_F(ZORMeasureInertiaAssemblyTest, AllPlanarTotalInItsPrincipalFrame) {
  // Two 0.2 × 0.1 m planar faces of 10 kg/m² (0.2 kg each) side by side
  // along x (local centres (0.1, 0.05) and (0.3, 0.05)), forming a 0.4 × 0.1
  // rectangle, the whole layout turned by 30° about z. In the principal
  // frame (the turned x, y and z) the total is m/12·diag(b², a², a² + b²) of
  // the rectangle and each face its own m/12·diag(b², a², a² + b²).
  const double theta = kPi / 6, c = std::cos(theta), s = std::sin(theta);
  const double face[3] = {0.2 / 12 * 0.01, 0.2 / 12 * 0.04, 0.2 / 12 * 0.05};
  const double total[3] = {0.4 / 12 * 0.01, 0.4 / 12 * 0.16, 0.4 / 12 * 0.17};
  ZORMeasureInertiaAssembly assembly;
  for (double x : {0.1, 0.3}) {
    const ZORMathPoint G = inertiatest::TurnedAboutZ(ZORMathPoint(x, 0.05, 0), theta);
    assembly.AppendMeasureInertiaToList(
        Result(ItemPlanar, 0.02, 0.0, 10.0, 0.2, G,
               inertiatest::TurnedAboutZ(face[0], face[1], face[2], theta)));
  }
  assembly.ComputeSumInertia2D(ItemPlanar, nullptr, 1, 1, 1, 1, 1, 1);

  EXPECT_EQ(assembly.GetDensity(), 1.0);
  EXPECT_EQ(assembly.GetItemType(), ItemPlanar);
  EXPECT_EQ(assembly.IsMeasureValid(), 1);
  EXPECT_NEAR(assembly.GetArea(), 0.04, 1e-16);
  EXPECT_NEAR(assembly.GetMass(), 0.4, 1e-15);
  EXPECT_TRUE(PointNear(assembly.GetInertiaCenter(),
                        inertiatest::TurnedAboutZ(ZORMathPoint(0.2, 0.05, 0), theta), 1e-15));
  EXPECT_TRUE(MatrixNear(assembly.GetInertiaMatrix(),
                         {total[0], 0, 0, 0, total[1], 0, 0, 0, total[2]}, 1e-15));
  double moments[3];
  assembly.GetMoment(moments);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(moments[k], total[k], 1e-15);
  const ZORMath3x3Matrix& R = assembly.GetPrincipalAxes();
  EXPECT_TRUE(VectorNear(R.GetColumn(1), ZORMathVector(c, s, 0), 1e-12));
  EXPECT_TRUE(VectorNear(R.GetColumn(2), ZORMathVector(-s, c, 0), 1e-12));

  for (int i = 0; i < 2; ++i) {
    const ZORMeasureInertia* item = assembly.GetMeasureInertiaOfList(i);
    EXPECT_TRUE(
        MatrixNear(item->GetInertiaMatrix(), {face[0], 0, 0, 0, face[1], 0, 0, 0, face[2]}, 1e-15));
    EXPECT_TRUE(MatrixNear(item->GetPrincipalAxes(),
                           {R.GetCoef(1, 1), R.GetCoef(1, 2), R.GetCoef(1, 3), R.GetCoef(2, 1),
                            R.GetCoef(2, 2), R.GetCoef(2, 3), R.GetCoef(3, 1), R.GetCoef(3, 2),
                            R.GetCoef(3, 3)},
                           0.0));
    double itemMoments[3];
    item->GetMoment(itemMoments);
    EXPECT_NEAR(itemMoments[0], face[0], 1e-15);
  }

  // Not all planar: nothing is re-expressed.
  ZORMeasureInertiaAssembly mixed;
  mixed.AppendMeasureInertiaToList(Plate(ZORMathPoint(), 10.0, ItemPlanar));
  mixed.AppendMeasureInertiaToList(Plate(ZORMathPoint(1, 0, 0), 10.0, ItemSurface));
  EXPECT_EQ(mixed.Compute2DInertia(), 0);
}

// Two 0.1 × 0.2 m planar faces of density 1.0 (0.02 kg each), centres
// (0.05, 0.1) and (0.25, 0.1), the whole layout turned by 30° about z so that
// the total's principal frame is not the absolute one. Whatever route sums
// them again (the same assembly summed twice, deep copies of its
// sub-results, a copy of the assembly, a nested total) the moments stay
// those of the pair:
//   about the turned x through G: 0.04 · 0.2² / 12;
//   about the turned y: 0.04 · 0.1² / 12 + 0.04 · 0.1²; about z: their sum.
TEST_F(ZORMeasureInertiaAssemblyTest, AllPlanarTotalsSummedAgainKeepTheirMoments) {
  const double theta = kPi / 6;
  const double m = 0.04;
  const double expected[3] = {m * 0.04 / 12, m * 0.01 / 12 + m * 0.01, m * 0.05 / 12 + m * 0.01};
  auto expectPair = [&](const ZORMeasureInertia& total, const char* route) {
    SCOPED_TRACE(route);
    double moments[3];
    total.GetMoment(moments);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(moments[k], expected[k], 1e-15) << k;
    EXPECT_NEAR(total.GetMass(), m, 1e-15);
    EXPECT_TRUE(PointNear(total.GetInertiaCenter(),
                          inertiatest::TurnedAboutZ(ZORMathPoint(0.15, 0.1, 0), theta), 1e-15));
  };
  auto faces = [&] {
    const double mi = 0.02;
    auto pair = std::make_unique<ZORMeasureInertiaAssembly>();
    for (double x : {0.05, 0.25})
      pair->AppendMeasureInertiaToList(Result(
          ItemPlanar, 0.02, 0.0, 1.0, mi, inertiatest::TurnedAboutZ(ZORMathPoint(x, 0.1, 0), theta),
          inertiatest::TurnedAboutZ(mi * 0.04 / 12, mi * 0.01 / 12, mi * 0.05 / 12, theta)));
    pair->ComputeSumInertia2D(ItemPlanar, nullptr, 1, 1, 1, 1, 1, 1);
    return pair;
  };

  auto twice = faces();
  expectPair(*twice, "first sum");
  twice->ComputeSumInertia2D(ItemPlanar, nullptr, 1, 1, 1, 1, 1, 1);
  expectPair(*twice, "second sum");

  ZORMeasureInertiaAssembly copies;
  for (int i = 0; i < twice->GetNbOfSubComponent(); ++i)
    copies.AppendMeasureInertiaToList(new ZORMeasureInertia(twice->GetMeasureInertiaOfList(i)));
  copies.ComputeSumInertia2D(ItemPlanar, nullptr, 1, 1, 1, 1, 1, 1);
  expectPair(copies, "deep copies of the sub-results");

  ZORMeasureInertiaAssembly copy(*twice);
  copy.ComputeSumInertia2D(ItemPlanar, nullptr, 1, 1, 1, 1, 1, 1);
  expectPair(copy, "a copy of the assembly");

  // Two totals of the pair, nested in one assembly at the same place: the
  // outer total has twice the mass and every moment doubled.
  ZORMeasureInertiaAssembly outer;
  outer.AppendMeasureInertiaToList(faces().release());
  outer.AppendMeasureInertiaToList(faces().release());
  outer.ComputeSumInertia2D(ItemPlanar, nullptr, 1, 1, 1, 1, 1, 1);
  double moments[3];
  outer.GetMoment(moments);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(moments[k], 2 * expected[k], 1e-15) << k;
}

} // namespace
