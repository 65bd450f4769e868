// Exact inertia of bodies, parts and products; density selection; highest
// dimension; density in graphical-representation files; modeler faults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>
#include <utility>

#include "ZORCollectMode.h"
#include "ZORExactInertia.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaBuilders.h"
#include "ZORPlxDensity.h"
#include "ZORQelPathUtilsIn.h"
#include "legacy/ZORLegacyCompound.h"
#include "modeler/ZORPolyShapes.h"
#include "partdesign/ZORIDensity.h"
#include "path/ZORPathElement.h"
#include "plx/ZORIPLXContainer.h"
#include "plx/ZORIPLXDocument.h"
#include "product/ZORModelObjects.h"
#include "support/PlacedBodies.h"
#include "support/ResultArrays.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/Legacy.h"
#include "zhost/LiveObjects.h"
#include "zhost/PartDesign.h"
#include "zhost/Plx.h"
#include "zhost/Session.h"
#include "zhost/Visu.h"

namespace {

// A non-null object seen as one of its interfaces (a reference conversion).
template <class I, class T>
I* As(T* object) {
  return &static_cast<I&>(*object);
}

ZORPolyGeometry Box(double x0, double y0, double z0, double dx, double dy, double dz) {
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Box({x0, y0, z0}, dx, dy, dz, g), S_OK);
  return g;
}

ZORPolyGeometry Square(double side) {
  ZORPolyGeometry g;
  const zhost::geom::Vec3 p[4] = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
  EXPECT_EQ(zhost::geom::Plate(p, g), S_OK);
  return g;
}

void ExpectNear(const ZORMath3x3Matrix& m, double xx, double yy, double zz, double tol) {
  // Coefficients are numbered from 1.
  EXPECT_NEAR(m.GetCoef(1, 1), xx, tol);
  EXPECT_NEAR(m.GetCoef(2, 2), yy, tol);
  EXPECT_NEAR(m.GetCoef(3, 3), zz, tol);
  EXPECT_NEAR(m.GetCoef(1, 2), 0.0, tol);
}

class ExactInertiaTest : public ::testing::Test {
 protected:
  void SetUp() override { live_ = zhost::LiveObjects(); }
  void TearDown() override {
    for (auto it = docs_.rbegin(); it != docs_.rend(); ++it) zhost::CloseDocument(*it);
    SetCollectMode(0);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORDocument* Part() {
    docs_.push_back(zhost::NewDocument("ZORPart"));
    return docs_.back();
  }
  std::string TempPath(const char* name) {
    return ::testing::TempDir() + "/" + name + std::to_string(::getpid()) + ".plx";
  }
  std::unique_ptr<zhost::Session> session_ = std::make_unique<zhost::Session>();
  std::vector<ZORDocument*> docs_;
  long live_ = 0;
};

// A box 10 x 20 x 30 mm: V = 6000 mm3, A = 2200 mm2, G = (5, 10, 15),
// J/ρ = V/12·(b²+c², a²+c², a²+b²) = (650000, 500000, 250000) mm5.
TEST_F(ExactInertiaTest, BoxBodyInSiAndMillimetresWithAndWithoutPlacement) {
  auto* body = new ZORBody(std::make_shared<const ZORPolyGeometry>(Box(0, 0, 0, 10, 20, 30)), nullptr);
  double a = 0, v = 0, m = 0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 1000.0, ItemVolume, 1, 1, 1, 1, &a, &v, &g, &j,
                                      &m, 1, -1.0), 1);
  EXPECT_NEAR(a, 2.2e-3, 1e-15);
  EXPECT_NEAR(v, 6e-6, 1e-18);
  EXPECT_NEAR(m, 6e-3, 1e-15);
  EXPECT_NEAR(g.GetX(), 0.005, 1e-15);
  EXPECT_NEAR(g.GetZ(), 0.015, 1e-15);
  ExpectNear(j, 6.5e-7, 5e-7, 2.5e-7, 1e-18);
  // 90 degrees about z plus (100, 0, 0): centre (100 - 10, 5, 15) mm, xx and yy swap.
  const double q[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 100, 0, 0};
  ZORMathTransformation turn(q);
  EXPECT_EQ(ComputeBodyMassProperties(body, &turn, 1.0, ItemVolume, 1, 1, 1, 1, &a, &v, &g, &j, &m,
                                      0, -1.0), 1);
  EXPECT_NEAR(v, 6000.0, 1e-9);
  EXPECT_NEAR(g.GetX(), 90.0, 1e-9);
  EXPECT_NEAR(g.GetY(), 5.0, 1e-9);
  ExpectNear(j, 500000.0, 650000.0, 250000.0, 1e-6);
  // Area only: the volume sentinel 1.0 and no mass; area and centre: mass = density.
  EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 1000.0, ItemVolume, 1, 0, 0, 0, &a, &v, &g, &j,
                                      &m, 1, -1.0), 1);
  EXPECT_EQ(v, 1.0);
  EXPECT_EQ(m, 0.0);
  EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 1000.0, ItemVolume, 1, 0, 1, 0, &a, &v, &g, &j,
                                      &m, 1, -1.0), 1);
  EXPECT_EQ(m, 1000.0);
  EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 1000.0, ItemPlanar, 1, 1, 1, 1, &a, &v, &g, &j,
                                      &m, 1, -1.0), 0);
  body->Release();
}

// A 100 mm square skin at surface density 10: A = 0.01 m2, mass 0.1 kg,
// J = ρ·A·(b², a², a²+b²)/12 = 0.1/12·(0.01, 0.01, 0.02) kg.m2; thickness 2 mm doubles the mass.
TEST_F(ExactInertiaTest, SkinBodyAsSurfaceWithThickness) {
  auto* body = new ZORBody(std::make_shared<const ZORPolyGeometry>(Square(100)), nullptr);
  double a = 0, v = 0, m = 0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 10.0, ItemSurface, 1, 1, 1, 1, &a, &v, &g, &j,
                                      &m, 1, -1.0), 1);
  EXPECT_NEAR(a, 0.01, 1e-15);
  EXPECT_EQ(v, 1.0);
  EXPECT_NEAR(m, 0.1, 1e-14);
  EXPECT_NEAR(g.GetY(), 0.05, 1e-15);
  ExpectNear(j, 0.1 / 12 * 0.01, 0.1 / 12 * 0.01, 0.1 / 12 * 0.02, 1e-15);
  EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 10.0, ItemSurface, 1, 1, 1, 1, &a, &v, &g, &j,
                                      &m, 1, 0.002), 1);
  EXPECT_NEAR(m, 0.2, 1e-14);
  body->Release();
}

// Modeler faults: no operator or a failing cell listing gives 0 and frees
// every operator, topological datum and configuration; a raising state query
// is flushed and the body is measured.
TEST_F(ExactInertiaTest, ModelerFaultsFailCleanly) {
  auto* body = new ZORBody(std::make_shared<const ZORPolyGeometry>(Box(0, 0, 0, 10, 10, 10)), nullptr);
  double a = 0, v = 0, m = 0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  struct Case { const char* point; zhost::Fault fault; int type; int expected; };
  const Case cases[] = {{"modeler.create3D", zhost::Null, ItemVolume, 0},
                        {"modeler.create2D", zhost::Null, ItemSurface, 0},
                        {"modeler.create3D", zhost::Null, ItemSurface, 0},
                        {"modeler.cells", zhost::Throw, ItemSurface, 0},
                        {"modeler.bodyState", zhost::Throw, ItemVolume, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    const long live = zhost::LiveObjects();
    const int flushed = zhost::Errors().flushed;
    zhost::Inject(c.point, c.fault);
    EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 1.0, c.type, 1, 1, 1, 1, &a, &v, &g, &j, &m,
                                        0, -1.0), c.expected);
    zhost::ClearInjections();
    EXPECT_EQ(zhost::LiveObjects(), live);
    if (std::string(c.point) == "modeler.bodyState") {
      EXPECT_EQ(zhost::Errors().flushed, flushed + 1);
    }
  }
  body->Release();
}

