// The graph the update, force-update and upgrade commands share: one agent
// valued by the current selection and one transition to the end that works
// through every selected object; with nothing selected the command waits.
#include "UpdateCommandFixture.h"
#include "ZORQelForceUpdateCmd.h"
#include "ZORQelUpdateCmd.h"
#include "ZORQelUpgradeCmd.h"
#include "command/ZORPathElementAgent.h"
#include "zhost/UiEvents.h"

namespace {

using MeasureElementCmd = UpdateCommandTest;

// Each command is started with nothing selected, so it stays in its initial state long enough for
// its graph to be inspected, and is ended before the next one starts.
TEST_F(MeasureElementCmd, EachCommandIsRegisteredWithTheSharedGraph) {
  const char* const headers[][2] = {{"MeasureUpdate", "ZORQelUpdateCmd"},
                                    {"MeasureForceUpdate", "ZORQelForceUpdateCmd"},
                                    {"UpgradeMeasure", "ZORQelUpgradeCmd"}};
  for (const auto& [id, name] : headers) {
    SCOPED_TRACE(name);
    // The cast to the common base class is itself a check: a header that started some other kind
    // of command would give null and stop the test here.
    auto* command = dynamic_cast<ZORQelMeasureElementCmd*>(
        ZORCommandHeader::GetHeaderFromList(ZORString(id), 1)->StartCommand());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetName(), std::string(name));
    EXPECT_EQ(command->GetBehaviour(), 0x40);
    EXPECT_EQ(command->GetMode(), 0);
    for (int level : {0, -3})
      EXPECT_EQ(command->GetResourceFilename(level), ZORString(name));
    EXPECT_EQ(command->GetResourceFilename(1), ZORString(""));

    auto* agent = dynamic_cast<ZORPathElementAgent*>(zhost::Ui::FindAgent(command, "Element"));
    ASSERT_NE(agent, nullptr);
    // The same agent is fetched again as a plain ZORDialogAgent pointer, because the client and
    // state lists compared below hold that type.
    ZORDialogAgent* asAgent = zhost::Ui::FindAgent(command, "Element");
    EXPECT_EQ(agent->GetOrderedTypeList(),
              (std::vector<std::string>{"ZORISiMeasure", "ZORISiMeasureInertia", "ZORIContainer"}));
    EXPECT_EQ(agent->GetBehaviors(), (std::vector<int>{0, 0x840800}));
    EXPECT_EQ(command->GetCSOClients(), std::vector<ZORDialogAgent*>{asAgent});
    ASSERT_NE(command->GetCurrentState(), nullptr);
    EXPECT_EQ(command->GetCurrentState()->GetId(), "initialState");
    EXPECT_EQ(command->GetCurrentState()->GetAgents(), std::vector<ZORDialogAgent*>{asAgent});
    ASSERT_EQ(command->GetTransitions().size(), 1u);
    // A null target is the end of the dialogue, so the single transition leaves the initial state
    // and finishes the command.
    EXPECT_EQ(command->GetTransitions()[0].to, nullptr);
    // Nothing selected: the command waits for a selection.
    zhost::RunIdle();
    EXPECT_FALSE(command->IsDestructionPending());
    // A waiting command does not end by itself. The request only marks it, and the idle run that
    // follows carries it out, so the pointer must not be used after that.
    command->RequestDelayedDestruction();
    zhost::RunIdle();
  }
  // The creation functions ignore their argument.
  for (auto create :
       {&fctCreateZORQelUpdateCmd, &fctCreateZORQelForceUpdateCmd, &fctCreateZORQelUpgradeCmd}) {
    auto* command = dynamic_cast<ZORCommand*>(create(this));
    ASSERT_NE(command, nullptr);
    ZORCommandDeletion(command);
  }
}

TEST_F(MeasureElementCmd, AWaitingCommandWorksOnWhatIsSelectedThenEnds) {
  ZORCommandHeader* header =
      ZORCommandHeader::GetHeaderFromList(ZORString("MeasureForceUpdate"), 1);
  auto* command = dynamic_cast<ZORStateCommand*>(header->StartCommand());
  ASSERT_NE(command, nullptr);
  log_ = zhost::Log().size();
  // The container sits between the two measures and holds both, inertia first. The expected order
  // is therefore generic by itself, then inertia and generic as members, then inertia by itself:
  // two updates each.
  zhost::Ui::SelectInTree({PathOfMeasure(generic_), PathOfContainer(), PathOfMeasure(inertia_)});
  // The selection call runs the transition before it returns, so the end is already requested
  // here, ahead of any idle run.
  EXPECT_TRUE(command->IsDestructionPending());
  // In selection order, the container's measures when its turn comes.
  EXPECT_EQ(Order("Update", {{inertia_, "inertia"}, {generic_, "generic"}}),
            (std::vector<std::string>{"generic", "inertia", "generic", "inertia"}));
  zhost::RunIdle();
}

} // namespace
