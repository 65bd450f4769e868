// A measure kept while the part is edited in a product that places it by a
// turn about a skew axis and a shift. A selection in the edited part, picked
// inside it or from the product's root, is held from the part on and
// measured in the part's own axes; its measure lives in the part's document
// and stays in those axes when it is updated. Nothing edited, the product's
// document keeps a measure in the product's axes. The principal axes are
// shown where the part sits in every case, and geometry made from the measure
// of the edited part sits in the part where the measured body is.
#include "CommandFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "dialog/ZORDlgCheckButton.h"
#include "feature/ZORIBuild.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORModelObjects.h"
#include "support/PlacedBodies.h"
#include "support/PublishedValue.h"
#include "support/RigidPlacement.h"
#include "support/UpdateKeys.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DLineRep.h"
#include "zhost/Features.h"
#include "zhost/Settings.h"

using namespace testsupport;

namespace {

// 70° about (1, -2, 2), then (250, -40, 75) mm.
const Rigid kPlacement = Turn(1, -2, 2, 70 * M_PI / 180, 250, -40, 75);

class UIActivePartTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    // A body of its own, so that its representation, and the inertial box
    // taken from it, holds box D alone.
    padD_ = zhost::AddPad(zhost::AddBody(zhost::PartOf(doc_)), Box(200, -30, 10, 40, 10, 25));
    product_ = zhost::NewDocument("ZORProduct");
    instance_ = zhost::AddInstance(zhost::RootProduct(product_), doc_, Host(kPlacement));
    zhost::OpenInEditor(product_);
  }
  // True when the measure is a member of the document's measure container.
  static bool Holds(ZORDocument* doc, const ZORISiMeasureInertia_var& measure) {
    ZORMeasureContainerObject* container = doc->MeasureContainer();
    if (!container) return false;
    for (ZORBaseUnknown* m : container->Members())
      if (ZORIdentityOf(m) == ZORIdentityOf(measure)) return true;
    return false;
  }
  // The measure's stored and published values against the closed form.
  static void ExpectValues(const ZORISiMeasureInertia_var& measure, const Body& b,
                           const char* when) {
    SCOPED_TRACE(when);
    double volume = 0, mass = 0, g[3]{}, I[6]{};
    measure->GetVolume(volume);
    measure->GetMass(mass);
    measure->GetCoFG(g[0], g[1], g[2]);
    measure->GetInertiaMat(I[0], I[1], I[2], I[3], I[4], I[5]);
    EXPECT_NEAR(volume, b.volume, 1e-9 * b.volume);
    EXPECT_NEAR(mass, b.mass, 1e-9 * b.mass);
    const std::map<std::string, double> published = PublishedValues(measure);
    const char* const gNames[3] = {"Gx", "Gy", "Gz"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(g[i], b.g[i], 1e-12) << gNames[i];
      ASSERT_TRUE(published.count(gNames[i])) << gNames[i];
      EXPECT_NEAR(published.at(gNames[i]), b.g[i], 1e-12) << gNames[i];
    }
    const std::array<double, 6> expected = Six(b.I);
    const double tol = 1e-9 * std::max({b.I[0][0], b.I[1][1], b.I[2][2]});
    const char* const iNames[6] = {"IoxG", "IoyG", "IozG", "IxyG", "IxzG", "IyzG"};
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(I[i], expected[i], tol) << iNames[i];
      ASSERT_TRUE(published.count(iNames[i])) << iNames[i];
      EXPECT_NEAR(published.at(iNames[i]), expected[i], tol) << iNames[i];
    }
  }
  // Every page of the result area, so that the reference buttons exist.
  static void ShowEveryPage() {
    int flags[40] = {};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
      flags[i] = 1;
    zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", flags, 40);
  }
  // The held point in metres, expected at one of the box's corners.
  static V3 ExpectACorner(const ZORMathPoint& held, const Body& box) {
    const V3 P{held.GetX() * 1e-3, held.GetY() * 1e-3, held.GetZ() * 1e-3};
    double nearest = 1e300;
    for (const V3& corner : box.corners)
      nearest = std::min(nearest, std::fabs(corner[0] - P[0]) + std::fabs(corner[1] - P[1]) +
                                      std::fabs(corner[2] - P[2]));
    EXPECT_LT(nearest, 1e-12) << P[0] << " " << P[1] << " " << P[2];
    return P;
  }
  // A shown 3x3 matrix against the closed form, coefficient by coefficient.
  static void ExpectMatrix(const ZORMath3x3Matrix& got, const M3& want, double tol) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(got.GetCoef(i + 1, j + 1), want[i][j], tol) << i << j;
  }
  // The span of shown axis `i` (mm), expected to run through `centre`.
  static V3 ExpectThrough(ZOR3DLineRep* line, const V3& centre, int i) {
    const float* s = line->GetStart();
    const float* e = line->GetEnd();
    const V3 u{e[0] - s[0], e[1] - s[1], e[2] - s[2]};
    const V3 d{centre[0] - s[0], centre[1] - s[1], centre[2] - s[2]};
    const V3 cross{u[1] * d[2] - u[2] * d[1], u[2] * d[0] - u[0] * d[2], u[0] * d[1] - u[1] * d[0]};
    EXPECT_NEAR(std::sqrt(Dot(cross, cross) / Dot(u, u)), 0.0, 1e-3) << "axis " << i;
    return u;
  }
  ZORDocument* product_ = nullptr;
  ZORProductObject* instance_ = nullptr;
  ZORFeatureObject* padD_ = nullptr;
};

