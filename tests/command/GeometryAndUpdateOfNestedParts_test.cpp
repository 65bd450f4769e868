// The steel L with its axis system inside a sub-product: the product holds the sub-product
// turned about one axis and shifted, the sub-product holds the L turned about a skew axis and
// shifted. Geometry made from a measurement of the L lands in the L's own frame; a kept
// measure in the axis system, after the L moved in the sub-product and the update command ran,
// and the edit mode that opens it, hold the closed forms of the moved blocks; so does a
// measure whose axis system, in another placed part, moved alone.
#include "PlacedReferencesFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "MeasureCommandArgument.h"
#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "command/ZORCommandHeader.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORSO.h"
#include "math/ZORMathAxis.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORISiMeasureInertia.h"
#include "product/ZORModelObjects.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "support/UpdateKeys.h"
#include "vyx/ZORVYXGeoCreationPanel.h"
#include "zhost/Features.h"
#include "zhost/Moves.h"
#include "zhost/Ui.h"

using namespace testsupport;
using namespace placedrefs; // the L, its axis system and its placement

namespace {

const Rigid kModule = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
// Where the L is moved to in the sub-product.
const Rigid kLMoved = Turn(2, -1, 1, -35 * M_PI / 180, -60, 80, 15);

// The L in its part's own frame, and placed by `p`.
Body LInPart() {
  std::vector<Body> blocks;
  for (const BlockMm& b : kL)
    blocks.push_back(Block(b, kSteel));
  return Sum(blocks);
}
Body LPlaced(const Rigid& p) {
  std::vector<Body> blocks;
  for (const BlockMm& b : kL)
    blocks.push_back(Placed(Block(b, kSteel), p));
  return Sum(blocks);
}

double Scale(const Body& b) { return b.I[0][0] + b.I[1][1] + b.I[2][2]; }

V3 Of(const ZORMathVector& v) { return {v.GetX(), v.GetY(), v.GetZ()}; }

} // namespace

class NestedPartGeometryAndUpdateTest : public PlacedReferencesTest {
protected:
  void SetUp() override {
    PlacedReferencesTest::SetUp();
    testsupport::EnableEveryUpdateKey();
    MakeL();
    product_ = zhost::NewDocument("ZORProduct");
    module_ = zhost::AddSubAssembly(zhost::RootProduct(product_), "Module", Host(kModule));
    instL_ = zhost::AddInstance(module_, partL_, Host(kLPlaced));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }
  // The L's part through both instances.
  ZORPathElement* PartPath() {
    return Keep(zhost::PathTo(zhost::PartOf(partL_), {module_, instL_}));
  }
  // The geometry creation dialog, opened from the command's button, with the
  // L's part picked in the mock-up's panel.
  void OpenGeometryCreationInThePart(ZORDlgMeasureInertiaGeometryCreation*& geometry) {
    zhost::Ui::Click(zhost::Ui::Find(dialog_, std::string(kButtons) + "/CreateGeometry"));
    auto* panel = NewestWindow<ZORVYXGeoCreationPanel>();
    ASSERT_NE(panel, nullptr);
    panel->SetPartPath(PartPath());
    ASSERT_EQ(panel->RaiseCreateGeom(), 1);
    geometry = NewestWindow<ZORDlgMeasureInertiaGeometryCreation>();
    ASSERT_NE(geometry, nullptr);
  }
  // The update command `header` (run by `command`) on the measure `m` kept in
  // the product, selected through the product's measure container.
  void RunUpdateOn(const char* header, const char* command, const ZORISiMeasureInertia_var& m) {
    new ZORCommandHeader(header, "ZORQelInertia", command);
    ZORCSO* cso = editor_->GetCSO();
    cso->Empty(0);
    ZORPathElement* path = Keep(new ZORPathElement());
    path->AddChildElement(zhost::RootProduct(product_));
    path->AddChildElement(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(product_)));
    path->AddChildElement(m);
    cso->AddElement(path);
    ZORCommandHeader* update = ZORCommandHeader::GetHeaderFromList(ZORString(header), 1);
    ASSERT_NE(update, nullptr);
    ASSERT_NE(update->StartCommand(), nullptr);
    zhost::RunIdle();
    cso->Empty(0);
  }
  // The geometry of `type` ("Point", "AxisSystem") made in the L's part, other than its own
  // axis system.
  std::vector<ZORModelObject*> Made(const std::string& type) {
    std::vector<ZORModelObject*> out;
    for (ZORModelObject* c : zhost::PartOf(partL_)->Children())
      if (auto* set = dynamic_cast<ZORBodyObject*>(c))
        for (ZORModelObject* g : set->Children())
          if (std::string(g->IsA()) == type &&
              static_cast<ZORBaseUnknown*>(g) != static_cast<ZORBaseUnknown*>(axisSystem_))
            out.push_back(g);
    return out;
  }

  ZORDocument* product_ = nullptr;
  ZORProductObject* module_ = nullptr;
  ZORProductObject* instL_ = nullptr;
};