TEST_F(ExactInertiaTest, BodyDensitySelection) {
  ZORDocument* doc = Part();
  ZORBodyObject* bare = zhost::MainBody(doc);
  ZORBodyObject* steel = zhost::AddBody(zhost::PartOf(doc));
  zhost::SetMaterial(steel, 7860.0);
  struct Case { ZORBaseUnknown* object; int type; int use; double given; double expected; int result; };
  const Case cases[] = {
      {bare, ItemVolume, 1, -1.0, 1000.0, 0},   {bare, ItemSurface, 1, -1.0, 10.0, 0},
      {bare, ItemSurface, 1, 2000.0, 2.0, 0},   {bare, ItemVolume, 1, 0.0, 1000.0, 0},  // 0.0 is no density
      {steel, ItemSurface, 1, -1.0, 7.86, 1},   {steel, ItemVolume, 1, 2000.0, 7860.0, 1},
      {steel, ItemVolume, 0, 2000.0, 1.0, 0}};
  for (const Case& c : cases) {
    double d = -5.0;
    EXPECT_EQ(SelectBodyDensity(ZORBaseUnknown_var(c.object), c.type, &d, c.use, c.given), c.result);
    EXPECT_NEAR(d, c.expected, 1e-12);
  }
  EXPECT_EQ(GetDensity(ZORBaseUnknown_var(bare), 1), -1.0);
  EXPECT_EQ(GetDensity(ZORBaseUnknown_var(steel), 0), 7860.0);
  // Legacy density: 1.0 is the default, 7.85 with SI unit information x 1000.
  KELDOModel* model = zhost::NewLegacyModel();
  ZORLegacyContainer* root = zhost::NewLegacyContainer(model);
  ZORLegacyContainer* sub = zhost::NewLegacyContainer(nullptr);
  ZORLegacyBody* lb = zhost::NewLegacyBody(model, Box(0, 0, 0, 10, 10, 10));
  sub->AddMember(As<ZORBody>(lb));
  root->AddMember(As<ZORIContainer>(sub));
  ZORLegacyLinkable* linkable = zhost::NewLegacyLinkable("Legacy1", root);
  struct Legacy { double surface, volume; int type; double expected; };
  for (const Legacy& l : {Legacy{1.0, 1.0, ItemSurface, 10.0}, Legacy{0, 7.85, ItemVolume, 7850.0}}) {
    model->surfaceDensity = l.surface;
    model->volumeDensity = l.volume;
    int count = -1;
    double* dens = nullptr;
    ZORUnicodeString* names = nullptr;
    double* volumes = nullptr;
    ASSERT_EQ(GetExactInertia(ZORILinkableObject_var(As<ZORILinkableObject>(linkable)),
                              static_cast<ZORSiMeasureItemType>(l.type), count, nullptr, &volumes,
                              nullptr, nullptr, &dens, &names, 0, 1), 1);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(dens[0], l.expected, 1e-9);
    EXPECT_EQ(std::string(names[0].ConvertToChar()), "Legacy1");
    delete[] dens;
    delete[] names;
    delete[] volumes;
  }
  zhost::Inject("legacy.density", zhost::Fail);
  {
    int count = -1;
    double* dens = nullptr;
    ZORUnicodeString* names = nullptr;
    EXPECT_EQ(GetExactInertia(ZORILinkableObject_var(As<ZORILinkableObject>(linkable)),
                              ItemVolume, count, nullptr, nullptr, nullptr, nullptr, &dens, &names,
                              0, 1), 1);
    EXPECT_EQ(dens[0], 0.0);  // no legacy density found
    delete[] dens;
    delete[] names;
  }
  linkable->Release();
  lb->Release();
  sub->Release();
  root->Release();
  model->Release();
}

TEST_F(ExactInertiaTest, HighestDimensionOfBodiesPartsAndProducts) {
  ZORDocument* doc = Part();
  ZORPartObject* part = zhost::PartOf(doc);
  ZORBodyObject* set = zhost::AddBody(part, "HybridBody");
  zhost::AddFeature(set, "Extrude", Square(10));
  int dim = 7;
  ZORIPrtPart_var partVar(As<ZORIPrtPart>(part));
  EXPECT_EQ(GetHighDimTopoInPart(partVar, 1, dim), 1);
  EXPECT_EQ(dim, 2);  // an empty main body, then a skin
  zhost::AddPad(zhost::MainBody(doc), Box(0, 0, 0, 1, 1, 1));
  EXPECT_EQ(GetHighDimTopoInPart(partVar, 1, dim), 1);
  EXPECT_EQ(dim, 3);
  EXPECT_EQ(GetHighDimTopoInProduct(ZORIProduct_var(static_cast<ZORIProduct*>(zhost::RootProduct(doc))),
                                    0, dim), 1);
  EXPECT_EQ(dim, 3);
  docs_.push_back(zhost::NewDocument("ZORProduct"));
  ZORProductObject* assembly = zhost::AddSubAssembly(zhost::RootProduct(docs_.back()), "Sub");
  dim = 7;
  EXPECT_EQ(GetHighDimTopoInProduct(ZORIProduct_var(As<ZORIProduct>(assembly)), 1, dim), 0);
  EXPECT_EQ(dim, 0);
}

// Cross-route agreement: two solid bodies of a steel part through the array
// form (SI, matrices per density), the single form (mm at density 1) and
// the closed form. Boxes 10x20x30 at the origin and 10x10x10 at x = 100..110.
TEST_F(ExactInertiaTest, TwoSolidBodiesAgreeAcrossForms) {
  ZORDocument* doc = Part();
  ZORPartObject* part = zhost::PartOf(doc);
  zhost::SetMaterial(part, 7860.0);
  zhost::AddPad(zhost::MainBody(doc), Box(0, 0, 0, 10, 20, 30));
  zhost::AddPad(zhost::AddBody(part), Box(100, 0, 0, 10, 10, 10));
  ZORIPrtPart_var partVar(As<ZORIPrtPart>(part));
  int count = -1;
  double *areas = nullptr, *volumes = nullptr, *dens = nullptr;
  ZORMathPoint* centres = nullptr;
  ZORMath3x3Matrix* matrices = nullptr;
  ZORUnicodeString* names = nullptr;
  ASSERT_EQ(GetExactInertia(partVar, ItemVolume, count, &areas, &volumes, &centres, &matrices, &dens,
                            &names, 1, 1), 1);
  ASSERT_EQ(count, 2);
  EXPECT_NEAR(volumes[1], 1e-6, 1e-18);
  EXPECT_NEAR(centres[1].GetX(), 0.105, 1e-15);
  EXPECT_EQ(dens[0], 7860.0);
  EXPECT_EQ(std::string(names[1].ConvertToChar()), "Body.2");
  ExpectNear(matrices[0], 6.5e-10, 5e-10, 2.5e-10, 1e-21);  // m5
  delete[] areas; delete[] volumes; delete[] dens; delete[] centres; delete[] matrices; delete[] names;

  // Single form over both: V = 7000 mm3, G_x = (6000·5 + 1000·105)/7000.
  double v = 0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  ASSERT_EQ(GetExactInertia(partVar, ItemVolume, nullptr, &v, &g, &j, 1), 1);
  EXPECT_NEAR(v, 7000.0, 1e-9);
  const double gx = (6000.0 * 5 + 1000.0 * 105) / 7000.0;
  EXPECT_NEAR(g.GetX(), gx, 1e-9);
  // Iyy = own terms + parallel axis in x and z: box1 500000 + 6000·((5-gx)² + (15-gz)²)
  const double gz = (6000.0 * 15 + 1000.0 * 5) / 7000.0;
  const double iyy = 500000 + 6000 * (std::pow(5 - gx, 2) + std::pow(15 - gz, 2)) +
                     1000.0 / 12 * 200 + 1000 * (std::pow(105 - gx, 2) + std::pow(5 - gz, 2));
  EXPECT_NEAR(j.GetCoef(2, 2), iyy, 1e-3);
}

