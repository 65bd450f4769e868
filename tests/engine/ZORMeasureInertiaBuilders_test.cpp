// Per-item builders, the density of a selection and collect mode, on the
// stand-in's polyhedral documents. Expected values are closed forms of boxes
// and plates (SI; tensor convention: off-diagonals are −∫xy dm).
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "EngineScene.h"
#include "InertiaExpect.h"
#include "InertiaFixtures.h"
#include "ZORMeasureFindDensity.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORMeasureInertiaBuilders.h"
#include "ZORQelPathUtilsIn.h"
#include "inertia/ZORSiInertiaServices.h"
#include "legacy/ZORLegacyElements.h"
#include "partdesign/ZORIPartRequest.h"
#include "zhost/Legacy.h"
#include "zhost/Visu.h"

using namespace enginetest;
using inertiatest::CuboidAtG;
using inertiatest::Diag;
using inertiatest::ExpectMatrixNear;
using inertiatest::ExpectPointNear;

namespace {

// Matrix at the common centre G of cuboids (mass, edges, centre), by the
// parallel-axis theorem: Σ I_i + m_i (|d|²E − d dᵀ), d = c_i − G.
struct Cuboid {
  double m, a, b, c;
  ZORMathPoint centre;
};
ZORMath3x3Matrix UnionAtG(const std::vector<Cuboid>& parts, const ZORMathPoint& G) {
  ZORMath3x3Matrix total;
  for (const Cuboid& k : parts) {
    const double d[3] = {k.centre.GetX() - G.GetX(), k.centre.GetY() - G.GetY(),
                         k.centre.GetZ() - G.GetZ()};
    const double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double coef[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        coef[3 * i + j] = k.m * ((i == j ? d2 : 0.0) - d[i] * d[j]);
    total += CuboidAtG(k.m, k.a, k.b, k.c) + ZORMath3x3Matrix(coef);
  }
  return total;
}

class BuildersTest : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    part_ = NewDocument("ZORPart");
  }
  void TearDown() override {
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = 0;
    SetCollectMode(0);
    SessionTest::TearDown();
  }
  // Runs the volume builder on path; the record is owned by the caller.
  std::unique_ptr<ZORMeasureInertia> Volume(ZORPathElement* path, int granularity, int real,
                                            ZORResult* rc = nullptr, int* status = nullptr) {
    ZORRepPath* repPath = RepPathOf(path);
    ZORMeasureInertia* record = nullptr;
    int s = -1;
    const ZORResult r =
        BuildVolumeMeasure(path, repPath, &s, granularity, 1, 1, 1, 1, real, &record);
    if (!record) delete repPath;
    if (rc) *rc = r;
    if (status) *status = s;
    return std::unique_ptr<ZORMeasureInertia>(record);
  }
  std::unique_ptr<ZORMeasureInertia> Surface(ZORPathElement* path, int granularity, int real,
                                             ZORResult* rc = nullptr, int* status = nullptr) {
    ZORRepPath* repPath = RepPathOf(path);
    ZORMeasureInertia* record = nullptr;
    int s = -1;
    const ZORResult r =
        BuildSurfaceMeasure(path, repPath, &s, granularity, 1, 1, 1, real, ItemSurface, &record);
    if (!record) delete repPath;
    if (rc) *rc = r;
    if (status) *status = s;
    return std::unique_ptr<ZORMeasureInertia>(record);
  }

  ZORDocument* part_ = nullptr;
};

