// End-to-end runs of the computation driver on small assemblies whose totals
// are worked out by hand below (SI units; tensor matrices).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "DriverFixture.h"
#include "InertiaExpect.h"
#include "InertiaFixtures.h"
#include "ZORQelPathUtilsIn.h"
#include "legacy/ZORLegacyCompound.h"
#include "math/ZORMathAxis.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRepPath.h"
#include "zhost/Dialog.h"
#include "zhost/Inject.h"
#include "zhost/MeasureLists.h"
#include "zhost/Parameters.h"
#include "zhost/Visu.h"

using inertiatest::Diag;
using inertiatest::ExpectMatrixNear;
using inertiatest::ExpectPointNear;
using inertiatest::TurnedAboutZ;

// Two cubes of side 0.1 m: A (1000 kg/m³, 1 kg) at the origin and B
// (3000 kg/m³, 3 kg) at (0.2, 0, 0).
//   mass 4, volume 0.002, G = (3 · 0.2 / 4, 0, 0) = (0.15, 0, 0);
//   each cube at its centre: m/12 · (0.1² + 0.1²) = m/600 on the diagonal;
//   at G: xx = 4/600, yy = zz = 4/600 + 1 · 0.15² + 3 · 0.05² = 4/600 + 0.03;
//   at O: yy = zz = 4/600 + 3 · 0.2² = 4/600 + 0.12;
//   densities differ: the total's density is -1.0.
TEST_F(DriverTest, TwoCubesOfDifferentDensities) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddInstance(root, Cube(1000.0));
  zhost::AddInstance(root, Cube(3000.0), Translation(200, 0, 0));

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root))), S_OK);
  EXPECT_EQ(type_, ItemVolume);
  EXPECT_EQ(status_, 0); // the measurement operations gave the values
  const ZORMeasureInertiaAssembly& a = Assembly();
  EXPECT_EQ(a.GetNbOfSubComponent(), 2);
  EXPECT_NEAR(a.GetMass(), 4.0, 1e-12);
  EXPECT_NEAR(a.GetVolume(), 0.002, 1e-15);
  EXPECT_EQ(a.GetDensity(), -1.0);
  ExpectPointNear(a.GetInertiaCenter(), 0.15, 0.0, 0.0, 1e-12);
  const double c = 4.0 / 600.0;
  ExpectMatrixNear(a.GetInertiaMatrix(), Diag(c, c + 0.03, c + 0.03), 1e-12);
  ExpectMatrixNear(a.GetInertiaMatrixO(), Diag(c, c + 0.12, c + 0.12), 1e-12);
  // The sub-results are the cubes, each with its own density and mass.
  ASSERT_NE(a.GetMeasureInertiaOfList(0), nullptr);
  ASSERT_NE(a.GetMeasureInertiaOfList(1), nullptr);
  EXPECT_NEAR(a.GetMeasureInertiaOfList(0)->GetMass(), 1.0, 1e-12);
  EXPECT_NEAR(a.GetMeasureInertiaOfList(1)->GetMass(), 3.0, 1e-12);
  EXPECT_NEAR(a.GetMeasureInertiaOfList(1)->GetDensity(), 3000.0, 1e-9);
  // The representation path made from the product's children was cleaned
  // up without destroying the children's own representations.
  for (ZORModelObject* child : root->Children()) {
    ZORI3DGeoVisu_var visu(static_cast<ZORBaseUnknown*>(child));
    ASSERT_TRUE(!!visu);
    EXPECT_NE(visu->GiveRep(), nullptr);
  }
  ASSERT_EQ(Measure(paths_.back()), S_OK);
  EXPECT_NEAR(Assembly().GetMass(), 4.0, 1e-12);
}

// A cuboid 0.2 × 0.1 × 0.05 m with its corner at the part origin (1 kg at
// 1000 kg/m³), placed by a quarter turn about z and then (0, 0.3, 0).
//   local G = (0.1, 0.05, 0.025) → turned (-0.05, 0.1, 0.025) → (-0.05, 0.4, 0.025);
//   local matrix at G = 1/12 · diag(0.1² + 0.05², 0.2² + 0.05², 0.2² + 0.1²),
//   turned: x and y swap their moments.
TEST_F(DriverTest, RotatedInstanceHasItsMatrixTurnedAndItsCentreMoved) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddInstance(root, BoxPart(0, 0, 0, 200, 100, 50, 1000.0),
                     inertiatest::QuarterTurnAboutZ(0, 300, 0));

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root))), S_OK);
  const ZORMeasureInertiaAssembly& a = Assembly();
  EXPECT_NEAR(a.GetMass(), 1.0, 1e-12);
  ExpectPointNear(a.GetInertiaCenter(), -0.05, 0.4, 0.025, 1e-12);
  const double xx = (0.01 + 0.0025) / 12, yy = (0.04 + 0.0025) / 12, zz = (0.04 + 0.01) / 12;
  ExpectMatrixNear(a.GetInertiaMatrix(), TurnedAboutZ(xx, yy, zz, std::numbers::pi / 2), 1e-12);
  ExpectMatrixNear(a.GetInertiaMatrix(), Diag(yy, xx, zz), 1e-12);
}

