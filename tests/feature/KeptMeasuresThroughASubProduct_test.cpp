// Kept inertia measures of a product whose turned and shifted sub-product holds an L of two
// steel blocks turned about a skew axis and shifted, beside an aluminium block, with a second
// instance of the block outside the sub-product: the whole product, the sub-product, the inner
// L and the outer block, each with the inner L's axis system as reference.
// The sub-product moves, the L moves inside it, the L is edited, the documents are saved and
// reloaded, and the reloaded sub-product moves again: after every update the stored values
// and the published parameters equal the closed forms of the blocks placed by the outer
// placement after the inner one.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "product/ZORIContainer.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "support/UpdateKeys.h"
#include "zhost/Frame.h"
#include "zhost/Moves.h"
#include "zhost/OpenDocuments.h"

using namespace testsupport;

namespace {

constexpr double kSteel = 7800, kAluminium = 2700;
// The bar (y from 0 to 10) and the upright (y from 10 to 50) share only the face y = 10, so
// summing them counts no volume twice. For a bar of 60 the volumes are 12000 + 8000 = 20000 mm³,
// which is 0.156 kg of steel. Only the first block depends on barLength, so an edit of the bar
// changes that one pad.
std::vector<BlockMm> LBlocks(double barLength) {
  return {{0, 0, 0, barLength, 10, 20}, {0, 10, 0, 10, 40, 20}};
}
const BlockMm kBlock{0, 0, 0, 30, 20, 10};
const V3 kAxisOriginMm{5, 5, 0};
// The directions are the part's axes turned 90° about z, still right-handed. A matrix left in
// unturned axes would therefore have Iox and Ioy exchanged.
const std::array<V3, 3> kAxisDirs{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};

// Each placement is a turn axis, an angle in radians and a shift in mm. The turns are about
// different axes and so do not commute: combining the outer and inner placements in the wrong
// order gives other values.
const Rigid kModule = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
const Rigid kModuleMoved = Turn(3, -2, 1, 160 * M_PI / 180, -120, 90, 15);
const Rigid kInnerL = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
const Rigid kInnerLMoved = Turn(-1, 4, 1, -35 * M_PI / 180, 5, -60, 30);
const Rigid kInnerBlock = Turn(0, 0, 1, 30 * M_PI / 180, 100, -50, 20);
const Rigid kOuterBlock = Turn(2, -1, 2, 80 * M_PI / 180, -150, 60, -40);

// The placement of the scene at one step.
struct Scene {
  // innerL is the placement of the L inside the sub-product, not in the product. The placements of
  // the two aluminium blocks never change, so they are constants and not part of the scene.
  Rigid module, innerL;
  double barLength;
};

// The closed form of the L in the product frame. Each block is placed by the inner placement and
// then the outer one before the blocks are summed, so the sum works on bodies that share one
// frame.
Body L(const Scene& s) {
  std::vector<Body> blocks;
  for (const BlockMm& b : LBlocks(s.barLength))
    blocks.push_back(Placed(Block(b, kSteel), Then(s.module, s.innerL)));
  return Sum(blocks);
}
Body Module(const Scene& s) {
  // The aluminium block takes the sub-product's placement too, so moving the sub-product carries
  // both of its members while moving the L leaves this block where it is.
  return Sum({L(s), Placed(Block(kBlock, kAluminium), Then(s.module, kInnerBlock))});
}

// The stored values and the published parameters against the closed form
// of `b`, its matrix in the axis system at `origin` along `axes` (m).
void ExpectKept(ZORISiMeasureInertia* m, const Body& b, const V3& origin,
                const std::array<V3, 3>& axes) {
  // The parameters are looked up with at(), so a name that was not published throws and fails the
  // test instead of reading as zero.
  const std::map<std::string, double> published = PublishedValues(m);
  // The tolerance scales with the largest diagonal moment, because a product of inertia can be
  // close to zero and a tolerance relative to its own value would then be meaningless.
  const double tol = 1e-9 * std::max({b.I[0][0], b.I[1][1], b.I[2][2]});
  double mass = 0, g[3], six[3][6];
  m->GetMass(mass);
  m->GetCoFG(g[0], g[1], g[2]);
  m->GetInertiaMat(six[0][0], six[0][1], six[0][2], six[0][3], six[0][4], six[0][5]);
  m->GetInertiaMatO(six[1][0], six[1][1], six[1][2], six[1][3], six[1][4], six[1][5]);
  m->GetInertiaMatAS(six[2][0], six[2][1], six[2][2], six[2][3], six[2][4], six[2][5]);
  EXPECT_NEAR(mass, b.mass, 1e-9 * b.mass);
  EXPECT_NEAR(published.at("Mass"), b.mass, 1e-9 * b.mass);
  const char* const gNames[3] = {"Gx", "Gy", "Gz"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(g[k], b.g[k], 1e-12) << gNames[k];
    EXPECT_NEAR(published.at(gNames[k]), b.g[k], 1e-12) << gNames[k];
  }
  // The rows are the matrix at G, at the product's origin and in the reference axis system. They
  // must stay in the order of the rows of `six` and `names`, since the index r pairs all three.
  const std::array<double, 6> want[3] = {Six(b.I), Six(AtPoint(b, {0, 0, 0})),
                                         Six(InAxes(b, origin, axes))};
  const char* const names[3][6] = {{"IoxG", "IoyG", "IozG", "IxyG", "IxzG", "IyzG"},
                                   {"IoxO", "IoyO", "IozO", "IxyO", "IxzO", "IyzO"},
                                   {"IoxA", "IoyA", "IozA", "IxyA", "IxzA", "IyzA"}};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 6; ++k) {
      // The wider tolerance allows for the transfer terms of mass times distance squared, which
      // can far exceed the moments at G when the body lies away from the reference point.
      EXPECT_NEAR(six[r][k], want[r][k], 50 * tol) << names[r][k];
      EXPECT_NEAR(published.at(names[r][k]), want[r][k], 50 * tol) << names[r][k];
    }
  // The inertial box along the stored principal axes, from the placed corners.
  double moments[3], a9[9], boxO[3], boxL[3];
  m->GetInertiaMoment(moments[0], moments[1], moments[2]);
  m->GetInertiaAxis(a9[0], a9[1], a9[2], a9[3], a9[4], a9[5], a9[6], a9[7], a9[8]);
  m->GetBoundBoxO(boxO[0], boxO[1], boxO[2]);
  m->GetBoundBoxL(boxL[0], boxL[1], boxL[2]);
  std::array<V3, 3> a;
  for (int i = 0; i < 3; ++i) {
    // The nine numbers hold one axis after another, so axis 1 is elements 3, 4 and 5.
    a[i] = {a9[3 * i], a9[3 * i + 1], a9[3 * i + 2]};
    // Tests I·a = λ·a one component at a time. This pairs each moment with its own axis and
    // accepts either sign of the axis and any order of the three.
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(Dot(b.I[k], a[i]), moments[i] * a[i][k], tol) << "axis " << i;
  }
  // The expected box is built along the stored axes rather than computed ones, because the sign
  // and order of principal axes are free and the box's origin and lengths depend on them.
  const InertialBox box = BoxAlong(b, a);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(boxO[k], box.origin[k], 1e-9) << "box origin " << k;
    EXPECT_NEAR(boxL[k], box.length[k], 1e-9) << "box length " << k;
  }
}

} // namespace