TEST_F(UIActivePartTest, TheKeptMeasureHasTheValuesOfItsPathAndLivesInTheEditedPart) {
  const Body own = Block({200, -30, 10, 40, 10, 25}, kDensity); // box D in the part's axes
  const Body placed = Placed(own, kPlacement);
  // Box D made 20 mm taller by an edit of its pad.
  const Body taller = Block({200, -30, 10, 40, 10, 45}, kDensity);
  const Body tallerPlaced = Placed(taller, kPlacement);
  const struct Case {
    const char* name;
    bool edited;        // the part is UI-active in the product
    bool fromThePart;   // the pick's path starts at the part
    const Body* values; // what the measure keeps
    const Body* update; // what it keeps once the pad is edited
    bool inThePart;     // the part's document holds it, else the product's
  } cases[] = {
      // A selection in the edited part is held from the part on, and is
      // measured in the part's axes, however it was picked.
      {"pick inside the edited part", true, true, &own, &taller, true},
      {"pick from the root, the part edited", true, false, &own, &taller, true},
      {"pick from the root, nothing edited", false, false, &placed, &tallerPlaced, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.edited)
      zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance_})));
    else
      zhost::SetUIActive(nullptr);
    ZORSiLaMeasureInertiaCmd* cmd = Start();
    ASSERT_NE(cmd, nullptr);
    ASSERT_EQ(cmd->IsActive(), 1);
    zhost::Ui::Pick({c.fromThePart ? Keep(zhost::PathInActivePart(padD_))
                                   : Keep(zhost::PathTo(padD_, {instance_}))});
    const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
    ASSERT_TRUE(!!measure);
    EXPECT_EQ(Holds(doc_, measure), c.inThePart);
    EXPECT_EQ(Holds(product_, measure), !c.inThePart);

    ExpectValues(measure, *c.values, "kept");
    // The values are those of the selection held: measuring it again gives
    // them back.
    ASSERT_EQ(cmd->RecomputeIfSelected(), S_OK);
    const ZORMathPoint again = cmd->GetResult()->GetInertiaCenter();
    EXPECT_NEAR(again.GetX(), c.values->g[0], 1e-12);
    EXPECT_NEAR(again.GetY(), c.values->g[1], 1e-12);
    EXPECT_NEAR(again.GetZ(), c.values->g[2], 1e-12);

    // The inertial box is box D's own, whatever the frame: 40 x 10 x 25 mm.
    double boxL[3]{};
    measure->GetBoundBoxL(boxL[0], boxL[1], boxL[2]);
    std::sort(boxL, boxL + 3);
    const double sides[3] = {0.010, 0.025, 0.040};
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(boxL[i], sides[i], 1e-9) << "box side " << i;

    // Each principal axis shown runs through the centre where the part
    // sits, R·G + t (mm), along an edge direction of the placed box, R·e_k,
    // over the box's length along it; each edge direction once.
    ASSERT_NE(cmd->GetAxesRep(), nullptr);
    const V3 centre = Apply(kPlacement, {own.g[0] * 1e3, own.g[1] * 1e3, own.g[2] * 1e3}, 1.0);
    const double lengths[3] = {40, 10, 25};
    std::vector<int> edges;
    for (int i = 0; i < 3; ++i) {
      auto* line = dynamic_cast<ZOR3DLineRep*>(cmd->GetAxesRep()->GetChild(i));
      ASSERT_NE(line, nullptr);
      const V3 u = ExpectThrough(line, centre, i);
      const double length = std::sqrt(Dot(u, u));
      for (int k = 0; k < 3; ++k) {
        const V3 edge{kPlacement.R[0][k], kPlacement.R[1][k], kPlacement.R[2][k]};
        if (std::fabs(std::fabs(Dot(u, edge)) / length - 1) > 1e-6) continue;
        edges.push_back(k);
        EXPECT_NEAR(length, lengths[k], 1e-3) << "axis " << i;
      }
    }
    std::sort(edges.begin(), edges.end());
    EXPECT_EQ(edges, (std::vector<int>{0, 1, 2}));

    // The measure is kept: OK with the keep-state option on. An edit of the
    // pad updates it in the same axes.
    cmd->SetKeepState(1);
    zhost::Ui::Ok(cmd->GetDialog());
    zhost::RunIdle();
    zhost::Modify(padD_, Box(200, -30, 10, 40, 10, 45));
    ASSERT_EQ(ZORIBuild_var(measure)->Build(), S_OK);
    ExpectValues(measure, *c.update, "after the edit");
    zhost::Modify(padD_, Box(200, -30, 10, 40, 10, 25));
  }
  EXPECT_EQ(doc_->MeasureContainer()->Members().size(), 2u);
  EXPECT_EQ(product_->MeasureContainer()->Members().size(), 1u);
}