// A rectangle 0.1 × 0.2 m in the xy plane, measured in 2-D mode (density
// 1.0): area 0.02, mass 0.02, centre (0.05, 0.1, 0), principal moments
// m·0.1²/12, m·0.2²/12 and their sum (ascending).
TEST_F(DriverTest, PlanarSelectionInTwoDimensionalMode) {
  ZORDocument* part = Doc("ZORPart");
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part), "HybridBody");
  const zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {0, 200, 0}};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
  ZORFeatureObject* surface = zhost::AddFeature(set, "Extrude", std::move(g));

  ASSERT_EQ(Measure(Keep(zhost::PathTo(surface)), /*planar=*/1, /*realDensity=*/0), S_OK);
  EXPECT_EQ(type_, ItemPlanar);
  const ZORMeasureInertiaAssembly& a = Assembly();
  EXPECT_EQ(a.GetItemType(), ItemPlanar);
  EXPECT_NEAR(a.GetArea(), 0.02, 1e-15);
  EXPECT_NEAR(a.GetMass(), 0.02, 1e-15);
  EXPECT_EQ(a.GetDensity(), 1.0);
  ExpectPointNear(a.GetInertiaCenter(), 0.05, 0.1, 0.0, 1e-12);
  double moments[3];
  a.GetMoment(moments);
  const double m = 0.02;
  EXPECT_NEAR(moments[0], m * 0.01 / 12, 1e-15);
  EXPECT_NEAR(moments[1], m * 0.04 / 12, 1e-15);
  EXPECT_NEAR(moments[2], m * 0.05 / 12, 1e-15);
}

// What the driver refuses: E_FAIL, item type ItemNone, nothing summed.
TEST_F(DriverTest, PathsThatAreNotMeasurable) {
  ZORDocument* part = Cube(1000.0);
  ZORMathAxis axis;
  ZORFeatureObject* axisSystem = zhost::AddAxisSystem(zhost::MainBody(part), axis);
  ZORFeatureObject* pad = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(part)->Children()[0]);
  ASSERT_NE(pad, nullptr);

  struct Case {
    const char* what;
    ZORPathElement* path;
    int planar;
  };
  const Case cases[] = {
      {"an axis system alone", Keep(zhost::PathTo(axisSystem)), 0},
      {"a solid in planar mode", Keep(zhost::PathTo(pad)), 1},
      {"an empty path", Keep(new ZORPathElement()), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    status_ = -7;
    type_ = ItemSurface;
    EXPECT_EQ(Measure(c.path, c.planar), E_FAIL);
    EXPECT_EQ(type_, ItemNone);
    EXPECT_EQ(status_, 1);
    EXPECT_EQ(Assembly().IsMeasureValid(), 0);
    EXPECT_EQ(Assembly().GetMass(), 0.0);
  }
  // Null arguments.
  EXPECT_EQ(
      ComputeInertiaFromPath(nullptr, &Assembly(), &status_, &type_, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1),
      E_FAIL);
  EXPECT_EQ(ComputeInertiaFromPath(cases[0].path, nullptr, &status_, &type_, 1, 1, 1, 1, 1, 1, 1, 0,
                                   1, 1),
            E_FAIL);
  EXPECT_EQ(RemoveSubComponentAndResum(0, ZORUnicodeString("x"), nullptr), E_FAIL);
  EXPECT_EQ(ComputeInertiaFromPaths(nullptr, 2, ZORUnicodeString("x"), &Assembly(), &status_,
                                    &type_, 1, 1, 1, 1, 1, 1, 1, 0, 1),
            E_FAIL);
}

// Three cubes of 1, 2 and 3 kg at x = 0, 0.2 and 0.4 m; removing the middle
// one must leave what measuring the other two gives: mass 4, G = 1.2/4 = 0.3,
// yy at G = 4/600 + 1·0.3² + 3·0.1² = 4/600 + 0.12.
TEST_F(DriverTest, RemovingASubComponentGivesTheTotalOfTheRest) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* a = zhost::AddInstance(root, Cube(1000.0));
  zhost::AddInstance(root, Cube(2000.0), Translation(200, 0, 0));
  ZORProductObject* c = zhost::AddInstance(root, Cube(3000.0), Translation(400, 0, 0));

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root))), S_OK);
  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
  ASSERT_EQ(RemoveSubComponentAndResum(1, ZORUnicodeString("rest"), &Assembly()), S_OK);

  ZORMeasureInertiaAssembly rest;
  ZORPathElement* both[2] = {Keep(zhost::PathTo(a)), Keep(zhost::PathTo(c))};
  int status = -1;
  ZORSiMeasureItemType type = ItemNone;
  ASSERT_EQ(ComputeInertiaFromPaths(both, 2, ZORUnicodeString("rest"), &rest, &status, &type, 1, 1,
                                    1, 1, 1, 1, 1, 0, 1),
            S_OK);
  EXPECT_EQ(type, ItemVolume);

  const ZORMeasureInertiaAssembly& removed = Assembly();
  EXPECT_EQ(removed.GetNbOfSubComponent(), 2);
  EXPECT_NEAR(removed.GetMass(), 4.0, 1e-12);
  EXPECT_NEAR(rest.GetMass(), 4.0, 1e-12);
  ExpectPointNear(removed.GetInertiaCenter(), 0.3, 0, 0, 1e-12);
  ExpectPointNear(rest.GetInertiaCenter(), 0.3, 0, 0, 1e-12);
  const double k = 4.0 / 600.0;
  ExpectMatrixNear(removed.GetInertiaMatrix(), Diag(k, k + 0.12, k + 0.12), 1e-12);
  ExpectMatrixNear(rest.GetInertiaMatrix(), Diag(k, k + 0.12, k + 0.12), 1e-12);
  EXPECT_EQ(removed.GetDensity(), -1.0);

  // Removing what is not there fails and leaves the total reset.
  EXPECT_EQ(RemoveSubComponentAndResum(5, ZORUnicodeString("rest"), &Assembly()), E_FAIL);
  EXPECT_EQ(Assembly().IsMeasureValid(), 0);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 2);
  // Removing the last ones: the final removal leaves nothing to sum.
  EXPECT_EQ(RemoveSubComponentAndResum(0, ZORUnicodeString("rest"), &Assembly()), S_OK);
  EXPECT_EQ(RemoveSubComponentAndResum(0, ZORUnicodeString("rest"), &Assembly()), E_FAIL);
  EXPECT_EQ(Assembly().GetMass(), 0.0);
}

