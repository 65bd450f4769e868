// The headless dialog toolkit driven as a user would: standard buttons,
// notification rules, radio groups, refusals, texts from the nearest
// dialog's catalog, delayed destruction of whole subtrees, snapshots.
#include <functional>
#include <string>
#include <vector>

#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgDialog.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgFile.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgLabel.h"
#include "dialog/ZORDlgPushButton.h"
#include "dialog/ZORDlgRadioButton.h"
#include "dialog/ZORDlgSeparator.h"
#include "dialog/ZORDlgTabContainer.h"
#include "dialog/ZORDlgTabPage.h"
#include "frame/ZORApplicationFrame.h"
#include "host/testsupport/HostSessionTest.h"
#include "object/ZORError.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/System.h"
#include "zhost/Ui.h"

namespace {

namespace Ui = zhost::Ui;

// Records every notification it receives as "<kind> <sender name> <data>".
class Recorder : public ZORCommand {
public:
  Recorder() : ZORCommand("Recorder") {}
  // The tag travels as the user data of the callback and comes back as data in On. The const_cast
  // only fits it to an untyped pointer, since On reads it and does not write it. The address is
  // passed on without a copy, so the text must live as long as the callback; the tests pass string
  // literals.
  void Listen(ZORDialog* widget, const char* kind, const char* tag) {
    AddCallback(widget, kind, &Recorder::On, const_cast<char*>(tag));
  }
  // Listen connects ZORDialog widgets only, so the cast of the sender finds one. For a radio
  // button the line also carries its state at the moment of the call. This lets a test see that a
  // button was already unchecked when it was told, which its final state could not show.
  void On(const char* kind, ZORBaseUnknown* sender, ZORBaseUnknown*, void* data, ZORCallback) {
    std::string line = kind;
    line += " ";
    line += dynamic_cast<ZORDialog*>(sender)->GetName();
    line += " ";
    line += static_cast<const char*>(data);
    if (auto* radio = dynamic_cast<ZORDlgRadioButton*>(sender))
      line += radio->GetState() == ZORDlgChecked ? " checked" : " unchecked";
    seen.push_back(line);
  }
  std::vector<std::string> seen;

protected:
  ~Recorder() override = default;
};

// A dialog with a catalog of its own, and one whose class adds another
// catalog and answers its base's one level up.
class CatalogDialog : public ZORDlgDialog {
public:
  CatalogDialog(ZORDialog* parent, const char* name, ZORDlgStyle style = ZORDlgOkCancelStyle)
      : ZORDlgDialog(parent, name, style) {}
  // Level 0 or less means the catalog of this class. A higher level goes to the base class reduced
  // by one, so each class in the chain uses up one level.
  ZORString GetResourceFilename(int level) const override {
    return level <= 0 ? ZORString("ToolkitTestDialog") : ZORDlgDialog::GetResourceFilename(level - 1);
  }
};

class DerivedCatalogDialog : public CatalogDialog {
public:
  using CatalogDialog::CatalogDialog;
  // Level 0 gives the catalog of this class. Level 1 is passed on as 0 and gives
  // ToolkitTestDialog; level 2 reaches ZORDlgDialog as 0.
  ZORString GetResourceFilename(int level) const override {
    return level <= 0 ? ZORString("ToolkitTestDerived") : CatalogDialog::GetResourceFilename(level - 1);
  }
};

class Toolkit : public HostSessionTest {
protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    main = ZORApplicationFrame::GetFrame()->GetMainWindow();
    recorder = new Recorder();
  }
  // The recorder goes before the base fixture ends the session. The same idle pass also takes the
  // dialogs that a test asked to destroy in its last line.
  void TearDown() override {
    recorder->RequestDelayedDestruction();
    zhost::RunIdle();
    HostSessionTest::TearDown();
  }
  // A shown dialog of `style` under the main window.
  ZORDlgDialog* Shown(ZORDlgDialog* dialog) {
    // The driver refuses user actions on a dialog that is not visible, so tests that click or type
    // show their dialog through this first.
    dialog->SetVisibility(ZORDlgShow);
    return dialog;
  }
  ZORDialog* main = nullptr;
  Recorder* recorder = nullptr;
};

ZORUnicodeString U(const char* text) { return ZORUnicodeString(text); }

std::vector<std::string> Names(const std::vector<ZORDialog*>& widgets) {
  std::vector<std::string> out;
  for (ZORDialog* w : widgets) out.push_back(w->GetName());
  return out;
}

