// The inertia command on a product whose L-shaped steel part is placed by a turn about a skew
// axis and a shift, next to an aluminium block turned about z: what it holds and shows for the
// product, then with an axis system of the L, a vertex and an edge of the L picked through the
// instance as references, and the measure OK keeps. Expected values are the closed forms of the
// blocks (tests/support/PlacedBodies.h).
#include "CommandFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dialog/ZORDlgCheckButton.h"
#include "frame/ZORApplicationFrame.h"
#include "math/ZORMathLine.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORModelObjects.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Features.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"

using namespace testsupport; // the closed forms of the placed blocks

namespace {

constexpr const char* kCharac = "MainFrame/ResultFrame/CharacAndCoFGFrame/CharacFrame";
constexpr const char* kButtons = "MainFrame/ButtonFrame";
constexpr const char* kTabs = "MainFrame/TabResultFrame/TabResultCont/";

// The block has no material of its own: the default density.
constexpr double kSteel = 7800, kDefault = 1000;
const std::vector<BlockMm> kL = {{0, 0, 0, 60, 10, 20}, {0, 10, 0, 10, 40, 20}};
const BlockMm kBlock{0, 0, 0, 30, 20, 10};
const Rigid kLPlaced = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
const Rigid kBlockPlaced = Turn(0, 0, 1, 30 * M_PI / 180, 100, -50, 20);
// The L's axis system in its part (mm): origin (5, 5, 0), turned 90° about z.
const V3 kAxisOriginMm{5, 5, 0};
const std::array<V3, 3> kAxisDirs{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};

Body L() {
  std::vector<Body> blocks;
  for (const BlockMm& b : kL)
    blocks.push_back(Placed(Block(b, kSteel), kLPlaced));
  return Sum(blocks);
}
Body TurnedBlock(double density) { return Placed(Block(kBlock, density), kBlockPlaced); }
Body Whole() { return Sum({L(), TurnedBlock(kDefault)}); }

M3 Entries(const ZORMath3x3Matrix& m) {
  M3 out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = m.GetCoef(i + 1, j + 1);
  return out;
}

void ExpectMatrix(const M3& got, const M3& want, double tol, const char* what) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(got[i][j], want[i][j], tol) << what << " " << i << j;
}

} // namespace

class TurnedInstanceCommandTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    // Every page of the result area, so that the reference buttons exist.
    int flags[40] = {};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
      flags[i] = 1;
    zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", flags, 40);
    partL_ = zhost::NewDocument("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partL_), kSteel);
    for (const BlockMm& b : kL) {
      ZORFeatureObject* pad =
          zhost::AddPad(zhost::MainBody(partL_), Box(b.x0, b.y0, b.z0, b.dx, b.dy, b.dz));
      if (!bar_) bar_ = pad;
    }
    axisSystem_ = zhost::AddAxisSystem(zhost::MainBody(partL_), HostAxis(kAxisOriginMm, kAxisDirs));
    partB_ = zhost::NewDocument("ZORPart");
    zhost::AddPad(zhost::MainBody(partB_),
                  Box(kBlock.x0, kBlock.y0, kBlock.z0, kBlock.dx, kBlock.dy, kBlock.dz));
    product_ = zhost::NewDocument("ZORProduct");
    instL_ = zhost::AddInstance(zhost::RootProduct(product_), partL_, Host(kLPlaced));
    instB_ = zhost::AddInstance(zhost::RootProduct(product_), partB_, Host(kBlockPlaced));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }
  void TearDown() override {
    if (cmd_) {
      zhost::Ui::Cancel(dialog_);
      zhost::RunIdle();
    }
    if (editor_) zhost::CloseEditor(editor_);
    zhost::RunIdle();
    CommandTest::TearDown();
  }
  ZORDlgCheckButton* Button(const std::string& path) {
    return zhost::Ui::Find<ZORDlgCheckButton>(dialog_, kTabs + path);
  }
  std::string Row(const std::string& parent, const std::string& frame) const {
    return shown::RowText(zhost::Ui::Find(dialog_, kTabs + parent), frame);
  }
  // A picked reference, through the L's instance.
  void PickThroughL(ZORBaseUnknown* element) {
    ZORPathElement* path = Keep(zhost::PathTo(element, {instL_}));
    zhost::Ui::Hover(path);
    zhost::Ui::Pick({path});
  }
  // A vertex of the L picked through the instance as the reference point;
  // `P` is the point the command holds, in metres.
  void PickVertexOfL(V3& P) {
    zhost::Ui::Toggle(Button("TabPageInertiaP/FrameInertiaP/SelectPointP/ButtonPointP"));
    ZORBRepElement* vertex = zhost::Vertex(bar_, 1);
    PickThroughL(vertex);
    vertex->Release();
    ASSERT_NE(cmd_->GetHeldReferencePoint(), nullptr);
    const ZORMathPoint& Pmm = *cmd_->GetHeldReferencePoint();
    P = {Pmm.GetX() * 1e-3, Pmm.GetY() * 1e-3, Pmm.GetZ() * 1e-3};
  }

  ZORDocument* partL_ = nullptr;
  ZORDocument* partB_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORFeatureObject* bar_ = nullptr;
  ZORFeatureObject* axisSystem_ = nullptr;
  ZORProductObject* instL_ = nullptr;
  ZORProductObject* instB_ = nullptr;
  ZORFrmEditor* editor_ = nullptr;
  ZORSiLaMeasureInertiaCmd* cmd_ = nullptr;
  ZORDlgMeasureInertiaDialog* dialog_ = nullptr;
};