// A 100 × 200 × 300 mm box at (10, 20, 30): V = 6e-3 m³, G = (0.06, 0.12,
// 0.18) m, I_G = m/12 diag(b² + c², a² + c², a² + b²), boundary area 0.22 m².
TEST_F(BuildersTest, BoxThroughTheOperationsAndTheRepresentationAgree) {
  ZORBodyObject* body = zhost::MainBody(part_);
  zhost::AddPad(body, BoxMm({10, 20, 30}, 100, 200, 300));
  ZORPathElement* path = Path(body);
  const double V = 6e-3;
  struct Case {
    const char* name;
    double material; // 0: none
    int realDensity;
    bool failOperations;
    double density;
    int isDefault;
    int status;
  } cases[] = {
      // No material first: a material stays once applied.
      {"no material", 0.0, 1, false, 1000.0, 1, 0},
      {"no material, operations fail", 0.0, 1, true, 1000.0, 1, 1},
      {"steel", 7800.0, 1, false, 7800.0, 0, 0},
      {"geometric run", 7800.0, 0, false, 1.0, 0, 0},
      {"steel, operations fail", 7800.0, 1, true, 7800.0, 0, 1},
      {"geometric run, operations fail", 7800.0, 0, true, 1.0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zhost::ClearInjections();
    if (c.material > 0) zhost::SetMaterial(body, c.material);
    if (c.failOperations) zhost::Inject("ops.volumeResults", zhost::Fail);
    ZORResult rc = E_FAIL;
    int status = -1;
    auto record = Volume(path, 1, c.realDensity, &rc, &status);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(rc, S_OK);
    EXPECT_EQ(status, c.status);
    const double mass = c.density * V;
    EXPECT_EQ(record->GetItemType(), ItemVolume);
    EXPECT_NEAR(record->GetVolume(), V, 1e-15);
    EXPECT_NEAR(record->GetArea(), 0.22, 1e-13);
    EXPECT_DOUBLE_EQ(record->GetDensity(), c.density);
    EXPECT_NEAR(record->GetMass(), mass, 1e-12 * mass);
    EXPECT_EQ(record->IsDefaultDensity(), c.isDefault);
    ExpectPointNear(record->GetInertiaCenter(), 0.06, 0.12, 0.18, 1e-14);
    ExpectMatrixNear(record->GetInertiaMatrix(), CuboidAtG(mass, 0.1, 0.2, 0.3), 1e-12 * mass);
    double moments[3];
    record->GetMoment(moments);
    EXPECT_NEAR(moments[0], mass / 12 * 0.05, 1e-12 * mass);
    EXPECT_NEAR(moments[2], mass / 12 * 0.13, 1e-12 * mass);
    double length[3];
    record->GetBoundingBoxLength(length);
    EXPECT_NEAR(length[0], 0.3, 1e-12); // along the axis of the smallest moment: z
    EXPECT_EQ(record->GetMaterialLabel(), ZORUnicodeString("DEFAULT_MATERIAL_LABEL"));
    EXPECT_NE(record->GetRepPath(), nullptr);
    EXPECT_FALSE(record->GetProductName().IsEmpty());
  }
}

// The L prism 0..20 × 0..10 ∪ 0..10 × 10..20, 10 mm high, as two cuboids of
// 2e-6 and 1e-6 m³ (default density): mass 3e-3 kg, G = (1/120, 1/120, 0.005) m.
TEST_F(BuildersTest, LShapedPrismHasItsProductOfInertia) {
  const zhost::geom::Point2 polygon[6] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Prism(polygon, 10, g), S_OK);
  ZORBodyObject* body = zhost::MainBody(part_);
  zhost::AddPad(body, std::move(g));
  auto record = Volume(Path(body), 1, 1);
  ASSERT_NE(record, nullptr);
  const ZORMathPoint G(0.025 / 3, 0.025 / 3, 0.005);
  const ZORMath3x3Matrix expected =
      UnionAtG({{2e-3, 0.02, 0.01, 0.01, ZORMathPoint(0.01, 0.005, 0.005)},
                {1e-3, 0.01, 0.01, 0.01, ZORMathPoint(0.005, 0.015, 0.005)}},
               G);
  EXPECT_NEAR(record->GetMass(), 3e-3, 1e-15);
  ExpectPointNear(record->GetInertiaCenter(), G.GetX(), G.GetY(), G.GetZ(), 1e-15);
  ExpectMatrixNear(record->GetInertiaMatrix(), expected, 1e-18);
  // Ixy = −∫xy dm is positive here: the mass lies along the axes, not the diagonal.
  EXPECT_GT(record->GetInertiaMatrix().GetCoef(1, 2), 0.0);
}