// A sub-assembly declaring an inertia equivalent stands for its children:
// root = [Cube (1 kg, 1000 kg/m³) at O, Module turned a quarter about z at
// (1000, 0, 0) mm holding two cubes]. Module declares volume 0.004 m³, mass
// 10 kg, centre (100, 0, 0) mm and diag(1, 2, 3) at G in its own axes.
//   placed: G = (1, 0.1, 0) m, matrix diag(2, 1, 3), density 10 / 0.004 = 2500;
//   at O: 10 · (|d|²E − d dᵀ) with d = (1, 0.1, 0) is [[0.1, −1, 0], [−1, 10, 0],
//   [0, 0, 10.1]]; with the cube (1/600 on the diagonal) the total at O is
//   [[2.1 + 1/600, −1, 0], [−1, 11 + 1/600, 0], [0, 0, 13.1 + 1/600]];
//   mass 11, G = (10/11, 1/11, 0).
TEST_F(DriverTest, EquivalentReplacesTheChildrenOfAProduct) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddInstance(root, Cube(1000.0));
  ZORProductObject* module =
      zhost::AddSubAssembly(root, "Module", inertiatest::QuarterTurnAboutZ(1000, 0, 0));
  zhost::AddInstance(module, Cube(7800.0));
  zhost::AddInstance(module, Cube(7800.0), Translation(0, 200, 0));
  zhost::EquivalentValues declared;
  declared.isVolume = true;
  declared.volume = 0.004;
  declared.mass = 10.0;
  declared.cog[0] = 100.0;
  const double matrix[6] = {1, 2, 3, 0, 0, 0};
  std::copy(matrix, matrix + 6, declared.matrixAtG);
  ASSERT_NE(zhost::DeclareEquivalent(module, declared), nullptr);

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root))), S_OK);
  const ZORMeasureInertiaAssembly& a = Assembly();
  ASSERT_EQ(a.GetNbOfSubComponent(), 2); // the cube, then the module alone
  const ZORMeasureInertia* equivalent = a.GetMeasureInertiaOfList(1);
  ASSERT_NE(equivalent, nullptr);
  EXPECT_EQ(equivalent->IsEquivalent(), 1);
  EXPECT_EQ(equivalent->IsDefaultDensity(), 0);
  EXPECT_NEAR(equivalent->GetDensity(), 2500.0, 1e-9);
  ExpectPointNear(equivalent->GetInertiaCenter(), 1.0, 0.1, 0.0, 1e-12);
  ExpectMatrixNear(equivalent->GetInertiaMatrix(), Diag(2, 1, 3), 1e-12);

  EXPECT_NEAR(a.GetMass(), 11.0, 1e-12);
  ExpectPointNear(a.GetInertiaCenter(), 10.0 / 11, 1.0 / 11, 0.0, 1e-12);
  const double k = 1.0 / 600;
  ExpectMatrixNear(a.GetInertiaMatrixO(),
                   inertiatest::Rows(2.1 + k, -1, 0, -1, 11 + k, 0, 0, 0, 13.1 + k), 1e-12);
  // A total holding an equivalent has no box.
  double boxOrigin[3] = {7, 7, 7}, boxLength[3] = {7, 7, 7};
  a.GetBoundingBoxOrigin(boxOrigin);
  a.GetBoundingBoxLength(boxLength);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boxOrigin[i], 0.0);
    EXPECT_EQ(boxLength[i], 0.0);
  }

  // The module selected with equivalents off: its own declaration is not
  // used, so its two cubes (7.8 kg each) are measured.
  ASSERT_EQ(ComputeInertiaFromPath(Keep(zhost::PathTo(module)), &Assembly(), &status_, &type_, 0, 1,
                                   1, 1, 1, 1, 1, 0, 1, 1),
            S_OK);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 2);
  EXPECT_NEAR(Assembly().GetMass(), 2 * 7.8, 1e-12);
}

// A root product in "BRepMode" shows the notification once and is measured;
// a solid beside a skin is summed in 3-D over the solid only.
TEST_F(DriverTest, SwitchModeNoticeAndAMixedProduct) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddInstance(root, Cube(1000.0));
  ZORDocument* skin = Doc("ZORPart");
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(skin), "HybridBody");
  const zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
  zhost::AddFeature(set, "Extrude", std::move(g));
  zhost::AddInstance(root, skin, Translation(500, 0, 0));
  zhost::SetWorkMode(root, "BRepMode");
  zhost::ClearNotifications();

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root))), S_OK);
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_NE(zhost::Notifications()[0].text.find("visualization mode"), std::string::npos);
  EXPECT_EQ(type_, ItemVolume);
  const ZORMeasureInertiaAssembly& a = Assembly();
  ASSERT_EQ(a.GetNbOfSubComponent(), 2);
  EXPECT_EQ(a.GetMeasureInertiaOfList(0)->GetItemType(), ItemVolume);
  EXPECT_EQ(a.GetMeasureInertiaOfList(1)->GetItemType(), ItemSurface);
  EXPECT_NEAR(a.GetMeasureInertiaOfList(1)->GetArea(), 0.01, 1e-15);
  EXPECT_NEAR(a.GetMass(), 1.0, 1e-12); // the skin is left out of the total
  ExpectPointNear(a.GetInertiaCenter(), 0, 0, 0, 1e-12);
}

