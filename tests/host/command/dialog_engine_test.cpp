// The dialog engine: targets of view events, valuation of agents, the order
// and short circuit of conditions, one transition per evaluation, queued
// re-entrant evaluations, selection clients, escapes; the application's idle
// subscriptions and the agents' value lists.
#include <string>
#include <vector>

#include "command/ZORApplication.h"
#include "command/ZORCommandHeader.h"
#include "command/ZORDialogAgent.h"
#include "command/ZORIndicationAgent.h"
#include "command/ZORPathElementAgent.h"
#include "command/ZORStateCommand.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORSO.h"
#include "host/testsupport/HostSessionTest.h"
#include "modeler/ZORPolyShapes.h"
#include "object/ZORError.h"
#include "object/ZORFillDictionary.h"
#include "zhost/Application.h"
#include "zhost/Documents.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/UiEvents.h"

namespace {

// Two states: "Main" with an untyped path agent only after a typed one, an
// indication agent and a dialog agent; "Other" reached through the dialog
// agent and left again by it. Every condition method records its call.
class GraphCmd : public ZORStateCommand {
public:
  GraphCmd() : ZORStateCommand("GraphCmd", 0, 1) {}

  // Transitions are tried in the order they are added, and the first one whose condition holds
  // ends the evaluation. For a pick on the untyped agent in main, the ModeOn test is skipped
  // because toOther has no output, OnAnyPick runs and returns false, the hover, typed and
  // indication conditions fail on their first operand, and End runs last. Moving a line here
  // changes the recorded calls.
  void BuildGraph() override {
    main = GetInitialState("Main");
    other = AddDialogState("Main"); // same identifier: states are told by object
    typed = new ZORPathElementAgent("Typed");
    typed->SetOrderedTypeList({"ZORISpecObject"});
    any = new ZORPathElementAgent("Any");
    indication = new ZORIndicationAgent("Indication");
    toOther = new ZORDialogAgent("ToOther", 0, 3);
    main->AddDialogAgent(typed);
    // Agents are asked in the order they were added. Placed before the typed one, this agent would
    // take the features as well.
    main->AddDialogAgent(any);
    main->AddDialogAgent(indication);
    main->AddDialogAgent(toOther);
    // The same agent serves both states, so one Accept can lead to the other state and a later one
    // can lead back.
    other->AddDialogAgent(toOther);
    other->AddDialogAgent(indication);
    // Makes this agent a receiver of the selection that exists when the command starts.
    AddCSOClient(any);
    AddTransition(main, other, AndCondition(IsOutputSetCondition(toOther), Condition(&GraphCmd::ModeOn)));
    AddTransition(other, main, AndCondition(IsOutputSetCondition(toOther), Condition(&GraphCmd::ModeOff)));
    AddTransition(main, main, AndCondition(IsOutputSetCondition(any), Condition(&GraphCmd::OnAnyPick)));
    // Hover and unhover set no output, so a condition on the output would miss them. This one
    // reacts to the mark of the last change.
    AddTransition(main, main, AndCondition(IsLastModifiedAgentCondition(any, nullptr), Condition(&GraphCmd::OnAnyHover)));
    AddTransition(main, main, AndCondition(IsOutputSetCondition(typed), Condition(&GraphCmd::OnTypedPick)));
    AddTransition(main, main, AndCondition(IsOutputSetCondition(indication), Condition(&GraphCmd::OnEmpty)));
    // This condition has no output test in front of it, so End runs in each evaluation of main
    // that no earlier transition has ended.
    AddTransition(main, nullptr, Condition(&GraphCmd::End));
  }

  // Re-arms the agent whatever the mode is. Otherwise its output would stay set, and the next
  // evaluation would call this method again without a new Accept.
  bool ModeOn(void*) { calls.push_back("ModeOn"); toOther->InitializeAcquisition(); return mode; }
  bool ModeOff(void*) { calls.push_back("ModeOff"); toOther->InitializeAcquisition(); return !mode; }
  bool OnAnyPick(void*) {
    // The size and the modifier are read before InitializeAcquisition, which re-arms the agent and
    // its value list.
    calls.push_back("OnAnyPick " + std::to_string(any->GetListOfValues()->GetSize()) + " mod " +
                    std::to_string(any->GetModifier()) + (any->IsLastModified() ? " last" : ""));
    if (acceptInPick) {  // as a dialog callback would, from inside a condition
      mode = 1;
      toOther->Accept();
      calls.push_back(std::string("after Accept state ") + (GetCurrentState() == main ? "main" : "other"));
    }
    // Thrown before the re-arm, so neither that nor the return value is reached.
    if (throwInPick) throw ZORError("pick failed");
    any->InitializeAcquisition();
    return false;
  }
  bool OnAnyHover(void*) {
    // Leaves the agent as it is, so a test can still read the valuation after the event: 2 after a
    // hover, 1 after an unhover.
    calls.push_back("OnAnyHover valuation " + std::to_string(any->GetValuationState()) +
                    (any->IsOutputSet() ? " out" : ""));
    return false;
  }
  bool OnTypedPick(void*) { calls.push_back("OnTypedPick"); typed->InitializeAcquisition(); return false; }
  // When fireOnEmpty is set, this fires a transition from main to itself. The state does not
  // change, yet the evaluation has used its one transition.
  bool OnEmpty(void*) { calls.push_back("OnEmpty"); indication->InitializeAcquisition(); return fireOnEmpty; }
  bool End(void*) { calls.push_back("End"); return endNow; }