TEST_F(TurnedInstanceCommandTest, TheProductAndItsReferencesThroughTheTurnedInstance) {
  const Body whole = Whole();
  const double tol = 1e-9 * std::max({whole.I[0][0], whole.I[1][1], whole.I[2][2]});
  cmd_ = Start();
  ASSERT_NE(cmd_, nullptr);
  dialog_ = cmd_->GetDialog();
  zhost::Ui::Toggle(
      zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/KeepState"));
  zhost::Ui::Pick({PathTo(zhost::RootProduct(product_))});
  const ZORMeasureInertiaAssembly* result = cmd_->GetResult();
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(result->GetMass(), whole.mass, 1e-12 * whole.mass);
  const ZORMathPoint& G = result->GetInertiaCenter();
  const V3 g{G.GetX(), G.GetY(), G.GetZ()};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(g[k], whole.g[k], 1e-12) << k;
  ExpectMatrix(Entries(result->GetInertiaMatrix()), whole.I, tol, "at G");
  ExpectMatrix(Entries(result->GetInertiaMatrixO()), AtPoint(whole, {0, 0, 0}), 50 * tol, "at O");
  double moments[3];
  result->GetMoment(moments);
  std::sort(moments, moments + 3);
  const V3 want = Eigenvalues(whole.I);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(moments[k], want[k], tol) << k;
  EXPECT_EQ(shown::EditorText(dialog_, std::string(kCharac) + "/MassFrame_E/Mass"),
            shown::Printed("MASS", whole.mass));
  EXPECT_EQ(Row("TabPageInertiaG/FrameInertiaG/InertiaMatrixG", "IXY_F"),
            shown::Printed("INERTIAMOMENT", whole.I[0][1]));

  // The L's axis system, placed with the L.
  zhost::Ui::Toggle(Button("TabPageInertiaAS/FrameInertiaAS/SelectAxisSytemAS/AxisSystem"));
  PickThroughL(axisSystem_);
  const V3 origin = Apply(
      kLPlaced, {kAxisOriginMm[0] * 1e-3, kAxisOriginMm[1] * 1e-3, kAxisOriginMm[2] * 1e-3}, 1e-3);
  std::array<V3, 3> axes;
  for (int i = 0; i < 3; ++i)
    axes[i] = Apply(kLPlaced, kAxisDirs[i], 0.0);
  const M3 inAxes = InAxes(whole, origin, axes);
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixAS()), inAxes, 50 * tol,
               "in the axis system");
  EXPECT_EQ(Row("TabPageInertiaAS/FrameInertiaAS/InertiaMatrixAS", "IXY_AS_F"),
            shown::Printed("INERTIAMOMENT", inAxes[0][1]));

  // A vertex of the L: one of its placed corners; the matrix carried there.
  V3 P{};
  ASSERT_NO_FATAL_FAILURE(PickVertexOfL(P));
  const Body l = L();
  EXPECT_TRUE(std::any_of(l.corners.begin(), l.corners.end(),
                          [&](const V3& c) {
                            return std::fabs(c[0] - P[0]) + std::fabs(c[1] - P[1]) +
                                       std::fabs(c[2] - P[2]) <
                                   1e-12;
                          }))
      << P[0] << " " << P[1] << " " << P[2];
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixP()), AtPoint(whole, P), 50 * tol,
               "at P");

  // An edge of the L: along one of its turned edges; the moment about it.
  zhost::Ui::Toggle(Button("TabPageInertiaA/FrameInertiaA/SelectAxisA/ButtonAxisA"));
  ZORBRepElement* edge = zhost::Edge(bar_, 1);
  PickThroughL(edge);
  edge->Release();
  ASSERT_NE(dialog_->GetReferenceAxis(), nullptr);
  const ZORMathLine* line = dialog_->GetReferenceAxis();
  const double n = line->GetDirection().Norm();
  const V3 u{line->GetDirection().GetX() / n, line->GetDirection().GetY() / n,
             line->GetDirection().GetZ() / n};
  const V3 Q{line->GetOrigin().GetX() * 1e-3, line->GetOrigin().GetY() * 1e-3,
             line->GetOrigin().GetZ() * 1e-3};
  bool alongAnEdge = false;
  for (int k = 0; k < 3; ++k) {
    const V3 e = Apply(kLPlaced, {k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0}, 0);
    alongAnEdge = alongAnEdge || std::fabs(std::fabs(Dot(e, u)) - 1) < 1e-12;
  }
  EXPECT_TRUE(alongAnEdge);
  const double moment = AboutLine(whole, Q, u);
  EXPECT_EQ(
      shown::EditorText(dialog_, kTabs + std::string("TabPageInertiaA/FrameInertiaA/InertiaMomentA/"
                                                     "MomentAFrame_E/MomentA")),
      shown::Printed("INERTIAMOMENT", moment));

  // OK keeps the measure with the values shown and the placed axis system.
  zhost::Ui::Ok(dialog_);
  zhost::RunIdle();
  cmd_ = nullptr;
  std::vector<ZORISiMeasureInertia_var> kept;
  for (ZORBaseUnknown* m : zhost::MeasureContainer(product_)->Members())
    if (ZORISiMeasureInertia_var measure(m); !!measure) kept.push_back(measure);
  ASSERT_FALSE(kept.empty());
  const ZORISiMeasureInertia_var& m = kept.back();
  double mass = 0, c[3] = {0, 0, 0}, matG[6], matA[6], coords[12];
  m->GetMass(mass);
  m->GetCoFG(c[0], c[1], c[2]);
  m->GetInertiaMat(matG[0], matG[1], matG[2], matG[3], matG[4], matG[5]);
  m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
  ASSERT_EQ(m->GetASystemCoord(coords), S_OK);
  EXPECT_NEAR(mass, whole.mass, 1e-12 * whole.mass);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(c[k], whole.g[k], 1e-12) << k;
  const std::array<double, 6> wantG = Six(whole.I), wantA = Six(inAxes);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(matG[k], wantG[k], tol) << k;
    EXPECT_NEAR(matA[k], wantA[k], 50 * tol) << k;
  }
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(coords[3 * i + k], axes[i][k], 1e-12) << i << k;
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(coords[9 + k], origin[k] * 1e3, 1e-9) << k;
}

