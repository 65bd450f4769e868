// The reference pages of the inertia command when the selection is measured again without a
// new pick: a modifier pick that adds the second block of the steel L (placed in a product by a
// turn about a skew axis and a shift), and the only-main-bodies option on a part whose second
// body holds a third box. The moment about the picked line, the matrix at the picked point and
// the matrix in the picked axis system, shown and kept, are those of what is now
// measured, as the closed forms of the blocks give them.
#include "PlacedReferencesFixture.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "math/ZORMathLine.h"
#include "measure/ZORISiMeasureInertia.h"
#include "product/ZORModelObjects.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "zhost/Features.h"
#include "zhost/Ui.h"

using namespace testsupport;
using namespace placedrefs; // the L, its axis system and its placement

namespace {

double Scale(const Body& b) { return b.I[0][0] + b.I[1][1] + b.I[2][2]; }

M3 Matrix(const ZORMath3x3Matrix& m) {
  M3 out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = m.GetCoef(i + 1, j + 1);
  return out;
}

void ExpectMatrix(const M3& got, const M3& want, double tol, const char* what) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(got[i][j], want[i][j], tol) << what << " (" << i << ", " << j << ")";
}

constexpr const char* kPage = "TabPageInertiaA/FrameInertiaA/InertiaMomentA/";

} // namespace

class RemeasuredReferencesTest : public PlacedReferencesTest {
protected:
  // The three references picked through `instances`: the axis system `system`, vertex `k`
  // and edge `k` of `feature`; their closed-form inputs kept in metres.
  void PickReferences(std::initializer_list<ZORProductObject*> instances, ZORBaseUnknown* system,
                      ZORFeatureObject* feature, int k) {
    zhost::Ui::Toggle(Button(kAxisSystemButton));
    PickThrough(instances, system);
    ASSERT_NE(dialog_->GetReferenceAxisSystem(), nullptr);
    const ZORMathAxis& a = *dialog_->GetReferenceAxisSystem();
    origin_ = {a.GetOrigin().GetX() * 1e-3, a.GetOrigin().GetY() * 1e-3,
               a.GetOrigin().GetZ() * 1e-3};
    const ZORMathVector* d[3] = {&a.GetFirstDirection(), &a.GetSecondDirection(),
                                 &a.GetThirdDirection()};
    for (int i = 0; i < 3; ++i)
      axes_[i] = {d[i]->GetX(), d[i]->GetY(), d[i]->GetZ()};

    zhost::Ui::Toggle(Button(kPointButton));
    ZORBRepElement* vertex = zhost::Vertex(feature, k);
    PickThrough(instances, vertex);
    vertex->Release();
    ASSERT_NE(dialog_->GetReferencePoint(), nullptr);
    const ZORMathPoint& P = *dialog_->GetReferencePoint();
    point_ = {P.GetX() * 1e-3, P.GetY() * 1e-3, P.GetZ() * 1e-3};

    zhost::Ui::Toggle(Button(kLineButton));
    ZORBRepElement* edge = zhost::Edge(feature, k);
    PickThrough(instances, edge);
    edge->Release();
    ASSERT_NE(dialog_->GetReferenceAxis(), nullptr);
    std::tie(linePoint_, lineDirection_) = PointAndDirection(*dialog_->GetReferenceAxis());
  }