TEST_F(Toolkit, StandardButtonsFollowTheStyleAndNotifyTheDialog) {
  struct Case {
    ZORDlgStyle style;
    std::vector<std::string> buttons;
  };
  // The buttons are listed in the order of the children. The last style is not zero and still
  // gives no button, so a dialog without buttons is not tied to style 0.
  const Case cases[] = {
      {0x3441100, {"OK", "Cancel"}},
      {0x3041200, {"OK", "Cancel"}},
      {0x1043c00, {"OK", "Apply", "Cancel"}},
      {0x800200, {"OK", "Cancel"}},
      {0, {}},
      {0x4c0000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    ZORDlgDialog* dialog = Shown(new ZORDlgDialog(main, "Dlg", c.style));
    EXPECT_EQ(Names(dialog->GetChildren()), c.buttons);
    // In these cases OK and Cancel come together, and Apply appears only when there are three
    // buttons. The size of the list is therefore enough to tell which getters must give null.
    EXPECT_EQ(dialog->GetOKButton() != nullptr, !c.buttons.empty());
    EXPECT_EQ(dialog->GetApplyButton() != nullptr, c.buttons.size() == 3);
    EXPECT_EQ(dialog->GetCancelButton() != nullptr, !c.buttons.empty());
    // All four kinds are connected even when the style has no buttons, so a notification that
    // should not come would show up in the comparison.
    for (const char* kind : {ZORDlgDialog::DIALOG_OK, ZORDlgDialog::DIALOG_APPLY,
                             ZORDlgDialog::DIALOG_CANCEL, ZORDlgDialog::WINDOW_CLOSE})
      recorder->Listen(dialog, kind, "d");
    // The dialogs of earlier rows bear the same name and their lines are still in the record.
    // Clearing it leaves only what this row causes.
    recorder->seen.clear();
    std::vector<std::string> expected;
    if (!c.buttons.empty()) {
      Ui::Ok(dialog);
      Ui::Click(dialog->GetCancelButton()); // the button itself is the dialog's Cancel
      expected = {"ZORDlgDialog::DIALOG_OK Dlg d", "ZORDlgDialog::DIALOG_CANCEL Dlg d"};
      EXPECT_EQ(dialog->GetOKButton()->GetShownTitle(), "OK");
    } else {
      // A standard button that does not exist cannot be pressed: the driver throws, and nothing is
      // added to the record.
      EXPECT_THROW(Ui::Ok(dialog), Ui::UiRefused);
      EXPECT_THROW(Ui::Cancel(dialog), Ui::UiRefused);
    }
    if (c.buttons.size() == 3) {
      Ui::Apply(dialog);
      expected.push_back("ZORDlgDialog::DIALOG_APPLY Dlg d");
    } else {
      EXPECT_THROW(Ui::Apply(dialog), Ui::UiRefused);
    }
    // Closing works with each style, also without buttons. It sends its own notification and no
    // DIALOG_CANCEL, which the exact comparison below confirms.
    Ui::Close(dialog);
    expected.push_back("ZORDlgDialog::WINDOW_CLOSE Dlg d");
    EXPECT_EQ(recorder->seen, expected);
    dialog->RequestDelayedDestruction();
  }
  // One pass takes the dialogs of all the rows, as each was only marked inside the loop.
  zhost::RunIdle();
  EXPECT_TRUE(main->GetChildren().empty());
}

TEST_F(Toolkit, ProgrammaticSetsNotifyOnlyWithNotifyOneAndAChange) {
  ZORDlgDialog* dialog = Shown(new ZORDlgDialog(main, "Dlg"));
  auto* frame = new ZORDlgFrame(dialog, "Frame");
  auto* check = new ZORDlgCheckButton(frame, "Check");
  auto* radio = new ZORDlgRadioButton(frame, "Radio");
  auto* editor = new ZORDlgEditor(frame, "Editor");
  auto* tabs = new ZORDlgTabContainer(frame, "Tabs");
  new ZORDlgTabPage(tabs, "Page0");
  new ZORDlgTabPage(tabs, "Page1");
  EXPECT_EQ(tabs->GetSelectedPage(), 0); // the first page made is selected
  recorder->Listen(check, ZORDlgCheckButton::CHECK_CHANGED, "c");
  recorder->Listen(radio, ZORDlgRadioButton::RADIO_CHANGED, "r");
  recorder->Listen(editor, ZORDlgEditor::TEXT_MODIFIED, "e");
  recorder->Listen(tabs, ZORDlgTabContainer::PAGE_SELECTED, "t");

  // Each row: a set, then the number of notifications it must give.
  struct Step {
    const char* what;
    std::function<void()> set;
    int notifications;
  };
  // The rows depend on their order, since each starts from the values left by the rows before. The
  // first checks the box silently, so the second sets the same value and gives 0 although it asks
  // for a notification; the third unchecks it and gives 1. A row inserted or moved changes what
  // counts as a change for those after it.
  const Step steps[] = {
      {"check changed, notify 0", [&] { check->SetState(ZORDlgChecked, 0); }, 0},
      {"check same, notify 1", [&] { check->SetState(ZORDlgChecked, 1); }, 0},
      {"check changed, notify 1", [&] { check->SetState(ZORDlgUnchecked, 1); }, 1},
      {"check unknown value", [&] { check->SetState(7, 1); }, 0},
      {"radio changed, notify 0", [&] { radio->SetState(ZORDlgChecked, 0); }, 0},
      {"radio changed, notify 1", [&] { radio->SetState(ZORDlgUnchecked, 1); }, 1},
      {"text changed, notify 0", [&] { editor->SetText(U("12 mm"), 0); }, 0},
      {"text same, notify 1", [&] { editor->SetText(U("12 mm"), 1); }, 0},
      {"line changed, notify 1", [&] { editor->SetLine(U("13 mm"), 1); }, 1},
      {"page changed, notify 0", [&] { tabs->SetSelectedPage(1, 0); }, 0},
      {"page same, notify 1", [&] { tabs->SetSelectedPage(1, 1); }, 0},
      {"page changed, notify 1", [&] { tabs->SetSelectedPage(0, 1); }, 1},
      {"page outside", [&] { tabs->SetSelectedPage(2, 1); }, 0},
      // User actions always notify, also when nothing changes.
      {"user types the same text", [&] { Ui::Type(editor, "13 mm"); }, 1},
      {"user toggles", [&] { Ui::Toggle(check); }, 1},
      {"user clicks the selected page", [&] { Ui::Click(tabs->GetPage(0)); }, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    recorder->seen.clear();
    s.set();
    EXPECT_EQ(static_cast<int>(recorder->seen.size()), s.notifications);
  }
  // The third row left the box unchecked, the value 7 was ignored, and the user's toggle checked
  // it again.
  EXPECT_EQ(check->GetState(), ZORDlgChecked);
  EXPECT_EQ(editor->GetText().ConvertToChar(), std::string("13 mm"));
  // The page went to 1 and back to 0. Page 2 does not exist with two pages, so that call changed
  // nothing.
  EXPECT_EQ(tabs->GetSelectedPage(), 0);
  dialog->RequestDelayedDestruction();
}

TEST_F(Toolkit, RadioClickUnchecksItsFrameOnlyAndNotifiesTheUncheckedFirst) {
  ZORDlgDialog* dialog = Shown(new ZORDlgDialog(main, "Dlg"));
  auto* group = new ZORDlgFrame(dialog, "Group");
  auto* a = new ZORDlgRadioButton(group, "A");
  auto* b = new ZORDlgRadioButton(group, "B");
  auto* c = new ZORDlgRadioButton(group, "C");
  // A sibling of another type, which the click must pass over when it looks for radio buttons to
  // uncheck.
  new ZORDlgCheckButton(group, "NotARadio");
  // This button has a frame of its own. It starts checked and must stay so, because a click
  // reaches only the radio buttons in the same frame.
  auto* other = new ZORDlgRadioButton(new ZORDlgFrame(dialog, "OtherGroup"), "D");
  // Set with notify 0 and before the recorder listens, so that the record holds only what the
  // clicks cause.
  a->SetState(ZORDlgChecked, 0);
  other->SetState(ZORDlgChecked, 0);
  for (ZORDlgRadioButton* r : {a, b, c, other}) recorder->Listen(r, ZORDlgRadioButton::RADIO_CHANGED, "r");

  Ui::Click(b);
  // A is told first, already unchecked; C did not change and hears nothing.
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"ZORDlgRadioButton::RADIO_CHANGED A r unchecked",
                                                      "ZORDlgRadioButton::RADIO_CHANGED B r checked"}));
  EXPECT_EQ(a->GetState(), ZORDlgUnchecked);
  EXPECT_EQ(b->GetState(), ZORDlgChecked);
  EXPECT_EQ(c->GetState(), ZORDlgUnchecked);
  EXPECT_EQ(other->GetState(), ZORDlgChecked);

  recorder->seen.clear();
  Ui::Click(b); // a click on the checked one still notifies it, alone
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"ZORDlgRadioButton::RADIO_CHANGED B r checked"}));
  dialog->RequestDelayedDestruction();
}