// Builds the product that the tests measure and holds their kept measures. The documents come from
// Doc(), so the base fixture closes them, newest first, which closes the product before the parts
// it places.
class KeptThroughSubProductTest : public FeatureTest {
protected:
  void SetUp() override {
    EnableEveryUpdateKey();
    // The main window is made before the base SetUp records the live-object count; made later, it
    // would be counted as an object the test left behind.
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    // The process id keeps test processes running at the same time from sharing a directory and
    // overwriting each other's documents.
    dir_ = std::filesystem::temp_directory_path() /
           ("zor_feature_nested_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    partL_ = Doc("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partL_), kSteel);
    for (const BlockMm& b : LBlocks(60))
      zhost::AddPad(zhost::MainBody(partL_), Box(b.x0, b.y0, b.z0, b.dx, b.dy, b.dz));
    axisSystem_ = zhost::AddAxisSystem(zhost::MainBody(partL_), HostAxis(kAxisOriginMm, kAxisDirs));
    partB_ = Doc("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partB_), kAluminium);
    zhost::AddPad(zhost::MainBody(partB_),
                  Box(kBlock.x0, kBlock.y0, kBlock.z0, kBlock.dx, kBlock.dy, kBlock.dz));
    product_ = Doc("ZORProduct");
    module_ = zhost::AddSubAssembly(zhost::RootProduct(product_), "Module", Host(kModule));
    // The L is added before the block because the reload test finds it again as the first child of
    // the sub-product, and the sub-product as the first child of the root.
    innerL_ = zhost::AddInstance(module_, partL_, Host(kInnerL));
    zhost::AddInstance(module_, partB_, Host(kInnerBlock));
    outerB_ = zhost::AddInstance(zhost::RootProduct(product_), partB_, Host(kOuterBlock));
  }
  void TearDown() override {
    // The handles are let go before the base TearDown, which closes the documents and then
    // compares the number of live objects with the one at the start.
    for (auto& m : kept_)
      m = nullptr;
    // The editor is null here when a test has handed it to SaveCloseReload, which closes it and
    // clears this member, and has not opened another.
    if (editor_) zhost::CloseEditor(editor_);
    FeatureTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::string File(const char* name) const { return (dir_ / name).string(); }

  // Marks the new measure stale so that the first update computes it; until then it holds the
  // zeros it was created with. A refused creation comes back as null, so callers assert on the
  // result before using it.
  ZORISiMeasureInertia_var Keep3D(ZORPathElement* path, ZORPathElement* axisPath) {
    ZORISiMeasureInertia_var measure = NewKeptMeasureOfEveryValue(path, axisPath);
    if (!!measure) SetStale(measure);
    return measure;
  }
  ZORResult Update() { return UpdateMeasuresOf(product_); }
  // The three kept measures against the closed forms of the scene.
  void ExpectAll(const Scene& s, const char* step) {
    SCOPED_TRACE(step);
    // The reference axis system rides on the inner L, so its expected origin and directions are
    // worked out again from both placements at each step. This matters even for the outer block:
    // its mass and centre stay put while its matrix in the axis system changes.
    const auto [origin, axes] = AxesPlaced(Then(s.module, s.innerL), kAxisOriginMm, kAxisDirs);
    const Body outer = Placed(Block(kBlock, kAluminium), kOuterBlock);
    // The bodies stand in the order of kept_, so index i must mean the same thing in both arrays
    // and in `what`.
    const Body bodies[4] = {Sum({Module(s), outer}), Module(s), L(s), outer};
    const char* const what[4] = {"the product", "the sub-product", "the inner L",
                                 "the block outside the sub-product"};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(what[i]);
      ExpectKept(kept_[i], bodies[i], origin, axes);
    }
  }