  // The command's result, its reference pages and the page of the moment hold `b`'s values.
  void ExpectReferencesOf(const Body& b, const char* what) {
    SCOPED_TRACE(what);
    const ZORMeasureInertiaAssembly* r = cmd_->GetResult();
    ASSERT_NE(r, nullptr);
    ASSERT_NEAR(r->GetMass(), b.mass, 1e-12 * b.mass);
    const double tol = 1e-9 * Scale(b);
    ExpectMatrix(Matrix(r->GetInertiaMatrixP()), AtPoint(b, point_), 50 * tol, "at the point");
    ExpectMatrix(Matrix(r->GetInertiaMatrixAS()), InAxes(b, origin_, axes_), 50 * tol,
                 "in the axis system");
    const M3 atP = AtPoint(b, point_);
    EXPECT_EQ(Row("TabPageInertiaP/FrameInertiaP/InertiaMatrixP", "IXX_P_F"),
              shown::Printed("INERTIAMOMENT", atP[0][0]));
    const M3 inAxes = InAxes(b, origin_, axes_);
    EXPECT_EQ(Row("TabPageInertiaAS/FrameInertiaAS/InertiaMatrixAS", "IYY_AS_F"),
              shown::Printed("INERTIAMOMENT", inAxes[1][1]));
    const double moment = AboutLine(b, linePoint_, lineDirection_);
    EXPECT_EQ(shown::EditorText(dialog_, kTabs + std::string(kPage) + "MomentAFrame_E/MomentA"),
              shown::Printed("INERTIAMOMENT", moment));
    EXPECT_EQ(shown::EditorText(dialog_,
                                kTabs + std::string(kPage) + "RadiusMomentAFrame_E/RadiusMomentA"),
              shown::Printed("LENGTH", std::sqrt(moment / b.mass) * 1000));
  }
  // The measure OK keeps holds `b`'s matrix in the axis system.
  void ExpectKeptInAxes(ZORDocument* doc, const Body& b) {
    const ZORISiMeasureInertia_var m = OkAndKept(doc);
    ASSERT_TRUE(!!m);
    double mass = 0, matA[6];
    m->GetMass(mass);
    m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
    EXPECT_NEAR(mass, b.mass, 1e-12 * b.mass);
    const std::array<double, 6> want = Six(InAxes(b, origin_, axes_));
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(matA[k], want[k], 50e-9 * Scale(b)) << k;
  }

  V3 origin_{}, point_{}, linePoint_{}, lineDirection_{};
  std::array<V3, 3> axes_{};
};

TEST_F(RemeasuredReferencesTest, AModifierPickMeasuresTheReferencesOfTheWholeSelection) {
  MakeL();
  ZORDocument* product = zhost::NewDocument("ZORProduct");
  ZORProductObject* instL = zhost::AddInstance(zhost::RootProduct(product), partL_, Host(kLPlaced));
  editor_ = zhost::OpenInEditor(product);
  zhost::ClearNotifications();
  const std::vector<ZORModelObject*>& parts = zhost::MainBody(partL_)->Children();
  auto* second = dynamic_cast<ZORFeatureObject*>(parts.at(1));
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, bar_);

  ASSERT_NO_FATAL_FAILURE(Measure(Keep(zhost::PathTo(bar_, {instL}))));
  ASSERT_NO_FATAL_FAILURE(PickReferences({instL}, axisSystem_, bar_, 4));
  ASSERT_NO_FATAL_FAILURE(
      ExpectReferencesOf(Placed(Block(kL[0], kSteel), kLPlaced), "the first block"));

  // The second block added to the selection: the pages follow the whole L.
  ZORPathElement* path = Keep(zhost::PathTo(second, {instL}));
  zhost::Ui::Hover(path, 4);
  zhost::Ui::Pick({path}, 4);
  const Body l =
      Sum({Placed(Block(kL[0], kSteel), kLPlaced), Placed(Block(kL[1], kSteel), kLPlaced)});
  ExpectReferencesOf(l, "both blocks");
  ExpectKeptInAxes(product, l);
}

TEST_F(RemeasuredReferencesTest, OnlyMainBodiesMeasuresTheReferencesAgain) {
  // The fixture's part: boxes A and B in its main body, C in a second body; an
  // axis system turned about z in the main body.
  const std::array<V3, 3> dirs{{{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}}};
  ZORFeatureObject* system = zhost::AddAxisSystem(body_, HostAxis({30, -10, 5}, dirs));
  const Body a = Block({0, 0, 0, 10, 20, 30}, kDensity),
             b = Block({100, 0, 0, 10, 10, 10}, kDensity),
             c = Block({0, 50, 0, 20, 20, 5}, kDensity);
  ASSERT_NO_FATAL_FAILURE(Measure(PathTo(zhost::PartOf(doc_))));
  ASSERT_NO_FATAL_FAILURE(PickReferences({}, system, padA_, 4));
  ASSERT_NO_FATAL_FAILURE(ExpectReferencesOf(Sum({a, b, c}), "every body"));

  zhost::Ui::Toggle(
      zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/OnlyMainBodies"));
  ASSERT_EQ(cmd_->GetOnlyMainBodies(), 1);
  ExpectReferencesOf(Sum({a, b}), "the main body");
  ExpectKeptInAxes(doc_, Sum({a, b}));
}
