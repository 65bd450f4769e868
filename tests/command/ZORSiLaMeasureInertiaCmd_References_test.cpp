// References of the inertia command (a line, a point, an axis system picked
// in the 3-D view) and the display of the principal axes and the inertia
// bounding box. Expected values are closed forms of the fixture's boxes
// (density 2000 kg/m3): a box of edges a, b, c and mass m has, at its
// centre, Ixx = m (b2 + c2) / 12 and so on, and the parallel-axis theorem
// carries it to a line or a point.
#include "CommandFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>

#include "command/ZORDialogAgent.h"
#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgEditor.h"
#include "knowledge/ZORParmDictionary.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathTransformation.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DCustomRep.h"
#include "visu/ZOR3DLineGP.h"
#include "visu/ZOR3DLineRep.h"
#include "visu/ZORViewer.h"
#include "vyx/ZORVYXWindow.h"
#include "zhost/Frame.h"
#include "zhost/Objects.h"
#include "zhost/Parameters.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"

namespace {

// A box given by its corner and edges (m) with the fixture's density.
struct BoxMass {
  double x0, y0, z0, a, b, c;
  double Mass() const { return a * b * c * 2000.0; }
  double G(int k) const { return k == 0 ? x0 + a / 2 : k == 1 ? y0 + b / 2 : z0 + c / 2; }
  // Diagonal of the inertia matrix at the centre (kg m2).
  double IG(int k) const {
    const double m = Mass();
    return k == 0   ? m * (b * b + c * c) / 12
           : k == 1 ? m * (a * a + c * c) / 12
                    : m * (a * a + b * b) / 12;
  }
  // Moment about the line through O (m) along the unit direction d:
  // d' IG d + m |(G − O) − ((G − O)·d) d|^2.
  double MomentAbout(const double O[3], const double d[3]) const {
    double r[3], dot = 0;
    for (int k = 0; k < 3; ++k) {
      r[k] = G(k) - O[k];
      dot += r[k] * d[k];
    }
    double dist2 = 0, rot = 0;
    for (int k = 0; k < 3; ++k) {
      const double perp = r[k] - dot * d[k];
      dist2 += perp * perp;
      rot += d[k] * d[k] * IG(k);
    }
    return rot + Mass() * dist2;
  }
};
const BoxMass kA{0, 0, 0, 0.010, 0.020, 0.030};
const BoxMass kC{0, 0.050, 0, 0.020, 0.020, 0.005};

class ReferencesTest : public StartedCommandTest {
protected:
  // The dialog's reference button: sets the mode and accepts its agent.
  void AwaitReference(const char* agent, int mode) {
    if (std::string(agent) == "ItemToAxis") cmd->SetAxisMode(mode);
    if (std::string(agent) == "ItemToPt") cmd->SetPointMode(mode);
    if (std::string(agent) == "ItemToAxisSystem") cmd->SetAxisSystemMode(mode);
    cmd->GetDialogAgent(agent)->Accept();
  }
  // The held line in metres: origin and unit direction.
  void HeldLine(double O[3], double d[3]) {
    const ZORMathLine* line = cmd->GetHeldReferenceLine();
    ASSERT_NE(line, nullptr);
    O[0] = line->GetOrigin().GetX() * 0.001;
    O[1] = line->GetOrigin().GetY() * 0.001;
    O[2] = line->GetOrigin().GetZ() * 0.001;
    const double n = line->GetDirection().Norm();
    d[0] = line->GetDirection().GetX() / n;
    d[1] = line->GetDirection().GetY() / n;
    d[2] = line->GetDirection().GetZ() / n;
  }
  // A path to a sub-element of a feature (the path holds it).
  ZORPathElement* PathToSub(ZORBaseUnknown* subElement) {
    ZORPathElement* path = PathTo(subElement);
    subElement->Release();
    return path;
  }
};

TEST_F(ReferencesTest, ALineGivesTheMomentAboutItForThisAndEveryLaterMeasurement) {
  zhost::Ui::Pick({PathTo(padA_)});
  const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
  ASSERT_TRUE(!!measure);
  AwaitReference("ItemToAxis", 1);
  ZORPathElement* edge = PathToSub(zhost::Edge(padA_, 1));

  zhost::Ui::HoverNothing();
  EXPECT_EQ(cmd->GetCursorKind(), 8);
  EXPECT_EQ(cmd->IsAxisSelected(), 0);
  // Passing over the line already takes it.
  zhost::Ui::Hover(edge);
  EXPECT_EQ(cmd->GetCursorKind(), 9);
  EXPECT_EQ(cmd->IsAxisSelected(), 1);
  EXPECT_EQ(Editor()->GetPSO()->GetSize(), 1);
  zhost::Ui::Pick({edge});
  double O[3], d[3];
  HeldLine(O, d);
  EXPECT_NEAR(cmd->GetMomentAboutLine(), kA.MomentAbout(O, d), 1e-15);
  EXPECT_GT(cmd->GetMomentAboutLine(), 0.0);
  EXPECT_TRUE(Editor()->GetHSO()->Contains(edge));
  EXPECT_TRUE(zhost::Notifications().empty());
  // A line is no part of the measure: the measure stays as it was.
  EXPECT_EQ(static_cast<ZORISiMeasureInertia*>(cmd->GetCurrentMeasure()),
            static_cast<ZORISiMeasureInertia*>(measure));
  EXPECT_EQ(cmd->GetTemporaryMeasureCount(), 1);

  // Back in the initial state, a new measurement is measured about the
  // same line, which stays highlighted.
  AwaitReference("ItemToAxis", 0);
  zhost::Ui::Pick({PathTo(body2_)});
  EXPECT_NEAR(cmd->GetMomentAboutLine(), kC.MomentAbout(O, d), 1e-15);
  EXPECT_TRUE(Editor()->GetHSO()->Contains(edge));

  // The dialog's public recomputation agrees.
  double moment = 0;
  EXPECT_EQ(cmd->ComputeMomentAboutAxis(moment), 1);
  EXPECT_NEAR(moment, kC.MomentAbout(O, d), 1e-15);
}

TEST_F(ReferencesTest, APickWithoutHoverStillAppliesTheReference) {
  zhost::Ui::Pick({PathTo(padA_)});
  AwaitReference("ItemToAxis", 1);
  ZORPathElement* edge = PathToSub(zhost::Edge(padA_, 2));
  zhost::Ui::Pick({edge});
  EXPECT_EQ(cmd->IsAxisSelected(), 1);
  double O[3], d[3];
  HeldLine(O, d);
  EXPECT_NEAR(cmd->GetMomentAboutLine(), kA.MomentAbout(O, d), 1e-15);
}

TEST_F(ReferencesTest, APointGivesTheMatrixAtIt) {
  zhost::Ui::Pick({PathTo(padA_)});
  AwaitReference("ItemToPt", 1);
  ZORPathElement* vertex = PathToSub(zhost::Vertex(padA_, 1));
  zhost::Ui::Hover(vertex);
  EXPECT_EQ(cmd->GetCursorKind(), 9);
  zhost::Ui::Pick({vertex});
  const ZORMathPoint* held = cmd->GetHeldReferencePoint();
  ASSERT_NE(held, nullptr);
  const double P[3] = {held->GetX() * 0.001, held->GetY() * 0.001, held->GetZ() * 0.001};
  // I_P = I_G + m (|r|^2 E − r r'), r = G − P: the diagonal.
  const double r[3] = {kA.G(0) - P[0], kA.G(1) - P[1], kA.G(2) - P[2]};
  const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
  const ZORMath3x3Matrix& IP = cmd->GetResult()->GetInertiaMatrixP();
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(IP.GetCoef(k + 1, k + 1), kA.IG(k) + kA.Mass() * (r2 - r[k] * r[k]), 1e-15) << k;
  EXPECT_NEAR(std::fabs(IP.GetCoef(1, 2)), kA.Mass() * std::fabs(r[0] * r[1]), 1e-15);
  EXPECT_TRUE(Editor()->GetHSO()->Contains(vertex));
}

TEST_F(ReferencesTest, AnAxisSystemGivesTheMatrixInItAndIsShownByTheDialog) {
  // Origin at the part's origin, axes turned 90 degrees about z: the matrix
  // in it is the matrix at the origin with x and y exchanged.
  const ZORMathAxis turned(ZORMathPoint(0, 0, 0), ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                           ZORMathVector(0, 0, 1));
  ZORFeatureObject* axisSystem = zhost::AddAxisSystem(body_, turned);
  zhost::Ui::Pick({PathTo(padA_)});
  AwaitReference("ItemToAxisSystem", 1);
  ZORPathElement* path = PathTo(axisSystem);
  zhost::Ui::Hover(path);
  EXPECT_EQ(cmd->GetCursorKind(), 9);
  EXPECT_EQ(Editor()->GetPSO()->GetSize(), 0); // an axis system is not preselected
  zhost::Ui::Pick({path});
  ASSERT_EQ(cmd->IsAxisSystemSelected(), 1);

  const double g2 = kA.G(0) * kA.G(0) + kA.G(1) * kA.G(1) + kA.G(2) * kA.G(2);
  auto IO = [&](int k) { return kA.IG(k) + kA.Mass() * (g2 - kA.G(k) * kA.G(k)); };
  const ZORMath3x3Matrix& IAS = cmd->GetResult()->GetInertiaMatrixAS();
  EXPECT_NEAR(IAS.GetCoef(1, 1), IO(1), 1e-15);
  EXPECT_NEAR(IAS.GetCoef(2, 2), IO(0), 1e-15);
  EXPECT_NEAR(IAS.GetCoef(3, 3), IO(2), 1e-15);
  ASSERT_TRUE(cmd->GetDialog()->GetReferenceAxisSystem() != nullptr);
  EXPECT_DOUBLE_EQ(cmd->GetDialog()->GetReferenceAxisSystem()->GetFirstDirection().GetY(), 1.0);
  EXPECT_EQ(cmd->ComputeMatrixInAxisSystem(), S_OK);
}

// A reference that gives no geometry is refused with its warning, and the
// picked path is not left highlighted.
struct Refused {
  const char* agent;
  const char* warning;
};
class RefusedReferenceTest : public ReferencesTest,
                             public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedReferenceTest, ShowsItsWarningAndTakesNothing) {
  const Refused& r = GetParam();
  ZORPathElement* path = nullptr;
  if (std::string(r.agent) == "ItemToAxis") path = PathToSub(zhost::Edge(padA_, 1));
  if (std::string(r.agent) == "ItemToPt") path = PathToSub(zhost::Vertex(padA_, 1));
  if (std::string(r.agent) == "ItemToAxisSystem")
    path = PathTo(zhost::AddAxisSystem(body_, ZORMathAxis()));
  ZORBaseUnknown* target = nullptr;
  path->InitToLeafElement();
  target = path->NextFatherElement();
  path->InitToLeafElement();
  zhost::HideInterface(target, "ZORIMeasurable"); // nothing to place in context
  zhost::Ui::Pick({PathTo(padA_)});
  AwaitReference(r.agent, 1);
  zhost::Ui::Hover(path);
  EXPECT_EQ(cmd->GetCursorKind(), 8);
  Editor()->GetHSO()->AddElement(path);
  zhost::Ui::Pick({path});
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].text, r.warning);
  EXPECT_FALSE(Editor()->GetHSO()->Contains(path));
  EXPECT_EQ(cmd->GetHeldReferenceLine(), nullptr);
  EXPECT_EQ(cmd->GetHeldReferencePoint(), nullptr);
  EXPECT_EQ(cmd->GetHeldReferenceAxisSystem(), nullptr);
  EXPECT_EQ(cmd->IsAxisSelected() + cmd->IsPointSelected() + cmd->IsAxisSystemSelected(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedReferenceTest,
    ::testing::Values(
        Refused{"ItemToAxis", "Select a line to measure the moment of inertia about it."},
        Refused{"ItemToPt", "Select a point to express the inertia matrix at it."},
        Refused{"ItemToAxisSystem", "Select an axis system to express the inertia matrix in it."}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.agent); });

