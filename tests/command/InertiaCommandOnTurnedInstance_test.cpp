// The inertia command on a product whose L-shaped steel part is placed by a turn about a skew
// axis and a shift, next to an aluminium block turned about z: what it holds and shows for the
// product, then with an axis system of the L, a vertex and an edge of the L picked through the
// instance as references, and the measure OK keeps. Expected values are the closed forms of the
// blocks (tests/support/PlacedBodies.h).
#include "PlacedReferencesFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "math/ZORMathLine.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORModelObjects.h"
#include "support/ExpectBody.h"
#include "support/PlacedBodies.h"
#include "zhost/Features.h"

using namespace testsupport; // the closed forms of the placed blocks
using namespace placedrefs;  // the placed L and block

namespace {

// The block has no material of its own: the default density.
constexpr double kDefault = 1000;

Body L() {
  std::vector<Body> blocks;
  for (const BlockMm& b : kL)
    blocks.push_back(Placed(Block(b, kSteel), kLPlaced));
  return Sum(blocks);
}
Body TurnedBlock(double density) { return Placed(Block(kBlock, density), kBlockPlaced); }
Body Whole() { return Sum({L(), TurnedBlock(kDefault)}); }

} // namespace

class TurnedInstanceCommandTest : public PlacedReferencesTest {
protected:
  void SetUp() override {
    PlacedReferencesTest::SetUp();
    MakeL();
    partB_ = MakeBlock();
    product_ = zhost::NewDocument("ZORProduct");
    instL_ = zhost::AddInstance(zhost::RootProduct(product_), partL_, Host(kLPlaced));
    instB_ = zhost::AddInstance(zhost::RootProduct(product_), partB_, Host(kBlockPlaced));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }
  ZORDocument* partB_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORProductObject* instL_ = nullptr;
  ZORProductObject* instB_ = nullptr;
};

TEST_F(TurnedInstanceCommandTest, TheProductAndItsReferencesThroughTheTurnedInstance) {
  const Body whole = Whole();
  const double tol = 1e-9 * std::max({whole.I[0][0], whole.I[1][1], whole.I[2][2]});
  ASSERT_NO_FATAL_FAILURE(Measure(PathTo(zhost::RootProduct(product_))));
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
  zhost::Ui::Toggle(Button(kAxisSystemButton));
  PickThrough({instL_}, axisSystem_);
  const auto [origin, axes] = AxesPlaced(kLPlaced);
  const M3 inAxes = InAxes(whole, origin, axes);
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixAS()), inAxes, 50 * tol,
               "in the axis system");
  EXPECT_EQ(Row("TabPageInertiaAS/FrameInertiaAS/InertiaMatrixAS", "IXY_AS_F"),
            shown::Printed("INERTIAMOMENT", inAxes[0][1]));

  // A vertex of the L: one of its placed corners; the matrix carried there.
  const V3 P = PickPoint(instL_, bar_, 1);
  ASSERT_NE(cmd_->GetHeldReferencePoint(), nullptr);
  const Body l = L();
  EXPECT_TRUE(IsACorner(l, P)) << P[0] << " " << P[1] << " " << P[2];
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixP()), AtPoint(whole, P), 50 * tol,
               "at P");

  // An edge of the L: along one of its turned edges; the moment about it.
  const auto [Q, u] = PickLine(instL_, bar_, 1);
  ASSERT_NE(dialog_->GetReferenceAxis(), nullptr);
  EXPECT_TRUE(AlongAPlacedEdge(kLPlaced, u));
  const double moment = AboutLine(whole, Q, u);
  EXPECT_EQ(
      shown::EditorText(dialog_, kTabs + std::string("TabPageInertiaA/FrameInertiaA/InertiaMomentA/"
                                                     "MomentAFrame_E/MomentA")),
      shown::Printed("INERTIAMOMENT", moment));

  // OK keeps the measure with the values shown and the placed axis system.
  const ZORISiMeasureInertia_var m = OkAndKept(product_);
  ASSERT_TRUE(!!m);
  ASSERT_NO_FATAL_FAILURE(ExpectKept(m, whole, inAxes, {origin, axes}, tol));
}

// The block of default density measured with the L's axis system and a
// vertex of the L as references, then another density typed: every value
// held and shown is the closed form at the typed density.
TEST_F(TurnedInstanceCommandTest, ATypedDensityRescalesTheMatricesAtTheReferences) {
  cmd_ = Start();
  ASSERT_NE(cmd_, nullptr);
  dialog_ = cmd_->GetDialog();
  zhost::Ui::Pick({Keep(zhost::PathTo(zhost::PartOf(partB_), {instB_}))});
  zhost::Ui::Toggle(Button(kAxisSystemButton));
  PickThrough({instL_}, axisSystem_);
  const V3 P = PickPoint(instL_, bar_, 1);
  ASSERT_NE(cmd_->GetHeldReferencePoint(), nullptr);
  const auto [origin, axes] = AxesPlaced(kLPlaced);

  for (double rho : {kDefault, 4000.0}) {
    SCOPED_TRACE(rho);
    if (rho != kDefault) {
      ASSERT_NO_FATAL_FAILURE(TypeDensity("4000"));
    }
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