TEST_F(UIActivePartTest, GeometryMadeAtOnceInTheEditedPartSitsWhereTheMeasuredBoxesAre) {
  // Boxes D and A in the part's axes.
  const Body d = Block({200, -30, 10, 40, 10, 25}, kDensity);
  const Body a = Block({0, 0, 0, 10, 20, 30}, kDensity);
  const Body both = Sum({d, a});
  testsupport::EnableEveryUpdateKey();
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance_})));
  enum Picks { InsideThePart, FromTheRoot, TwoFromTheRoot };
  const struct {
    const char* name;
    Picks picks;
    bool associative; // the geometry follows the measure's parameters
    const Body* values;
  } cases[] = {
      // Held from the part on: measured in the part's axes.
      {"box D picked inside the edited part", InsideThePart, false, &d},
      {"box D picked from the root", FromTheRoot, false, &d},
      // Two paths from the root are measured where the part sits.
      {"boxes D and A picked from the root", TwoFromTheRoot, false, &both},
      {"associative, box D picked inside the edited part", InsideThePart, true, &d},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZORSiLaMeasureInertiaCmd* cmd = Start();
    ASSERT_NE(cmd, nullptr);
    if (c.picks == InsideThePart)
      zhost::Ui::Pick({Keep(zhost::PathInActivePart(padD_))});
    else if (c.picks == FromTheRoot)
      zhost::Ui::Pick({Keep(zhost::PathTo(padD_, {instance_}))});
    else
      zhost::Ui::Pick(
          {Keep(zhost::PathTo(padD_, {instance_})), Keep(zhost::PathTo(padA_, {instance_}))});
    ASSERT_TRUE(!!cmd->GetCurrentMeasure());
    // The measure lives in the edited part: the geometry dialog opens for it at once.
    ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
    zhost::Ui::Click(zhost::Ui::Find(dialog, "MainFrame/ButtonFrame/CreateGeometry"));
    auto* geometry = NewestWindow<ZORDlgMeasureInertiaGeometryCreation>();
    ASSERT_NE(geometry, nullptr);
    if (!c.associative) zhost::Ui::Click(Named(geometry, "NoAssocGeomRadioButton"));
    zhost::Ui::Click(Named(geometry, "GeomCreationCOG"));
    zhost::Ui::Click(Named(geometry, "GeomCreationMatrix"));
    zhost::Ui::Ok(geometry);
    zhost::RunIdle();
    EXPECT_TRUE(zhost::Notifications().empty());
    // Associative geometry keeps the measure that drives it.
    EXPECT_EQ(cmd->GetKeepState(), c.associative ? 1 : 0);

    // The newest point and axis system of the part.
    ZORIMeasurablePoint_var point;
    ZORIMeasurableAxisSystem_var system;
    for (ZORModelObject* child : zhost::PartOf(doc_)->Children())
      if (auto* set = dynamic_cast<ZORBodyObject*>(child))
        for (ZORModelObject* g : set->Children()) {
          if (std::string(g->IsA()) == "Point") point = ZORIMeasurablePoint_var(g);
          if (std::string(g->IsA()) == "AxisSystem") system = ZORIMeasurableAxisSystem_var(g);
        }
    ASSERT_TRUE(!!point);
    ASSERT_TRUE(!!system);
    ZORMathPoint p;
    ASSERT_EQ(point->GetPoint(p), S_OK);
    EXPECT_NEAR(p.GetX(), c.values->g[0] * 1e3, 1e-9);
    EXPECT_NEAR(p.GetY(), c.values->g[1] * 1e3, 1e-9);
    EXPECT_NEAR(p.GetZ(), c.values->g[2] * 1e3, 1e-9);
    // The axis system sits there along the principal axes in the part: each
    // direction a unit eigenvector of the closed-form matrix.
    ZORMathAxis axis;
    ASSERT_EQ(system->GetAxis(axis), S_OK);
    EXPECT_NEAR(axis.GetOrigin().GetX(), c.values->g[0] * 1e3, 1e-9);
    EXPECT_NEAR(axis.GetOrigin().GetY(), c.values->g[1] * 1e3, 1e-9);
    EXPECT_NEAR(axis.GetOrigin().GetZ(), c.values->g[2] * 1e3, 1e-9);
    const ZORMathVector* dirs[3] = {&axis.GetFirstDirection(), &axis.GetSecondDirection(),
                                    &axis.GetThirdDirection()};
    const M3& I = c.values->I;
    const double tol = 1e-9 * (I[0][0] + I[1][1] + I[2][2]);
    for (int k = 0; k < 3; ++k) {
      const V3 u{dirs[k]->GetX(), dirs[k]->GetY(), dirs[k]->GetZ()};
      EXPECT_NEAR(Dot(u, u), 1.0, 1e-12) << "direction " << k;
      const V3 Iu{Dot(I[0], u), Dot(I[1], u), Dot(I[2], u)};
      const double lambda = Dot(u, Iu);
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Iu[i], lambda * u[i], tol) << "direction " << k << " component " << i;
    }
    zhost::Ui::Cancel(dialog);
    zhost::RunIdle();
    if (!c.associative) continue;

    // Box D made 20 mm taller: the associative point follows its centre in the part.
    const Body taller = Block({200, -30, 10, 40, 10, 45}, kDensity);
    zhost::Modify(padD_, Box(200, -30, 10, 40, 10, 45));
    ASSERT_EQ(zhost::UpdateDocument(doc_), S_OK);
    ASSERT_EQ(point->GetPoint(p), S_OK);
    EXPECT_NEAR(p.GetX(), taller.g[0] * 1e3, 1e-9);
    EXPECT_NEAR(p.GetY(), taller.g[1] * 1e3, 1e-9);
    EXPECT_NEAR(p.GetZ(), taller.g[2] * 1e3, 1e-9);
  }
}