  ZORDialogState* main = nullptr;
  ZORDialogState* other = nullptr;
  ZORPathElementAgent* typed = nullptr;
  ZORPathElementAgent* any = nullptr;
  ZORIndicationAgent* indication = nullptr;
  ZORDialogAgent* toOther = nullptr;
  std::vector<std::string> calls;
  int mode = 0;
  bool acceptInPick = false, throwInPick = false, fireOnEmpty = false, endNow = false;

protected:
  // The command deletes the agents it created. toOther belongs to two states but is deleted once.
  ~GraphCmd() override {
    ZORCommandDeletion(typed);
    ZORCommandDeletion(any);
    ZORCommandDeletion(indication);
    ZORCommandDeletion(toOther);
  }
};

ZORBaseUnknown* CreateGraphCmd(void*) { return new GraphCmd(); }
const ZORFillDictionary kGraphRow("GraphCmd", &CreateGraphCmd);

class DialogEngine : public HostSessionTest {
protected:
  // Provides one path for each kind of path agent: padPath ends in a feature, which the typed
  // agent accepts, and thingPath ends in a plain Thing, which falls through to the untyped one.
  void SetUp() override {
    HostSessionTest::SetUp();
    doc = zhost::NewDocument("ZORPart");
    zhost::OpenInEditor(doc);
    ZORPolyGeometry box;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 10, 10, box), S_OK);
    pad = zhost::AddPad(zhost::MainBody(doc), box);
    padPath = zhost::PathTo(pad);
    thing = new Thing("Thing");
    thingPath = PathOf({thing});
  }
  void TearDown() override {
    padPath->Release();
    thingPath->Release();
    thing->Release();
    HostSessionTest::TearDown();
  }
  // Starts through a header, because that is what gets BuildGraph called; an object made with new
  // alone would have no states. The result is null if the start fails.
  GraphCmd* Start() {
    auto* header = new ZORCommandHeader("Graph", "Lib", "GraphCmd");
    return dynamic_cast<GraphCmd*>(header->StartCommand());
  }
  ZORDocument* doc = nullptr;
  ZORFeatureObject* pad = nullptr;
  ZORPathElement* padPath = nullptr;
  Thing* thing = nullptr;
  ZORPathElement* thingPath = nullptr;
};