// Collect mode: the host's measurement operations of a thick-surface part
// call the exact-inertia services, which feed the collected masses that the
// surface builder then uses. A 100 mm square skin of a steel part, 2 mm
// thick: 0.01 m2 x 7.86 kg/m2 x 2 = 0.1572 kg; without collect mode the
// builder's own 0.01 x 7.86 = 0.0786 kg.
TEST_F(ExactInertiaTest, CollectModeFeedsThickSurfaceMassesToTheBuilder) {
  ZORDocument* doc = Part();
  ZORPartObject* part = zhost::PartOf(doc);
  zhost::SetMaterial(part, 7860.0);
  ZORBodyObject* set = zhost::AddBody(part, "HybridBody");
  ZORFeatureObject* skin = zhost::AddFeature(set, "Extrude", Square(100));
  zhost::SetThickness(skin, 0.001, 0.001);
  ZORIPrtPart_var partVar(As<ZORIPrtPart>(part));
  int exactCount = -1;
  zhost::OnSurfaceResults([&](ZORBaseUnknown*) {
    testsupport::ResultArrays r;
    GetExactInertia(partVar, ItemSurface, exactCount, nullptr, nullptr, nullptr, &r.matrices,
                    &r.densities, &r.names, 1, 1);
  });
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    SetCollectMode(mode);
    ZORPathElement* path = zhost::PathTo(part);
    ASSERT_NE(path, nullptr);
    ZORMeasureInertia* record = nullptr;
    int status = -1;
    EXPECT_EQ(BuildSurfaceMeasure(path, nullptr, &status, 1, 1, 1, 1, 1, ItemSurface, &record), 0);
    EXPECT_EQ(exactCount, 1);  // the empty main body takes no entry
    ASSERT_NE(record, nullptr);
    EXPECT_NEAR(record->GetMass(), mode == 1 ? 0.1572 : 0.0786, 1e-12);
    delete record;
    path->Release();
  }
  zhost::OnSurfaceResults(nullptr);
}