// The block of default density measured with the L's axis system and a
// vertex of the L as references, then another density typed: every value
// held and shown is the closed form at the typed density.
TEST_F(TurnedInstanceCommandTest, ATypedDensityRescalesTheMatricesAtTheReferences) {
  cmd_ = Start();
  ASSERT_NE(cmd_, nullptr);
  dialog_ = cmd_->GetDialog();
  zhost::Ui::Pick({Keep(zhost::PathTo(zhost::PartOf(partB_), {instB_}))});
  zhost::Ui::Toggle(Button("TabPageInertiaAS/FrameInertiaAS/SelectAxisSytemAS/AxisSystem"));
  PickThroughL(axisSystem_);
  V3 P{};
  ASSERT_NO_FATAL_FAILURE(PickVertexOfL(P));
  const V3 origin = Apply(
      kLPlaced, {kAxisOriginMm[0] * 1e-3, kAxisOriginMm[1] * 1e-3, kAxisOriginMm[2] * 1e-3}, 1e-3);
  std::array<V3, 3> axes;
  for (int i = 0; i < 3; ++i)
    axes[i] = Apply(kLPlaced, kAxisDirs[i], 0.0);

  auto* density =
      zhost::Ui::Find<ZORDlgEditor>(dialog_, std::string(kCharac) + "/DensityFrame_E/Density");
  ASSERT_NE(density, nullptr);
  for (double rho : {kDefault, 4000.0}) {
    SCOPED_TRACE(rho);
    if (rho != kDefault) zhost::Ui::Type(density, "4000");
    const Body block = TurnedBlock(rho);
    const double tol = 1e-9 * std::max({block.I[0][0], block.I[1][1], block.I[2][2]});
    const ZORMeasureInertiaAssembly* result = cmd_->GetResult();
    EXPECT_NEAR(result->GetDensity(), rho, 1e-9);
    EXPECT_NEAR(result->GetMass(), block.mass, 1e-12 * block.mass);
    ExpectMatrix(Entries(result->GetInertiaMatrix()), block.I, tol, "at G");
    ExpectMatrix(Entries(result->GetInertiaMatrixP()), AtPoint(block, P), 100 * tol, "at P");
    ExpectMatrix(Entries(result->GetInertiaMatrixAS()), InAxes(block, origin, axes), 100 * tol,
                 "in the axis system");
    EXPECT_EQ(shown::EditorText(dialog_, std::string(kCharac) + "/MassFrame_E/Mass"),
              shown::Printed("MASS", block.mass));
  }
}
