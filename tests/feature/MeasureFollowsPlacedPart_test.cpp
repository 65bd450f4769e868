// Kept inertia measures of a product whose part is an L of two steel blocks placed by a turn
// about a skew axis and a shift, next to an aluminium block turned about z: the whole product
// and the L's instance, with an axis system of the L as reference. After the first update, a
// move of the instance, an edit of the L, and a save and reload followed by another edit, the
// stored values and the published parameters equal the closed forms computed here: the blocks'
// own matrices turned by R·I·Rᵀ and summed by the parallel-axis theorem, the principal moments
// from the characteristic polynomial, the inertial box from the blocks' corners.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FeatureFixture.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelMeasFeatServices.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "math/ZORMathLine.h"
#include "product/ZORIContainer.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "support/UpdateKeys.h"
#include "zhost/AxisSystems.h"
#include "zhost/Frame.h"
#include "zhost/Moves.h"
#include "zhost/OpenDocuments.h"

using namespace testsupport; // the closed forms of the placed bodies

namespace {

// ---------------------------------------------------------------- the scene
constexpr double kSteel = 7800, kAluminium = 2700;

std::vector<BlockMm> LBlocks(double barLength) {
  return {{0, 0, 0, barLength, 10, 20}, {0, 10, 0, 10, 40, 20}};
}
const BlockMm kPlate{0, 0, 0, 30, 20, 10};

// The L's axis system in its part (mm): origin (5, 5, 0), turned 90° about z.
const V3 kAxisOriginMm{5, 5, 0};
const std::array<V3, 3> kAxisDirs{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};

const Rigid kLPlaced = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
const Rigid kLMoved = Turn(-2, 1, 3, 125 * M_PI / 180, -70, 10, 55);
const Rigid kPlatePlaced = Turn(0, 0, 1, 30 * M_PI / 180, 100, -50, 20);

Body L(double barLength, const Rigid& placement) {
  std::vector<Body> parts;
  for (const BlockMm& b : LBlocks(barLength))
    parts.push_back(Placed(Block(b, kSteel), placement));
  return Sum(parts);
}

// What a measure stores and publishes (SI).
struct Kept {
  double volume = 0, density = 0, mass = 0, g[3]{}, matG[6]{}, matO[6]{}, matA[6]{};
  double moments[3]{}, axes[9]{}, boxO[3]{}, boxL[3]{};
  std::map<std::string, double> parameters;
};

Kept Read(ZORISiMeasureInertia* m) {
  Kept k;
  m->GetVolume(k.volume);
  m->GetDensity(k.density);
  m->GetMass(k.mass);
  m->GetCoFG(k.g[0], k.g[1], k.g[2]);
  m->GetInertiaMat(k.matG[0], k.matG[1], k.matG[2], k.matG[3], k.matG[4], k.matG[5]);
  m->GetInertiaMatO(k.matO[0], k.matO[1], k.matO[2], k.matO[3], k.matO[4], k.matO[5]);
  m->GetInertiaMatAS(k.matA[0], k.matA[1], k.matA[2], k.matA[3], k.matA[4], k.matA[5]);
  m->GetInertiaMoment(k.moments[0], k.moments[1], k.moments[2]);
  m->GetInertiaAxis(k.axes[0], k.axes[1], k.axes[2], k.axes[3], k.axes[4], k.axes[5], k.axes[6],
                    k.axes[7], k.axes[8]);
  m->GetBoundBoxO(k.boxO[0], k.boxO[1], k.boxO[2]);
  m->GetBoundBoxL(k.boxL[0], k.boxL[1], k.boxL[2]);
  k.parameters = testsupport::PublishedValues(m);
  return k;
}

// Compares what the measure keeps with the closed form of `body`, its axis
// system at `origin` along `axes` (m, product frame).
void ExpectKept(const Kept& k, const Body& body, const V3& origin, const std::array<V3, 3>& axes) {
  const double scale = std::max({body.I[0][0], body.I[1][1], body.I[2][2]});
  const double tolI = 1e-9 * scale, tolL = 1e-12;
  EXPECT_NEAR(k.volume, body.volume, 1e-9 * body.volume);
  EXPECT_NEAR(k.mass, body.mass, 1e-9 * body.mass);
  const char* const gNames[3] = {"Gx", "Gy", "Gz"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(k.g[i], body.g[i], tolL) << gNames[i];
    EXPECT_NEAR(k.parameters.at(gNames[i]), body.g[i], tolL) << gNames[i];
  }
  EXPECT_NEAR(k.parameters.at("Mass"), body.mass, 1e-9 * body.mass);
  EXPECT_NEAR(k.parameters.at("Volume"), body.volume, 1e-9 * body.volume);

  struct Row {
    const char* what;
    const double* stored;
    std::array<double, 6> expected;
    const char* names[6];
  };
  const std::array<double, 6> atO = Six(AtPoint(body, {0, 0, 0}));
  const std::array<double, 6> inA = Six(InAxes(body, origin, axes));
  const Row rows[] = {
      {"at G", k.matG, Six(body.I), {"IoxG", "IoyG", "IozG", "IxyG", "IxzG", "IyzG"}},
      {"at O", k.matO, atO, {"IoxO", "IoyO", "IozO", "IxyO", "IxzO", "IyzO"}},
      {"in the axis system", k.matA, inA, {"IoxA", "IoyA", "IozA", "IxyA", "IxzA", "IyzA"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const double tol = tolI * (r.stored == k.matG ? 1 : 50);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(r.stored[i], r.expected[i], tol) << r.names[i];
      ASSERT_TRUE(k.parameters.count(r.names[i])) << r.names[i];
      EXPECT_NEAR(k.parameters.at(r.names[i]), r.expected[i], tol) << r.names[i];
    }
  }

  // Principal moments: the eigenvalues of I_G; each stored axis a unit
  // vector with I_G·a = λ·a, the three orthogonal.
  V3 want = Eigenvalues(body.I);
  V3 got{k.moments[0], k.moments[1], k.moments[2]};
  std::sort(got.begin(), got.end());
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(got[i], want[i], tolI) << "moment " << i;
  const char* const mNames[3] = {"M1", "M2", "M3"};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(k.parameters.at(mNames[i]), k.moments[i], tolI);
  std::array<V3, 3> a;
  for (int i = 0; i < 3; ++i) {
    a[i] = {k.axes[3 * i], k.axes[3 * i + 1], k.axes[3 * i + 2]};
    EXPECT_NEAR(Dot(a[i], a[i]), 1.0, 1e-9) << "axis " << i;
    for (int r = 0; r < 3; ++r)
      EXPECT_NEAR(Dot(body.I[r], a[i]), k.moments[i] * a[i][r], tolI) << "axis " << i;
    for (int j = 0; j < i; ++j)
      EXPECT_NEAR(Dot(a[i], a[j]), 0.0, 1e-9);
  }

  // The inertial box: the corners' extents along those axes from G; its
  // origin the corner of smallest coordinates (absolute).
  const InertialBox box = BoxAlong(body, a);
  const char* const oNames[3] = {"BBOx", "BBOy", "BBOz"};
  const char* const lNames[3] = {"BBLx", "BBLy", "BBLz"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_NEAR(k.boxO[r], box.origin[r], 1e-9) << oNames[r];
    EXPECT_NEAR(k.parameters.at(oNames[r]), box.origin[r], 1e-9) << oNames[r];
    EXPECT_NEAR(k.boxL[r], box.length[r], 1e-9) << lNames[r];
    EXPECT_NEAR(k.parameters.at(lNames[r]), box.length[r], 1e-9) << lNames[r];
  }
}

} // namespace

class MeasureFollowsPlacedPartTest : public FeatureTest {
protected:
  void SetUp() override {
    testsupport::EnableEveryUpdateKey();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zor_feature_placed_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    partL_ = Doc("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partL_), kSteel);
    for (const BlockMm& b : LBlocks(60))
      zhost::AddPad(zhost::MainBody(partL_), Box(b.x0, b.y0, b.z0, b.dx, b.dy, b.dz));
    axisSystem_ = zhost::AddAxisSystem(zhost::MainBody(partL_), HostAxis(kAxisOriginMm, kAxisDirs));
    partP_ = Doc("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partP_), kAluminium);
    zhost::AddPad(zhost::MainBody(partP_),
                  Box(kPlate.x0, kPlate.y0, kPlate.z0, kPlate.dx, kPlate.dy, kPlate.dz));
    product_ = Doc("ZORProduct");
    ZORProductObject* root = zhost::RootProduct(product_);
    instL_ = zhost::AddInstance(root, partL_, Host(kLPlaced));
    instP_ = zhost::AddInstance(root, partP_, Host(kPlatePlaced));
  }
  void TearDown() override {
    whole_ = nullptr;
    ofL_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    FeatureTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::string File(const char* name) const { return (dir_ / name).string(); }

  // A volume measure of `path` with every value chosen and the L's axis
  // system as reference, as the interactive command keeps it.
  ZORISiMeasureInertia_var Keep3D(ZORPathElement* path, ZORPathElement* axisPath) {
    return NewKeptMeasureOfEveryValue(path, axisPath);
  }
  ZORResult Update(ZORDocument* doc) { return UpdateMeasuresOf(doc); }

  // Both measures against the closed forms of the L (bar length, placement).
  void ExpectBoth(double barLength, const Rigid& lPlacement, const char* step) {
    SCOPED_TRACE(step);
    const Body l = L(barLength, lPlacement);
    const Body plate = Placed(Block(kPlate, kAluminium), kPlatePlaced);
    const Body whole = Sum({l, plate});
    // The reference axis system moves with the L.
    const auto [origin, axes] = AxesPlaced(lPlacement, kAxisOriginMm, kAxisDirs);
    {
      SCOPED_TRACE("the product");
      const Kept k = Read(whole_);
      ExpectKept(k, whole, origin, axes);
      EXPECT_EQ(k.density, -1.0); // two materials
    }
    {
      SCOPED_TRACE("the L's instance");
      const Kept k = Read(ofL_);
      ExpectKept(k, l, origin, axes);
      EXPECT_NEAR(k.density, kSteel, 1e-9);
      EXPECT_NEAR(k.parameters.at("Density"), kSteel, 1e-9);
    }
  }

  std::filesystem::path dir_;
  ZORDocument* partL_ = nullptr;
  ZORDocument* partP_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORProductObject* instL_ = nullptr;
  ZORProductObject* instP_ = nullptr;
  ZORFeatureObject* axisSystem_ = nullptr;
  ZORISiMeasureInertia_var whole_, ofL_;
  ZORFrmEditor* editor_ = nullptr;
};

TEST_F(MeasureFollowsPlacedPartTest, KeptMeasuresFollowMoveEditAndReload) {
  editor_ = zhost::OpenInEditor(product_);
  ZORPathElement* axisPath = Keep(zhost::PathTo(axisSystem_, {instL_}));
  whole_ = Keep3D(Keep(zhost::PathTo(zhost::RootProduct(product_))), axisPath);
  ofL_ = Keep3D(Keep(zhost::PathTo(zhost::PartOf(partL_), {instL_})), axisPath);
  ASSERT_TRUE(!!whole_ && !!ofL_);
  for (ZORISiMeasureInertia* m : {whole_.operator->(), ofL_.operator->()}) {
    ZORISpecObject_var f(m);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
  }
  ASSERT_EQ(Update(product_), S_OK);
  ExpectBoth(60, kLPlaced, "first update");

  EXPECT_GE(zhost::MoveProduct(instL_, Host(kLMoved)), 1);
  ASSERT_EQ(Update(product_), S_OK);
  ExpectBoth(60, kLMoved, "instance moved");

  auto* bar = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(partL_)->Children()[0]);
  ASSERT_NE(bar, nullptr);
  const BlockMm longer = LBlocks(85)[0];
  zhost::Modify(bar, Box(longer.x0, longer.y0, longer.z0, longer.dx, longer.dy, longer.dz));
  ASSERT_EQ(Update(product_), S_OK);
  ExpectBoth(85, kLMoved, "bar made longer");

  // Saved and reloaded: the values come back as they were kept.
  whole_ = nullptr;
  ofL_ = nullptr;
  ZORDocument* back = nullptr;
  ASSERT_NO_FATAL_FAILURE(SaveCloseReload(
      {{partL_, File("L.zdoc")}, {partP_, File("P.zdoc")}, {product_, File("Prod.zdoc")}}, editor_,
      3, back));
  product_ = back;
  ZORProductObject* root = zhost::RootProduct(back);
  ASSERT_EQ(root->Children().size(), 2u);
  instL_ = dynamic_cast<ZORProductObject*>(root->Children()[0]);
  ASSERT_TRUE(instL_ && instL_->ShapePart());
  ZORMeasureContainerObject* container = zhost::MeasureContainer(back);
  ASSERT_EQ(container->Members().size(), 2u);
  whole_ = ZORISiMeasureInertia_var(container->Members()[0]);
  ofL_ = ZORISiMeasureInertia_var(container->Members()[1]);
  ASSERT_TRUE(!!whole_ && !!ofL_);
  editor_ = zhost::OpenInEditor(back);
  ExpectBoth(85, kLMoved, "reloaded");

  // The reloaded L edited back to its first bar, the instance moved back:
  // the reloaded measures follow.
  bar = dynamic_cast<ZORFeatureObject*>(instL_->ShapePart()->MainBody()->Children()[0]);
  ASSERT_NE(bar, nullptr);
  const BlockMm first = LBlocks(60)[0];
  zhost::Modify(bar, Box(first.x0, first.y0, first.z0, first.dx, first.dy, first.dz));
  EXPECT_GE(zhost::MoveProduct(instL_, Host(kLPlaced)), 1);
  ASSERT_EQ(Update(back), S_OK);
  ExpectBoth(60, kLPlaced, "reloaded, edited and moved back");
}

// The engine's own answers for the product at a point and about a line,
// which the kept measure does not store.
TEST_F(MeasureFollowsPlacedPartTest, ProductAtAPointAndAboutALine) {
  ZORMeasureInertiaAssembly assembly;
  int status = 0;
  ZORSiMeasureItemType type = ItemNone;
  ASSERT_EQ(ComputeInertiaFromPath(Keep(zhost::PathTo(zhost::RootProduct(product_))), &assembly,
                                   &status, &type, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1),
            S_OK);
  EXPECT_EQ(type, ItemVolume);
  const Body whole = Sum({L(60, kLPlaced), Placed(Block(kPlate, kAluminium), kPlatePlaced)});
  const double tol = 1e-9 * whole.I[0][0];
  EXPECT_NEAR(assembly.GetMass(), whole.mass, 1e-9 * whole.mass);
  const V3 P{0.03, -0.02, 0.05};
  const ZORMathPoint hostP(P[0], P[1], P[2]);
  ASSERT_EQ(assembly.SetInertiaAllMatrixP(&hostP, 0, ItemVolume), 1);
  const M3 atP = AtPoint(whole, P);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(assembly.GetInertiaMatrixP().GetCoef(i + 1, j + 1), atP[i][j], 50 * tol)
          << i << "," << j;
  // About the line through P along (2, -1, 2)/3, by mass.
  const V3 u{2.0 / 3, -1.0 / 3, 2.0 / 3};
  const ZORMathLine line(hostP, ZORMathVector(u[0], u[1], u[2]));
  double moment = 0;
  ASSERT_EQ(assembly.InertiaMomentAtAxes(&line, moment, 1), 1);
  EXPECT_NEAR(moment, AboutLine(whole, P, u), 50 * tol);
}

// Two instances of the same L, placed differently, and one of them moved:
// each keeps its own placement in the product's measure and in the kept
// measure of the second instance.
TEST_F(MeasureFollowsPlacedPartTest, TwoInstancesOfOnePartKeepTheirOwnPlacements) {
  ZORProductObject* second =
      zhost::AddInstance(zhost::RootProduct(product_), partL_, Host(kLMoved));
  editor_ = zhost::OpenInEditor(product_);
  ZORPathElement* axisPath = Keep(zhost::PathTo(axisSystem_, {instL_}));
  whole_ = Keep3D(Keep(zhost::PathTo(zhost::RootProduct(product_))), axisPath);
  ofL_ = Keep3D(Keep(zhost::PathTo(zhost::PartOf(partL_), {second})), axisPath);
  ASSERT_TRUE(!!whole_ && !!ofL_);
  const Rigid third = Turn(3, -1, 2, 200 * M_PI / 180, 15, -80, 30);
  const V3 origin0{kAxisOriginMm[0] * 1e-3, kAxisOriginMm[1] * 1e-3, kAxisOriginMm[2] * 1e-3};
  const struct {
    const char* step;
    Rigid firstPlacement, secondPlacement;
  } steps[] = {{"placed", kLPlaced, kLMoved}, {"first moved", third, kLMoved}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    if (&s != &steps[0]) {
      EXPECT_GE(zhost::MoveProduct(instL_, Host(s.firstPlacement)), 1);
    }
    for (ZORISiMeasureInertia* m : {whole_.operator->(), ofL_.operator->()}) {
      ZORISpecObject_var f(m);
      ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
    }
    ASSERT_EQ(Update(product_), S_OK);
    const Body a = L(60, s.firstPlacement), b = L(60, s.secondPlacement);
    const Body plate = Placed(Block(kPlate, kAluminium), kPlatePlaced);
    const V3 origin = Apply(s.firstPlacement, origin0, 1e-3);
    std::array<V3, 3> axes;
    for (int i = 0; i < 3; ++i)
      axes[i] = Apply(s.firstPlacement, kAxisDirs[i], 0.0);
    {
      SCOPED_TRACE("the product");
      ExpectKept(Read(whole_), Sum({a, plate, b}), origin, axes);
    }
    {
      SCOPED_TRACE("the second instance");
      ExpectKept(Read(ofL_), b, origin, axes);
    }
  }
}

// A measure of the aluminium block whose reference is the L's axis system:
// the axis system turned in its part, then the L's instance moved; only the
// matrix in the axis system and its coordinates change, and they follow.
TEST_F(MeasureFollowsPlacedPartTest, TheMatrixInAnAxisSystemOfAnotherPartFollowsIt) {
  editor_ = zhost::OpenInEditor(product_);
  ofL_ = Keep3D(Keep(zhost::PathTo(zhost::PartOf(partP_), {instP_})),
                Keep(zhost::PathTo(axisSystem_, {instL_})));
  ASSERT_TRUE(!!ofL_);
  ZORISpecObject_var feature(ofL_);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  ASSERT_EQ(Update(product_), S_OK);
  const Body block = Placed(Block(kPlate, kAluminium), kPlatePlaced);
  // The system's origin (mm) and axes in the L's part at each step.
  const V3 turnedOrigin{-20, 15, 35};
  const std::array<V3, 3> turnedDirs{{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}};
  const struct {
    const char* step;
    V3 originMm;
    std::array<V3, 3> dirs;
    Rigid lPlacement;
  } steps[] = {{"first update", kAxisOriginMm, kAxisDirs, kLPlaced},
               {"axis system turned", turnedOrigin, turnedDirs, kLPlaced},
               {"L moved", turnedOrigin, turnedDirs, kLMoved}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    if (&s == &steps[1]) {
      zhost::MoveAxisSystem(axisSystem_,
                            ZORMathAxis(ZORMathPoint(s.originMm[0], s.originMm[1], s.originMm[2]),
                                        ZORMathVector(s.dirs[0][0], s.dirs[0][1], s.dirs[0][2]),
                                        ZORMathVector(s.dirs[1][0], s.dirs[1][1], s.dirs[1][2]),
                                        ZORMathVector(s.dirs[2][0], s.dirs[2][1], s.dirs[2][2])));
    }
    if (&s == &steps[2]) {
      EXPECT_GE(zhost::MoveProduct(instL_, Host(s.lPlacement)), 1);
    }
    ASSERT_EQ(Update(product_), S_OK);
    const V3 origin = Apply(
        s.lPlacement, {s.originMm[0] * 1e-3, s.originMm[1] * 1e-3, s.originMm[2] * 1e-3}, 1e-3);
    std::array<V3, 3> axes;
    for (int i = 0; i < 3; ++i)
      axes[i] = Apply(s.lPlacement, s.dirs[i], 0.0);
    ExpectKept(Read(ofL_), block, origin, axes);
    double coords[12];
    ASSERT_EQ(ofL_->GetASystemCoord(coords), S_OK);
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(coords[3 * i + k], axes[i][k], 1e-12) << i << k;
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(coords[9 + k], origin[k] * 1e3, 1e-9) << k;
  }
}