TEST_F(NestedPartGeometryAndUpdateTest, PlainGeometryOfTheMeasuredPartSitsInItsOwnFrame) {
  ASSERT_NO_FATAL_FAILURE(Measure(PartPath()));
  const Body inPart = LInPart();
  const Body placed = LPlaced(Then(kModule, kLPlaced));
  ASSERT_NE(cmd_->GetResult(), nullptr);
  const ZORMathPoint& G = cmd_->GetResult()->GetInertiaCenter();
  ASSERT_NEAR(G.GetX(), placed.g[0], 1e-12);
  ASSERT_NEAR(G.GetY(), placed.g[1], 1e-12);
  ASSERT_NEAR(G.GetZ(), placed.g[2], 1e-12);

  // The measure lives in the product: the part is picked in the mock-up's panel.
  ZORDlgMeasureInertiaGeometryCreation* geometry = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenGeometryCreationInThePart(geometry));
  zhost::Ui::Click(Named(geometry, "NoAssocGeomRadioButton"));
  zhost::Ui::Click(Named(geometry, "GeomCreationCOG"));
  zhost::Ui::Click(Named(geometry, "GeomCreationMatrix"));
  zhost::Ui::Ok(geometry);
  zhost::RunIdle();
  EXPECT_TRUE(zhost::Notifications().empty());

  // Both placements undone: the point is the L's centre in its part (mm).
  const std::vector<ZORModelObject*> points = Made("Point");
  ASSERT_EQ(points.size(), 1u);
  ZORIMeasurablePoint_var point(points[0]);
  ASSERT_TRUE(!!point);
  ZORMathPoint p;
  ASSERT_EQ(point->GetPoint(p), S_OK);
  EXPECT_NEAR(p.GetX(), inPart.g[0] * 1000, 1e-9);
  EXPECT_NEAR(p.GetY(), inPart.g[1] * 1000, 1e-9);
  EXPECT_NEAR(p.GetZ(), inPart.g[2] * 1000, 1e-9);

  // The axis system sits there along the principal axes of the L in its part:
  // each direction a unit eigenvector of the part's matrix, the three moments
  // those of the closed form.
  const std::vector<ZORModelObject*> systems = Made("AxisSystem");
  ASSERT_EQ(systems.size(), 1u);
  ZORIMeasurableAxisSystem_var system(systems[0]);
  ASSERT_TRUE(!!system);
  ZORMathAxis axis;
  ASSERT_EQ(system->GetAxis(axis), S_OK);
  EXPECT_NEAR(axis.GetOrigin().GetX(), inPart.g[0] * 1000, 1e-9);
  EXPECT_NEAR(axis.GetOrigin().GetY(), inPart.g[1] * 1000, 1e-9);
  EXPECT_NEAR(axis.GetOrigin().GetZ(), inPart.g[2] * 1000, 1e-9);
  const std::array<V3, 3> d = {Of(axis.GetFirstDirection()), Of(axis.GetSecondDirection()),
                               Of(axis.GetThirdDirection())};
  const double tol = 1e-9 * Scale(inPart);
  std::vector<double> moments;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(Dot(d[k], d[k]), 1.0, 1e-12) << k;
    V3 Id{};
    for (int i = 0; i < 3; ++i)
      Id[i] = inPart.I[i][0] * d[k][0] + inPart.I[i][1] * d[k][1] + inPart.I[i][2] * d[k][2];
    const double lambda = Dot(d[k], Id);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(Id[i], lambda * d[k][i], tol) << "direction " << k << " component " << i;
    moments.push_back(lambda);
  }
  std::sort(moments.begin(), moments.end());
  const V3 expected = Eigenvalues(inPart.I);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(moments[k], expected[k], tol) << k;
}