// Several paths: they must all have the type of the first one measured;
// adding a path keeps what the assembly holds.
TEST_F(DriverTest, SeveralPathsAndAddedSubComponents) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* a = zhost::AddInstance(root, Cube(1000.0));
  ZORProductObject* b = zhost::AddInstance(root, Cube(1000.0), Translation(200, 0, 0));
  ZORDocument* skin = Doc("ZORPart");
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(skin), "HybridBody");
  const zhost::geom::Vec3 corners[3] = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
  ZORFeatureObject* face = zhost::AddFeature(set, "Extrude", std::move(g));
  ZORPathElement* solidA = Keep(zhost::PathTo(a));
  ZORPathElement* solidB = Keep(zhost::PathTo(b));
  ZORPathElement* surface = Keep(zhost::PathTo(face));

  // Solid then surface: the first path's item stays, the call fails.
  ZORPathElement* mixed[2] = {solidA, surface};
  EXPECT_EQ(ComputeInertiaFromPaths(mixed, 2, ZORUnicodeString("sel"), &Assembly(), &status_,
                                    &type_, 1, 1, 1, 1, 1, 1, 1, 0, 1),
            E_FAIL);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 1);
  EXPECT_EQ(Assembly().IsMeasureValid(), 0);
  // A first path that cannot be measured makes the next one fail too.
  ZORPathElement* empty = Keep(new ZORPathElement());
  ZORPathElement* emptyFirst[2] = {empty, solidB};
  EXPECT_EQ(ComputeInertiaFromPaths(emptyFirst, 2, ZORUnicodeString("sel"), &Assembly(), &status_,
                                    &type_, 1, 1, 1, 1, 1, 1, 1, 0, 1),
            E_FAIL);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 0);

  // One cube measured, the other added: 2 kg at G = (0.1, 0, 0).
  ASSERT_EQ(Measure(solidA), S_OK);
  ASSERT_EQ(ComputeInertiaWithSubComponents(solidB, ZORUnicodeString("two"), &Assembly(), &status_,
                                            &type_, 1, 1, 1, 1, 1, 1, 1, 0, 1),
            S_OK);
  EXPECT_EQ(type_, ItemVolume);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 2);
  EXPECT_NEAR(Assembly().GetMass(), 2.0, 1e-12);
  ExpectPointNear(Assembly().GetInertiaCenter(), 0.1, 0, 0, 1e-12);
  EXPECT_EQ(Assembly().GetProductName(), ZORUnicodeString("two"));
  // Adding what cannot be measured fails and keeps the list.
  EXPECT_EQ(ComputeInertiaWithSubComponents(empty, ZORUnicodeString("two"), &Assembly(), &status_,
                                            &type_, 1, 1, 1, 1, 1, 1, 1, 0, 1),
            E_FAIL);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 2);
}

// The leaf tests and the item-type operations on a solid, a flat skin, an
// axis system and a point; a host error raised by the operations' queries is
// flushed and the category of the representation answers instead.
TEST_F(DriverTest, LeafTestsAndItemTypes) {
  ZORDocument* part = Cube(1000.0);
  ZORFeatureObject* pad = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(part)->Children()[0]);
  ASSERT_NE(pad, nullptr);
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part), "HybridBody");
  const zhost::geom::Vec3 corners[3] = {{0, 0, 200}, {100, 0, 200}, {0, 100, 200}};
  ZORPolyGeometry plate;
  ASSERT_EQ(zhost::geom::Plate(corners, plate), S_OK);
  ZORFeatureObject* skin = zhost::AddFeature(set, "Extrude", std::move(plate));
  ZORFeatureObject* axis = zhost::AddAxisSystem(set, ZORMathAxis());
  ZORPolyGeometry point;
  ASSERT_EQ(zhost::geom::PointAt({1, 2, 3}, point), S_OK);
  ZORFeatureObject* vertex = zhost::AddFeature(set, "Point", std::move(point));

  struct Case {
    const char* what;
    ZORFeatureObject* leaf;
    int volume, surface, compound, planar;
    ZORSiMeasureItemType fromCategory, fromOperations;
  };
  const Case cases[] = {
      {"solid", pad, 1, 0, 0, 0, ItemVolume, ItemVolume},
      {"flat skin", skin, 0, 1, 0, 1, ItemSurface, ItemSurface},
      {"axis system", axis, 0, 0, 0, 0, ItemNone, ItemNone},
      {"point", vertex, 0, 0, 0, 0, ItemNone, ItemNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZORPathElement* path = Keep(zhost::PathTo(c.leaf));
    EXPECT_EQ(IsVolumePathElement(path), c.volume);
    EXPECT_EQ(IsSurfacePathElement(path), c.surface);
    EXPECT_EQ(IsCompoundPathElement(path), c.compound);
    EXPECT_EQ(IsPlanarPathElement(path), c.planar);
    EXPECT_EQ(GetItemTypeFromCategory(path), c.fromCategory);
    EXPECT_EQ(GetItemTypeFromOperations(c.leaf), c.fromOperations);
    EXPECT_EQ(GetItemTypeOfList(c.leaf), ItemNone);
  }
  EXPECT_EQ(IsVolumePathElement(nullptr), 0);
  EXPECT_EQ(GetItemTypeFromOperations(nullptr), ItemNone);

  // Queries that raise: the error is flushed, the category still classifies.
  const int flushed = zhost::Errors().flushed;
  zhost::Inject("ops.query", zhost::Throw);
  ZORPathElement* solid = Keep(zhost::PathTo(pad));
  EXPECT_EQ(IsVolumePathElement(solid), 1);
  EXPECT_EQ(GetItemTypeFromOperations(pad), ItemNone);
  EXPECT_GE(zhost::Errors().flushed, flushed + 4);
  zhost::ClearInjections();
}