TEST_F(ReferencesTest, AnAxisSystemOutsideThePartBeingEditedComputesNothing) {
  // A second part document open beside: its axis system is not in the
  // UI-active part.
  ZORDocument* other = zhost::NewDocument("ZORPart");
  ZORFeatureObject* foreign = zhost::AddAxisSystem(zhost::MainBody(other), ZORMathAxis());
  zhost::Ui::Pick({PathTo(padA_)});
  AwaitReference("ItemToAxisSystem", 1);
  zhost::Ui::Pick({PathTo(foreign)});
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].title, "Information");
  EXPECT_EQ(zhost::Notifications()[0].style, 0x4000000u);
  EXPECT_FALSE(cmd->GetDialog()->GetReferenceAxisSystem() != nullptr);
}

// --- References taken through the dialog's buttons ---------------------------

// The dialog shows every page, so that its reference buttons exist.
class DialogReferencesTest : public ReferencesTest {
protected:
  static constexpr const char* kTabs = "MainFrame/TabResultFrame/TabResultCont";
  static constexpr const char* kInitial = "Select the parts, products or bodies to measure";

  void SetUp() override {
    ReferencesTest::SetUp();
    int flags[40] = {};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
      flags[i] = 1;
    zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", flags, 40);
    cmd->RequestDelayedDestruction();
    zhost::RunIdle();
    cmd = Start();
    ASSERT_NE(cmd, nullptr);
  }
  ZORDlgCheckButton* Button(const std::string& path) {
    return zhost::Ui::Find<ZORDlgCheckButton>(cmd->GetDialog(), std::string(kTabs) + "/" + path);
  }
  std::string TextAt(const std::string& path) {
    auto* editor = zhost::Ui::Find<ZORDlgEditor>(cmd->GetDialog(), std::string(kTabs) + "/" + path);
    return editor ? editor->GetText().ConvertToChar() : "<none>";
  }
  std::string RowText(const std::string& parent, const std::string& labelFrame) {
    ZORDialog* frame = zhost::Ui::Find(cmd->GetDialog(), std::string(kTabs) + "/" + parent);
    return shown::RowText(frame, labelFrame);
  }
};