TEST_F(NestedPartGeometryAndUpdateTest, AKeptMeasureFollowsAMoveThroughTheUpdateCommand) {
  ASSERT_NO_FATAL_FAILURE(Measure(PathTo(zhost::RootProduct(product_))));
  zhost::Ui::Toggle(Button(kAxisSystemButton));
  PickThrough({module_, instL_}, axisSystem_);
  ZORISiMeasureInertia_var m = OkAndKept(product_);
  ASSERT_TRUE(!!m);

  // The L moves in the sub-product; the update command rebuilds the measure.
  ASSERT_GE(zhost::MoveProduct(instL_, Host(kLMoved)), 1);
  ASSERT_NO_FATAL_FAILURE(RunUpdateOn("MeasureUpdate", "ZORQelUpdateCmd", m));
  EXPECT_TRUE(zhost::Notifications().empty());

  const Rigid moved = Then(kModule, kLMoved);
  const Body l = LPlaced(moved);
  const auto [origin, axes] = AxesPlaced(moved);
  const M3 inAxes = InAxes(l, origin, axes);
  const double tol = 1e-9 * Scale(l);
  ASSERT_NO_FATAL_FAILURE(ExpectKept(m, l, inAxes, {origin, axes}, tol));
  double mass = 0, matA[6];
  m->GetMass(mass);
  m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);

  // The edit mode shows the moved axis system and the matrix in it; Cancel
  // leaves the measure as it was.
  cmd_ = StartEditing(m);
  ASSERT_NE(cmd_, nullptr);
  ASSERT_EQ(cmd_->IsEditMode(), 1);
  dialog_ = cmd_->GetDialog();
  ASSERT_NE(dialog_, nullptr);
  const std::string page = "TabPageInertiaAS/FrameInertiaAS/";
  const char* originFrames[3] = {"OX_AS_F", "OY_AS_F", "OZ_AS_F"};
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(Row(page + "AxisSytemAS", originFrames[k]), shown::Printed("LENGTH", origin[k] * 1e3))
        << k;
  const char* matrixFrames[6] = {"IXX_AS_F", "IYY_AS_F", "IZZ_AS_F",
                                 "IXY_AS_F", "IXZ_AS_F", "IYZ_AS_F"};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(Row(page + "InertiaMatrixAS", matrixFrames[k]),
              shown::Printed("INERTIAMOMENT", matA[k]))
        << matrixFrames[k];
  zhost::Ui::Cancel(dialog_);
  zhost::RunIdle();
  cmd_ = nullptr;
  double after = 0;
  m->GetMass(after);
  EXPECT_EQ(after, mass);
}