// Two 100 mm cubes, at the origin and at x = 200 mm, in two bodies of one
// part: granularity 1 gives a nested assembly of two named records; its total
// has m = 2 kg, G = (0.15, 0.05, 0.05), Ixx = 2·m a²/6, Iyy = Izz = 2·(m a²/6 + m·0.1²).
TEST_F(BuildersTest, CubePairAndGranularity) {
  ZORPartObject* part = zhost::PartOf(part_);
  zhost::AddPad(zhost::MainBody(part_), BoxMm({0, 0, 0}, 100, 100, 100));
  ZORBodyObject* second = zhost::AddBody(part);
  zhost::AddPad(second, BoxMm({200, 0, 0}, 100, 100, 100));
  ZORPathElement* path = Path(part);

  auto pair = Volume(path, 1, 1);
  ASSERT_NE(pair, nullptr);
  ASSERT_EQ(pair->IsAAssembly(), 1);
  auto* assembly = static_cast<ZORMeasureInertiaAssembly*>(pair.get());
  ASSERT_EQ(assembly->GetNbOfSubComponent(), 2);
  EXPECT_EQ(assembly->GetMeasureInertiaOfList(0)->GetProductName(), ZORUnicodeString("PartBody"));
  EXPECT_EQ(assembly->GetMeasureInertiaOfList(1)->GetProductName(), ZORUnicodeString("Body.2"));
  const double I = 1.0 * 0.01 / 6;
  EXPECT_NEAR(pair->GetMass(), 2.0, 1e-12);
  EXPECT_NEAR(pair->GetVolume(), 2e-3, 1e-15);
  ExpectPointNear(pair->GetInertiaCenter(), 0.15, 0.05, 0.05, 1e-14);
  ExpectMatrixNear(pair->GetInertiaMatrix(), Diag(2 * I, 2 * (I + 0.01), 2 * (I + 0.01)), 1e-13);
  EXPECT_EQ(pair->IsDefaultDensity(), 1);
  EXPECT_NE(pair->GetRepPath(), nullptr);

  auto main = Volume(path, 0, 1);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->IsAAssembly(), 0);
  EXPECT_NEAR(main->GetMass(), 1.0, 1e-12);
  ExpectPointNear(main->GetInertiaCenter(), 0.05, 0.05, 0.05, 1e-14);

  // Granularity 0 forbids the fallback on a part: no record; a failure that
  // measured nothing says so, a caught host error keeps the result 0.
  zhost::Inject("ops.volumeResults", zhost::Fail);
  ZORResult rc = S_OK;
  EXPECT_EQ(Volume(path, 0, 1, &rc), nullptr);
  EXPECT_EQ(rc, E_FAIL);
  zhost::ClearInjections();
  zhost::Inject("ops.volumeResults", zhost::Throw);
  EXPECT_EQ(Volume(path, 0, 1, &rc), nullptr);
  EXPECT_EQ(rc, S_OK);
  // A host error is flushed and the fallback measures both cubes.
  zhost::ClearInjections();
  zhost::Inject("ops.volumeResults", zhost::Throw);
  const int flushed = zhost::Errors().flushed;
  int status = -1;
  auto fallback = Volume(path, 1, 1, &rc, &status);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(zhost::Errors().flushed, flushed + 1);
  EXPECT_EQ(status, 1);
  EXPECT_NEAR(fallback->GetMass(), 2.0, 1e-12);
  ExpectMatrixNear(fallback->GetInertiaMatrix(), pair->GetInertiaMatrix(), 1e-13);
  // A success that measured nothing falls back too.
  zhost::ClearInjections();
  zhost::Inject("ops.volumeResults", zhost::Code(S_OK));
  auto empty = Volume(path, 1, 1, &rc, &status);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(status, 1);
}