TEST_F(UIActivePartTest, TwoBoxesPickedInsideTheEditedPartAreShownWhereThePartSits) {
  // Boxes D and A, both picked inside the edited part: measured in the part's
  // axes, shown through their common centre where the part sits.
  const Body both =
      Sum({Block({200, -30, 10, 40, 10, 25}, kDensity), Block({0, 0, 0, 10, 20, 30}, kDensity)});
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance_})));
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  zhost::Ui::Pick({Keep(zhost::PathInActivePart(padD_)), Keep(zhost::PathInActivePart(padA_))});
  ASSERT_NE(cmd->GetResult(), nullptr);
  const ZORMathPoint& G = cmd->GetResult()->GetInertiaCenter();
  ASSERT_NEAR(G.GetX(), both.g[0], 1e-12);
  ASSERT_NEAR(G.GetY(), both.g[1], 1e-12);
  ASSERT_NEAR(G.GetZ(), both.g[2], 1e-12);
  ASSERT_NE(cmd->GetAxesRep(), nullptr);
  const V3 centre = Apply(kPlacement, {both.g[0] * 1e3, both.g[1] * 1e3, both.g[2] * 1e3}, 1.0);
  for (int i = 0; i < 3; ++i) {
    auto* line = dynamic_cast<ZOR3DLineRep*>(cmd->GetAxesRep()->GetChild(i));
    ASSERT_NE(line, nullptr);
    ExpectThrough(line, centre, i);
  }
  zhost::Ui::Cancel(cmd->GetDialog());
  zhost::RunIdle();
}