  std::filesystem::path dir_;
  ZORDocument* partL_ = nullptr;
  ZORDocument* partB_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORFeatureObject* axisSystem_ = nullptr;
  ZORProductObject* module_ = nullptr;
  ZORProductObject* innerL_ = nullptr;
  ZORProductObject* outerB_ = nullptr;
  // Tests fill only the slots they need, from the first on; the rest stay null.
  ZORISiMeasureInertia_var kept_[4];
  ZORFrmEditor* editor_ = nullptr;
};

TEST_F(KeptThroughSubProductTest, KeptMeasuresFollowMovesEditsAndAReload) {
  editor_ = zhost::OpenInEditor(product_);
  // The path runs through the sub-product and the L's instance, which places the part's axis
  // system in the product. The part alone would not say which placements apply.
  ZORPathElement* axisPath = Keep(zhost::PathTo(axisSystem_, {module_, innerL_}));
  kept_[0] = Keep3D(Keep(zhost::PathTo(zhost::RootProduct(product_))), axisPath);
  kept_[1] = Keep3D(Keep(zhost::PathTo(module_)), axisPath);
  kept_[2] = Keep3D(Keep(zhost::PathTo(zhost::PartOf(partL_), {module_, innerL_})), axisPath);
  kept_[3] = Keep3D(Keep(zhost::PathTo(zhost::PartOf(partB_), {outerB_})), axisPath);
  ASSERT_TRUE(!!kept_[0] && !!kept_[1] && !!kept_[2] && !!kept_[3]);
  ASSERT_EQ(Update(), S_OK);
  ExpectAll({kModule, kInnerL, 60}, "first update");

  EXPECT_GE(zhost::MoveProduct(module_, Host(kModuleMoved)), 1);
  ASSERT_EQ(Update(), S_OK);
  ExpectAll({kModuleMoved, kInnerL, 60}, "sub-product moved");

  EXPECT_GE(zhost::MoveProduct(innerL_, Host(kInnerLMoved)), 1);
  ASSERT_EQ(Update(), S_OK);
  ExpectAll({kModuleMoved, kInnerLMoved, 60}, "L moved in the sub-product");

  // SetUp adds the pads in the order of LBlocks, so the first child of the main body is the bar.
  auto* bar = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(partL_)->Children()[0]);
  ASSERT_NE(bar, nullptr);
  // With a bar of 85 the L has 17000 + 8000 = 25000 mm³, so its mass rises from 0.156 to 0.195 kg
  // and its centre moves along the bar.
  const BlockMm longer = LBlocks(85)[0];
  zhost::Modify(bar, Box(longer.x0, longer.y0, longer.z0, longer.dx, longer.dy, longer.dz));
  ASSERT_EQ(Update(), S_OK);
  ExpectAll({kModuleMoved, kInnerLMoved, 85}, "bar made longer");

  // These handles refer to objects of documents that are about to close, so they are released
  // first.
  for (auto& m : kept_)
    m = nullptr;
  ZORDocument* back = nullptr;
  // The product must come last, because the last file is the one loaded back, and that load is
  // expected to open three documents. A failed ASSERT in the helper returns only from the helper,
  // so the wrapper is needed to stop this test as well.
  ASSERT_NO_FATAL_FAILURE(SaveCloseReload(
      {{partL_, File("L.zdoc")}, {partB_, File("B.zdoc")}, {product_, File("Prod.zdoc")}}, editor_,
      3, back));
  // The earlier pointers into the closed documents are no longer valid. The ones used below are
  // fetched again, and the L's part is reached through its instance instead of partL_.
  product_ = back;
  ZORProductObject* root = zhost::RootProduct(back);
  ASSERT_EQ(root->Children().size(), 2u);
  module_ = dynamic_cast<ZORProductObject*>(root->Children()[0]);
  ASSERT_TRUE(module_ && module_->Children().size() == 2u);
  innerL_ = dynamic_cast<ZORProductObject*>(module_->Children()[0]);
  ASSERT_TRUE(innerL_ && innerL_->ShapePart());
  ZORMeasureContainerObject* container = zhost::MeasureContainer(back);
  ASSERT_EQ(container->Members().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // The members are taken in the order the measures were created, which is the order ExpectAll
    // relies on.
    kept_[i] = ZORISiMeasureInertia_var(container->Members()[i]);
    ASSERT_TRUE(!!kept_[i]) << i;
  }
  editor_ = zhost::OpenInEditor(back);
  // Checked before any update, so these values come from the file and not from a new computation.
  ExpectAll({kModuleMoved, kInnerLMoved, 85}, "reloaded");

  bar = dynamic_cast<ZORFeatureObject*>(innerL_->ShapePart()->MainBody()->Children()[0]);
  ASSERT_NE(bar, nullptr);
  const BlockMm shorter = LBlocks(45)[0];
  zhost::Modify(bar, Box(shorter.x0, shorter.y0, shorter.z0, shorter.dx, shorter.dy, shorter.dz));
  ASSERT_EQ(Update(), S_OK);
  ExpectAll({kModuleMoved, kInnerLMoved, 45}, "reloaded and edited");
  // This combination of placements and bar length has not occurred before, so values left over
  // from an earlier step cannot pass.
  EXPECT_GE(zhost::MoveProduct(module_, Host(kModule)), 1);
  ASSERT_EQ(Update(), S_OK);
  ExpectAll({kModule, kInnerLMoved, 45}, "reloaded, the sub-product moved back");
}