TEST_F(ExactInertiaTest, ArrayFormArgumentRules) {
  ZORDocument* doc = Part();
  zhost::AddPad(zhost::MainBody(doc), Box(0, 0, 0, 10, 10, 10));
  ZORIPrtPart_var partVar(static_cast<ZORIPrtPart*>(zhost::PartOf(doc)));
  int count = 42;
  double* areas = reinterpret_cast<double*>(0x1);
  ZORMathPoint* centres = reinterpret_cast<ZORMathPoint*>(0x1);
  ZORUnicodeString* names = nullptr;
  // No densities array: 0, count untouched, the given pointers nulled.
  EXPECT_EQ(GetExactInertia(partVar, ItemVolume, count, &areas, nullptr, &centres, nullptr, nullptr,
                            &names, 0, 1), 0);
  EXPECT_EQ(count, 42);
  EXPECT_EQ(areas, nullptr);
  // ItemPlanar: nothing measured, no stale centre pointer.
  double* dens = nullptr;
  centres = reinterpret_cast<ZORMathPoint*>(0x1);
  EXPECT_EQ(GetExactInertia(partVar, ItemPlanar, count, nullptr, nullptr, &centres, nullptr, &dens,
                            &names, 0, 1), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(centres, nullptr);
  delete[] dens;
  delete[] names;
}

// A body request holding a box of 10 x 20 x 30 mm of steel (7860 kg/m3):
// V = 6000 mm3, A = 2200 mm2, G = (5, 10, 15) mm, J/ρ = (650000, 500000,
// 250000) mm5. The array form answers in SI with the body's density (1.0
// without densities, the matrix per density unchanged); the single form in mm
// with the density given (1.0 when it is not above 0).
TEST_F(ExactInertiaTest, BodyRequestArrayAndSingleForms) {
  ZORDocument* doc = Part();
  ZORBodyObject* body = zhost::MainBody(doc);
  zhost::AddPad(body, Box(0, 0, 0, 10, 20, 30));
  zhost::SetMaterial(body, 7860.0);
  ZORIBodyRequest_var request(As<ZORIBodyRequest>(body));
  ASSERT_TRUE(!!request);
  for (const auto& [use, density] : {std::pair{1, 7860.0}, std::pair{0, 1.0}}) {
    SCOPED_TRACE(use);
    testsupport::ResultArrays r;
    ASSERT_EQ(GetExactInertia(request, ItemVolume, r.count, &r.areas, &r.volumes, &r.centres,
                              &r.matrices, &r.densities, &r.names, use, -1.0),
              1);
    ASSERT_EQ(r.count, 1);
    EXPECT_NEAR(r.volumes[0], 6e-6, 1e-18);
    EXPECT_NEAR(r.areas[0], 2.2e-3, 1e-15);
    EXPECT_NEAR(r.centres[0].GetY(), 0.01, 1e-15);
    ExpectNear(r.matrices[0], 6.5e-10, 5e-10, 2.5e-10, 1e-21);
    EXPECT_EQ(r.densities[0], density);
    EXPECT_EQ(std::string(r.names[0].ConvertToChar()), "PartBody");
  }
  for (const auto& [given, factor] : {std::pair{2.0, 2.0}, std::pair{-3.0, 1.0}}) {
    SCOPED_TRACE(given);
    double area = 0, volume = 0;
    ZORMathPoint G;
    ZORMath3x3Matrix J;
    ASSERT_EQ(GetExactInertia(request, ItemVolume, &area, &volume, &G, &J, given), 1);
    EXPECT_NEAR(volume, 6000.0, 1e-9);
    EXPECT_NEAR(area, 2200.0, 1e-9);
    EXPECT_NEAR(G.GetX(), 5.0, 1e-12);
    EXPECT_NEAR(G.GetZ(), 15.0, 1e-12);
    ExpectNear(J, factor * 650000.0, factor * 500000.0, factor * 250000.0, 1e-6);
  }
}

// A legacy model loaded as a linkable object "Legacy1": one sub-container
// holds a 10 mm cube B1 at the origin and a compound C placed at (100, 0, 0)
// whose contents hold a second 10 mm cube. The bodies are measured in place:
//   V = 2000 mm3, G = (55, 5, 5) mm; J = 2 · V1·s²/6 = 2 · 1000 · 100 / 6 on
//   the diagonal, plus 2 · 1000 · 50² about y and z.
// The model's volume density is 7.85 (x 1000). A product whose geometry
// object is that linkable answers the same, its own density (5000) taking the
// place of the first item's, unchanged also for surfaces.
class LegacyLinkableTest : public ExactInertiaTest {
protected:
  void SetUp() override {
    ExactInertiaTest::SetUp();
    model_ = zhost::NewLegacyModel();
    model_->volumeDensity = 7.85;
    const double shifted[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 0, 0};
    compound_ = zhost::NewLegacyCompound(model_, shifted, Box(0, 0, 0, 1, 1, 1));
    inner_ = zhost::NewLegacyBody(model_, Box(0, 0, 0, 10, 10, 10));
    ZORLegacyContainer* contents = zhost::NewLegacyContainer(nullptr);
    ZORLegacyContainer* innerSub = zhost::NewLegacyContainer(nullptr);
    innerSub->AddMember(As<ZORBody>(inner_));
    contents->AddMember(As<ZORIContainer>(innerSub));
    zhost::BindCompoundContents(model_, compound_->GetElement(), contents);
    innerSub->Release();
    contents->Release();

    root_ = zhost::NewLegacyContainer(model_);
    sub_ = zhost::NewLegacyContainer(nullptr);
    cube_ = zhost::NewLegacyBody(model_, Box(0, 0, 0, 10, 10, 10));
    sub_->AddMember(As<ZORBody>(cube_));
    sub_->AddMember(As<ZORBaseUnknown>(compound_));
    root_->AddMember(As<ZORIContainer>(sub_));
    linkable_ = zhost::NewLegacyLinkable("Legacy1", root_);
  }
  void TearDown() override {
    for (ZORBaseUnknown* o : std::initializer_list<ZORBaseUnknown*>{
             As<ZORBaseUnknown>(linkable_), As<ZORBaseUnknown>(static_cast<ZORBody*>(cube_)),
             As<ZORBaseUnknown>(static_cast<ZORBody*>(inner_)), As<ZORBaseUnknown>(sub_),
             As<ZORBaseUnknown>(root_), As<ZORBaseUnknown>(compound_)})
      o->Release();
    model_->Release();
    for (auto it = docs_.rbegin(); it != docs_.rend(); ++it)
      zhost::CloseDocument(*it);
    docs_.clear();
    // The bound contents are held by the session.
    session_.reset();
    session_ = std::make_unique<zhost::Session>();
    ExactInertiaTest::TearDown();
  }
  static void ExpectTheTwoCubes(double volume, const ZORMathPoint& G, const ZORMath3x3Matrix& J,
                                double lengthFactor, double inertiaFactor) {
    EXPECT_NEAR(volume, 2000.0 * std::pow(lengthFactor, 3), 1e-9 * std::pow(lengthFactor, 3));
    EXPECT_NEAR(G.GetX(), 55.0 * lengthFactor, 1e-12);
    EXPECT_NEAR(G.GetY(), 5.0 * lengthFactor, 1e-12);
    const double own = 2 * 1000.0 * 100 / 6;
    const double shift = 2 * 1000.0 * 2500;
    ExpectNear(J, own * inertiaFactor, (own + shift) * inertiaFactor, (own + shift) * inertiaFactor,
               1e-6 * inertiaFactor);
  }

  KELDOModel* model_ = nullptr;
  ZORLegacyCompound* compound_ = nullptr;
  ZORLegacyBody* inner_ = nullptr;
  ZORLegacyBody* cube_ = nullptr;
  ZORLegacyContainer* root_ = nullptr;
  ZORLegacyContainer* sub_ = nullptr;
  ZORLegacyLinkable* linkable_ = nullptr;
};

TEST_F(LegacyLinkableTest, BodiesArePlacedByTheirCompounds) {
  ZORILinkableObject_var linkable(As<ZORILinkableObject>(linkable_));
  double area = 0, volume = 0;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  ASSERT_EQ(GetExactInertia(linkable, ItemVolume, &area, &volume, &G, &J, 0), 1);
  ExpectTheTwoCubes(volume, G, J, 1.0, 1.0);
  EXPECT_NEAR(area, 1200.0, 1e-9);

  testsupport::ResultArrays r;
  ASSERT_EQ(GetExactInertia(linkable, ItemVolume, r.count, &r.areas, &r.volumes, &r.centres,
                            &r.matrices, &r.densities, &r.names, 0, 0),
            1);
  ASSERT_EQ(r.count, 1);
  ExpectTheTwoCubes(r.volumes[0], r.centres[0], r.matrices[0], 1e-3, 1e-15);
  EXPECT_NEAR(r.densities[0], 7850.0, 1e-9);
  EXPECT_EQ(std::string(r.names[0].ConvertToChar()), "Legacy1");
}

TEST_F(LegacyLinkableTest, AProductWhoseGeometryIsTheLinkable) {
  ZORDocument* doc = zhost::NewDocument("ZORProduct");
  docs_.push_back(doc);
  ZORProductObject* node = zhost::AddSubAssembly(zhost::RootProduct(doc), "Legacy");
  ZORIProduct_var product(As<ZORIProduct>(node));
  // Without a geometry object of its own nothing is measured.
  {
    testsupport::ResultArrays r;
    EXPECT_EQ(GetExactInertia(product, ItemVolume, r.count, nullptr, &r.volumes, nullptr, nullptr,
                              &r.densities, &r.names, 1, 1),
              0);
    double volume = -1;
    EXPECT_EQ(GetExactInertia(product, ItemVolume, nullptr, &volume, nullptr, nullptr, 1), 0);
  }
  zhost::SetShapeObject(node, As<ZORBaseUnknown>(linkable_));
  double volume = 0;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  ASSERT_EQ(GetExactInertia(product, ItemVolume, nullptr, &volume, &G, &J, 1), 1);
  ExpectTheTwoCubes(volume, G, J, 1.0, 1.0);

  struct Case {
    ZORSiMeasureItemType type;
    double material; // of the product; 0: none
    double density;
  };
  for (const Case& c : {Case{ItemVolume, 0.0, 7850.0}, Case{ItemVolume, 5000.0, 5000.0},
                        Case{ItemSurface, 5000.0, 5000.0}}) {
    SCOPED_TRACE(c.type * 10000 + c.material);
    if (c.material > 0) zhost::SetMaterial(node, c.material);
    testsupport::ResultArrays r;
    ASSERT_EQ(GetExactInertia(product, c.type, r.count, &r.areas, &r.volumes, &r.centres,
                              &r.matrices, &r.densities, &r.names, 1, 1),
              1);
    ASSERT_EQ(r.count, 1);
    EXPECT_NEAR(r.densities[0], c.density, 1e-9);
    EXPECT_NEAR(r.centres[0].GetX(), 0.055, 1e-15);
    if (c.type == ItemVolume)
      ExpectTheTwoCubes(r.volumes[0], r.centres[0], r.matrices[0], 1e-3, 1e-15);
    else
      EXPECT_NEAR(r.areas[0], 1.2e-3, 1e-15);
  }
  zhost::SetShapeObject(node, nullptr);
}

// The highest dimension of a linkable walks its sub-containers from the last
// and stops at the first volume: with the compound's sub-container first and
// a solid's last, the compound is never walked (its model is not refreshed);
// in the other order it is. Both give 3.
TEST_F(LegacyLinkableTest, HighestDimensionWalksSubContainersFromTheLast) {
  ZORLegacyBody* solid = zhost::NewLegacyBody(model_, Box(0, 0, 0, 5, 5, 5));
  for (const bool compoundFirst : {true, false}) {
    SCOPED_TRACE(compoundFirst);
    ZORLegacyContainer* withCompound = zhost::NewLegacyContainer(nullptr);
    withCompound->AddMember(As<ZORBaseUnknown>(compound_));
    ZORLegacyContainer* withSolid = zhost::NewLegacyContainer(nullptr);
    withSolid->AddMember(As<ZORBody>(solid));
    ZORLegacyContainer* root = zhost::NewLegacyContainer(model_);
    root->AddMember(As<ZORIContainer>(compoundFirst ? withCompound : withSolid));
    root->AddMember(As<ZORIContainer>(compoundFirst ? withSolid : withCompound));
    ZORLegacyLinkable* linkable = zhost::NewLegacyLinkable("Walked", root);
    const int refreshes = model_->refreshCount;
    int dimension = -1;
    EXPECT_EQ(GetHighDimTopoInLinkable(ZORILinkableObject_var(As<ZORILinkableObject>(linkable)),
                                       dimension),
              1);
    EXPECT_EQ(dimension, 3);
    EXPECT_EQ(model_->refreshCount - refreshes, compoundFirst ? 0 : 1);
    linkable->Release();
    root->Release();
    withSolid->Release();
    withCompound->Release();
  }
  solid->Release();
}

// The names of a part's items are their bodies' aliases; a body without an
// alias has an empty name, not the name of the body before it.
TEST_F(ExactInertiaTest, AnItemWithoutAliasHasAnEmptyName) {
  ZORDocument* doc = Part();
  ZORPartObject* part = zhost::PartOf(doc);
  zhost::AddPad(zhost::MainBody(doc), Box(0, 0, 0, 10, 10, 10));
  ZORBodyObject* nameless = zhost::AddBody(part);
  zhost::AddPad(nameless, Box(20, 0, 0, 10, 10, 10));
  zhost::Inject("alias.query", zhost::Null, As<ZORBaseUnknown>(nameless));
  ZORIPrtPart_var partVar(As<ZORIPrtPart>(part));
  testsupport::ResultArrays r;
  ASSERT_EQ(GetExactInertia(partVar, ItemVolume, r.count, nullptr, &r.volumes, nullptr, nullptr,
                            &r.densities, &r.names, 1, 1),
            1);
  zhost::ClearInjections();
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(std::string(r.names[0].ConvertToChar()), "PartBody");
  EXPECT_EQ(std::string(r.names[1].ConvertToChar()), "");
}

// The bodies of a list measured together (mm, the density given; 1.0 when it
// is not above 0): a 10 mm cube at the origin, V = 1000 mm3, J = V·s²/6 =
// 16666.67 mm5 times the density. A null list is refused; an empty one is
// done with the outputs untouched. The listed bodies are released.
TEST_F(ExactInertiaTest, BodyListTotals) {
  double area = 7, volume = 7;
  ZORMathPoint G(7, 7, 7);
  ZORMath3x3Matrix J;
  EXPECT_EQ(
      ComputeBodyListInertia(nullptr, nullptr, ItemVolume, 1, 1, 1, 1, &area, &volume, &G, &J, 1.0),
      0);
  ZORListPtrZORBody empty;
  EXPECT_EQ(
      ComputeBodyListInertia(&empty, nullptr, ItemVolume, 1, 1, 1, 1, &area, &volume, &G, &J, 1.0),
      1);
  EXPECT_EQ(volume, 7.0);
  EXPECT_EQ(G.GetX(), 7.0);
  for (const auto& [given, used] : {std::pair{-1.0, 1.0}, std::pair{2.0, 2.0}}) {
    SCOPED_TRACE(given);
    ZORListPtrZORBody bodies;
    bodies.Append(
        new ZORBody(std::make_shared<const ZORPolyGeometry>(Box(0, 0, 0, 10, 10, 10)), nullptr));
    ASSERT_EQ(ComputeBodyListInertia(&bodies, nullptr, ItemVolume, 1, 1, 1, 1, &area, &volume, &G,
                                     &J, given),
              1);
    EXPECT_EQ(bodies.Size(), 0);
    EXPECT_NEAR(volume, 1000.0, 1e-9);
    EXPECT_NEAR(area, 600.0, 1e-9);
    EXPECT_NEAR(G.GetX(), 5.0, 1e-12);
    const double j = 1000.0 * 100 / 6 * used;
    ExpectNear(J, j, j, j, 1e-6);
  }
}

// A legacy body whose element lies in a workspace that needs a switch (type
// code 10) is measured with that workspace current, and the model's root
// container is current again afterwards; a workspace of type 35 needs no
// switch, and the current workspace stays as it was.
TEST_F(ExactInertiaTest, LegacyWorkspaceIsSwitchedAndRestored) {
  KELDOModel* model = zhost::NewLegacyModel();
  KELDOEntity* root = model->GetRootContainer();
  const int other = zhost::NewLegacyWorkspace(model, 35);
  for (const auto& [typeCode, after] :
       {std::pair{10, root}, std::pair{35, model->EntityFromJele(other)}}) {
    SCOPED_TRACE(typeCode);
    ZORLegacyBody* body = zhost::NewLegacyBody(model, Box(0, 0, 0, 10, 10, 10));
    zhost::SetElementWorkspace(body->GetElement(), zhost::NewLegacyWorkspace(model, typeCode));
    ASSERT_EQ(model->ChangeWsp(model->EntityFromJele(other)), S_OK);
    double a = 0, v = 0, m = 0;
    ZORMathPoint g;
    ZORMath3x3Matrix j;
    EXPECT_EQ(ComputeBodyMassProperties(body, nullptr, 1.0, ItemVolume, 1, 1, 1, 1, &a, &v, &g, &j,
                                        &m, 0, -1.0),
              1);
    EXPECT_NEAR(v, 1000.0, 1e-9);
    EXPECT_EQ(model->CurrentWorkspace(), after);
    body->Release();
  }
  model->Release();
}

// What the collector of a body request takes: a geometrical set's features in
// order, the axis systems and wires left out (a wire is taken with take all),
// hidden and slave-of-hidden entries left out under the only-shown option,
// one thickness per body in collect mode (-1.0 without a thickness), and the
// non-ordered sets below an ordered one unless set descent is off.
TEST_F(ExactInertiaTest, BodyRequestCollector) {
  ZORDocument* doc = Part();
  ZORPartObject* part = zhost::PartOf(doc);
  auto plate = [](double z) {
    ZORPolyGeometry g;
    const zhost::geom::Vec3 p[4] = {{0, 0, z}, {10, 0, z}, {10, 10, z}, {0, 10, z}};
    EXPECT_EQ(zhost::geom::Plate(p, g), S_OK);
    return g;
  };
  auto wire = [] {
    ZORPolyGeometry g;
    const zhost::geom::Vec3 p[2] = {{0, 0, 0}, {10, 0, 0}};
    EXPECT_EQ(zhost::geom::Wire(p, g), S_OK);
    return g;
  };
  ZORBodyObject* axisFirst = zhost::AddBody(part, "HybridBody");
  zhost::AddAxisSystem(axisFirst, ZORMathAxis());
  zhost::AddFeature(axisFirst, "Extrude", plate(0));
  zhost::AddFeature(axisFirst, "Line", wire());
  ZORBodyObject* axisOnly = zhost::AddBody(part, "HybridBody");
  zhost::AddAxisSystem(axisOnly, ZORMathAxis());

  struct Case {
    const char* what;
    ZORBodyObject* request;
    int takeAll;
    int result;
    int bodies;
  };
  for (const Case& c : {Case{"axis system, skin, wire", axisFirst, 0, 1, 1},
                        Case{"the same, take all", axisFirst, 1, 1, 2},
                        Case{"an axis system alone", axisOnly, 0, 0, 0}}) {
    SCOPED_TRACE(c.what);
    ZORListPtrZORBody bodies;
    EXPECT_EQ(GetAllBodiesTopoInBody(ZORIBodyRequest_var(As<ZORIBodyRequest>(c.request)),
                                     ItemSurface, &bodies, c.takeAll, 1, nullptr),
              c.result);
    EXPECT_EQ(bodies.Size(), c.bodies);
    for (int i = 1; i <= bodies.Size(); ++i)
      bodies[i]->Release();
  }

  // Hidden entries: a hidden skin, a slave of a hidden master, a shown skin.
  ZORBodyObject* visibility = zhost::AddBody(part, "HybridBody");
  ZORFeatureObject* hidden = zhost::AddFeature(visibility, "Extrude", plate(1));
  ZORFeatureObject* slave = zhost::AddFeature(visibility, "Extrude", plate(2));
  ZORFeatureObject* shown = zhost::AddFeature(visibility, "Extrude", plate(3));
  ASSERT_TRUE(zhost::SetStoredShow(hidden, true));
  zhost::SetSlave(slave, hidden);
  zhost::SetThickness(shown, 0.001, 0.002);
  SetCollectMode(1);
  for (const auto& [onlyShown, count] : {std::pair{0, 3}, std::pair{1, 1}}) {
    SCOPED_TRACE(onlyShown);
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = onlyShown;
    ZORListPtrZORBody bodies;
    ZORRawColldouble thickness;
    EXPECT_EQ(GetAllBodiesTopoInBody(ZORIBodyRequest_var(As<ZORIBodyRequest>(visibility)),
                                     ItemSurface, &bodies, 0, 1, &thickness),
              1);
    ASSERT_EQ(bodies.Size(), count);
    ASSERT_EQ(thickness.Size(), count);
    EXPECT_NEAR(thickness[count], 0.003, 1e-15); // the shown skin is the last
    if (count == 3) {
      EXPECT_EQ(thickness[1], -1.0);
    }
    for (int i = 1; i <= bodies.Size(); ++i)
      bodies[i]->Release();
  }
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = 0;
  SetCollectMode(0);

  // An ordered set holding a non-ordered one with a skin: its own result (the
  // inner set), and with set descent the inner set's skin as well. An empty
  // ordered set has nothing either way.
  ZORBodyObject* ordered = zhost::AddBody(part, "TOVTool");
  zhost::AddFeature(zhost::AddNestedSet(ordered, false), "Extrude", plate(4));
  ZORBodyObject* emptyOrdered = zhost::AddBody(part, "TOVTool");
  for (const auto& [set, noDescent, result, count] :
       {std::tuple{ordered, 0, 1, 2}, std::tuple{ordered, 1, 1, 1},
        std::tuple{emptyOrdered, 0, 0, 0}, std::tuple{emptyOrdered, 1, 0, 0}}) {
    SCOPED_TRACE(noDescent + 10 * count);
    ZORListPtrZORBody bodies;
    EXPECT_EQ(GetAllBodiesTopoInBody(ZORIBodyRequest_var(As<ZORIBodyRequest>(set)), ItemSurface,
                                     &bodies, 0, noDescent, nullptr),
              result);
    EXPECT_EQ(bodies.Size(), count);
    for (int i = 1; i <= bodies.Size(); ++i)
      bodies[i]->Release();
  }
}

// Legacy compounds: T holds two members that are one compound S (two
// instances of one definition), S holds a 10 mm cube B and is placed at
// (100, 0, 0). The walk gives B twice, each with S's placement. A compound
// whose contents lead back to itself is refused, and nothing is handed out.
TEST_F(ExactInertiaTest, LegacyCompoundsSharedAndCyclic) {
  KELDOModel* model = zhost::NewLegacyModel();
  const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  const double shifted[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 0, 0};
  ZORLegacyCompound* top = zhost::NewLegacyCompound(model, identity, Box(0, 0, 0, 1, 1, 1));
  ZORLegacyCompound* shared = zhost::NewLegacyCompound(model, shifted, Box(0, 0, 0, 1, 1, 1));
  ZORLegacyBody* cube = zhost::NewLegacyBody(model, Box(0, 0, 0, 10, 10, 10));
  // contents(X) = a container whose one sub-container lists the members.
  auto contents = [&](ZORLegacyCompound* compound, std::initializer_list<ZORBaseUnknown*> members) {
    ZORLegacyContainer* outer = zhost::NewLegacyContainer(nullptr);
    ZORLegacyContainer* sub = zhost::NewLegacyContainer(nullptr);
    for (ZORBaseUnknown* m : members)
      sub->AddMember(m);
    outer->AddMember(As<ZORIContainer>(sub));
    const int child = zhost::BindCompoundContents(model, compound->GetElement(), outer);
    sub->Release();
    outer->Release();
    return child;
  };
  ZORBaseUnknown* s = As<ZORBaseUnknown>(shared);
  const int topContents = contents(top, {s, s});
  contents(shared, {As<ZORBaseUnknown>(static_cast<ZORBody*>(cube))});

  ZORListPtrZORBody* bodies = nullptr;
  ZORRawCollPV* placements = nullptr;
  ASSERT_EQ(CollectModelBodies(As<ZORBaseUnknown>(top), &bodies, &placements), S_OK);
  ASSERT_NE(bodies, nullptr);
  ASSERT_NE(placements, nullptr);
  ASSERT_EQ(bodies->Size(), 2);
  ASSERT_EQ(placements->Size(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ((*bodies)[i], static_cast<ZORBody*>(cube));
    const ZORMathPoint moved =
        *static_cast<ZORMathTransformation*>((*placements)[i]) * ZORMathPoint(0, 0, 0);
    EXPECT_EQ(moved.GetX(), 100.0);
    (*bodies)[i]->Release();
    delete static_cast<ZORMathTransformation*>((*placements)[i]);
  }
  delete bodies;
  delete placements;

  // A cycle: S's contents are now T's, which hold S.
  zhost::LinkChildElement(shared->GetElement(), topContents);
  bodies = nullptr;
  placements = nullptr;
  EXPECT_EQ(CollectModelBodies(As<ZORBaseUnknown>(top), &bodies, &placements), E_FAIL);
  EXPECT_EQ(bodies, nullptr);
  EXPECT_EQ(placements, nullptr);

  cube->Release();
  shared->Release();
  top->Release();
  model->Release();
  // The bound contents are held by the session.
  session_.reset();
  session_ = std::make_unique<zhost::Session>();
}

// A part whose main body holds nothing: the single forms of the part and of
// its product answer 1 with their outputs cleared.
TEST_F(ExactInertiaTest, SingleFormsOfAnEmptyBodyList) {
  ZORDocument* doc = Part();
  ZORIPrtPart_var part(As<ZORIPrtPart>(zhost::PartOf(doc)));
  ZORIProduct_var product(As<ZORIProduct>(zhost::RootProduct(doc)));
  ASSERT_TRUE(!!part);
  ASSERT_TRUE(!!product);
  using Single = std::function<int(double*, double*, ZORMathPoint*, ZORMath3x3Matrix*)>;
  const struct {
    const char* what;
    Single call;
  } cases[] = {
      {"part",
       [&](double* a, double* v, ZORMathPoint* g, ZORMath3x3Matrix* j) {
         return GetExactInertia(part, ItemVolume, a, v, g, j, 0);
       }},
      {"product",
       [&](double* a, double* v, ZORMathPoint* g, ZORMath3x3Matrix* j) {
         return GetExactInertia(product, ItemVolume, a, v, g, j, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double area = 7, volume = 7;
    ZORMathPoint G(7, 7, 7);
    const double junk[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    ZORMath3x3Matrix J(junk);
    EXPECT_EQ(c.call(&area, &volume, &G, &J), 1);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(volume, 0.0);
    EXPECT_EQ(G.GetX(), 0.0);
    EXPECT_EQ(G.GetZ(), 0.0);
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(J.GetCoef(i, k), 0.0);
  }
}

// A density that cannot be read is not saved; the stored density reads the
// same at every read of one document.
TEST_F(ExactInertiaTest, DensityNotReadIsNotSavedAndReadsRepeat) {
  ZORDocument* doc = Part();
  ZORBodyObject* body = zhost::MainBody(doc);
  zhost::SetMaterial(body, 7800.0);
  ZORDocument* plx = zhost::NewDocument("plx");
  docs_.push_back(plx);
  ZORIPLXDocument_var document(As<ZORBaseUnknown>(plx));
  ZORPLXContainer* container = document->AddContainer("Q7_QEL");
  ZORIPLXContainer_var save(As<ZORBaseUnknown>(container));
  ASSERT_TRUE(!!save);

  zhost::Inject("material.density", zhost::Fail);
  EXPECT_EQ(save->SaveDensity(container, body), E_FAIL);
  zhost::ClearInjections();
  ZORPLXContainer* child = container->GetChildContainer("Q7_QEL_Inertia");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetStreamer()->GetSize(), 0);
  double d = -1.0;
  EXPECT_EQ(ReadDensityFromPlxContainer(document, &d), E_FAIL);
  EXPECT_EQ(d, -1.0);

  ASSERT_EQ(save->SaveDensity(container, body), S_OK);
  for (int read = 1; read <= 3; ++read) {
    SCOPED_TRACE(read);
    d = 0.0;
    EXPECT_EQ(ReadDensityFromPlxContainer(document, &d), S_OK);
    EXPECT_EQ(d, 7800.0);
  }
}

// The density of a graphical-representation document as its density
// interface answers it: 0.0 and asked again while nothing is stored (no child
// container, a child whose state is not 0), the stored value from the first
// read that finds one, negative values included, and kept from then on.
TEST_F(ExactInertiaTest, DensityOfADocumentIsReadUntilOneIsFound) {
  ZORDocument* doc = Part();
  ZORBodyObject* body = zhost::MainBody(doc);
  ZORDocument* plx = zhost::NewDocument("plx");
  docs_.push_back(plx);
  ZORIPLXDocument_var document(As<ZORBaseUnknown>(plx));
  ZORPLXContainer* container = document->AddContainer("Q7_QEL");
  ZORIPLXContainer_var save(As<ZORBaseUnknown>(container));
  ZORIDensity_var density(As<ZORBaseUnknown>(plx));
  ASSERT_TRUE(!!save);
  ASSERT_TRUE(!!density);
  auto read = [&] {
    double d = -3.0;
    density->GetDensity(d);
    return d;
  };

  // Null arguments: nothing written, nothing read.
  EXPECT_EQ(save->SaveDensity(nullptr, body), S_OK);
  EXPECT_EQ(container->GetChildContainer("Q7_QEL_Inertia"), nullptr);
  double d = -3.0;
  EXPECT_EQ(ReadDensityFromPlxContainer(nullptr, &d), E_FAIL);
  EXPECT_EQ(ReadDensityFromPlxContainer(document, nullptr), E_FAIL);
  EXPECT_EQ(d, -3.0);

  EXPECT_EQ(read(), 0.0);  // no child container
  zhost::SetMaterial(body, 5.0);
  ASSERT_EQ(save->SaveDensity(container, body), S_OK);
  ZORPLXContainer* child = container->GetChildContainer("Q7_QEL_Inertia");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetState(), 0);
  EXPECT_EQ(container->GetState(), 0);
  child->SetState(1);
  EXPECT_EQ(ReadDensityFromPlxContainer(document, &d), E_FAIL);
  EXPECT_EQ(read(), 0.0);  // a child not in state 0
  child->SetState(0);
  EXPECT_EQ(read(), 5.0);
  zhost::SetMaterial(body, 7800.0);
  ASSERT_EQ(save->SaveDensity(container, body), S_OK);
  EXPECT_EQ(ReadDensityFromPlxContainer(document, &d), S_OK);
  EXPECT_EQ(d, 7800.0);
  EXPECT_EQ(read(), 5.0);  // the first value found is kept
}

// Round trip of a density through a file, replacement on a second save, and
// the refusal of each kind of broken file.
TEST_F(ExactInertiaTest, DensityThroughGraphicalRepresentationFiles) {
  ZORDocument* doc = Part();
  ZORBodyObject* body = zhost::MainBody(doc);
  zhost::SetMaterial(body, 7800.0);
  const std::string path = TempPath("density");
  ASSERT_EQ(zhost::WritePlx(body, path), S_OK);
  const std::string bytes = zhost::ReadFileBytes(path);
  EXPECT_NE(bytes.find(std::string("\x00\x00\x00\x00\x00\x78\xBE\x40", 8)), std::string::npos);
  auto readBack = [&](const std::string& p) {
    ZORDocument* plx = zhost::LoadPlx(p);
    if (!plx) return -2.0;
    double d = -3.0;
    {
      ZORIDensity_var density(As<ZORBaseUnknown>(plx));
      if (density) density->GetDensity(d);
    }
    zhost::CloseDocument(plx);
    return d;
  };
  EXPECT_EQ(readBack(path), 7800.0);
  // A second save into the same container replaces the value.
  {
    ZORDocument* plx = zhost::NewDocument("plx");
    ZORIPLXDocument_var plxVar(As<ZORBaseUnknown>(plx));
    ZORPLXContainer* c = plxVar->AddContainer("Q7_QEL");
    ZORIPLXContainer_var save(As<ZORBaseUnknown>(c));
    ASSERT_TRUE(!!save);
    EXPECT_EQ(save->SaveDensity(c, body), S_OK);
    zhost::SetMaterial(body, 2700.0);
    EXPECT_EQ(save->SaveDensity(c, body), S_OK);
    EXPECT_EQ(c->GetChildContainer("Q7_QEL_Inertia")->GetStreamer()->GetSize(), 8);
    double d = 0;
    EXPECT_EQ(ReadDensityFromPlxContainer(plxVar, &d), S_OK);
    EXPECT_EQ(d, 2700.0);
    unsigned char flag = 9;
    EXPECT_EQ(save->LoadDensity(c, body, &flag), E_NOTIMPL);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(save->LoadDensity(c, body, nullptr), E_NOTIMPL);
    EXPECT_EQ(save->SaveDensity(c, nullptr), S_OK);
    zhost::Inject("plx.write", zhost::Fail);
    EXPECT_EQ(save->SaveDensity(c, body), E_FAIL);
    zhost::ClearInjections();
    zhost::CloseDocument(plx);
  }
  // Legacy material object: unit factor 1 -> x1000; another -> / 3.61273e-05.
  ZORLegacyMaterialObject* si = zhost::NewLegacyMaterial(7.8, 1.0);
  ZORLegacyMaterialObject* imperial = zhost::NewLegacyMaterial(0.28, 25.4);
  EXPECT_EQ(zhost::WritePlx(As<ZORIDensity>(si), path), S_OK);
  EXPECT_NEAR(readBack(path), 7800.0, 1e-9);
  EXPECT_EQ(zhost::WritePlx(As<ZORIDensity>(imperial), path), S_OK);
  EXPECT_NEAR(readBack(path), 0.28 / 3.61273e-05, 1e-9);
  si->Release();
  imperial->Release();

  // Broken files. The good file: u32 1, then "Q7_QEL" with state 0, no data,
  // one child "Q7_QEL_Inertia" with state 0 and 8 bytes.
  zhost::SetMaterial(body, 7800.0);
  ASSERT_EQ(zhost::WritePlx(body, path), S_OK);
  const std::string good = zhost::ReadFileBytes(path);
  const std::size_t dataAt = good.size() - 4 - 8;  // the double, then the child count
  std::string nan = good;
  const char nanBytes[8] = {0, 0, 0, 0, 0, 0, '\xF8', '\x7F'};
  nan.replace(dataAt, 8, nanBytes, 8);
  std::string negative = good;
  const char negativeBytes[8] = {0, 0, 0, 0, 0, '\x78', '\xBE', '\xC0'}; // -7800
  negative.replace(dataAt, 8, negativeBytes, 8);
  std::string shortStream = good;  // the data length says 4, then 4 bytes
  shortStream.replace(dataAt - 4, 12, std::string("\x04\x00\x00\x00", 4) + good.substr(dataAt, 4));
  const struct { const char* what; std::string bytes; double expected;
  } broken[] = {
      {"truncated", good.substr(0, good.size() - 3), -2.0},
      {"empty", std::string(), -2.0},
      {"trailing bytes", good + "x", -2.0},
      {"length past the end", good.substr(0, 4) + std::string("\xFF\xFF\xFF\x7F", 4), -2.0},
      {"not finite", nan, 0.0},
      {"negative", negative, 0.0},
      {"short stream", shortStream, 0.0}};
  const std::string brokenPath = TempPath("broken");
  for (const auto& b : broken) {
    SCOPED_TRACE(b.what);
    ASSERT_TRUE(zhost::WriteFileBytes(brokenPath, b.bytes));
    EXPECT_EQ(readBack(brokenPath), b.expected);
  }
  // A missing file is refused with a message.
  std::string message;
  EXPECT_EQ(zhost::LoadPlx(TempPath("missing"), &message), nullptr);
  EXPECT_FALSE(message.empty());
  ::unlink(path.c_str());
  ::unlink(brokenPath.c_str());
}

// A part of three bodies, the second hidden (stored show attribute): 10 mm
// cube at the origin, 10 mm cube at x = 100, 20 x 10 x 10 box at y = 200.
// With the only-shown option at 1 the arrays keep three entries and count
// is 2, entries 0 and 1 being the first and third bodies; the single form
// measures the same two (V = 1000 + 2000 mm3, G = (1000·5 + 2000·10,
// 1000·5 + 2000·205, 5) / 3000). With the option at 0 all three count.
TEST_F(ExactInertiaTest, HiddenBodiesAreLeftOutUnderTheOnlyShownOption) {
  struct RestoreOption {
    int option = ZORQelPathUtilsIn::_MeasureWithOnlyShownElement;
    ~RestoreOption() { ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = option; }
  } restore;
  ZORDocument* doc = Part();
  ZORPartObject* part = zhost::PartOf(doc);
  zhost::SetMaterial(part, 2700.0);
  zhost::AddPad(zhost::MainBody(doc), Box(0, 0, 0, 10, 10, 10));
  ZORBodyObject* hidden = zhost::AddBody(part);
  zhost::AddPad(hidden, Box(100, 0, 0, 10, 10, 10));
  zhost::AddPad(zhost::AddBody(part), Box(0, 200, 0, 20, 10, 10));
  ASSERT_TRUE(zhost::SetStoredShow(hidden, true));
  ZORIPrtPart_var partVar(As<ZORIPrtPart>(part));

  const struct {
    int option, count;
    double volume, gx, gy;
  } cases[] = {{1, 2, 3000.0, 25000.0 / 3000, 415000.0 / 3000},
               {0, 3, 4000.0, 130000.0 / 4000, 420000.0 / 4000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = c.option;
    testsupport::ResultArrays r;
    ASSERT_EQ(GetExactInertia(partVar, ItemVolume, r.count, &r.areas, &r.volumes, &r.centres,
                              &r.matrices, &r.densities, &r.names, 1, 1),
              1);
    ASSERT_EQ(r.count, c.count);
    const int last = c.count - 1;
    EXPECT_NEAR(r.volumes[0], 1e-6, 1e-18);
    EXPECT_NEAR(r.volumes[last], 2e-6, 1e-18);
    EXPECT_NEAR(r.centres[last].GetX(), 0.010, 1e-15);
    EXPECT_NEAR(r.centres[last].GetY(), 0.205, 1e-15);
    EXPECT_EQ(std::string(r.names[last].ConvertToChar()), "Body.3");
    EXPECT_EQ(r.densities[last], 2700.0);
    // The third body at its centre: V/12 · (10² + 10², 20² + 10², 20² + 10²).
    ExpectNear(r.matrices[last], 2e-6 * 1e-6 / 12 * 200, 2e-6 * 1e-6 / 12 * 500,
               2e-6 * 1e-6 / 12 * 500, 1e-21);

    double v = 0;
    ZORMathPoint g;
    ASSERT_EQ(GetExactInertia(partVar, ItemVolume, nullptr, &v, &g, nullptr, 1), 1);
    EXPECT_NEAR(v, c.volume, 1e-9);
    EXPECT_NEAR(g.GetX(), c.gx, 1e-9);
    EXPECT_NEAR(g.GetY(), c.gy, 1e-9);
    EXPECT_NEAR(g.GetZ(), 5.0, 1e-9);
  }
}

// A body placed by a turn about a skew axis and a shift (as a legacy compound
// places its members): a 200 x 100 mm plate at surface density 10 and a
// 30 x 20 x 10 mm block at 1000, each already turned in its own axes. Centre
// R2·(R1·c + t1) + t2 and matrix R2·R1·I·R1ᵀ·R2ᵀ, in SI (matrix x 1e-12 or
// 1e-15 times the density) and in mm (matrix times the density only).
TEST_F(ExactInertiaTest, ABodyPlacedByASkewTurnHasItsCentreAndMatrixTurned) {
  using namespace testsupport;
  const Rigid own = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
  const Rigid placement = Turn(-2, 1, 3, 125 * M_PI / 180, -70, 10, 55);
  const auto inOwn = [&](double x, double y, double z) {
    const V3 q = Apply(own, {x, y, z}, 1.0);
    return zhost::geom::Vec3{q[0], q[1], q[2]};
  };
  const zhost::geom::Vec3 corners[4] = {inOwn(0, 0, 0), inOwn(200, 0, 0), inOwn(200, 100, 0),
                                        inOwn(0, 100, 0)};
  ZORPolyGeometry plate;
  ASSERT_EQ(zhost::geom::Plate(corners, plate), S_OK);
  zhost::geom::Placement ownPlacement;
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      ownPlacement.rotation.m[r][k] = own.R[r][k];
  ownPlacement.translation = {own.t[0], own.t[1], own.t[2]};
  ZORPolyGeometry block;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 30, 20, 10, block, ownPlacement), S_OK);

  const ZORMathTransformation host = Host(placement);
  const struct {
    const char* what;
    ZORPolyGeometry* geometry;
    int type;
    double density;
    Body closed;
  } cases[] = {{"plate", &plate, ItemSurface, 10.0,
                Placed(Plate({0, 0, 200, 100}, 10.0), Then(placement, own))},
               {"block", &block, ItemVolume, 1000.0,
                Placed(Block({0, 0, 0, 30, 20, 10}, 1000.0), Then(placement, own))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* body = new ZORBody(std::make_shared<const ZORPolyGeometry>(*c.geometry), nullptr);
    const double size = c.type == ItemSurface ? c.closed.area : c.closed.volume;
    for (int si : {1, 0}) {
      SCOPED_TRACE(si);
      double a = 0, v = 0, m = 0;
      ZORMathPoint g;
      ZORMath3x3Matrix j;
      ASSERT_EQ(ComputeBodyMassProperties(body, &host, c.density, c.type, 1, 1, 1, 1, &a, &v, &g,
                                          &j, &m, si, -1.0),
                1);
      const double length = si ? 1.0 : 1e3; // m or mm
      const double sizeUnit = c.type == ItemSurface ? length * length : length * length * length;
      const double inertiaUnit = sizeUnit * length * length;
      EXPECT_NEAR((c.type == ItemSurface ? a : v), size * sizeUnit, 1e-9 * size * sizeUnit);
      EXPECT_NEAR(m, si ? c.closed.mass : c.closed.mass * sizeUnit, 1e-9 * m);
      const V3 got{g.GetX(), g.GetY(), g.GetZ()};
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], c.closed.g[k] * length, 1e-9 * length) << k;
      const M3 want = c.closed.I;
      const double scale = std::max({want[0][0], want[1][1], want[2][2]});
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(j.GetCoef(r + 1, k + 1), want[r][k] * inertiaUnit, 1e-9 * scale * inertiaUnit)
              << r << k;
    }
    body->Release();
  }
}

// The owner density of a product whose geometry object is a part: the
// product's material, replaced by the part's when the part has one; a body's
// own material wins over both; surfaces take it per 1 mm sheet (x 0.001).
// The matrices are per density, so they do not change with it: a 10 mm cube,
// V/12·(10² + 10²) = 1000·200/12 mm5 on the diagonal, times 1e-15 in m5.
TEST_F(ExactInertiaTest, OwnerDensityOfAProductOnThePartRoad) {
  const struct {
    double product, part, body; // materials; 0: none
    double volume, surface;     // the densities answered
  } cases[] = {{0, 0, 0, 1000.0, 10.0},         {2700, 0, 0, 2700.0, 2.7},
               {2700, 7800, 0, 7800.0, 7.8},    {0, 7800, 0, 7800.0, 7.8},
               {2700, 7800, 1100, 1100.0, 1.1}, {2700, 0, 1100, 1100.0, 1.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product * 1e8 + c.part * 1e4 + c.body);
    ZORDocument* doc = Part();
    zhost::AddPad(zhost::MainBody(doc), Box(0, 0, 0, 10, 10, 10));
    if (c.part > 0) zhost::SetMaterial(zhost::PartOf(doc), c.part);
    if (c.body > 0) zhost::SetMaterial(zhost::MainBody(doc), c.body);
    docs_.push_back(zhost::NewDocument("ZORProduct"));
    ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(docs_.back()), doc);
    if (c.product > 0) zhost::SetMaterial(instance, c.product);
    ZORIProduct_var product(As<ZORIProduct>(instance));
    for (const auto& [type, density] :
         {std::pair{ItemVolume, c.volume}, std::pair{ItemSurface, c.surface}}) {
      SCOPED_TRACE(type);
      testsupport::ResultArrays r;
      ASSERT_EQ(GetExactInertia(product, type, r.count, &r.areas, &r.volumes, &r.centres,
                                &r.matrices, &r.densities, &r.names, 0, 1),
                1);
      ASSERT_EQ(r.count, 1);
      EXPECT_NEAR(r.densities[0], density, 1e-9 * density);
      if (type == ItemVolume)
        ExpectNear(r.matrices[0], 1000.0 * 200 / 12 * 1e-15, 1000.0 * 200 / 12 * 1e-15,
                   1000.0 * 200 / 12 * 1e-15, 1e-24);
    }
  }
}

}  // namespace