TEST_F(UIActivePartTest, ReferencesPickedForTheEditedPartAreTakenInItsAxes) {
  ShowEveryPage();
  const Body own = Block({200, -30, 10, 40, 10, 25}, kDensity);
  const std::string tabs = "MainFrame/TabResultFrame/TabResultCont/";
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance_})));
  ZORBRepElement* vertex = zhost::Vertex(padD_, 7);
  ZORBRepElement* edge = zhost::Edge(padD_, 5);
  ASSERT_TRUE(vertex && edge);
  const struct {
    const char* name;
    ZORPathElement* vertex;
    ZORPathElement* edge;
  } cases[] = {{"picked inside the edited part", Keep(zhost::PathInActivePart(vertex)),
                Keep(zhost::PathInActivePart(edge))},
               {"picked from the root", Keep(zhost::PathTo(vertex, {instance_})),
                Keep(zhost::PathTo(edge, {instance_}))}};
  vertex->Release();
  edge->Release();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZORSiLaMeasureInertiaCmd* cmd = Start();
    ASSERT_NE(cmd, nullptr);
    zhost::Ui::Pick({Keep(zhost::PathInActivePart(padD_))});
    ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
    const double tol = 1e-9 * (own.I[0][0] + own.I[1][1] + own.I[2][2]);

    // The result is in the part's axes: so is the point, a corner of box D there.
    zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
        dialog, tabs + "TabPageInertiaP/FrameInertiaP/SelectPointP/ButtonPointP"));
    zhost::Ui::Hover(c.vertex);
    zhost::Ui::Pick({c.vertex});
    ASSERT_NE(cmd->GetHeldReferencePoint(), nullptr);
    const ZORMathPoint& held = *cmd->GetHeldReferencePoint();
    const V3 P = ExpectACorner(held, own);
    ExpectMatrix(cmd->GetResult()->GetInertiaMatrixP(), AtPoint(own, P), 50 * tol);

    // And the line, along an edge of box D in the part's axes.
    zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
        dialog, tabs + "TabPageInertiaA/FrameInertiaA/SelectAxisA/ButtonAxisA"));
    zhost::Ui::Hover(c.edge);
    zhost::Ui::Pick({c.edge});
    ASSERT_NE(dialog->GetReferenceAxis(), nullptr);
    const ZORMathLine& line = *dialog->GetReferenceAxis();
    const double n = line.GetDirection().Norm();
    const V3 u{line.GetDirection().GetX() / n, line.GetDirection().GetY() / n,
               line.GetDirection().GetZ() / n};
    const V3 Q{line.GetOrigin().GetX() * 1e-3, line.GetOrigin().GetY() * 1e-3,
               line.GetOrigin().GetZ() * 1e-3};
    EXPECT_NEAR(std::max({std::fabs(u[0]), std::fabs(u[1]), std::fabs(u[2])}), 1.0, 1e-12);
    double nearest = 1e300;
    for (const V3& corner : own.corners) {
      const V3 d{corner[0] - Q[0], corner[1] - Q[1], corner[2] - Q[2]};
      const double along = Dot(d, u);
      nearest = std::min(nearest, std::sqrt(std::max(0.0, Dot(d, d) - along * along)));
    }
    EXPECT_LT(nearest, 1e-12) << "the line runs through a corner of box D";
    const double moment = AboutLine(own, Q, u);
    EXPECT_EQ(shown::EditorText(dialog, tabs + "TabPageInertiaA/FrameInertiaA/InertiaMomentA/"
                                               "MomentAFrame_E/MomentA"),
              shown::Printed("INERTIAMOMENT", moment));
    zhost::Ui::Cancel(dialog);
    zhost::RunIdle();
  }
}