// Two levels: the product holds sub-product A, A holds sub-product B, B holds
// the L. Kept measures of the product, of A, of B and of the L; each move and
// an edit of the L's part, at any level, reaches all four at the update.
TEST_F(KeptThroughSubProductTest, MeasuresTwoLevelsAboveAPartFollowIt) {
  const Rigid a0 = Turn(1, -1, 2, 40 * M_PI / 180, -30, 70, 10);
  const Rigid b0 = Turn(-3, 1, 1, 110 * M_PI / 180, 60, 20, -25);
  // The sub-product and outer block from SetUp stay in the product, but the measured paths start
  // at A and below, so they add nothing to the expected values.
  ZORProductObject* a = zhost::AddSubAssembly(zhost::RootProduct(product_), "A", Host(a0));
  ZORProductObject* b = zhost::AddSubAssembly(a, "B", Host(b0));
  ZORProductObject* l = zhost::AddInstance(b, partL_, Host(kInnerL));
  editor_ = zhost::OpenInEditor(product_);
  ZORPathElement* axisPath = Keep(zhost::PathTo(axisSystem_, {a, b, l}));
  kept_[0] = Keep3D(Keep(zhost::PathTo(a)), axisPath);
  kept_[1] = Keep3D(Keep(zhost::PathTo(b)), axisPath);
  kept_[2] = Keep3D(Keep(zhost::PathTo(zhost::PartOf(partL_), {a, b, l})), axisPath);
  ASSERT_TRUE(!!kept_[0] && !!kept_[1] && !!kept_[2]);
  struct Step {
    // Each row is the full state after its step and differs from the row before in one column, so
    // a failure points to a single change.
    const char* what;
    Rigid a, b, l;
    double barLength;
  };
  const Rigid moved = Turn(2, 2, -1, 75 * M_PI / 180, 15, -45, 60);
  const Step steps[] = {{"first update", a0, b0, kInnerL, 60},
                        {"the L moved in B", a0, b0, moved, 60},
                        {"B moved in A", a0, moved, moved, 60},
                        {"A moved", moved, moved, moved, 60},
                        {"the L's bar made longer", moved, moved, moved, 85}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The step is recognised by its address in the array, which works because the loop variable is
    // a reference. Changes are made once and stay in the scene for the steps that follow.
    if (&s == &steps[1]) {
      zhost::MoveProduct(l, Host(s.l));
    }
    if (&s == &steps[2]) {
      zhost::MoveProduct(b, Host(s.b));
    }
    if (&s == &steps[3]) {
      zhost::MoveProduct(a, Host(s.a));
    }
    if (&s == &steps[4]) {
      auto* bar = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(partL_)->Children()[0]);
      ASSERT_NE(bar, nullptr);
      const BlockMm longer = LBlocks(s.barLength)[0];
      zhost::Modify(bar, Box(longer.x0, longer.y0, longer.z0, longer.dx, longer.dy, longer.dz));
    }
    ASSERT_EQ(Update(), S_OK);
    // Placements are combined from the inside out: the L in B first, then the result in A.
    const Rigid placed = Then(s.a, Then(s.b, s.l));
    std::vector<Body> blocks;
    for (const BlockMm& block : LBlocks(s.barLength))
      blocks.push_back(Placed(Block(block, kSteel), placed));
    // A holds only B, and B only the L, so one body is the expected value for all three measures.
    const Body body = Sum(blocks);
    const auto [origin, axes] = AxesPlaced(placed, kAxisOriginMm, kAxisDirs);
    const char* const what[3] = {"A", "B", "the L"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(what[i]);
      ExpectKept(kept_[i], body, origin, axes);
    }
  }
}