TEST_F(NestedPartGeometryAndUpdateTest,
       AKeptMeasureFollowsItsAxisSystemMovedAloneThroughBothUpdates) {
  // A block beside the sub-product holds the axis system; only the L is measured.
  ZORDocument* partB = MakeBlock();
  const std::array<V3, 3> dirs{{{0, 0, 1}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}}};
  ZORFeatureObject* system =
      zhost::AddAxisSystem(zhost::MainBody(partB), HostAxis({15, 10, 5}, dirs));
  const Rigid blockPlaced = Turn(3, 1, -2, 25 * M_PI / 180, -120, 35, 60);
  ZORProductObject* instB =
      zhost::AddInstance(zhost::RootProduct(product_), partB, Host(blockPlaced));
  ASSERT_NO_FATAL_FAILURE(Measure(PartPath()));
  zhost::Ui::Toggle(Button(kAxisSystemButton));
  PickThrough({instB}, system);
  ZORISiMeasureInertia_var m = OkAndKept(product_);
  ASSERT_TRUE(!!m);
  const Body l = LPlaced(Then(kModule, kLPlaced));
  double mass = 0;
  m->GetMass(mass);
  ASSERT_NEAR(mass, l.mass, 1e-12 * l.mass);

  // The block, and its axis system with it, moves; the L stays. The update
  // rebuilds the matrix in the axis system alone, the force update everything.
  const struct {
    const char* header;
    const char* command;
    Rigid placement;
  } steps[] = {
      {"MeasureUpdate", "ZORQelUpdateCmd", Turn(-1, 2, 1, 60 * M_PI / 180, 40, -90, 10)},
      {"MeasureForceUpdate", "ZORQelForceUpdateCmd", Turn(1, 1, 4, -80 * M_PI / 180, 5, 70, -30)},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.header);
    ASSERT_GE(zhost::MoveProduct(instB, Host(step.placement)), 1);
    ASSERT_NO_FATAL_FAILURE(RunUpdateOn(step.header, step.command, m));
    EXPECT_TRUE(zhost::Notifications().empty());

    const auto [origin, axes] = AxesPlaced(step.placement, {15, 10, 5}, dirs);
    const std::array<double, 6> want = Six(InAxes(l, origin, axes));
    double matA[6], coords[12];
    m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
    ASSERT_EQ(m->GetASystemCoord(coords), S_OK);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(matA[k], want[k], 50e-9 * Scale(l)) << k;
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(coords[3 * i + k], axes[i][k], 1e-12) << i << k;
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(coords[9 + k], origin[k] * 1e3, 1e-9) << k;
    m->GetMass(mass);
    EXPECT_NEAR(mass, l.mass, 1e-12 * l.mass);
  }
}

TEST_F(NestedPartGeometryAndUpdateTest,
       AssociativeGeometryInAPartBelowTheMeasuredProductStaysOnItAfterAMove) {
  // The product, which holds only the L, is measured: the L's part may take
  // geometry that follows the measure.
  ASSERT_NO_FATAL_FAILURE(Measure(PathTo(zhost::RootProduct(product_))));
  ZORDlgMeasureInertiaGeometryCreation* geometry = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenGeometryCreationInThePart(geometry));
  zhost::Ui::Click(Named(geometry, "GeomCreationCOG"));
  zhost::Ui::Ok(geometry);
  zhost::RunIdle();
  EXPECT_TRUE(zhost::Notifications().empty());
  const ZORISiMeasureInertia_var m = OkAndKept(product_);
  ASSERT_TRUE(!!m);
  const std::vector<ZORModelObject*> points = Made("Point");
  ASSERT_EQ(points.size(), 1u);
  ZORIMeasurablePoint_var point(points[0]);
  ASSERT_TRUE(!!point);

  // The L's centre in its own part, wherever the sub-product and the L sit.
  const Body inPart = LInPart();
  const Rigid moduleMoved = Turn(1, 0, 2, 40 * M_PI / 180, -70, 20, 90);
  const struct {
    const char* what;
    ZORProductObject* moved;
    Rigid placement;
    Rigid placed; // where the L then sits in the product
  } moves[] = {{"as measured", nullptr, {}, Then(kModule, kLPlaced)},
               {"the sub-product moved", module_, moduleMoved, Then(moduleMoved, kLPlaced)}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.what);
    if (move.moved) {
      ASSERT_GE(zhost::MoveProduct(move.moved, Host(move.placement)), 1);
      ASSERT_EQ(zhost::UpdateDocument(product_), S_OK);
    }
    // The measure follows the L in the product.
    const Body placed = LPlaced(move.placed);
    double g[3];
    m->GetCoFG(g[0], g[1], g[2]);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(g[k], placed.g[k], 1e-12) << k;
    ZORMathPoint p;
    ASSERT_EQ(point->GetPoint(p), S_OK);
    EXPECT_NEAR(p.GetX(), inPart.g[0] * 1000, 1e-9);
    EXPECT_NEAR(p.GetY(), inPart.g[1] * 1000, 1e-9);
    EXPECT_NEAR(p.GetZ(), inPart.g[2] * 1000, 1e-9);
  }
}
