// The notification window with scripted answers, and the delayed destruction
// of dialogs with their subtree.
#include "dialog/ZORDlgNotify.h"
#include "frame/ZORApplicationFrame.h"
#include "host/testsupport/HostSessionTest.h"
#include "object/ZORError.h"
#include "zhost/Dialog.h"
#include "zhost/Idle.h"

namespace {

// Shows notification windows with answers queued beforehand and follows dialogs from the request
// for their destruction to the idle pass that carries it out. DisplayBlocked takes one queued
// answer per window, or OK when the queue is empty, and leaves a record of what was shown.
// RequestDelayedDestruction only marks a dialog; RunIdle then calls its Cancel and frees it with
// its children. The destruction tests compare the number of live objects with an earlier count, so
// whatever they create in between must be gone.
class Notify : public HostSessionTest {};

// A dialog that counts its cancels and can raise from one.
class CountingDialog : public ZORDialog {
public:
  // The counter belongs to the caller, because it is read after the dialog has been destroyed.
  CountingDialog(ZORDialog* parent, const char* name, int* cancels, bool raise = false)
      : ZORDialog(parent, name), cancels_(cancels), raise_(raise) {}
  void Cancel(ZORCommand*, ZORBaseUnknown*) override {
    // Counted before the throw, so a Cancel that raises is recorded too.
    ++*cancels_;
    if (raise_) throw ZORError("cancel failed");
  }

private:
  int* cancels_;
  bool raise_;
};

ZORUnicodeString U(const char* text) {
  ZORUnicodeString s;
  s.BuildFromChar(text);
  return s;
}

TEST_F(Notify, AnswersAsScriptedAndRecordsWhatItShowed) {
  ZORDialog* main = ZORApplicationFrame::GetFrame()->GetMainWindow();
  // Two answers for four windows: the first two cases take 3 and 4, and the other two get 1, which
  // is OK.
  zhost::AnswerNext({3, 4});
  struct Case {
    ZORDlgStyle style;
    const char* kind;
    const char* buttons;
    int answer;
  };
  // A style combines a kind with a set of buttons. Without a button flag the window has OK alone,
  // and without a kind it is recorded as unknown.
  const Case cases[] = {
      {ZORDlgNfyInformation, "information", "OK", 3},
      {ZORDlgNfyWarning | ZORDlgNfyYesNo, "warning", "Yes/No", 4},
      {ZORDlgNfyError | ZORDlgNfyOkCancel, "error", "OK/Cancel", 1}, // unscripted: OK
      {0, "unknown", "OK", 1},
  };
  for (const Case& k : cases) {
    auto* window = new ZORDlgNotify(main, "Information", k.style);
    window->SetVisibility(ZORDlgShow);
    // The escape is one accented letter in UTF-8. Its two bytes must come back unchanged in the
    // record and in the log.
    window->SetText(U("Mesure impossible \xC3\xA9"));
    EXPECT_EQ(window->DisplayBlocked(U("Mesure impossible \xC3\xA9"), U("Information")), k.answer);
    window->RequestDelayedDestruction();
  }
  const auto& shown = zhost::Notifications();
  ASSERT_EQ(shown.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i].parent, "MainWindow");
    EXPECT_EQ(shown[i].name, "Information");
    EXPECT_EQ(shown[i].style, cases[i].style);
    EXPECT_EQ(shown[i].kind, cases[i].kind);
    EXPECT_EQ(shown[i].buttons, cases[i].buttons);
    EXPECT_EQ(shown[i].title, "Information");
    EXPECT_EQ(shown[i].text, "Mesure impossible \xC3\xA9");
    EXPECT_EQ(shown[i].setText, shown[i].text);
    EXPECT_EQ(shown[i].visibility, ZORDlgShow);
    EXPECT_EQ(shown[i].answer, cases[i].answer);
  }
  const auto log = LogOf("dialog");
  // One line per DisplayBlocked; SetVisibility and SetText add none.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], "DisplayBlocked MainWindow/Information parent=MainWindow name=Information "
                    "style=0x10000200 kind=warning buttons=Yes/No title=Information "
                    "text=Mesure impossible \xC3\xA9 answer=4");
  EXPECT_EQ(zhost::PendingDestructions(), 4);
  EXPECT_EQ(zhost::RunIdle(), 4);
  EXPECT_EQ(main->GetChildren().size(), 0u);
}

TEST_F(Notify, DelayedDestructionTakesTheSubtreeOnceAndAtIdleOnly) {
  ZORDialog* main = ZORApplicationFrame::GetFrame()->GetMainWindow();
  int parentCancels = 0, childCancels = 0;
  const long before = zhost::LiveObjects();
  auto* dialog = new CountingDialog(main, "MeasureDialog", &parentCancels);
  auto* child = new CountingDialog(dialog, "Frame", &childCancels);
  new ZORDlgNotify(child, "Warning", ZORDlgNfyWarning); // never asked to go
  EXPECT_EQ(zhost::LiveObjects(), before + 3);

  child->RequestDelayedDestruction();
  dialog->RequestDelayedDestruction();
  dialog->RequestDelayedDestruction(); // a second request is ignored
  EXPECT_TRUE(dialog->IsDestructionPending());
  EXPECT_EQ(zhost::PendingDestructions(), 2);
  EXPECT_EQ(zhost::LiveObjects(), before + 3); // nothing goes before idle

  // Two requests are counted, although three objects go: the notification window leaves with its
  // parent.
  EXPECT_EQ(zhost::RunIdle(), 2);
  // The child was requested itself and also lies in the subtree of the requested dialog, yet its
  // Cancel runs once.
  EXPECT_EQ(childCancels, 1);
  EXPECT_EQ(parentCancels, 1);
  EXPECT_EQ(zhost::LiveObjects(), before);
  EXPECT_TRUE(main->GetChildren().empty());
  EXPECT_EQ(zhost::RunIdle(), 0);
}

TEST_F(Notify, AnErrorEscapingCancelIsCaughtAndTheDialogStillGoes) {
  ZORDialog* main = ZORApplicationFrame::GetFrame()->GetMainWindow();
  int cancels = 0;
  const long before = zhost::LiveObjects();
  auto* dialog = new CountingDialog(main, "Broken", &cancels, true);
  dialog->RequestDelayedDestruction();
  EXPECT_EQ(zhost::RunIdle(), 1);
  EXPECT_EQ(cancels, 1);
  // The error from Cancel does not stop the destruction, so no object is left over.
  EXPECT_EQ(zhost::LiveObjects(), before);
  EXPECT_EQ(zhost::Errors().flushed, 1);
  EXPECT_EQ(LogOf("command"),
            (std::vector<std::string>{"escaped MainWindow/Broken Cancel: cancel failed"}));
  expectedEscaped_ = 1;
}

TEST_F(Notify, WindowsLeftOpenGoWithTheMainWindowAtSessionClose) {
  ZORDialog* main = ZORApplicationFrame::GetFrame()->GetMainWindow();
  auto* window = new ZORDlgNotify(main, "Information", ZORDlgNfyInformation);
  zhost::AnswerNext({4});
  EXPECT_EQ(window->DisplayBlocked(U("text"), U("title")), 4);
  // Not destroyed here (the answer was not OK); the fixture checks that the
  // session's close takes it.
}

} // namespace