// A kept planar measure of three rectangular faces of a part placed in the
// sub-product, each face in a set of its own (so measured with every body):
// planar values are geometric (unit density) and the matrix is
// kept in the principal frame, its diagonal the principal area moments. The
// sub-product moves, then the faces' instance moves in it: the kept values
// and the box follow at the update.
TEST_F(KeptThroughSubProductTest, APlanarMeasureFollowsTheSubProductAndItsInstance) {
  // The areas are 400, 300 and 600 mm², 0.0013 m² in all. The first two rectangles meet along an
  // edge and the third stands apart, so none overlap and the areas simply add.
  const std::vector<RectMm> rects = {{0, 0, 40, 10}, {0, 10, 10, 30}, {60, -5, 30, 20}};
  ZORDocument* faces = Doc("ZORPart");
  // The density is far from 1 on purpose: the expected plates below use 1.0, so a planar value
  // weighted by the material would fail.
  zhost::SetMaterial(zhost::PartOf(faces), 5000);
  for (const RectMm& r : rects) {
    // The corners go round the rectangle in order, for example (60, -5), (90, -5), (90, 15), (60,
    // 15) for the third.
    const zhost::geom::Vec3 corners[4] = {
        {r.x0, r.y0, 0}, {r.x0 + r.a, r.y0, 0}, {r.x0 + r.a, r.y0 + r.b, 0}, {r.x0, r.y0 + r.b, 0}};
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
    zhost::AddFeature(zhost::AddBody(zhost::PartOf(faces), "HybridBody"), "Surface", std::move(g));
  }
  ZORProductObject* instance = zhost::AddInstance(module_, faces, Host(kInnerBlock));
  editor_ = zhost::OpenInEditor(product_);
  ZORPathElement* path = Keep(zhost::PathTo(zhost::PartOf(faces), {module_, instance}));
  const double z[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int custom[13] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
  // The measure is created straight into the first slot, so TearDown releases it before the
  // live-object check even if an assertion ends the test early.
  ZORISiMeasureInertia_var& m = kept_[0];
  ASSERT_EQ(CreateMeasureInertiaFeature("Inertia2DSurface", "Product1", "Part3", &path, 1, nullptr,
                                        0, ItemPlanar, 0, 0, 0, 0, z, z, z, z, z, z, z, z, z,
                                        custom, m, 1),
            S_OK);
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  // Subscribing and marking the measure stale both come before the first update: one lets later
  // moves reach it, the other makes that update measure it.
  m->RebuildSpecObjListAndSubscribe();
  ZORISpecObject_var f(m);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(f);

  const Rigid facesMoved = Turn(1, 3, -2, 65 * M_PI / 180, -20, 35, 45);
  const struct {
    const char* what;
    Rigid module, faces;
  } steps[] = {{"first update", kModule, kInnerBlock},
               {"sub-product moved", kModuleMoved, kInnerBlock},
               {"faces moved in the sub-product", kModuleMoved, facesMoved}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    if (&s == &steps[1]) {
      zhost::MoveProduct(module_, Host(s.module));
    }
    if (&s == &steps[2]) {
      zhost::MoveProduct(instance, Host(s.faces));
    }
    ASSERT_EQ(Update(), S_OK);
    std::vector<Body> placed;
    for (const RectMm& r : rects)
      placed.push_back(Placed(Plate(r, 1.0), Then(s.module, s.faces)));
    const Body total = Sum(placed);
    const V3 moments = Eigenvalues(total.I);
    const double tol = 1e-9 * moments[2];
    int itemType = 0;
    double area = 0, g[3], m6[6], a9[9], boxO[3], boxL[3];
    m->GetItemType(itemType);
    m->GetArea(area);
    m->GetCoFG(g[0], g[1], g[2]);
    m->GetInertiaMat(m6[0], m6[1], m6[2], m6[3], m6[4], m6[5]);
    m->GetInertiaAxis(a9[0], a9[1], a9[2], a9[3], a9[4], a9[5], a9[6], a9[7], a9[8]);
    m->GetBoundBoxO(boxO[0], boxO[1], boxO[2]);
    m->GetBoundBoxL(boxL[0], boxL[1], boxL[2]);
    EXPECT_EQ(itemType, 8);
    EXPECT_NEAR(area, total.area, 1e-12 * total.area);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(g[k], total.g[k], 1e-12) << k;
    V3 diagonal{m6[0], m6[1], m6[2]};
    // Only the copy is sorted, to match the ascending eigenvalues. The matrix's own diagonal keeps
    // its order, because entry k belongs to stored axis k in the check further down.
    std::sort(diagonal.begin(), diagonal.end());
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(diagonal[k], moments[k], tol) << k;
      EXPECT_NEAR(m6[3 + k], 0.0, tol) << k;
    }
    // The starting limits lie beyond any real coordinate, so the first corner replaces both.
    V3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (int k = 0; k < 3; ++k) {
      const V3 e{a9[3 * k], a9[3 * k + 1], a9[3 * k + 2]};
      for (int r = 0; r < 3; ++r)
        EXPECT_NEAR(Dot(total.I[r], e), m6[k] * e[r], tol) << "axis " << k;
      for (const V3& c : total.corners) {
        // This is the corner's coordinate along the axis, measured from the centre of gravity.
        // Along the normal of the plane it is zero for every corner, so the box has no thickness
        // there beyond rounding.
        const double q = Dot({c[0] - total.g[0], c[1] - total.g[1], c[2] - total.g[2]}, e);
        lo[k] = std::min(lo[k], q);
        hi[k] = std::max(hi[k], q);
      }
    }
    for (int r = 0; r < 3; ++r) {
      // The box origin is a point in product coordinates: from G, go the lowest extent along each
      // axis. The lengths are measured along the axes, so index r means a product coordinate for
      // the origin but a principal axis for the length.
      double corner = total.g[r];
      for (int k = 0; k < 3; ++k)
        corner += lo[k] * a9[3 * k + r];
      EXPECT_NEAR(boxO[r], corner, 1e-12) << r;
      EXPECT_NEAR(boxL[r], hi[r] - lo[r], 1e-12) << r;
    }
  }
}