// A 100 mm square plate: A = 0.01 m², surface density 0.001 × material
// (default 10.0), I_G = m a²/12 diag(1, 1, 2).
TEST_F(BuildersTest, PlateSurfaceDensity) {
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part_), "HybridBody");
  ZORFeatureObject* plate = zhost::AddFeature(set, "Extrude", PlateMm(0, 0, 100));
  ZORPathElement* path = Path(plate);
  struct Case {
    const char* name;
    double material;
    bool failOperations;
    double density;
    int isDefault;
  } cases[] = {
      {"default", 0.0, false, 10.0, 1},
      {"default, operations fail", 0.0, true, 10.0, 1},
      {"aluminium", 2700.0, false, 2.7, 0},
      {"aluminium, operations fail", 2700.0, true, 2.7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zhost::ClearInjections();
    if (c.material > 0) zhost::SetMaterial(set, c.material);
    if (c.failOperations) zhost::Inject("ops.surfaceResults", zhost::Throw);
    ZORResult rc = E_FAIL;
    int status = -1;
    auto record = Surface(path, 1, 1, &rc, &status);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(rc, S_OK);
    EXPECT_EQ(status, c.failOperations ? 1 : 0);
    const double m = c.density * 0.01;
    EXPECT_EQ(record->GetItemType(), ItemSurface);
    EXPECT_NEAR(record->GetArea(), 0.01, 1e-15);
    EXPECT_NEAR(record->GetDensity(), c.density, 1e-12);
    EXPECT_EQ(record->IsDefaultDensity(), c.isDefault);
    EXPECT_NEAR(record->GetMass(), m, 1e-14);
    ExpectPointNear(record->GetInertiaCenter(), 0.05, 0.05, 0.0, 1e-15);
    const double I = m * 0.01 / 12;
    ExpectMatrixNear(record->GetInertiaMatrix(), Diag(I, I, 2 * I), 1e-12 * I);
  }
}

// Two plates of 0.01 and 0.04 m² in two sets: collect mode hands the masses
// over when there are as many collected values as results.
TEST_F(BuildersTest, CollectMode) {
  ZORPartObject* part = zhost::PartOf(part_);
  zhost::AddFeature(zhost::AddBody(part, "HybridBody"), "Extrude", PlateMm(0, 0, 100));
  zhost::AddFeature(zhost::AddBody(part, "HybridBody"), "Extrude", PlateMm(500, 0, 200));
  ZORPathElement* path = Path(part);
  struct Case {
    const char* name;
    std::vector<double> collected;
    ZORResult result;
    double mass0, mass1;
  } cases[] = {
      {"as many values", {3.0, 0.0}, S_OK, 3.0, 0.4},
      {"fewer values", {3.0}, 1, 0.1, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCollectMode(1);
    for (double v : c.collected)
      AppendCollectedValue(v);
    ZORResult rc = E_FAIL;
    auto record = Surface(path, 1, 1, &rc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(rc, c.result);
    ASSERT_EQ(record->IsAAssembly(), 1);
    EXPECT_NEAR(record->GetMeasureInertiaOfList(0)->GetMass(), c.mass0, 1e-12);
    EXPECT_NEAR(record->GetMeasureInertiaOfList(1)->GetMass(), c.mass1, 1e-12);
    EXPECT_NEAR(record->GetMass(), c.mass0 + c.mass1, 1e-12);
    // The values are used once.
    EXPECT_EQ(GetCollectMode(), 1);
    auto again = Surface(path, 1, 1, &rc);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(rc, 1);
    EXPECT_NEAR(again->GetMass(), 0.5, 1e-12);
  }
  // Emptied after a host error too.
  SetCollectMode(1);
  AppendCollectedValue(3.0);
  AppendCollectedValue(3.0);
  zhost::Inject("ops.surfaceResults", zhost::Throw, {}, 0, 1);
  auto fallback = Surface(path, 1, 1);
  ASSERT_NE(fallback, nullptr);
  ZORResult rc = E_FAIL;
  auto after = Surface(path, 1, 1, &rc);
  EXPECT_EQ(rc, 1);
  SetCollectMode(0);
  EXPECT_EQ(GetCollectMode(), 0);
}

TEST_F(BuildersTest, NothingToMeasureGivesNoRecord) {
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part_), "HybridBody");
  ZORFeatureObject* plate = zhost::AddFeature(set, "Extrude", PlateMm(0, 0, 100));
  ZORPathElement* path = Path(plate);
  zhost::Inject("ops.surfaceResults", zhost::Fail);
  zhost::Inject("ops.volumeResults", zhost::Fail);
  // Without a representation path there is no fallback.
  ZORMeasureInertia* record = nullptr;
  int status = -1;
  EXPECT_EQ(BuildSurfaceMeasure(path, nullptr, &status, 1, 1, 1, 1, 1, ItemSurface, &record),
            E_FAIL);
  EXPECT_EQ(record, nullptr);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(BuildVolumeMeasure(path, nullptr, &status, 1, 1, 1, 1, 1, 1, &record), E_FAIL);
  EXPECT_EQ(record, nullptr);
  EXPECT_EQ(status, 1);
  // An open surface has no volume: the volume fallback fails, its record is
  // handed out for the caller to delete.
  ZORResult rc = S_OK;
  auto open = Volume(path, 1, 1, &rc);
  EXPECT_EQ(rc, E_FAIL);
  EXPECT_NE(open, nullptr);
  // A representation of zero area (a point): the surface fallback fails
  // before it measures anything, with no record and the status untouched.
  ZORPolyGeometry point;
  ASSERT_EQ(zhost::geom::PointAt({1, 2, 3}, point), S_OK);
  ZORPathElement* pointPath = Path(zhost::AddFeature(set, "Point", std::move(point)));
  status = -1;
  EXPECT_EQ(Surface(pointPath, 1, 1, &rc, &status), nullptr);
  EXPECT_EQ(rc, E_FAIL);
  EXPECT_EQ(status, -1);
}

