// Exact inertia of bodies, parts and products; density selection; highest
// dimension; density in graphical-representation files; modeler faults.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <unistd.h>

#include "ZORCollectMode.h"
#include "ZORExactInertia.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaBuilders.h"
#include "path/ZORPathElement.h"
#include "ZORPlxDensity.h"
#include "modeler/ZORPolyShapes.h"
#include "partdesign/ZORIDensity.h"
#include "plx/ZORIPLXContainer.h"
#include "plx/ZORIPLXDocument.h"
#include "support/ResultArrays.h"
#include "product/ZORModelObjects.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/Legacy.h"
#include "zhost/LiveObjects.h"
#include "zhost/PartDesign.h"
#include "zhost/Plx.h"
#include "zhost/Session.h"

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

}  // namespace