TEST_F(Toolkit, UserActionsOutOfReachAreRefusedWithoutNotification) {
  ZORDlgDialog* dialog = Shown(new ZORDlgDialog(main, "Dlg", ZORDlgOkCancelStyle));
  auto* frame = new ZORDlgFrame(dialog, "Frame");
  auto* push = new ZORDlgPushButton(frame, "Push");
  auto* check = new ZORDlgCheckButton(frame, "Check");
  auto* editor = new ZORDlgEditor(frame, "Editor");
  auto* readOnly = new ZORDlgEditor(frame, "ReadOnly", ZORDlgEditorReadOnly);
  auto* tabs = new ZORDlgTabContainer(frame, "Tabs");
  new ZORDlgTabPage(tabs, "Page0");
  auto* page1 = new ZORDlgTabPage(tabs, "Page1");
  auto* label = new ZORDlgLabel(frame, "Label");
  recorder->Listen(push, ZORDlgPushButton::ACTIVATED, "p");
  recorder->Listen(check, ZORDlgCheckButton::CHECK_CHANGED, "c");
  recorder->Listen(editor, ZORDlgEditor::TEXT_MODIFIED, "e");
  recorder->Listen(readOnly, ZORDlgEditor::TEXT_MODIFIED, "e");
  recorder->Listen(tabs, ZORDlgTabContainer::PAGE_SELECTED, "t");
  recorder->Listen(dialog, ZORDlgDialog::DIALOG_OK, "d");

  // Each case blocks the widget, tries the action and then takes the block away again. Without the
  // undo, a later case could be refused because of an earlier block and would prove nothing about
  // its own. Where arrange does nothing, the refusal comes from the target itself.
  struct Case {
    const char* what;
    std::function<void()> arrange; // makes the widget unreachable
    std::function<void()> act;
    std::function<void()> undo;
  };
  // Visibility and sensitivity count along the whole chain of parents. Toggling the check button
  // is refused when only its frame or its dialog is hidden, although the button itself was not
  // touched. In the last case Find gives null, and the driver refuses that as well.
  const Case cases[] = {
      {"hidden button", [&] { push->SetVisibility(ZORDlgHide); }, [&] { Ui::Click(push); },
       [&] { push->SetVisibility(ZORDlgShow); }},
      {"insensitive button", [&] { push->SetSensitivity(ZORDlgInsensitive); },
       [&] { Ui::Click(push); }, [&] { push->SetSensitivity(ZORDlgSensitive); }},
      {"under a hidden frame", [&] { frame->SetVisibility(ZORDlgHide); }, [&] { Ui::Toggle(check); },
       [&] { frame->SetVisibility(ZORDlgShow); }},
      {"under an insensitive frame", [&] { frame->SetSensitivity(ZORDlgInsensitive); },
       [&] { Ui::Type(editor, "1"); }, [&] { frame->SetSensitivity(ZORDlgSensitive); }},
      {"in a hidden dialog", [&] { dialog->SetVisibility(ZORDlgHide); }, [&] { Ui::Toggle(check); },
       [&] { dialog->SetVisibility(ZORDlgShow); }},
      {"read-only editor", [] {}, [&] { Ui::Type(readOnly, "1"); }, [] {}},
      {"insensitive page", [&] { page1->SetSensitivity(ZORDlgInsensitive); },
       [&] { Ui::Click(page1); }, [&] { page1->SetSensitivity(ZORDlgSensitive); }},
      {"insensitive OK", [&] { dialog->GetOKButton()->SetSensitivity(ZORDlgInsensitive); },
       [&] { Ui::Ok(dialog); }, [&] { dialog->GetOKButton()->SetSensitivity(ZORDlgSensitive); }},
      {"a label is no button", [] {}, [&] { Ui::Click(label); }, [] {}},
      {"no widget", [] {}, [&] { Ui::Click(Ui::Find(dialog, "Frame/Missing")); }, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    EXPECT_THROW(c.act(), Ui::UiRefused);
    c.undo();
  }
  EXPECT_TRUE(recorder->seen.empty());
  // The refused actions left no trace in the widgets either: a toggle would have checked the box,
  // and a click on the second page would have selected it.
  EXPECT_EQ(check->GetState(), ZORDlgUnchecked);
  EXPECT_EQ(tabs->GetSelectedPage(), 0);

  // Once the frame's destruction is asked, nothing in it can be used, and
  // the next idle takes it with everything it holds.
  const long before = zhost::LiveObjects();
  frame->RequestDelayedDestruction();
  // The button still exists at this point, as objects go only at idle. The pending request on its
  // frame is enough to refuse the action.
  EXPECT_THROW(Ui::Click(push), Ui::UiRefused);
  EXPECT_THROW(Ui::Type(editor, "2"), Ui::UiRefused);
  EXPECT_EQ(Ui::Find(dialog, "Frame"), nullptr);
  EXPECT_TRUE(recorder->seen.empty());
  zhost::RunIdle();
  EXPECT_EQ(zhost::LiveObjects(), before - 9); // the frame, its six widgets, the two pages
  dialog->RequestDelayedDestruction();
}

TEST_F(Toolkit, FindWalksNamesAndSkipsWhatIsPendingDestruction) {
  ZORDlgDialog* dialog = Shown(new ZORDlgDialog(main, "Dlg"));
  // A rebuild: the old area is asked to go, the new one has the same names.
  auto* oldArea = new ZORDlgFrame(dialog, "MainFrame");
  auto* oldRow = new ZORDlgFrame(oldArea, "Row");
  new ZORDlgEditor(oldRow, "EditorName");
  // From here until the idle pass, two children of the dialog are called MainFrame. The old one
  // was made first, so a search that did not skip pending widgets would find it.
  oldArea->RequestDelayedDestruction();
  auto* area = new ZORDlgFrame(dialog, "MainFrame");
  auto* first = new ZORDlgFrame(area, "FirstRow");
  auto* second = new ZORDlgFrame(area, "SecondRow");
  auto* e1 = new ZORDlgEditor(new ZORDlgFrame(first, "FrameDataName"), "EditorName");
  auto* e2 = new ZORDlgEditor(new ZORDlgFrame(second, "FrameDataName"), "EditorName");
  EXPECT_EQ(Ui::Find(dialog, "MainFrame"), area);
  // Row exists only in the old area. Since that area is skipped, the path leads nowhere, although
  // the widget is still alive.
  EXPECT_EQ(Ui::Find(dialog, "MainFrame/Row"), nullptr);
  // Both rows hold the same last two names, so only the full path from the dialog tells the
  // editors apart.
  EXPECT_EQ(Ui::Find<ZORDlgEditor>(dialog, "MainFrame/FirstRow/FrameDataName/EditorName"), e1);
  EXPECT_EQ(Ui::Find<ZORDlgEditor>(dialog, "MainFrame/SecondRow/FrameDataName/EditorName"), e2);
  // The path leads to an editor. Asking for another type gives null and not a wrongly typed
  // pointer.
  EXPECT_EQ(Ui::Find<ZORDlgCheckButton>(dialog, "MainFrame/FirstRow/FrameDataName/EditorName"),
            nullptr);
  EXPECT_EQ(Ui::Find(dialog, "MainFrame/FirstRow/EditorName"), nullptr); // not a direct child
  zhost::RunIdle();
  EXPECT_EQ(Names(dialog->GetChildren()), (std::vector<std::string>{"MainFrame"}));
  dialog->RequestDelayedDestruction();
}

TEST_F(Toolkit, TextsComeFromTheNearestDialogWithACatalog) {
  zhost::SetCatalogEntry("ToolkitTestDialog", "LabelKnown", "Known text");
  zhost::SetCatalogEntry("ToolkitTestDialog", "Title", "Dialog title");
  zhost::SetCatalogEntry("ToolkitTestDerived", "Title", "Derived title");
  auto* dialog = new CatalogDialog(main, "Dlg");
  auto* frame = new ZORDlgFrame(dialog, "Frame");
  // An invisible helper dialog without a catalog of its own in the frame.
  auto* helper = new ZORDlgDialog(frame, "");
  auto* known = new ZORDlgLabel(frame, "LabelKnown");
  auto* missing = new ZORDlgLabel(frame, "LabelMissing");
  // The nearest dialog above this label is the helper, which has no catalog. The search goes on
  // through the frame to the outer dialog and finds the entry there.
  auto* underHelper = new ZORDlgLabel(helper, "LabelKnown");
  auto* titled = new ZORDlgLabel(frame, "LabelKnown");
  titled->SetTitle(U("Explicit"));
  auto* emptyTitle = new ZORDlgEditor(frame, "LabelKnown");
  emptyTitle->SetTitle(U(""));
  auto* derived = new DerivedCatalogDialog(main, "Derived");
  auto* inDerived = new ZORDlgLabel(derived, "Title");
  auto* bare = new ZORDlgDialog(main, "Bare");
  auto* inBare = new ZORDlgLabel(bare, "LabelKnown");

  EXPECT_EQ(known->GetShownTitle(), "Known text");
  // A catalog was found, but it has no such key. The text then names the catalog and the key, so a
  // missing entry can be seen and traced.
  EXPECT_EQ(missing->GetShownTitle(), "ToolkitTestDialog:LabelMissing");
  EXPECT_EQ(underHelper->GetShownTitle(), "Known text");
  // A title set by the program wins over the catalog, although the catalog has an entry for this
  // name.
  EXPECT_EQ(titled->GetShownTitle(), "Explicit");
  EXPECT_EQ(emptyTitle->GetShownTitle(), "");
  // Both catalogs have an entry for Title. The one of the derived class is asked first, at level
  // 0, and decides.
  EXPECT_EQ(inDerived->GetShownTitle(), "Derived title");
  EXPECT_EQ(derived->GetResourceFilename(1), ZORString("ToolkitTestDialog"));
  EXPECT_EQ(derived->GetResourceFilename(2), ZORString(""));
  EXPECT_EQ(inBare->GetShownTitle(), "LabelKnown"); // no catalog anywhere: the name
  EXPECT_EQ(std::string(dialog->GetResourceValueFromKey("Title").ConvertToChar()), "Dialog title");
  // Looking up a key takes the same way up as a shown title: from the helper to the catalog of the
  // outer dialog.
  EXPECT_EQ(std::string(helper->GetResourceValueFromKey("Nope").ConvertToChar()),
            "ToolkitTestDialog:Nope");
  EXPECT_EQ(std::string(bare->GetResourceValueFromKey("Nope").ConvertToChar()), "Nope");
  // The casts give the three pointers one common type; a loop over a braced list cannot be formed
  // from different ones.
  for (ZORDialog* d : {static_cast<ZORDialog*>(dialog), static_cast<ZORDialog*>(derived),
                       static_cast<ZORDialog*>(bare)})
    d->RequestDelayedDestruction();
}

TEST_F(Toolkit, DelayedDestructionTakesTheWholeSubtree) {
  // Taken after SetUp, so the recorder is already counted and does not disturb the difference.
  const long before = zhost::LiveObjects();
  auto* dialog = Shown(new ZORDlgDialog(main, "Dlg", ZORDlgOkCancelStyle));
  auto* frame = new ZORDlgFrame(dialog, "Frame");
  auto* helper = new ZORDlgDialog(frame, "", 0); // never shown
  new ZORDlgLabel(helper, "Inner");
  auto* push = new ZORDlgPushButton(frame, "Push");
  // The recorder outlives the button. The final count shows that a connected callback does not
  // keep its sender alive.
  recorder->Listen(push, ZORDlgPushButton::ACTIVATED, "p");
  // 1 dialog + 2 standard buttons + frame + helper + inner label + push
  EXPECT_EQ(zhost::LiveObjects(), before + 7);
  dialog->RequestDelayedDestruction();
  EXPECT_EQ(zhost::LiveObjects(), before + 7); // nothing goes before idle
  // The result counts the one request, not the seven objects that go with it.
  EXPECT_EQ(zhost::RunIdle(), 1);
  EXPECT_EQ(zhost::LiveObjects(), before);
}

TEST_F(Toolkit, ACallbackMayDestroyItsOwnDialogAndAnEscapeIsCaught) {
  // A dialog that destroys itself at once on OK, and one whose Apply raises.
  struct SelfClosing : ZORDlgDialog {
    // The dialog listens to itself, so its handlers run while its own notification is still being
    // sent.
    SelfClosing(ZORDialog* parent) : ZORDlgDialog(parent, "Self", ZORDlgOkApplyCancelStyle) {
      AddCallback(this, DIALOG_OK, &SelfClosing::OnOk);
      AddCallback(this, DIALOG_APPLY, &SelfClosing::OnApply);
    }
    void OnOk(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback) {
      // Unlike a delayed request, this does not wait for idle: the count at the end of the test is
      // right without a call to RunIdle.
      ZORCommandDeletion(this);
    }
    void OnApply(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback) {
      throw ZORError("apply failed");
    }
  };
  const long before = zhost::LiveObjects();
  auto* dialog = Shown(new SelfClosing(main));
  // Apply comes first because OK ends the dialog. The later OK also shows that the dialog still
  // works after an error has escaped from a callback.
  Ui::Apply(dialog);
  EXPECT_EQ(zhost::Errors().escaped, 1);
  expectedEscaped_ = 1;
  Ui::Ok(dialog); // held by the driver while its callbacks run
  EXPECT_EQ(zhost::LiveObjects(), before);
}

TEST_F(Toolkit, GridPlacesAreRecordedForChildrenOnly) {
  auto* dialog = new ZORDlgDialog(main, "Dlg");
  auto* frame = new ZORDlgFrame(dialog, "Frame");
  frame->SetDefaultOrientation(1);
  auto* label = new ZORDlgLabel(frame, "Label");
  auto* editor = new ZORDlgEditor(frame, "Editor");
  auto* stranger = new ZORDlgLabel(dialog, "Stranger");
  // The stranger is a child of the dialog and not of this frame, so it is passed over. The label
  // and the editor in the same call are still placed in row 0 with mode 5.
  frame->SetHorizontalAttachment(0, 5, {label, editor, stranger});
  frame->SetVerticalAttachment(0, 1, {label});
  frame->SetVerticalAttachment(1, 3, {label});
  frame->SetVerticalAttachment(2, 1, {editor, stranger});
  // A null entry in the list is skipped and does not stop the call; the editor still gets its
  // pair.
  frame->SetVerticalAttachment(3, 4, {editor, nullptr});
  dialog->SetHorizontalAttachment(0, 1, {frame});
  using Tabs = std::vector<std::pair<int, int>>;
  EXPECT_EQ(label->GetGridRow(), 0);
  EXPECT_EQ(label->GetGridRowMode(), 5);
  // Vertical calls add up and do not replace one another. The label was named in two of them and
  // holds one pair of tabulation and mode from each, in call order.
  EXPECT_EQ(label->GetGridTabulations(), (Tabs{{0, 1}, {1, 3}}));
  EXPECT_EQ(editor->GetGridTabulations(), (Tabs{{2, 1}, {3, 4}}));
  // -1 is the row of a widget that has not been placed.
  EXPECT_EQ(stranger->GetGridRow(), -1);
  EXPECT_TRUE(stranger->GetGridTabulations().empty());
  EXPECT_EQ(frame->GetGridRowMode(), 1);
  EXPECT_EQ(frame->GetDefaultOrientation(), 1);
  // The father window is the nearest dialog above, not the direct parent: the editor sits in a
  // frame, which is passed over.
  EXPECT_EQ(editor->GetFatherWindow(), dialog);
  EXPECT_EQ(dialog->GetFatherWindow(), main);
  dialog->SetFocusOn(editor);
  EXPECT_EQ(dialog->GetFocus(), editor);
  dialog->SetFocusOn(main); // not one of its widgets
  EXPECT_EQ(dialog->GetFocus(), nullptr);
  dialog->RequestDelayedDestruction();
}

TEST_F(Toolkit, FileDialogJoinsARelativePickWithItsDirectory) {
  auto* file = new ZORDlgFile(main, "FileFather");
  file->SetTitle(U("Export"));
  const ZORUnicodeString labels[] = {U("Report files (*.txt) "), U("All files ")};
  const ZORUnicodeString patterns[] = {U("*.txt"), U("*.*")};
  // Labels and patterns belong together by index, and the count must cover both arrays, as neither
  // carries its own length.
  file->SetFilterStrings(labels, patterns, 2);
  file->SetDirectory(U("/tmp/start"));
  ASSERT_EQ(file->GetFilters().size(), 2u);
  EXPECT_EQ(file->GetFilters()[1].second, U("*.*"));
  EXPECT_THROW(Ui::PickFile(file, "a.txt", "/tmp/x"), Ui::UiRefused); // not shown yet
  file->SetVisibility(ZORDlgShow);

  struct Case {
    const char* name;
    const char* dir;
    const char* selection;
    const char* directory;
  };
  // The rows run in order on one dialog. In the second, a directory that ends with a slash is
  // joined without doubling it, while GetDirectory gives it back as it was passed. In the third,
  // the absolute name is taken as it stands, and the directory still changes to /tmp/third.
  const Case cases[] = {
      {"report.txt", "", "/tmp/start/report.txt", "/tmp/start"},
      {"report.txt", "/tmp/other/", "/tmp/other/report.txt", "/tmp/other/"},
      {"/abs/r.txt", "/tmp/third", "/abs/r.txt", "/tmp/third"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    Ui::PickFile(file, c.name, c.dir);
    ZORUnicodeString selection, directory;
    file->GetSelection(selection);
    file->GetDirectory(directory);
    EXPECT_EQ(selection, U(c.selection));
    EXPECT_EQ(directory, U(c.directory));
  }
  recorder->Listen(file, ZORDlgDialog::DIALOG_OK, "f");
  Ui::Ok(file);
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"ZORDlgDialog::DIALOG_OK FileFather f"}));
  // The file dialog brings its own OK and Cancel, although the constructor was given no style.
  EXPECT_EQ(Ui::Snapshot(file), "File FileFather \"Export\"\n"
                                "  Push OK \"OK\" enabled\n"
                                "  Push Cancel \"Cancel\" enabled\n");
  file->RequestDelayedDestruction();
}

