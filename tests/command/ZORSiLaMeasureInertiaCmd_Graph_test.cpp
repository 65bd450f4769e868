// The state graph of the inertia command: its states, agents and
// transitions, the reference modes asked by the dialog, the 2-D/3-D switch
// and the clicks in empty space.
#include "CommandFixture.h"

#include "command/ZORDialogAgent.h"
#include "command/ZORIndicationAgent.h"
#include "dialog/ZORDlgEditor.h"
#include "zhost/Ui.h"
#include "command/ZORPathElementAgent.h"
#include "zhost/Features.h"
#include "zhost/Objects.h"
#include "visu/ZORViewer.h"

#include <algorithm>

namespace {

constexpr const char* kInertia = "Select the parts, products or bodies to measure";

class GraphTest : public StartedCommandTest {
protected:
  void Accept(const char* agent) { cmd->GetDialogAgent(agent)->Accept(); }
  // The mode that the reference button of `agent` sets.
  void SetMode(const std::string& agent, int mode) {
    if (agent == "ItemToAxis") cmd->SetAxisMode(mode);
    if (agent == "ItemToPt") cmd->SetPointMode(mode);
    if (agent == "ItemToAxisSystem") cmd->SetAxisSystemMode(mode);
  }
  std::vector<std::string> AgentsOf(ZORDialogState* state) {
    std::vector<std::string> names;
    for (ZORDialogAgent* a : state->GetAgents()) names.push_back(a->GetName());
    return names;
  }
};

TEST_F(GraphTest, FourStatesWithTheirAgentsAndTwentyNineTransitions) {
  const auto& states = cmd->GetStates();
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(cmd->GetCurrentState(), states[0].get());
  EXPECT_EQ(states[0]->GetId(), kInertia);
  EXPECT_EQ(states[1]->GetId(), "Select an axis system");
  EXPECT_EQ(states[2]->GetId(), "Select a point");
  EXPECT_EQ(states[3]->GetId(), "Select a line");
  EXPECT_EQ(AgentsOf(states[0].get()),
            (std::vector<std::string>{"Inertia", "Indication", "ItemToAxisSystem", "ItemToPt",
                                      "ItemToAxis", "MesureTo3D", "MesureTo2D"}));
  EXPECT_EQ(AgentsOf(states[1].get()),
            (std::vector<std::string>{"AxisSystem", "ItemToAxisSystem", "IndicationAS",
                                      "MesureTo3D", "MesureTo2D"}));
  EXPECT_EQ(AgentsOf(states[2].get()),
            (std::vector<std::string>{"Pt", "ItemToPt", "IndicationPT", "MesureTo3D", "MesureTo2D"}));
  EXPECT_EQ(AgentsOf(states[3].get()),
            (std::vector<std::string>{"Axis", "ItemToAxis", "IndicationAX", "MesureTo3D",
                                      "MesureTo2D"}));

  // Transitions leaving each state, in the order the engine tries them,
  // given by their targets.
  std::vector<std::vector<int>> targets(4);
  auto index = [&](ZORDialogState* s) {
    for (int i = 0; i < 4; ++i)
      if (states[i].get() == s) return i;
    return -1;
  };
  for (const ZORDialogTransition& t : cmd->GetTransitions())
    targets[index(t.from)].push_back(index(t.to));
  EXPECT_EQ(cmd->GetTransitions().size(), 29u);
  EXPECT_EQ(targets[0], (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(targets[1], (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(targets[2], (std::vector<int>{0, 0, 0, 2, 2, 2, 2}));
  EXPECT_EQ(targets[3], (std::vector<int>{0, 0, 0, 3, 3, 3, 3}));

  auto* inertia = dynamic_cast<ZORPathElementAgent*>(zhost::Ui::FindAgent(cmd, "Inertia"));
  ASSERT_NE(inertia, nullptr);
  EXPECT_EQ(inertia->GetBehaviors(), (std::vector<int>{0, 0x808000, 0x40000}));
  EXPECT_TRUE(inertia->GetOrderedTypeList().empty());
  struct Typed {
    const char* agent;
    const char* iface;
  };
  for (const Typed& t : {Typed{"AxisSystem", "ZORIMeasurableAxisSystem"},
                         Typed{"Pt", "ZORIMeasurablePoint"}, Typed{"Axis", "ZORIMeasurableLine"}}) {
    auto* a = dynamic_cast<ZORPathElementAgent*>(zhost::Ui::FindAgent(cmd, t.agent));
    ASSERT_NE(a, nullptr) << t.agent;
    EXPECT_EQ(a->GetOrderedTypeList(), (std::vector<std::string>{t.iface})) << t.agent;
  }
  EXPECT_EQ(cmd->GetCSOClients().size(), 4u);
  EXPECT_EQ(cmd->GetDialogAgent("MesureTo2D")->GetMode(), 3);
  // The indication agents get the behaviour of the path agents.
  for (const char* name : {"Indication", "IndicationAS", "IndicationPT", "IndicationAX"}) {
    auto* a = dynamic_cast<ZORIndicationAgent*>(zhost::Ui::FindAgent(cmd, name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->GetBehaviors(), (std::vector<int>{0, 0x808000})) << name;
  }
}

// Each reference: its mode and agent take the command to the state that
// awaits it; empty space there warns while the mode is set; the cleared
// mode brings it back.
struct Reference {
  const char* agent;
  const char* state;
  const char* warning;
};

class ReferenceModeTest : public GraphTest, public ::testing::WithParamInterface<Reference> {};

TEST_P(ReferenceModeTest, TheModeLeadsToTheReferenceStateAndBack) {
  const Reference& r = GetParam();
  Accept(r.agent);  // mode 0: only re-armed
  EXPECT_EQ(StateText(cmd), kInertia);
  EXPECT_EQ(cmd->GetDialogAgent(r.agent)->IsOutputSet(), 0);
  SetMode(r.agent, 1);
  Accept(r.agent);
  EXPECT_EQ(StateText(cmd), r.state);

  zhost::Ui::HoverNothing();
  EXPECT_EQ(cmd->GetCursorKind(), 8);
  zhost::Ui::ClickNothing();
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  const zhost::Notification& n = zhost::Notifications()[0];
  EXPECT_EQ(n.title, "Warning");
  EXPECT_EQ(n.text, r.warning);
  EXPECT_EQ(n.style, 0x8000000u);
  EXPECT_EQ(n.parent, zhost::SessionId(cmd->GetDialog()));

  SetMode(r.agent, 0);
  zhost::Ui::ClickNothing();  // no mode: the cursor only
  EXPECT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(cmd->GetCursorKind(), 8);
  Accept(r.agent);
  EXPECT_EQ(StateText(cmd), kInertia);
  zhost::Ui::HoverNothing();
  EXPECT_EQ(cmd->GetCursorKind(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    References, ReferenceModeTest,
    ::testing::Values(
        Reference{"ItemToAxis", "Select a line",
                  "Select a line to measure the moment of inertia about it."},
        Reference{"ItemToPt", "Select a point",
                  "Select a point to express the inertia matrix at it."},
        Reference{"ItemToAxisSystem", "Select an axis system",
                  "Select an axis system to express the inertia matrix in it."}),
    [](const ::testing::TestParamInfo<Reference>& info) {
      return std::string(info.param.agent);
    });

// From every state the 2-D switch leads to the initial state, clearing the
// modes; a second request changes nothing; 3-D switches back.
TEST_F(GraphTest, TheTwoDSwitchLeadsBackFromEveryStateOnlyWhenTheFlagChanges) {
  // The state the switch starts from: the initial one, or the one awaiting
  // the reference of a button's agent.
  for (const char* from : {"", "ItemToAxis", "ItemToPt", "ItemToAxisSystem"}) {
    const std::string agent = from;
    for (const char* to : {"MesureTo2D", "MesureTo3D"}) {
      if (!agent.empty()) {
        SetMode(agent, 1);
        Accept(from);
        ASSERT_NE(StateText(cmd), kInertia);
      }
      Accept(to);
      EXPECT_EQ(StateText(cmd), kInertia) << to;
      EXPECT_EQ(cmd->Is2D(), std::string(to) == "MesureTo2D" ? 1 : 0);
      if (!agent.empty()) {
        // The mode was cleared: the reference button's agent now only re-arms.
        Accept(from);
        EXPECT_EQ(StateText(cmd), kInertia);
      }
      // Asked again: nothing changes, the agent is re-armed.
      const int flag = cmd->Is2D();
      Accept(to);
      EXPECT_EQ(cmd->Is2D(), flag);
      EXPECT_EQ(cmd->GetDialogAgent(to)->IsOutputSet(), 0);
    }
  }
}

TEST_F(GraphTest, TheTwoDSwitchDropsTheGeometryAndTheDisplayButKeepsWhatWasChosen) {
  // Keep state on, so that the switch keeps the measure too.
  cmd->SetKeepState(1);
  zhost::Ui::Pick({PathTo(padA_)});
  ZORBRepElement* edge = zhost::Edge(padA_, 1);
  ZORBRepElement* vertex = zhost::Vertex(padA_, 1);
  ZORPathElement* line = PathTo(edge);
  ZORPathElement* point = PathTo(vertex);
  edge->Release();
  vertex->Release();
  for (auto [agent, path] : {std::pair{"ItemToAxis", line}, std::pair{"ItemToPt", point}}) {
    SetMode(agent, 1);
    Accept(agent);
    zhost::Ui::Hover(path);
    zhost::Ui::Pick({path});
    SetMode(agent, 0);
    Accept(agent);
  }
  ASSERT_NE(cmd->GetHeldReferenceLine(), nullptr);
  ASSERT_NE(cmd->GetHeldReferencePoint(), nullptr);
  ZORViewer* viewer = cmd->GetViewer();
  ASSERT_NE(viewer, nullptr);
  const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
  const double volume = cmd->GetResult()->GetVolume();

  Accept("MesureTo2D");
  EXPECT_EQ(cmd->GetHeldReferenceLine(), nullptr);
  EXPECT_EQ(cmd->GetHeldReferencePoint(), nullptr);
  EXPECT_EQ(cmd->GetHeldReferenceAxisSystem(), nullptr);
  EXPECT_EQ(cmd->GetAxesRep(), nullptr);
  EXPECT_TRUE(viewer->GetDisplayedReps().empty());
  // What the user chose stays: the selected flags, the stored paths, the
  // result and the measure.
  EXPECT_EQ(cmd->IsAxisSelected(), 1);
  EXPECT_EQ(cmd->IsPointSelected(), 1);
  EXPECT_NE(cmd->GetAxisPath(), nullptr);
  EXPECT_NE(cmd->GetPointPath(), nullptr);
  EXPECT_EQ(cmd->GetResult()->GetVolume(), volume);
  EXPECT_EQ(cmd->GetCurrentMeasure()->GetImpl(0), measure->GetImpl(0));
  EXPECT_EQ(cmd->GetTemporaryMeasureCount(), 1);
}

TEST_F(GraphTest, TheMethodsBehindAPickNeverRun) {
  zhost::Ui::Pick({PathTo(padA_)});
  cmd->SetAxisMode(1);
  Accept("ItemToAxis");
  zhost::Ui::ClickNothing();
  cmd->SetAxisMode(0);
  Accept("ItemToAxis");
  // No reset reached the dialog: the pick's result stays shown.
  ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
  EXPECT_EQ(dialog->GetItemType(), 3);
  EXPECT_EQ(dialog->GetShownResult(), cmd->GetResult());
  auto* volume = zhost::Ui::Find<ZORDlgEditor>(
      dialog, "MainFrame/ResultFrame/CharacAndCoFGFrame/CharacFrame/VolumeFrame_E/Volume");
  ASSERT_NE(volume, nullptr);
  EXPECT_FALSE(volume->GetText().IsEmpty());
}

} // namespace
