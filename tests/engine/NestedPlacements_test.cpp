// A product holding a turned and shifted sub-product, which holds an L of two steel blocks
// turned about a skew axis and shifted and an aluminium block turned about z; a second
// instance of the same L sits at the top under another placement. The driver's results for
// the whole, the sub-product and each instance, at a point, in the placed axis system of the
// inner L and about a skew line, before and after the sub-product moves, against the closed
// forms of the blocks placed by the composed placements (outer turn after inner turn).
#include <array>
#include <cmath>
#include <vector>

#include "DriverFixture.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "support/ExpectBody.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "zhost/Moves.h"

using namespace testsupport;

namespace {

constexpr double kSteel = 7800, kAluminium = 2700;
const std::vector<BlockMm> kL = {{0, 0, 0, 60, 10, 20}, {0, 10, 0, 10, 40, 20}};
const BlockMm kBlock{0, 0, 0, 30, 20, 10};
const V3 kAxisOriginMm{5, 5, 0};
const std::array<V3, 3> kAxisDirs{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};

const Rigid kModule = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
const Rigid kModuleMoved = Turn(3, -2, 1, 160 * M_PI / 180, -120, 90, 15);
const Rigid kInnerL = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
const Rigid kInnerBlock = Turn(0, 0, 1, 30 * M_PI / 180, 100, -50, 20);
const Rigid kOuterL = Turn(-2, 1, 3, 125 * M_PI / 180, -70, 10, 55);

Body L(const Rigid& p) {
  std::vector<Body> blocks;
  for (const BlockMm& b : kL)
    blocks.push_back(Placed(Block(b, kSteel), p));
  return Sum(blocks);
}
Body AluBlock(const Rigid& p) { return Placed(Block(kBlock, kAluminium), p); }

class NestedPlacementsTest : public DriverTest {
protected:
  void SetUp() override {
    DriverTest::SetUp();
    partL_ = Doc("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partL_), kSteel);
    for (const BlockMm& b : kL) {
      ZORPolyGeometry g;
      ASSERT_EQ(zhost::geom::Box({b.x0, b.y0, b.z0}, b.dx, b.dy, b.dz, g), S_OK);
      zhost::AddPad(zhost::MainBody(partL_), std::move(g));
    }
    partB_ = BoxPart(kBlock.x0, kBlock.y0, kBlock.z0, kBlock.dx, kBlock.dy, kBlock.dz, kAluminium);
    ZORDocument* product = Doc("ZORProduct");
    root_ = zhost::RootProduct(product);
    module_ = zhost::AddSubAssembly(root_, "Module", Host(kModule));
    innerL_ = zhost::AddInstance(module_, partL_, Host(kInnerL));
    innerB_ = zhost::AddInstance(module_, partB_, Host(kInnerBlock));
    outerL_ = zhost::AddInstance(root_, partL_, Host(kOuterL));
  }

  ZORDocument* partL_ = nullptr;
  ZORDocument* partB_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* module_ = nullptr;
  ZORProductObject* innerL_ = nullptr;
  ZORProductObject* innerB_ = nullptr;
  ZORProductObject* outerL_ = nullptr;
};

} // namespace

// Each selection, with the sub-product where it was placed and after it moved.
TEST_F(NestedPlacementsTest, EachSelectionHasTheComposedPlacement) {
  for (const Rigid& module : {kModule, kModuleMoved}) {
    SCOPED_TRACE(&module == &kModule ? "placed" : "sub-product moved");
    if (&module != &kModule) {
      zhost::MoveProduct(module_, Host(module));
    }
    const Body innerL = L(Then(module, kInnerL));
    const Body innerB = AluBlock(Then(module, kInnerBlock));
    const Body outerL = L(kOuterL);
    const struct {
      const char* what;
      ZORPathElement* path;
      Body body;
    } cases[] = {
        {"the whole", zhost::PathTo(root_), Sum({innerL, innerB, outerL})},
        {"the sub-product", zhost::PathTo(module_), Sum({innerL, innerB})},
        {"the inner L", zhost::PathTo(zhost::PartOf(partL_), {module_, innerL_}), innerL},
        {"the inner block", zhost::PathTo(zhost::PartOf(partB_), {module_, innerB_}), innerB},
        {"the outer L", zhost::PathTo(zhost::PartOf(partL_), {outerL_}), outerL},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      ASSERT_EQ(Measure(Keep(c.path)), S_OK);
      EXPECT_EQ(type_, ItemVolume);
      ExpectResult(Assembly(), c.body);
    }
  }
}

// The whole at a point, in the inner L's axis system (placed by both turns)
// and about a skew line that misses G; every entry holds its own share.
TEST_F(NestedPlacementsTest, TheWholeAtReferencesOfTheInnerL) {
  ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
  const Rigid inner = Then(kModule, kInnerL);
  const Body parts[] = {L(inner), AluBlock(Then(kModule, kInnerBlock)), L(kOuterL)};
  const Body whole = Sum({parts[0], parts[1], parts[2]});
  const double tol = 1e-9 * Scale(whole);

  const V3 P{0.03, -0.02, 0.05};
  const ZORMathPoint hostP(P[0], P[1], P[2]);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixP(&hostP, 0, ItemVolume), 1);
  ExpectMatrix(Entries(Assembly().GetInertiaMatrixP()), AtPoint(whole, P), 50 * tol, "at P");

  const V3 origin = Apply(
      inner, {kAxisOriginMm[0] * 1e-3, kAxisOriginMm[1] * 1e-3, kAxisOriginMm[2] * 1e-3}, 1e-3);
  std::array<V3, 3> axes;
  for (int i = 0; i < 3; ++i)
    axes[i] = Apply(inner, kAxisDirs[i], 0.0);
  const ZORMathAxis system = HostAxis(origin, axes);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixAS(&system, 0, ItemVolume), 1);
  ExpectMatrix(Entries(Assembly().GetInertiaMatrixAS()), InAxes(whole, origin, axes), 50 * tol,
               "in the axis system");

  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
  M3 sum{};
  for (int i = 0; i < 3; ++i) {
    const M3 entry = Entries(Assembly().GetMeasureInertiaOfList(i)->GetInertiaMatrixAS());
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        sum[r][c] += entry[r][c];
  }
  ExpectMatrix(sum, InAxes(whole, origin, axes), 50 * tol, "entries in the axis system");

  const V3 u{2.0 / 7, -3.0 / 7, 6.0 / 7};
  const ZORMathLine line(hostP, ZORMathVector(u[0], u[1], u[2]));
  double moment = 0;
  ASSERT_EQ(Assembly().InertiaMomentAtAxes(&line, moment, 1), 1);
  EXPECT_NEAR(moment, AboutLine(whole, P, u), 50 * tol);
}