TEST_F(DialogEngine, ViewEventsGoToTheFirstAcceptingPathAgentElseToTheIndicationAgent) {
  GraphCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(zhost::Ui::RunningStateCommand(), cmd);
  EXPECT_EQ(cmd->GetCurrentState(), cmd->main);
  EXPECT_EQ(zhost::Ui::FindAgent(cmd, "Indication"), cmd->indication);

  zhost::Ui::Pick({padPath});  // the typed agent accepts the feature
  zhost::Ui::Pick({thingPath}, 4);  // not the typed one: the untyped agent
  zhost::Ui::ClickNothing();
  // Each event leaves a pair: the condition of the agent that got it, then End. Since both return
  // false, the evaluation runs through to the last transition and the state stays main.
  EXPECT_EQ(cmd->calls, (std::vector<std::string>{"OnTypedPick", "End", "OnAnyPick 1 mod 4", "End",
                                                  "OnEmpty", "End"}));
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(DialogEngine, HoverMarksLastModifiedWithoutOutputAndPickSetsOutputWithoutTheMark) {
  GraphCmd* cmd = Start();
  zhost::Ui::Hover(thingPath);
  EXPECT_EQ(cmd->any->GetValuationState(), 2);
  EXPECT_EQ(cmd->any->GetValue(), thingPath);
  EXPECT_FALSE(cmd->any->IsLastModified()) << "the mark ends with the evaluation";
  zhost::Ui::Unhover();
  EXPECT_EQ(cmd->any->GetValuationState(), 1);
  EXPECT_EQ(cmd->any->GetValue(), nullptr);
  // A pick of two paths to one leaf and a third: one value per leaf, in order.
  ZORPathElement* again = PathOf({thing});
  Thing* second = new Thing("Thing");
  ZORPathElement* secondPath = PathOf({second});
  zhost::Ui::Pick({thingPath, again, secondPath});
  // The hover lines have no " out" and the pick line has no " last", so the two kinds of event
  // reach different conditions on one agent. The third event names three paths but counts 2,
  // because two of them end in the same Thing.
  EXPECT_EQ(cmd->calls, (std::vector<std::string>{"OnAnyHover valuation 2", "End",
                                                  "OnAnyHover valuation 1", "End",
                                                  "OnAnyPick 2 mod 0", "End"}));
  again->Release();
  secondPath->Release();
  second->Release();
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(DialogEngine, AcceptOutsideTheCurrentStateOnlySetsTheOutput) {
  GraphCmd* cmd = Start();
  auto* stray = new ZORDialogAgent("Stray", 0, 3);
  // Added to a state that is not current. Its Accept therefore starts no evaluation, and not even
  // End is recorded.
  cmd->other->AddDialogAgent(stray);
  stray->Accept();
  EXPECT_EQ(stray->IsOutputSet(), 1);
  EXPECT_TRUE(cmd->calls.empty());
  // The mode test fails: only re-armed, the state stays; then it goes over.
  cmd->toOther->Accept();
  EXPECT_EQ(cmd->GetCurrentState(), cmd->main);
  cmd->mode = 1;
  cmd->toOther->Accept();
  EXPECT_EQ(cmd->GetCurrentState(), cmd->other);
  // AndCondition stops at a false first operand: no other method runs.
  EXPECT_EQ(cmd->calls, (std::vector<std::string>{"ModeOn", "End", "ModeOn"}));
  // The test created this agent, and the destructor of GraphCmd does not know it, so it is deleted
  // here.
  ZORCommandDeletion(stray);
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(DialogEngine, AnAcceptInsideAConditionIsQueuedAfterTheEvaluation) {
  GraphCmd* cmd = Start();
  cmd->acceptInPick = true;
  zhost::Ui::Pick({thingPath});
  // The condition saw the state unchanged; the queued evaluation then moved it.
  EXPECT_EQ(cmd->calls, (std::vector<std::string>{"OnAnyPick 1 mod 0", "after Accept state main",
                                                  "End", "ModeOn"}));
  EXPECT_EQ(cmd->GetCurrentState(), cmd->other);
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(DialogEngine, OneTransitionPerEvaluationAndANullTargetEndsTheCommand) {
  GraphCmd* cmd = Start();
  cmd->fireOnEmpty = true;
  cmd->endNow = true;
  zhost::Ui::ClickNothing();
  // OnEmpty and End would both return true now. The one added earlier fires, and End is not even
  // asked.
  EXPECT_EQ(cmd->calls, (std::vector<std::string>{"OnEmpty"}));
  EXPECT_FALSE(cmd->IsDestructionPending());
  cmd->fireOnEmpty = false;
  zhost::Ui::ClickNothing();
  EXPECT_TRUE(cmd->IsDestructionPending());
  EXPECT_EQ(cmd->GetCurrentState(), nullptr);
  EXPECT_EQ(zhost::Ui::RunningStateCommand(), nullptr);
  zhost::Ui::ClickNothing();  // nobody gets it
  // The first click gave OnEmpty, the second OnEmpty and End, the third nothing, because no state
  // command is running any more.
  EXPECT_EQ(cmd->calls.size(), 3u);
  zhost::RunIdle();
}

TEST_F(DialogEngine, AnErrorEscapingAConditionIsCaughtAndEndsThatEvaluation) {
  GraphCmd* cmd = Start();
  cmd->throwInPick = true;
  zhost::Ui::Pick({thingPath});
  // No End follows: the error drops the remaining transitions of this evaluation.
  EXPECT_EQ(cmd->calls, (std::vector<std::string>{"OnAnyPick 1 mod 0"}));
  EXPECT_EQ(zhost::Errors().escaped, 1);
  expectedEscaped_ = 1;
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(DialogEngine, SelectionClientsTakeTheSelectionOnceTheGraphIsBuilt) {
  // Selected before the command exists, so the pick recorded below can only come from the start
  // itself.
  ZORFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(thingPath);
  GraphCmd* cmd = Start();
  EXPECT_EQ(cmd->calls, (std::vector<std::string>{"OnAnyPick 1 mod 0", "End"}));
  // A selection in the tree: the CSO is replaced and delivered as a pick.
  zhost::Ui::SelectInTree({padPath});
  EXPECT_EQ(ZORFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 1);
  EXPECT_TRUE(ZORFrmEditor::GetCurrentEditor()->GetCSO()->Contains(padPath));
  EXPECT_EQ(cmd->calls.back(), "End");
  // The start gave the calls at 0 and 1, so 2 is the first one after the tree selection. The
  // feature goes to the typed agent, although only the untyped one was registered as a selection
  // client.
  EXPECT_EQ(cmd->calls[2], "OnTypedPick");
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(DialogEngine, ValueListRemoveThenAddKeepsTheOrder) {
  GraphCmd* cmd = Start();
  Thing* b = new Thing("Thing");
  Thing* c = new Thing("Thing");
  ZORPathElement* bp = PathOf({b});
  ZORPathElement* cp = PathOf({c});
  zhost::Ui::Pick({thingPath, bp, cp});
  ZORSO* list = cmd->any->GetListOfValues();
  // The list is re-armed by the pick condition; value it again by hand.
  for (ZORPathElement* p : {thingPath, bp, cp})
    list->AddElement(p);
  // Each pass removes one element and adds it again. If Add appended, the passes would end with
  // bp, thingPath, cp; the checks below want the first order, so an element must return to its
  // former place.
  for (int i = 0; i < 3; ++i) {
    ZORPathElement* e = list->GetElement(i);
    // Keeps the path valid between Remove and Add, whoever else holds it.
    e->AddRef();
    EXPECT_EQ(list->Remove(e), S_OK);
    EXPECT_FALSE(list->Contains(e));
    EXPECT_EQ(list->Add(e, 1), S_OK);
    e->Release();
  }
  EXPECT_EQ(list->GetElement(0), thingPath);
  EXPECT_EQ(list->GetElement(1), bp);
  EXPECT_EQ(list->GetElement(2), cp);
  // The path is already in the list. S_FALSE is a success code, so a test for failure alone would
  // not notice the duplicate.
  EXPECT_EQ(list->Add(bp, 1), S_FALSE);
  bp->Release();
  cp->Release();
  b->Release();
  c->Release();
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

// An idle command for the application's subscriptions.
class IdleCmd : public ZORCommand {
public:
  IdleCmd() : ZORCommand("IdleCmd") {}
  int cancels = 0;
  void Cancel(ZORCommand*, ZORBaseUnknown*) override { ++cancels; }
};

std::vector<std::string> g_idle;
// The data is the tag given to Subscribe. For "first" the callback removes a subscription of its
// own command while the idle loop is still calling.
void OnIdle(ZORCommand* command, void* data) {
  g_idle.push_back(std::string(command->GetName()) + " " + static_cast<const char*>(data));
  if (std::string(static_cast<const char*>(data)) == "first")
    ZORApplication::MainApplication()->RemoveSubscribe(1, command);
}

TEST_F(DialogEngine, TheIdleLoopDestroysFirstThenCallsIdleSubscriptionsInOrder) {
  g_idle.clear();
  ZORApplication* app = ZORApplication::MainApplication();
  ASSERT_NE(app, nullptr);
  auto* a = new IdleCmd();
  auto* b = new IdleCmd();
  // Static storage keeps the tags valid for as long as a subscription carries their address.
  static char first[] = "first", second[] = "second", third[] = "third";
  EXPECT_EQ(app->Subscribe(1, a, first, &OnIdle), S_OK);
  EXPECT_EQ(app->Subscribe(1, b, second, &OnIdle), S_OK);
  EXPECT_EQ(app->Subscribe(1, a, third, &OnIdle), S_OK);
  EXPECT_EQ(app->Subscribe(1, nullptr, third, &OnIdle), E_FAIL);
  zhost::Inject("app.subscribe", zhost::Fail);
  EXPECT_EQ(app->Subscribe(1, a, third, &OnIdle), E_FAIL);
  zhost::ClearInjections();
  // The null command and the injected failure added nothing, which leaves the three accepted ones.
  EXPECT_EQ(app->GetSubscriptionCount(1), 3);
  auto* doomed = new IdleCmd();
  doomed->RequestDelayedDestruction();
  // The result counts destroyed commands, here one, and not the three callbacks that ran as well.
  EXPECT_EQ(zhost::RunIdle(), 1);
  // "first" removed a's first subscription; the snapshot still calls the
  // other two, each once.
  EXPECT_EQ(g_idle, (std::vector<std::string>{"IdleCmd first", "IdleCmd second", "IdleCmd third"}));
  EXPECT_EQ(app->GetSubscriptionCount(1), 2);
  // Only "third" is left for this command. The first call removes it and the second finds nothing,
  // hence E_FAIL.
  EXPECT_EQ(app->RemoveSubscribe(1, a), S_OK);
  EXPECT_EQ(app->RemoveSubscribe(1, a), E_FAIL);
  // A destroyed command loses its subscriptions with it.
  b->RequestDelayedDestruction();
  zhost::RunIdle();
  EXPECT_EQ(app->GetSubscriptionCount(1), 0);
  ZORCommandDeletion(a);
  zhost::SetMainApplicationPresent(false);
  EXPECT_EQ(ZORApplication::MainApplication(), nullptr);
}

} // namespace