// A measure list: a member product without children is measured itself; a
// member with children has each child that holds geometry measured; members
// that are not products are left out.
//   members: A (1 kg cube), Module = [B (2 kg cube), C (3 kg cube), Empty
//   (a sub-assembly without geometry)], and a pad;
//   measured: A, B, C: 6 kg.
TEST_F(DriverTest, MeasureListOfProducts) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORDocument* cubeA = Cube(1000.0);
  ZORProductObject* a = zhost::AddInstance(root, cubeA);
  ZORProductObject* module = zhost::AddSubAssembly(root, "Module", Translation(0, 500, 0));
  zhost::AddInstance(module, Cube(2000.0));
  zhost::AddInstance(module, Cube(3000.0), Translation(200, 0, 0));
  zhost::AddSubAssembly(module, "Empty");
  ZORBaseUnknown* pad = zhost::MainBody(cubeA)->Children()[0];

  ZORBaseUnknown* list = zhost::NewMeasureList({a, module, pad});
  EXPECT_EQ(GetItemTypeOfList(list), ItemCompound);
  EXPECT_EQ(GetItemTypeOfList(a), ItemNone);
  ZORPathElement* path = Keep(new ZORPathElement(list));
  list->Release();

  ASSERT_EQ(Measure(path), S_OK);
  EXPECT_EQ(type_, ItemVolume);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 3);
  EXPECT_NEAR(Assembly().GetMass(), 6.0, 1e-12);
  // G: (1 · (0, 0, 0) + 2 · (0, 0.5, 0) + 3 · (0.2, 0.5, 0)) / 6 = (0.1, 5/12, 0).
  ExpectPointNear(Assembly().GetInertiaCenter(), 0.1, 2.5 / 6, 0.0, 1e-12);
}

// With the only-shown-elements option on, hidden leaves are not measured: a
// hidden single leaf fails the call; in a product only the shown instance is
// measured. With it off, everything is.
TEST_F(DriverTest, HiddenElementsUnderTheOnlyShownOption) {
  // The option is process-wide: put back as found, whatever happens here.
  RestoreOnlyShownOption restore;
  ZORDocument* part = Cube(1000.0);
  ZORBaseUnknown* pad = zhost::MainBody(part)->Children()[0];
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddInstance(root, Cube(1000.0));
  ZORProductObject* hidden = zhost::AddInstance(root, Cube(1000.0), Translation(200, 0, 0));
  ASSERT_TRUE(zhost::SetStoredShow(pad, true));
  ASSERT_TRUE(zhost::SetStoredShow(hidden, true));
  ZORPathElement* single = Keep(zhost::PathTo(pad));
  ZORPathElement* whole = Keep(zhost::PathTo(root));

  ZORQelPathUtilsIn::SetOnlyShownStatus(1);
  EXPECT_EQ(Measure(single), E_FAIL);
  EXPECT_EQ(type_, ItemNone);
  ASSERT_EQ(Measure(whole), S_OK);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 1);
  EXPECT_NEAR(Assembly().GetMass(), 1.0, 1e-12);

  ZORQelPathUtilsIn::SetOnlyShownStatus(0);
  EXPECT_EQ(Measure(single), S_OK);
  ASSERT_EQ(Measure(whole), S_OK);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 2);
  EXPECT_NEAR(Assembly().GetMass(), 2.0, 1e-12);
}