TEST_F(Toolkit, SnapshotShowsWhatAUserSees) {
  zhost::SetCatalogEntry("ToolkitTestDialog", "Volume", "Volume");
  // Style 0 gives no standard buttons, so the snapshot below lists only what the test adds.
  auto* dialog = new CatalogDialog(main, "Dlg", 0);
  dialog->SetTitle(U("Measure"));
  dialog->SetVisibility(ZORDlgShow);
  auto* frame = new ZORDlgFrame(dialog, "Frame");
  new ZORDlgLabel(frame, "Volume");
  auto* volume = new ZORDlgEditor(frame, "EditorVolume", ZORDlgEditorReadOnly);
  // Read-only stops the user's typing, not the program: the text set here appears in the snapshot.
  volume->SetText(U("1000 mm3"));
  new ZORDlgSeparator(frame, "Sep");
  auto* keep = new ZORDlgCheckButton(frame, "KeepState");
  keep->SetState(ZORDlgChecked);
  auto* radio = new ZORDlgRadioButton(frame, "Radio3D");
  radio->SetSensitivity(ZORDlgInsensitive);
  auto* hidden = new ZORDlgFrame(dialog, "Hidden");
  new ZORDlgLabel(hidden, "NotSeen");
  // Hiding the frame takes its label out of the snapshot too, although the label itself was not
  // hidden.
  hidden->SetVisibility(ZORDlgHide);
  auto* tabs = new ZORDlgTabContainer(dialog, "Tabs");
  // Only the container is made insensitive, yet both pages are shown as disabled, because the
  // state of a parent counts for its children.
  tabs->SetSensitivity(ZORDlgInsensitive);
  new ZORDlgTabPage(tabs, "PageG");
  new ZORDlgTabPage(tabs, "PageO");
  tabs->SetSelectedPage(1);
  new ZORDlgPushButton(dialog, "Export");
  // Each level is indented by two spaces. Volume has a catalog entry and shows its text; the pages
  // and Export have none and show the catalog name followed by their own name. The separator and
  // the frame have no text at all.
  EXPECT_EQ(Ui::Snapshot(dialog), "Dialog Dlg \"Measure\"\n"
                                  "  Frame Frame\n"
                                  "    Label Volume \"Volume\"\n"
                                  "    Editor EditorVolume \"1000 mm3\" ro\n"
                                  "    Separator Sep\n"
                                  "    Check KeepState [x] enabled\n"
                                  "    Radio Radio3D ( ) disabled\n"
                                  "  Tab Tabs selected=1 disabled\n"
                                  "    Page PageG \"ToolkitTestDialog:PageG\" disabled\n"
                                  "    Page PageO \"ToolkitTestDialog:PageO\" disabled\n"
                                  "  Push Export \"ToolkitTestDialog:Export\" enabled\n");
  dialog->SetVisibility(ZORDlgHide);
  EXPECT_EQ(Ui::Snapshot(dialog), "");
  dialog->RequestDelayedDestruction();
}

TEST_F(Toolkit, InjectedConstructionFailureMakesNoDialog) {
  // The failure is tied to the name Broken; the dialog called Fine below is created normally with
  // the same style.
  zhost::Inject("dialog.create", zhost::Throw, "Broken");
  const long before = zhost::LiveObjects();
  EXPECT_THROW(new ZORDlgDialog(main, "Broken", ZORDlgOkCancelStyle), ZORError);
  // Equal counts mean that nothing built before the throw is left, neither the dialog nor a
  // standard button.
  EXPECT_EQ(zhost::LiveObjects(), before);
  // The parent's list is checked separately, because an entry left there would point to an object
  // that no longer exists.
  EXPECT_TRUE(main->GetChildren().empty());
  auto* fine = new ZORDlgDialog(main, "Fine", ZORDlgOkCancelStyle);
  // The parent still accepts children after the failed attempt, and the new dialog is the only one
  // it holds.
  EXPECT_EQ(main->GetChildren().size(), 1u);
  fine->RequestDelayedDestruction();
}

} // namespace