TEST_F(DialogReferencesTest, APickedReferenceIsShownOnItsPageAndEndsItsMode) {
  const ZORMathAxis turned(ZORMathPoint(0, 0, 40), ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                           ZORMathVector(0, 0, 1));
  ZORFeatureObject* axisSystem = zhost::AddAxisSystem(body_, turned);
  const std::string axisPage = "TabPageInertiaA/FrameInertiaA/";
  const std::string pointPage = "TabPageInertiaP/FrameInertiaP/";
  const std::string systemPage = "TabPageInertiaAS/FrameInertiaAS/";
  struct Case {
    const char* button;
    const char* state;
    std::function<ZORPathElement*()> reference;
    std::function<void()> expectShown;
  };
  const Case cases[] = {
      {"TabPageInertiaA/FrameInertiaA/SelectAxisA/ButtonAxisA", "Select a line",
       [&] { return PathToSub(zhost::Edge(padA_, 1)); },
       [&] {
         double O[3], d[3];
         HeldLine(O, d);
         EXPECT_EQ(TextAt(axisPage + "InertiaMomentA/MomentAFrame_E/MomentA"),
                   shown::Printed("INERTIAMOMENT", kA.MomentAbout(O, d)));
         EXPECT_EQ(RowText(axisPage + "AxisA", "OX_A_F"), shown::Printed("LENGTH", O[0] * 1000));
       }},
      {"TabPageInertiaP/FrameInertiaP/SelectPointP/ButtonPointP", "Select a point",
       [&] { return PathToSub(zhost::Vertex(padA_, 1)); },
       [&] {
         const ZORMathPoint* held = cmd->GetHeldReferencePoint();
         ASSERT_NE(held, nullptr);
         EXPECT_EQ(RowText(pointPage + "PointP", "OZPt_F"), shown::Printed("LENGTH", held->GetZ()));
         const double P[3] = {held->GetX() * 0.001, held->GetY() * 0.001, held->GetZ() * 0.001};
         const double r[3] = {kA.G(0) - P[0], kA.G(1) - P[1], kA.G(2) - P[2]};
         const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
         EXPECT_EQ(RowText(pointPage + "InertiaMatrixP", "IYY_P_F"),
                   shown::Printed("INERTIAMOMENT", kA.IG(1) + kA.Mass() * (r2 - r[1] * r[1])));
       }},
      {"TabPageInertiaAS/FrameInertiaAS/SelectAxisSytemAS/AxisSystem", "Select an axis system",
       [&] { return PathTo(axisSystem); },
       [&] {
         EXPECT_EQ(RowText(systemPage + "AxisSytemAS", "OZ_AS_F"), shown::Printed("LENGTH", 40));
         EXPECT_EQ(RowText(systemPage + "AxisSytemAS", "VX_AS_F"), "-1.000000");
         EXPECT_EQ(TextAt(systemPage + "SelectAxisSytemAS/AxisSystemEditor"),
                   ZORQelPathUtilsIn::GetLeafElementName(PathTo(axisSystem)).ConvertToChar());
         // Turned about z: the first axis of the system is the part's y.
         const double ixx =
             kA.IG(1) + kA.Mass() * (kA.G(0) * kA.G(0) + std::pow(kA.G(2) - 0.040, 2));
         EXPECT_NEAR(cmd->GetResult()->GetInertiaMatrixAS().GetCoef(1, 1), ixx, 1e-15);
         EXPECT_EQ(RowText(systemPage + "InertiaMatrixAS", "IXX_AS_F"),
                   shown::Printed("INERTIAMOMENT", ixx));
         EXPECT_EQ(zhost::Ui::Find(cmd->GetDialog(), std::string(kTabs) + "/" + systemPage +
                                                         "SelectAxisSytemAS/AxisSystemEditor")
                       ->GetSensitivity(),
                   ZORDlgInsensitive);
       }},
  };
  zhost::Ui::Pick({PathTo(padA_)});
  for (const Case& c : cases) {
    ZORDlgCheckButton* button = Button(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    zhost::Ui::Toggle(button);
    ASSERT_EQ(StateText(cmd), c.state);
    zhost::Ui::Pick({c.reference()});
    EXPECT_EQ(Button(c.button)->GetState(), ZORDlgUnchecked) << c.button;
    EXPECT_EQ(StateText(cmd), kInitial) << c.button;
    c.expectShown();
  }
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(DialogReferencesTest, ANewMeasurementRefreshesTheReferencePages) {
  zhost::Ui::Pick({PathTo(padA_)});
  zhost::Ui::Toggle(Button("TabPageInertiaA/FrameInertiaA/SelectAxisA/ButtonAxisA"));
  zhost::Ui::Pick({PathToSub(zhost::Edge(padA_, 1))});
  zhost::Ui::Toggle(Button("TabPageInertiaP/FrameInertiaP/SelectPointP/ButtonPointP"));
  zhost::Ui::Pick({PathToSub(zhost::Vertex(padA_, 1))});
  ASSERT_EQ(StateText(cmd), kInitial);
  const ZORMathPoint* held = cmd->GetHeldReferencePoint();
  ASSERT_NE(held, nullptr);
  const double P[3] = {held->GetX() * 0.001, held->GetY() * 0.001, held->GetZ() * 0.001};

  // Box C about the same line and at the same point.
  zhost::Ui::Pick({PathTo(body2_)});
  double O[3], d[3];
  HeldLine(O, d);
  EXPECT_EQ(TextAt("TabPageInertiaA/FrameInertiaA/InertiaMomentA/MomentAFrame_E/MomentA"),
            shown::Printed("INERTIAMOMENT", kC.MomentAbout(O, d)));
  const double r[3] = {kC.G(0) - P[0], kC.G(1) - P[1], kC.G(2) - P[2]};
  const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
  EXPECT_EQ(RowText("TabPageInertiaP/FrameInertiaP/InertiaMatrixP", "IXX_P_F"),
            shown::Printed("INERTIAMOMENT", kC.IG(0) + kC.Mass() * (r2 - r[0] * r[0])));
}

// --- The principal axes and the bounding box in the viewer -------------------

class DisplayTest : public ReferencesTest {
protected:
  static void ExpectNear3(const float* p, double x, double y, double z, const std::string& what) {
    EXPECT_NEAR(p[0], x, 1e-3) << what;
    EXPECT_NEAR(p[1], y, 1e-3) << what;
    EXPECT_NEAR(p[2], z, 1e-3) << what;
  }
};

TEST_F(DisplayTest, TheAxesCrossTheBoxThroughItsCentreAndTheBoxHasItsTwelveEdges) {
  // A body of one box [200,210]x[0,20]x[0,30] mm, centre (205, 10, 15).
  ZORBodyObject* body = zhost::AddBody(zhost::PartOf(doc_));
  zhost::AddPad(body, Box(200, 0, 0, 10, 20, 30));
  zhost::Ui::Pick({PathTo(body)});
  ZORViewer* viewer = cmd->GetViewer();
  ASSERT_NE(viewer, nullptr);
  ASSERT_EQ(viewer->GetDisplayedReps().size(), 2u);
  EXPECT_EQ(viewer->GetDisplayedReps()[0], cmd->GetAxesRep());
  EXPECT_EQ(viewer->GetDisplayedReps()[1], cmd->GetBoxRep());
  EXPECT_GE(viewer->GetDrawCount(), 1);

  // Each axis is a segment through the centre as long as the box along it.
  ZOR3DBagRep* axes = cmd->GetAxesRep();
  ASSERT_EQ(axes->GetChildrenCount(), 3);
  std::vector<double> lengths;
  for (int i = 0; i < 3; ++i) {
    auto* line = dynamic_cast<ZOR3DLineRep*>(axes->GetChild(i));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetColor(), 4 + i);
    const float* P = line->GetStart();
    const float* E = line->GetEnd();
    const float mid[3] = {(P[0] + E[0]) / 2, (P[1] + E[1]) / 2, (P[2] + E[2]) / 2};
    ExpectNear3(mid, 205, 10, 15, "axis middle");
    lengths.push_back(std::sqrt((E[0] - P[0]) * (E[0] - P[0]) + (E[1] - P[1]) * (E[1] - P[1]) +
                                (E[2] - P[2]) * (E[2] - P[2])));
  }
  std::sort(lengths.begin(), lengths.end());
  EXPECT_NEAR(lengths[0], 10, 1e-3);
  EXPECT_NEAR(lengths[1], 20, 1e-3);
  EXPECT_NEAR(lengths[2], 30, 1e-3);

  ASSERT_EQ(cmd->GetBoxRep()->GetChildrenCount(), 1);
  auto* box = dynamic_cast<ZOR3DCustomRep*>(cmd->GetBoxRep()->GetChild(0));
  ASSERT_NE(box, nullptr);
  std::uint32_t words[2];
  box->GetAttributeWords(0, words);
  EXPECT_EQ(words[0], 0x03040400u);
  EXPECT_EQ(words[1], 0x000000FFu);
  EXPECT_EQ(box->GetPropertyWord(0) & 1u, 1u);
  auto* gp = dynamic_cast<ZOR3DLineGP*>(box->GetGP(0));
  ASSERT_NE(gp, nullptr);
  ASSERT_EQ(gp->GetVertexCount(), 24);
  // Every vertex is a corner of the box; each edge is parallel to an axis.
  const std::vector<float>& v = gp->GetVertices();
  for (int e = 0; e < 12; ++e) {
    int differing = 0;
    for (int k = 0; k < 3; ++k) {
      const float a = v[6 * e + k], b = v[6 * e + 3 + k];
      const double low = k == 0 ? 200 : 0, high = k == 0 ? 210 : k == 1 ? 20 : 30;
      EXPECT_TRUE(std::fabs(a - low) < 1e-3 || std::fabs(a - high) < 1e-3) << e;
      if (std::fabs(a - b) > 1e-3) ++differing;
    }
    EXPECT_EQ(differing, 1) << "edge " << e;
  }
  // And the twelve edges are the box's twelve, each once: an edge is its
  // pair of corners, a corner its three low/high choices.
  auto corner = [&](int vertex) {
    int code = 0;
    for (int k = 0; k < 3; ++k)
      if (std::fabs(v[3 * vertex + k] - (k == 0 ? 200.0 : 0.0)) > 1e-3) code |= 1 << k;
    return code;
  };
  std::set<std::pair<int, int>> edges;
  for (int e = 0; e < 12; ++e)
    edges.insert(std::minmax(corner(2 * e), corner(2 * e + 1)));
  EXPECT_EQ(edges.size(), 12u);
  ZOR3DBoundingSphere sphere;
  ASSERT_TRUE(box->GetBoundingElement(sphere));
  ExpectNear3(sphere.GetCenter(), 205, 10, 15, "sphere");
  EXPECT_NEAR(sphere.GetRadius(), std::sqrt(100.0 + 400.0 + 900.0) / 2, 1e-3);

  // A new measurement replaces what is shown; the end removes it.
  zhost::Ui::Pick({PathTo(body2_)});
  EXPECT_EQ(viewer->GetDisplayedReps().size(), 2u);
  cmd->Cancel(nullptr, nullptr);
  EXPECT_TRUE(viewer->GetDisplayedReps().empty());
  EXPECT_EQ(cmd->GetAxesRep(), nullptr);
}

TEST_F(DisplayTest, APickInAPartEditedInAnAssemblyIsShownWhereThePartSits) {
  // The display of box A picked in its own part document, then with the
  // part placed at (1000, 0, 0) mm in a product and edited there: the pick
  // inside it gives a path from the part, measured in the part's frame, and
  // everything shown moves by the placement.
  auto shownPoints = [&] {
    std::vector<std::array<float, 3>> points;
    for (int i = 0; i < 3; ++i) {
      auto* line = dynamic_cast<ZOR3DLineRep*>(cmd->GetAxesRep()->GetChild(i));
      for (const float* p : {line->GetStart(), line->GetEnd()})
        points.push_back({p[0], p[1], p[2]});
    }
    auto* box = dynamic_cast<ZOR3DCustomRep*>(cmd->GetBoxRep()->GetChild(0));
    const std::vector<float>& v = dynamic_cast<ZOR3DLineGP*>(box->GetGP(0))->GetVertices();
    for (std::size_t k = 0; k + 2 < v.size(); k += 3)
      points.push_back({v[k], v[k + 1], v[k + 2]});
    return points;
  };
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_NE(cmd->GetAxesRep(), nullptr);
  const auto inPart = shownPoints();
  const double gx = cmd->GetResult()->GetInertiaCenter().GetX();

  EditThePartPlacedInAnAssembly();
  zhost::Ui::Pick({Keep(zhost::PathInActivePart(padA_))});
  ASSERT_EQ(cmd->GetSelectedCount(), 1);
  EXPECT_NEAR(cmd->GetResult()->GetInertiaCenter().GetX(), gx, 1e-12);
  ASSERT_NE(cmd->GetAxesRep(), nullptr);
  const auto inProduct = shownPoints();
  ASSERT_EQ(inProduct.size(), inPart.size());
  for (std::size_t k = 0; k < inPart.size(); ++k) {
    const auto& a = inPart[k];
    ExpectNear3(inProduct[k].data(), a[0] + 1000.0, a[1], a[2], "point " + std::to_string(k));
  }
}

TEST_F(DisplayTest, AResultWithAnEquivalentShowsNothingAndRemovesWhatWasShown) {
  zhost::Ui::Pick({PathTo(body_)});
  ZORViewer* viewer = cmd->GetViewer();
  ASSERT_NE(viewer, nullptr);
  zhost::EquivalentValues declared;
  declared.volume = 0.004;
  declared.mass = 10.0;
  const double matrix[6] = {1, 2, 3, 0, 0, 0};
  std::copy(matrix, matrix + 6, declared.matrixAtG);
  ASSERT_NE(zhost::DeclareEquivalent(zhost::PartOf(doc_), declared), nullptr);
  zhost::Ui::Pick({PathTo(zhost::PartOf(doc_))});
  ASSERT_EQ(cmd->GetResult()->IsSubEquivalent(), 1);
  EXPECT_EQ(cmd->DisplayAxesAndBoundingBox(), 0);
  EXPECT_EQ(cmd->GetAxesRep(), nullptr);
  EXPECT_TRUE(viewer->GetDisplayedReps().empty());
}

TEST_F(DisplayTest, ClosingTheMockupWindowThatShowsThemDestroysThem) {
  ZORFrmWindow* mockup = zhost::AddWindow("ZORVYXWindow");
  zhost::SetActiveWindow(mockup);
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_EQ(cmd->GetViewer(), mockup->GetViewer());
  zhost::RemoveWindow(mockup);
  EXPECT_EQ(cmd->GetAxesRep(), nullptr);
  EXPECT_EQ(cmd->GetViewer(), nullptr);
  // The next display finds the active window again.
  zhost::Ui::Pick({PathTo(body2_)});
  ASSERT_NE(cmd->GetViewer(), nullptr);
  EXPECT_EQ(cmd->GetViewer()->GetDisplayedReps().size(), 2u);
}

TEST_F(DisplayTest, AnotherMockupWindowClosingTakesThemOutOfTheirLiveViewer) {
  ZORFrmWindow* shown = zhost::AddWindow("ZORVYXWindow");
  ZORFrmWindow* other = zhost::AddWindow("ZORVYXWindow");
  zhost::SetActiveWindow(shown);
  zhost::Ui::Pick({PathTo(padA_)});
  ZORViewer* viewer = shown->GetViewer();
  ASSERT_EQ(viewer->GetDisplayedReps().size(), 2u);
  zhost::RemoveWindow(other);
  EXPECT_TRUE(viewer->GetDisplayedReps().empty());
  EXPECT_EQ(cmd->GetAxesRep(), nullptr);
}

TEST_F(DisplayTest, AfterALayoutChangeTheOldViewerKeepsNoneOfThem) {
  zhost::Ui::Pick({PathTo(padA_)});
  ZORViewer* old = cmd->GetViewer();
  ASSERT_NE(old, nullptr);
  ASSERT_EQ(old->GetDisplayedReps().size(), 2u);
  // A new layout with its own window and viewer; the old one stays alive.
  zhost::NewLayout();
  ASSERT_NE(ZORViewer::GetCurrentViewer(), old);
  zhost::Ui::Pick({PathTo(body2_)});
  EXPECT_TRUE(old->GetDisplayedReps().empty());
  ZORViewer* viewer = cmd->GetViewer();
  ASSERT_EQ(viewer, ZORViewer::GetCurrentViewer());
  ASSERT_EQ(viewer->GetDisplayedReps().size(), 2u);
  EXPECT_EQ(viewer->GetDisplayedReps()[0], cmd->GetAxesRep());
  // The end too takes them out of the viewer they were added to, which is
  // no longer in the current layout.
  zhost::NewLayout();
  cmd->Cancel(nullptr, nullptr);
  EXPECT_TRUE(viewer->GetDisplayedReps().empty());
  EXPECT_EQ(cmd->GetAxesRep(), nullptr);
}

TEST_F(DisplayTest, AClosedFrameWindowsViewerIsLetGoAtTheEnd) {
  ZORFrmWindow* frame = zhost::AddWindow("ZORFrmNavigGraphicWindow");
  zhost::SetActiveWindow(frame);
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_EQ(cmd->GetViewer(), frame->GetViewer());
  // The window goes; its viewer lives on while the command holds it, and
  // goes once the representations left it (the live count says so).
  zhost::RemoveWindow(frame);
  cmd->Cancel(nullptr, nullptr);
  EXPECT_EQ(cmd->GetAxesRep(), nullptr);
  EXPECT_EQ(cmd->GetViewer(), nullptr);
}

} // namespace