// The kinds of selection: a part picked (two 100 mm cubes of 1000 kg/m³ in
// two bodies, at x = 0 and 0.2 m: with granularity 1 one leaf of 2 kg at
// G = (0.1, 0, 0), with granularity 0 its main body alone, 1 kg at the
// origin); a leaf of the third kind (a legacy compound holding a 10 mm cube:
// 1e-6 m³, 1e-3 kg, measured and summed as a volume); a product node without
// children or geometry (nothing measured).
TEST_F(DriverTest, APartALeafOfTheThirdKindAndAnEmptyProduct) {
  ZORDocument* part = Cube(1000.0);
  ZORPolyGeometry second;
  ASSERT_EQ(zhost::geom::Box({150, -50, -50}, 100, 100, 100, second), S_OK);
  zhost::AddPad(zhost::AddBody(zhost::PartOf(part)), std::move(second));
  ZORPathElement* partPath = Keep(zhost::PathTo(zhost::PartOf(part)));
  for (const auto& [granularity, mass, x] : {std::tuple{1, 2.0, 0.1}, std::tuple{0, 1.0, 0.0}}) {
    SCOPED_TRACE(granularity);
    ASSERT_EQ(ComputeInertiaFromPath(partPath, &Assembly(), &status_, &type_, 1, granularity, 1, 1,
                                     1, 1, 1, 0, 1, 1),
              S_OK);
    EXPECT_EQ(type_, ItemVolume);
    EXPECT_EQ(Assembly().GetNbOfSubComponent(), 1);
    EXPECT_NEAR(Assembly().GetMass(), mass, 1e-12);
    ExpectPointNear(Assembly().GetInertiaCenter(), x, 0, 0, 1e-12);
  }

  KELDOModel* model = zhost::NewLegacyModel();
  const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  ZORPolyGeometry cube;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 10, 10, cube), S_OK);
  ZORLegacyCompound* compound = zhost::NewLegacyCompound(model, identity, std::move(cube));
  ZORPathElement* compoundPath = Keep(new ZORPathElement(&static_cast<ZORBaseUnknown&>(*compound)));
  EXPECT_EQ(IsCompoundPathElement(compoundPath), 1);
  // A legacy compound has no representation of its own.
  EXPECT_EQ(Measure(compoundPath), E_FAIL);
  ASSERT_EQ(Measure(compoundPath, 0, 1, /*repPathRequired=*/0), S_OK);
  EXPECT_EQ(type_, ItemVolume);
  EXPECT_EQ(status_, 0); // through its measurement operations
  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 1);
  ASSERT_NE(Assembly().GetMeasureInertiaOfList(0), nullptr);
  EXPECT_EQ(Assembly().GetMeasureInertiaOfList(0)->GetItemType(), ItemVolume);
  EXPECT_NEAR(Assembly().GetVolume(), 1e-6, 1e-18);
  EXPECT_NEAR(Assembly().GetMass(), 1e-3, 1e-15);

  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* empty = zhost::AddSubAssembly(zhost::RootProduct(product), "Empty");
  EXPECT_EQ(Measure(Keep(zhost::PathTo(empty))), E_FAIL);
  EXPECT_EQ(type_, ItemNone);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 0);
  compound->Release();
  model->Release();
}

// The box of a solid symmetric about G along its principal axes e1, e2, e3
// with lengths L: its origin, the corner of smallest principal coordinates,
// is G − Σ Lk/2·ek. Each axis must be one of ±x, ±y, ±z (`along` gives which).
void ExpectBoxAbout(const ZORMeasureInertia& r, const double L[3], const int along[3]) {
  const ZORMath3x3Matrix& e = r.GetPrincipalAxes();
  const ZORMathPoint& G = r.GetInertiaCenter();
  double origin[3], lengths[3];
  r.GetBoundingBoxOrigin(origin);
  r.GetBoundingBoxLength(lengths);
  const double g[3] = {G.GetX(), G.GetY(), G.GetZ()};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(std::fabs(e.GetCoef(along[k], k + 1)), 1.0, 1e-9) << "axis " << k;
    EXPECT_NEAR(lengths[k], L[k], 1e-12) << k;
    double corner = g[k];
    for (int j = 0; j < 3; ++j)
      corner -= 0.5 * L[j] * e.GetCoef(k + 1, j + 1);
    EXPECT_NEAR(origin[k], corner, 1e-12) << k;
  }
}

// Two boxes of 100 × 60 × 20 mm, at the origin and at x = 200 mm: each
// record's box and the total's box lie along the principal axes (x, then y,
// then z: the moments m(b² + c²)/12 < m(a² + c²)/12 < m(a² + b²)/12 of each
// box, and the pair is longer still along x), centred on G:
//   each box: lengths (0.1, 0.06, 0.02), G = (0.05 + 0.2 i, 0.03, 0.01);
//   the total: lengths (0.3, 0.06, 0.02), G = (0.15, 0.03, 0.01).
TEST_F(DriverTest, InertialBoundingBoxesOfRecordsAndOfTheTotal) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddInstance(root, BoxPart(0, 0, 0, 100, 60, 20, 1000.0));
  zhost::AddInstance(root, BoxPart(0, 0, 0, 100, 60, 20, 1000.0), Translation(200, 0, 0));
  ASSERT_EQ(Measure(Keep(zhost::PathTo(root))), S_OK);
  const int xyz[3] = {1, 2, 3};
  const ZORMeasureInertiaAssembly& a = Assembly();
  ASSERT_EQ(a.GetNbOfSubComponent(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ZORMeasureInertia* box = a.GetMeasureInertiaOfList(i);
    ASSERT_NE(box, nullptr);
    ExpectPointNear(box->GetInertiaCenter(), 0.05 + 0.2 * i, 0.03, 0.01, 1e-12);
    const double L[3] = {0.1, 0.06, 0.02};
    ExpectBoxAbout(*box, L, xyz);
  }
  ExpectPointNear(a.GetInertiaCenter(), 0.15, 0.03, 0.01, 1e-12);
  const double L[3] = {0.3, 0.06, 0.02};
  ExpectBoxAbout(a, L, xyz);
}