// Operations that measured items and then answer a failure: the items are not
// used. On a part measured as a whole (granularity 0) there is no fallback:
// no record and the builder's current result, so that the driver counts an
// empty entry; with granularity 1 the representation measures the part
// (a 100 mm cube of 1000 kg/m³: 1 kg).
TEST_F(BuildersTest, AFailedAnswerAfterCountedResultsBuildsNoRecord) {
  zhost::AddPad(zhost::MainBody(part_), BoxMm({0, 0, 0}, 100, 100, 100));
  ZORPathElement* path = Path(zhost::PartOf(part_));
  struct Case {
    const char* point;
    bool volume;
  };
  for (const Case& c :
       {Case{"ops.volumeResults.answer", true}, Case{"ops.surfaceResults.answer", false}}) {
    SCOPED_TRACE(c.point);
    zhost::ClearInjections();
    zhost::Inject(c.point, zhost::Code(E_FAIL));
    ZORResult rc = E_FAIL;
    int status = -1;
    auto closed = c.volume ? Volume(path, 0, 1, &rc, &status) : Surface(path, 0, 1, &rc, &status);
    EXPECT_EQ(closed, nullptr);
    EXPECT_EQ(rc, S_OK);
    auto open = c.volume ? Volume(path, 1, 1, &rc, &status) : Surface(path, 1, 1, &rc, &status);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(rc, S_OK);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(open->IsAAssembly(), 0);
    if (c.volume)
      EXPECT_NEAR(open->GetMass(), 1.0, 1e-12);
    else
      EXPECT_NEAR(open->GetArea(), 0.06, 1e-12);
  }
  zhost::ClearInjections();
}

