// A start while the current editor has lost its document (the document was
// closed under the still open editor): the command stays inactive, touches
// nothing of the session beyond the undo switch it gives back, and ends at
// the next idle; a start in a new editor on the same part works again.
#include "CommandFixture.h"

#include "zhost/Vyx.h"

namespace {

TEST_F(CommandTest, AnEditorWithoutItsDocumentRefusesTheStartAndLeavesNothing) {
  zhost::OfferPaldiaEnvironment(doc_);
  ZORFrmEditor* orphan = Editor();
  // Two objects selected: a start that went on would empty the selection.
  ASSERT_EQ(orphan->GetCSO()->AddElement(PathTo(padA_)), S_OK);
  ASSERT_EQ(orphan->GetCSO()->AddElement(PathTo(padB_)), S_OK);
  zhost::DetachEditorDocument();
  ASSERT_EQ(Editor(), orphan);
  ASSERT_EQ(orphan->GetDocument(), nullptr);

  zhost::ClearLog();
  zhost::ClearNotifications();
  const long live = zhost::LiveObjects();
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->IsActive(), 0);
  EXPECT_EQ(cmd->GetDialog(), nullptr);
  EXPECT_EQ(cmd->GetResult(), nullptr);
  EXPECT_EQ(zhost::Ui::RunningStateCommand(), nullptr);
  EXPECT_TRUE(cmd->IsDestructionPending());
  EXPECT_TRUE(zhost::Notifications().empty());
  // Nothing past the refusal ran: no environment switched on, no catalog
  // loaded, the selection left as it was; the undo switch is given back.
  EXPECT_TRUE(LogOf("vyx", "PaldiaEnvironment1").empty());
  EXPECT_TRUE(LogOf("measure", "ZORSiMuLoadCatalog").empty());
  EXPECT_TRUE(LogOf("frame", "Empty").empty());
  EXPECT_EQ(orphan->GetCSO()->GetSize(), 2);
  EXPECT_EQ(LogOf("frame", "SetAvailability"), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(zhost::RunIdle(), 1);
  EXPECT_EQ(zhost::LiveObjects(), live);

  // The single-instance flag was never taken: a start in a new editor on the
  // part runs, and switches that document's environment on.
  zhost::CloseEditor(orphan);
  zhost::OpenInEditor(doc_);
  zhost::ClearLog();
  ZORSiLaMeasureInertiaCmd* again = Start();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->IsActive(), 1);
  EXPECT_NE(again->GetDialog(), nullptr);
  EXPECT_EQ(LogOf("vyx", "PaldiaEnvironment1"), std::vector<std::string>{"1"});
  again->RequestDelayedDestruction();
  zhost::RunIdle();
}

} // namespace