// A 100 × 60 × 20 mm pad in the main body, shown, and a 10 mm cube at
// x = 500 mm in a hidden second body; the part's box along x, y, z about the
// origin: with every element measured it spans x ∈ [0, 510] mm, with only the
// shown ones x ∈ [0, 100] mm.
TEST_F(DriverTest, InertialBoundingBoxLeavesHiddenElementsOutUnderTheOnlyShownOption) {
  RestoreOnlyShownOption restore;
  ZORDocument* part = BoxPart(0, 0, 0, 100, 60, 20, 0.0);
  ZORPolyGeometry cube;
  ASSERT_EQ(zhost::geom::Box({500, 0, 0}, 10, 10, 10, cube), S_OK);
  ZORBodyObject* hidden = zhost::AddBody(zhost::PartOf(part));
  zhost::AddPad(hidden, std::move(cube));
  ASSERT_TRUE(zhost::SetStoredShow(hidden, true));
  ZORPathElement* path = Keep(zhost::PathTo(zhost::PartOf(part)));
  ZORRepPath rep;
  ZORQelPathUtilsIn::BuildRepPath(path, &rep, 0);
  const ZORMathPoint O;
  const ZORMath3x3Matrix axes = ZORMath3x3Matrix::Identity();
  for (const auto& [onlyShown, x] : {std::pair{0, 0.51}, std::pair{1, 0.1}}) {
    SCOPED_TRACE(onlyShown);
    ZORQelPathUtilsIn::SetOnlyShownStatus(onlyShown);
    double origin[3] = {7, 7, 7}, lengths[3] = {7, 7, 7};
    ASSERT_EQ(ZORMeasureInertia::ComputeInertiaBoundingBox(&O, &axes, 3, &rep, origin, lengths), 1);
    EXPECT_NEAR(lengths[0], x, 1e-12);
    EXPECT_NEAR(lengths[1], 0.06, 1e-12);
    EXPECT_NEAR(lengths[2], 0.02, 1e-12);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(origin[k], 0.0, 1e-12) << k;
  }
}

// A part measured as a whole (granularity 0) whose operations measure and
// then answer a failure: the driver counts an empty entry and finds nothing
// to sum.
TEST_F(DriverTest, AnEmptyEntryForAPartWhoseOperationsFailed) {
  ZORDocument* failing = Cube(1000.0);
  zhost::Inject("ops.volumeResults.answer", zhost::Code(E_FAIL));
  ZORPathElement* part = Keep(zhost::PathTo(zhost::PartOf(failing)));
  EXPECT_EQ(
      ComputeInertiaFromPath(part, &Assembly(), &status_, &type_, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1),
      E_FAIL);
  EXPECT_EQ(Assembly().GetNbOfSubComponent(), 1);
  EXPECT_EQ(Assembly().GetMeasureInertiaOfList(0), nullptr);
  zhost::ClearInjections();
}

// Two faces of 0.1 × 0.2 m in the plane z = 0, centres 0.2 m apart along x:
// A over [0, 0.1] × [0, 0.2], B over [0.2, 0.3] × [0, 0.2], measured at the
// geometric density 1.0 (m = 0.02 each, 0.04 in all, G = (0.15, 0.1, 0)).
//   about x through G: Σ m·0.2²/12 = 0.04 · 0.04 / 12 ≈ 1.333e-4;
//   about y through G: Σ (m·0.1²/12 + m·0.1²) = 0.04 · 0.01 / 12 + 0.04 · 0.01 ≈ 4.333e-4;
//   about z: their sum ≈ 5.667e-4.
// The 3-D measurement of the same faces (a surface sum) is the second route.
class PlanarFacesTest : public DriverTest {
protected:
  void SetUp() override {
    DriverTest::SetUp();
    ZORDocument* part = Doc("ZORPart");
    set_ = zhost::AddBody(zhost::PartOf(part), "HybridBody");
    a_ = Keep(zhost::PathTo(Face(0)));
    b_ = Keep(zhost::PathTo(Face(200)));
  }
  // A 100 × 200 mm face from x0 (mm), in the set.
  ZORFeatureObject* Face(double x0) {
    const zhost::geom::Vec3 corners[4] = {
        {x0, 0, 0}, {x0 + 100, 0, 0}, {x0 + 100, 200, 0}, {x0, 200, 0}};
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Plate(corners, g), S_OK);
    return zhost::AddFeature(set_, "Extrude", std::move(g));
  }
  ZORResult MeasureBoth(ZORMeasureInertiaAssembly& into, int planar) {
    ZORPathElement* both[2] = {a_, b_};
    return ComputeInertiaFromPaths(both, 2, ZORUnicodeString("faces"), &into, &status_, &type_, 1,
                                   1, 1, 1, 1, 1, 1, planar, 0);
  }
  static void ExpectMomentsOfTheTwoFaces(const ZORMeasureInertia& total) {
    const double m = 0.04;
    const double expected[3] = {m * 0.04 / 12, m * 0.01 / 12 + m * 0.01, m * 0.05 / 12 + m * 0.01};
    double moments[3];
    total.GetMoment(moments);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(moments[k], expected[k], 1e-15) << k;
    EXPECT_NEAR(total.GetMass(), m, 1e-15);
    ExpectPointNear(total.GetInertiaCenter(), 0.15, 0.1, 0.0, 1e-12);
    // At the origin, in absolute axes: xx = Σ m(b²/12 + y²), yy = Σ m(a²/12 + x²),
    // xy = -Σ m·x·y, over the two centres (0.05, 0.1) and (0.25, 0.1).
    const double mi = 0.02;
    const double xx = 2 * mi * (0.04 / 12 + 0.01);
    const double yy = mi * (0.01 / 12 + 0.0025) + mi * (0.01 / 12 + 0.0625);
    const double xy = -(mi * 0.05 * 0.1 + mi * 0.25 * 0.1);
    ExpectMatrixNear(total.GetInertiaMatrixO(),
                     inertiatest::Rows(xx, xy, 0, xy, yy, 0, 0, 0, xx + yy), 1e-15);
  }

  ZORBodyObject* set_ = nullptr;
  ZORPathElement* a_ = nullptr;
  ZORPathElement* b_ = nullptr;
};