// The measurement operations and the visual-representation services give the
// same values on one polyhedron (mm route scaled to SI).
TEST_F(BuildersTest, OperationsAndRepresentationsAgreeOnAPlacedBox) {
  ZORDocument* product = NewDocument("ZORProduct");
  zhost::AddPad(zhost::MainBody(part_), BoxMm({0, 0, 0}, 10, 20, 30));
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), part_,
                                                  inertiatest::QuarterTurnAboutZ(100, 0, 0));
  ZORPathElement* path = Path(zhost::MainBody(part_), {instance});
  auto ops = Volume(path, 1, 0);
  zhost::Inject("ops.volumeResults", zhost::Fail);
  int status = -1;
  auto reps = Volume(path, 1, 0, nullptr, &status);
  ASSERT_NE(ops, nullptr);
  ASSERT_NE(reps, nullptr);
  EXPECT_EQ(status, 1);
  const double V = 6e-6;
  EXPECT_NEAR(ops->GetVolume(), V, 1e-18);
  EXPECT_NEAR(reps->GetVolume(), ops->GetVolume(), 1e-12 * V);
  EXPECT_NEAR(reps->GetArea(), ops->GetArea(), 1e-12 * ops->GetArea());
  ExpectPointNear(ops->GetInertiaCenter(), 0.09, 0.005, 0.015, 1e-15);
  ExpectPointNear(reps->GetInertiaCenter(), 0.09, 0.005, 0.015, 1e-15);
  // Turned a quarter about z: the x and y moments swap.
  const ZORMath3x3Matrix expected = CuboidAtG(V, 0.02, 0.01, 0.03);
  ExpectMatrixNear(ops->GetInertiaMatrix(), expected, 1e-12 * expected.GetCoef(1, 1));
  ExpectMatrixNear(reps->GetInertiaMatrix(), expected, 1e-12 * expected.GetCoef(1, 1));
}

class DensityTest : public BuildersTest {};

// Density of a selection: bodies of one part, parts of a product, surfaces.
TEST_F(DensityTest, OfBodiesPartsAndProducts) {
  ZORPartObject* part = zhost::PartOf(part_);
  ZORBodyObject* steel = zhost::MainBody(part_);
  zhost::AddPad(steel, BoxMm({0, 0, 0}, 10, 10, 10));
  ZORBodyObject* aluminium = zhost::AddBody(part);
  zhost::AddPad(aluminium, BoxMm({20, 0, 0}, 10, 10, 10));
  ZORPathElement* partPath = Path(part);
  double d = 0.0;
  // No density anywhere.
  EXPECT_EQ(FindDensityOfPath(partPath, &d, 3, 0, 1), 0);
  EXPECT_EQ(d, 0.0);
  zhost::SetMaterial(steel, 7800.0);
  EXPECT_EQ(FindDensityOfPath(partPath, &d, 3, 0, 1), 1);
  EXPECT_EQ(d, 7800.0);
  EXPECT_EQ(FindDensityOfPath(partPath, &d, 2, 0, 1), 1);
  EXPECT_NEAR(d, 7.8, 1e-12);
  zhost::SetMaterial(aluminium, 2700.0);
  EXPECT_EQ(FindDensityOfPath(partPath, &d, 3, 0, 1), 1);
  EXPECT_EQ(d, -1.0);
  // A body of the path: its own material, through the path's search.
  EXPECT_EQ(FindDensityOfPath(Path(aluminium), &d, 2, 0, 1), 1);
  EXPECT_NEAR(d, 2.7, 1e-12);
  ZORIPartRequest& requestRef = *part;
  ZORIPartRequest_var request(&requestRef);
  EXPECT_EQ(FindDensityOfBodies(request, &d), 1);
  EXPECT_EQ(d, -1.0);
  // The builders use their default for mixed densities, not flagged default.
  zhost::Inject("ops.volumeResults", zhost::Fail);
  auto mixed = Volume(partPath, 1, 1);
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->GetDensity(), 1000.0);
  EXPECT_EQ(mixed->IsDefaultDensity(), 0);
}

TEST_F(DensityTest, PartsOfDifferentDensitiesAreMixed) {
  ZORDocument* other = NewDocument("ZORPart");
  zhost::AddPad(zhost::MainBody(part_), BoxMm({0, 0, 0}, 10, 10, 10));
  zhost::AddPad(zhost::MainBody(other), BoxMm({0, 0, 0}, 10, 10, 10));
  ZORDocument* product = NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  zhost::AddInstance(root, part_);
  zhost::AddInstance(root, other);
  ZORIProduct& rootRef = *root;
  ZORIProduct_var rootProduct(&rootRef);
  double d = 5.0;
  EXPECT_EQ(FindDensityOfProduct(rootProduct, &d), 0);
  EXPECT_EQ(d, 0.0);
  zhost::SetMaterial(zhost::MainBody(part_), 7800.0);
  zhost::SetMaterial(zhost::MainBody(other), 7800.0);
  FindDensityOfProduct(rootProduct, &d);
  EXPECT_EQ(d, 7800.0);
  zhost::SetMaterial(zhost::MainBody(other), 2700.0);
  FindDensityOfProduct(rootProduct, &d);
  EXPECT_EQ(d, -1.0);
  EXPECT_EQ(FindDensityOfPath(Path(root), &d, 3, 0, 1), 1);
  EXPECT_EQ(d, -1.0);
}