TEST_F(UIActivePartTest, AReferenceKeepsToTheBodyWhenTheNextSelectionIsMeasuredInThePartsAxes) {
  ShowEveryPage();
  const Body own = Block({200, -30, 10, 40, 10, 25}, kDensity);
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance_})));
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  // The product first, measured in its axes, and a corner of box D as the point.
  zhost::Ui::Pick({Keep(zhost::PathTo(zhost::RootProduct(product_)))});
  ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
  zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
      dialog, "MainFrame/TabResultFrame/TabResultCont/TabPageInertiaP/FrameInertiaP/SelectPointP/"
              "ButtonPointP"));
  ZORBRepElement* vertex = zhost::Vertex(padD_, 7);
  ZORPathElement* path = Keep(zhost::PathTo(vertex, {instance_}));
  vertex->Release();
  zhost::Ui::Hover(path);
  zhost::Ui::Pick({path});
  ASSERT_NE(cmd->GetHeldReferencePoint(), nullptr);
  // Then box D, measured in the part's axes: the point is the same corner there.
  zhost::Ui::Pick({Keep(zhost::PathInActivePart(padD_))});
  ASSERT_NE(cmd->GetHeldReferencePoint(), nullptr);
  const ZORMathPoint& held = *cmd->GetHeldReferencePoint();
  const V3 P = ExpectACorner(held, own);
  const M3 atP = AtPoint(own, P);
  ExpectMatrix(cmd->GetResult()->GetInertiaMatrixP(), atP,
               50e-9 * (atP[0][0] + atP[1][1] + atP[2][2]));
  zhost::Ui::Cancel(dialog);
  zhost::RunIdle();
}

TEST_F(UIActivePartTest, TheEditedPartsAxisSystemForASelectionInTheProductsAxesStaysThereOnUpdate) {
  ShowEveryPage();
  testsupport::EnableEveryUpdateKey();
  // An axis system of the part, turned about z.
  const std::array<V3, 3> dirs{{{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}}};
  const V3 originMm{30, -10, 5};
  ZORFeatureObject* system = zhost::AddAxisSystem(body_, HostAxis(originMm, dirs));
  // Boxes D and A picked from the root: measured where the part sits.
  const Body both = Placed(
      Sum({Block({200, -30, 10, 40, 10, 25}, kDensity), Block({0, 0, 0, 10, 20, 30}, kDensity)}),
      kPlacement);
  const auto [origin, axes] = AxesPlaced(kPlacement, originMm, dirs);
  const std::array<double, 6> want = Six(InAxes(both, origin, axes));
  const double tol = 50e-9 * (both.I[0][0] + both.I[1][1] + both.I[2][2]);
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance_})));
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  cmd->SetKeepState(1);
  zhost::Ui::Pick(
      {Keep(zhost::PathTo(padD_, {instance_})), Keep(zhost::PathTo(padA_, {instance_}))});
  ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
  zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
      dialog, "MainFrame/TabResultFrame/TabResultCont/TabPageInertiaAS/FrameInertiaAS/"
              "SelectAxisSytemAS/AxisSystem"));
  ZORPathElement* path = Keep(zhost::PathTo(system, {instance_}));
  zhost::Ui::Hover(path);
  zhost::Ui::Pick({path});
  const ZORMathPoint& G = cmd->GetResult()->GetInertiaCenter();
  ASSERT_NEAR(G.GetX(), both.g[0], 1e-12);
  const ZORMath3x3Matrix& got = cmd->GetResult()->GetInertiaMatrixAS();
  const double shown[6] = {got.GetCoef(1, 1), got.GetCoef(2, 2), got.GetCoef(3, 3),
                           got.GetCoef(1, 2), got.GetCoef(1, 3), got.GetCoef(2, 3)};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(shown[k], want[k], tol) << "measured " << k;
  const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
  ASSERT_TRUE(!!measure);
  zhost::Ui::Ok(dialog);
  zhost::RunIdle();

  // Rebuilt, the measure keeps the matrix in the axis system where it sits.
  ZORISpecObject_var feature(measure);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  ASSERT_EQ(ZORIBuild_var(measure)->Build(), S_OK);
  double matA[6];
  measure->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(matA[k], want[k], tol) << "rebuilt " << k;
}

} // namespace