// Several paths in planar mode: the sub-results of each path are copied and
// summed again, which must give the total of the 3-D measurement.
TEST_F(PlanarFacesTest, SeveralPathsGiveTheMomentsOfTheThreeDimensionalMeasurement) {
  ZORMeasureInertiaAssembly surfaces;
  ASSERT_EQ(MeasureBoth(surfaces, 0), S_OK);
  EXPECT_EQ(type_, ItemSurface);
  ExpectMomentsOfTheTwoFaces(surfaces);

  ASSERT_EQ(MeasureBoth(Assembly(), 1), S_OK);
  EXPECT_EQ(type_, ItemPlanar);
  const ZORMeasureInertiaAssembly& planar = Assembly();
  ASSERT_EQ(planar.GetNbOfSubComponent(), 2);
  ExpectMomentsOfTheTwoFaces(planar);
  // What is shown: the total's matrix in its own principal frame, each face
  // carrying the total's axes and its matrix in that frame (the frame's first
  // axis is x, the axis of the smallest moment).
  double moments[3];
  planar.GetMoment(moments);
  ExpectMatrixNear(planar.GetInertiaMatrix(), Diag(moments[0], moments[1], moments[2]), 1e-15);
  const double mi = 0.02;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ZORMeasureInertia* face = planar.GetMeasureInertiaOfList(i);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetItemType(), ItemPlanar);
    ExpectMatrixNear(face->GetPrincipalAxes(), planar.GetPrincipalAxes(), 0.0);
    EXPECT_NEAR(std::fabs(planar.GetPrincipalAxes().GetCoef(1, 1)), 1.0, 1e-12);
    ExpectMatrixNear(face->GetInertiaMatrix(), Diag(mi * 0.04 / 12, mi * 0.01 / 12, mi * 0.05 / 12),
                     1e-15);
  }
  // Measured again: the same.
  ASSERT_EQ(MeasureBoth(Assembly(), 1), S_OK);
  ExpectMomentsOfTheTwoFaces(Assembly());
}

// One face measured and the other added; a third added and removed again.
TEST_F(PlanarFacesTest, AddedAndRemovedPathsKeepTheMoments) {
  ZORPathElement* c = Keep(zhost::PathTo(Face(600)));
  ASSERT_EQ(Measure(a_, /*planar=*/1, /*realDensity=*/0), S_OK);
  ASSERT_EQ(ComputeInertiaWithSubComponents(b_, ZORUnicodeString("two"), &Assembly(), &status_,
                                            &type_, 1, 1, 1, 1, 1, 1, 1, 1, 0),
            S_OK);
  EXPECT_EQ(type_, ItemPlanar);
  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 2);
  ExpectMomentsOfTheTwoFaces(Assembly());

  ASSERT_EQ(ComputeInertiaWithSubComponents(c, ZORUnicodeString("three"), &Assembly(), &status_,
                                            &type_, 1, 1, 1, 1, 1, 1, 1, 1, 0),
            S_OK);
  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
  ASSERT_EQ(RemoveSubComponentAndResum(2, ZORUnicodeString("two"), &Assembly()), S_OK);
  ExpectMomentsOfTheTwoFaces(Assembly());
}

// A part of two plates in two sets, in planar mode with granularity 1: the
// leaf gives two results, summed in a nested assembly, and must carry the
// matrix and moments of the 3-D measurement of the part.
TEST_F(PlanarFacesTest, APartOfTwoPlatesInTwoSets) {
  ZORDocument* part = Doc("ZORPart");
  ZORPartObject* object = zhost::PartOf(part);
  for (double x0 : {0.0, 200.0}) {
    const zhost::geom::Vec3 corners[4] = {
        {x0, 0, 0}, {x0 + 100, 0, 0}, {x0 + 100, 200, 0}, {x0, 200, 0}};
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
    zhost::AddFeature(zhost::AddBody(object, "HybridBody"), "Extrude", std::move(g));
  }
  ZORPathElement* path = Keep(zhost::PathTo(object));

  ZORMeasureInertiaAssembly surfaces;
  ASSERT_EQ(ComputeInertiaFromPath(path, &surfaces, &status_, &type_, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1),
            S_OK);
  EXPECT_EQ(type_, ItemSurface);
  ExpectMomentsOfTheTwoFaces(surfaces);

  ASSERT_EQ(Measure(path, /*planar=*/1, /*realDensity=*/0), S_OK);
  EXPECT_EQ(type_, ItemPlanar);
  EXPECT_EQ(status_, 0); // through the measurement operations
  const ZORMeasureInertiaAssembly& planar = Assembly();
  ASSERT_EQ(planar.GetNbOfSubComponent(), 1);
  const ZORMeasureInertia* leaf = planar.GetMeasureInertiaOfList(0);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->IsAAssembly(), 1);
  ExpectMomentsOfTheTwoFaces(planar);
  double moments[3];
  leaf->GetMoment(moments);
  EXPECT_NEAR(moments[0], 0.04 * 0.04 / 12, 1e-15);
  EXPECT_NEAR(moments[2], 0.04 * 0.05 / 12 + 0.04 * 0.01, 1e-15);
}