// The later questions of the density search, on a product: the part behind
// an instance (its own material, 7800 kg/m³, not its bodies'), the legacy
// model behind a sub-assembly (densities 0.5 and 7.85 in the model's units,
// × 1000; 1.0 is not taken), and the father of a leaf that has nothing.
TEST_F(DensityTest, TheProductsGeometryTheLegacyModelAndTheFather) {
  zhost::AddPad(zhost::MainBody(part_), BoxMm({0, 0, 0}, 10, 10, 10));
  zhost::SetMaterial(zhost::PartOf(part_), 7800.0);
  ZORDocument* product = NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* instance = zhost::AddInstance(root, part_);
  ZORProductObject* legacy = zhost::AddSubAssembly(root, "Legacy");
  ZORProductObject* below = zhost::AddSubAssembly(legacy, "Below");
  KELDOModel* model = zhost::NewLegacyModel();
  model->surfaceDensity = 0.5;
  model->volumeDensity = 7.85;
  ZORLegacyContainer* contents = zhost::NewLegacyContainer(model);
  zhost::SetShapeObject(legacy, &static_cast<ZORIContainer&>(*contents));
  contents->Release();
  model->Release();

  ZORPathElement* lone = new ZORPathElement(static_cast<ZORBaseUnknown*>(legacy));
  (*paths_)(lone);
  struct Case {
    const char* what;
    ZORPathElement* path;
    int itemType;
    int found;
    double density;
  };
  const Case cases[] = {
      {"the instance's part", Path(instance), 3, 1, 7800.0},
      {"the instance's part, surface", Path(instance), 2, 1, 7.8},
      {"the legacy model", Path(legacy), 3, 1, 7850.0},
      {"the legacy model, surface", Path(legacy), 2, 1, 500.0},
      {"the father's legacy model", Path(below), 3, 1, 7850.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double d = -5.0;
    EXPECT_EQ(FindDensityOfPath(c.path, &d, c.itemType, 0, 1), c.found);
    EXPECT_NEAR(d, c.density, 1e-9);
  }
  // A model density of 1.0 is written but not taken; without a father the
  // search ends there.
  model->volumeDensity = 1.0;
  double d = -5.0;
  EXPECT_EQ(FindDensityOfPath(lone, &d, 3, 0, 1), 0);
  EXPECT_EQ(d, 1000.0);
  EXPECT_EQ(FindDensityOfPath(Path(legacy), &d, 3, 0, 1), 0);
}

// A hidden body does not take part in the comparison under the only-shown
// option: steel (7800) shown and aluminium (2700) hidden are mixed, or steel.
TEST_F(DensityTest, HiddenBodiesUnderTheOnlyShownOption) {
  ZORBodyObject* aluminium = zhost::MainBody(part_);
  zhost::AddPad(aluminium, BoxMm({0, 0, 0}, 10, 10, 10));
  zhost::SetMaterial(aluminium, 2700.0);
  ASSERT_TRUE(zhost::SetStoredShow(aluminium, true));
  ZORBodyObject* steel = zhost::AddBody(zhost::PartOf(part_));
  zhost::AddPad(steel, BoxMm({20, 0, 0}, 10, 10, 10));
  zhost::SetMaterial(steel, 7800.0);
  ZORIPartRequest& requestRef = *zhost::PartOf(part_);
  ZORIPartRequest_var request(&requestRef);
  for (const auto& [onlyShown, expected] : {std::pair{0, -1.0}, std::pair{1, 7800.0}}) {
    SCOPED_TRACE(onlyShown);
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = onlyShown;
    double d = 0.0;
    EXPECT_EQ(FindDensityOfBodies(request, &d), 1);
    EXPECT_EQ(d, expected);
  }
}

} // namespace
