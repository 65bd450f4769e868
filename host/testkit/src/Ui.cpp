/*
 * Plays the user on dialog widgets: clicking, typing, toggling, picking files and closing. An
 * action first checks that a user could reach the widget, then changes its state, logs the action
 * and dispatches the callbacks, while a Hold keeps the widget alive. An action that is not
 * possible throws UiRefused and runs no callback. Click is the general entry and hands over to the
 * more specific actions by widget type or button role. Find and Snapshot only read the tree.
 */
#include "zhost/Ui.h"

#include <sstream>
#include <vector>

#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgDialog.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgFile.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgLabel.h"
#include "dialog/ZORDlgNotify.h"
#include "dialog/ZORDlgPushButton.h"
#include "dialog/ZORDlgRadioButton.h"
#include "dialog/ZORDlgSeparator.h"
#include "dialog/ZORDlgTabContainer.h"
#include "dialog/ZORDlgTabPage.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

// The user's side of a file dialog.
struct ZORDlgUserAccess {
  // Builds the selection from a name and the dialog's directory. An empty dir keeps the directory
  // already set. With directory "/data", the name "a.txt" gives "/data/a.txt"; an absolute name,
  // an empty name or an empty directory leaves the name as it is.
  static void Pick(ZORDlgFile* dialog, const std::string& name, const std::string& dir) {
    if (!dir.empty()) dialog->directory_ = ZORUnicodeString(dir.c_str());
    const std::string directory = dialog->directory_.ConvertToChar();
    std::string selection = name;
    if (!name.empty() && name[0] != '/' && !directory.empty()) {
      selection = directory;
      if (selection.back() != '/') selection += '/';
      selection += name;
    }
    dialog->selection_ = ZORUnicodeString(selection.c_str());
  }
};

namespace zhost::Ui {
namespace {

// Keeps a widget alive while a user action runs its callbacks.
class Hold {
public:
  // Takes a reference of its own, so a callback that releases the widget doesn't destroy it before
  // the action ends.
  explicit Hold(ZORDialog* widget) : widget_(widget) { widget_->AddRef(); }
  ~Hold() { widget_->Release(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

private:
  ZORDialog* widget_;
};

// Throws with the action, the widget's session id or "null", and the reason, so callers need no
// return after it.
[[noreturn]] void Refuse(const char* action, ZORDialog* widget, const std::string& why) {
  std::string what = std::string(action) + " refused on ";
  what += widget ? zhost::SessionId(widget) : std::string("null");
  what += ": ";
  what += why;
  throw UiRefused(what);
}

// Refuses a user action on a widget the user cannot reach.
void RequireUsable(const char* action, ZORDialog* widget) {
  if (!widget) Refuse(action, widget, "no widget");
  bool inWindow = true;
  // Climbs from the widget to the top. Pending destruction counts at every level, but visibility
  // and sensitivity count only up to and including the nearest window: a dialog stays usable when
  // the window that owns it is insensitive.
  for (ZORDialog* p = widget; p; p = p->GetParent()) {
    if (p->IsDestructionPending())
      Refuse(action, widget, p == widget ? "pending destruction" : "under a widget pending destruction");
    if (inWindow) {
      if (p->GetVisibility() != ZORDlgShow)
        Refuse(action, widget, p == widget ? "hidden" : "under a hidden container");
      if (p->GetSensitivity() == ZORDlgInsensitive)
        Refuse(action, widget, p == widget ? "insensitive" : "under an insensitive container");
      // Cleared after this window's own checks, so a hidden window still refuses the action.
      if (p->IsWindow()) inWindow = false;
    }
  }
}

void LogAction(const char* action, ZORDialog* widget, const std::string& detail = "") {
  zhost::detail::AppendLog("dialog", std::string("user ") + action, widget, detail);
}

// Shared path of Ok, Cancel and Apply. Both the dialog and its button must be reachable, so a
// greyed OK button refuses the action, but the callbacks are dispatched on the dialog and not on
// the button.
void Standard(const char* action, ZORDlgDialog* dialog, ZORDlgPushButton* button,
              const char* kind) {
  RequireUsable(action, dialog);
  if (!button) Refuse(action, dialog, "the dialog has no such button");
  RequireUsable(action, button);
  Hold hold(dialog);
  LogAction(action, dialog);
  ZORDispatchCallbacks(dialog, kind);
}

// Works in two passes: all states are settled first, then the callbacks run, those of the
// unchecked siblings before that of the clicked button. A callback therefore never sees two
// buttons of the group checked by this click. Clicking a button that is already checked still
// dispatches its callback.
void ClickRadio(ZORDlgRadioButton* radio) {
  std::vector<ZORDlgRadioButton*> unchecked;
  const std::vector<ZORDialog*> none;
  ZORDialog* parent = radio->GetParent();
  for (ZORDialog* sibling : parent ? parent->GetChildren() : none) {
    auto* other = dynamic_cast<ZORDlgRadioButton*>(sibling);
    if (other && other != radio && other->GetState() == ZORDlgChecked) {
      other->SetState(ZORDlgUnchecked, 0);
      // Held until its callback has run, since an earlier callback may release this sibling.
      other->AddRef();
      unchecked.push_back(other);
    }
  }
  radio->SetState(ZORDlgChecked, 0);
  Hold hold(radio);
  LogAction("Click", radio);
  for (ZORDlgRadioButton* other : unchecked) {
    ZORDispatchCallbacks(other, ZORDlgRadioButton::RADIO_CHANGED);
    other->Release();
  }
  ZORDispatchCallbacks(radio, ZORDlgRadioButton::RADIO_CHANGED);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Writes one line per shown widget, indented by two spaces per level, parents before children. A
// hidden widget or one pending destruction is left out with its whole subtree.
void SnapshotOf(ZORDialog* widget, int depth, bool disabled, std::ostringstream& out) {
  if (widget->IsDestructionPending() || widget->GetVisibility() != ZORDlgShow) return;
  // Passed down to the children, so a button in an insensitive frame reads "disabled" although its
  // own sensitivity is unchanged.
  disabled = disabled || widget->GetSensitivity() == ZORDlgInsensitive;
  std::string line(2 * depth, ' ');
  const std::string name = widget->GetName();
  bool button = false;
  // The first cast that succeeds names the widget, so a more derived type must be tested before
  // its base.
  if (auto* file = dynamic_cast<ZORDlgFile*>(widget)) {
    line += "File " + name + " " + Quoted(file->GetShownTitle());
  } else if (dynamic_cast<ZORDlgDialog*>(widget)) {
    line += "Dialog " + name + " " + Quoted(widget->GetShownTitle());
  } else if (auto* notify = dynamic_cast<ZORDlgNotify*>(widget)) {
    line += "Notify " + name + " " + Quoted(notify->GetText().ConvertToChar());
  } else if (dynamic_cast<ZORDlgFrame*>(widget)) {
    line += "Frame " + name;
  } else if (dynamic_cast<ZORDlgLabel*>(widget)) {
    line += "Label " + name + " " + Quoted(widget->GetShownTitle());
  } else if (dynamic_cast<ZORDlgSeparator*>(widget)) {
    line += "Separator " + name;
  } else if (dynamic_cast<ZORDlgPushButton*>(widget)) {
    line += "Push " + name + " " + Quoted(widget->GetShownTitle());
    button = true;
  } else if (auto* check = dynamic_cast<ZORDlgCheckButton*>(widget)) {
    line += "Check " + name + (check->GetState() == ZORDlgChecked ? " [x]" : " [ ]");
    button = true;
  } else if (auto* radio = dynamic_cast<ZORDlgRadioButton*>(widget)) {
    line += "Radio " + name + (radio->GetState() == ZORDlgChecked ? " (*)" : " ( )");
    button = true;
  } else if (auto* editor = dynamic_cast<ZORDlgEditor*>(widget)) {
    line += "Editor " + name + " " + Quoted(editor->GetText().ConvertToChar());
    if (editor->IsReadOnly()) line += " ro";
  } else if (auto* tabs = dynamic_cast<ZORDlgTabContainer*>(widget)) {
    line += "Tab " + name + " selected=" + std::to_string(tabs->GetSelectedPage());
  } else if (dynamic_cast<ZORDlgTabPage*>(widget)) {
    line += "Page " + name + " " + Quoted(widget->GetShownTitle());
    button = true;
  } else {
    line += "Widget " + name;
  }
  // Any widget can be marked "disabled", but "enabled" is written only for buttons and tab pages,
  // for example: Push Go "Go" enabled.
  if (disabled)
    line += " disabled";
  else if (button)
    line += " enabled";
  out << line << "\n";
  for (ZORDialog* child : widget->GetChildren()) SnapshotOf(child, depth + 1, disabled, out);
}

} // namespace

// Follows a slash-separated path of names, one level of children per part, starting below the
// root. "A/B" looks for A under the root, then B under A. A missing part gives null. At each level
// the first child with that name that is not pending destruction is taken.
ZORDialog* Find(ZORDialog* root, const std::string& path) {
  ZORDialog* at = root;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    ZORDialog* next = nullptr;
    for (ZORDialog* child : at->GetChildren())
      if (!child->IsDestructionPending() && name == child->GetName()) {
        next = child;
        break;
      }
    at = next;
    // Steps over the slash; after the last part this passes path.size() and ends the loop.
    start = end + 1;
  }
  return at;
}

void Type(ZORDlgEditor* editor, const std::string& utf8) {
  RequireUsable("Type", editor);
  if (editor->IsReadOnly()) Refuse("Type", editor, "read-only editor");
  Hold hold(editor);
  editor->SetText(ZORUnicodeString(utf8.c_str()), 0);
  LogAction("Type", editor, utf8);
  // The callback is dispatched even when the new text equals the old one.
  ZORDispatchCallbacks(editor, ZORDlgEditor::TEXT_MODIFIED);
}

void Toggle(ZORDlgCheckButton* check) {
  RequireUsable("Toggle", check);
  Hold hold(check);
  // The state flips before the callback, which therefore reads the new value.
  check->SetState(check->GetState() == ZORDlgChecked ? ZORDlgUnchecked : ZORDlgChecked, 0);
  LogAction("Toggle", check, check->GetState() == ZORDlgChecked ? "checked" : "unchecked");
  ZORDispatchCallbacks(check, ZORDlgCheckButton::CHECK_CHANGED);
}

void Click(ZORDialog* widget) {
  RequireUsable("Click", widget);
  if (auto* push = dynamic_cast<ZORDlgPushButton*>(widget)) {
    auto* dialog = dynamic_cast<ZORDlgDialog*>(push->GetParent());
    // A button with a standard role acts through its dialog, so it takes the same checks and
    // callbacks as a direct Ok, Apply or Cancel. If its parent is no dialog, the null passed on is
    // refused there.
    switch (push->GetStandardRole()) {
    case 1: return Ok(dialog);
    case 2: return Apply(dialog);
    case 3: return Cancel(dialog);
    default: break;
    }
    Hold hold(push);
    LogAction("Click", push);
    ZORDispatchCallbacks(push, ZORDlgPushButton::ACTIVATED);
    return;
  }
  if (auto* radio = dynamic_cast<ZORDlgRadioButton*>(widget)) return ClickRadio(radio);
  if (auto* check = dynamic_cast<ZORDlgCheckButton*>(widget)) return Toggle(check);
  if (auto* page = dynamic_cast<ZORDlgTabPage*>(widget)) {
    auto* tabs = dynamic_cast<ZORDlgTabContainer*>(page->GetParent());
    if (!tabs) Refuse("Click", widget, "a page outside a tab container");
    int index = 0;
    while (tabs->GetPage(index) != page) ++index;
    Hold hold(tabs);
    // The container, not the page, changes state and gets the callback; the page is only what the
    // log names.
    tabs->SetSelectedPage(index, 0);
    LogAction("Click", page);
    ZORDispatchCallbacks(tabs, ZORDlgTabContainer::PAGE_SELECTED);
    return;
  }
  Refuse("Click", widget, "not a button or a page");
}

void Ok(ZORDlgDialog* dialog) {
  Standard("Ok", dialog, dialog ? dialog->GetOKButton() : nullptr, ZORDlgDialog::DIALOG_OK);
}

void Cancel(ZORDlgDialog* dialog) {
  Standard("Cancel", dialog, dialog ? dialog->GetCancelButton() : nullptr,
           ZORDlgDialog::DIALOG_CANCEL);
}

void Apply(ZORDlgDialog* dialog) {
  Standard("Apply", dialog, dialog ? dialog->GetApplyButton() : nullptr,
           ZORDlgDialog::DIALOG_APPLY);
}

// Unlike Cancel, this needs no button: it dispatches the window-close callbacks.
void Close(ZORDlgDialog* dialog) {
  RequireUsable("Close", dialog);
  Hold hold(dialog);
  LogAction("Close", dialog);
  ZORDispatchCallbacks(dialog, ZORDlgDialog::WINDOW_CLOSE);
}

// Sets and logs the selection but dispatches nothing; confirming the dialog is a separate action.
void PickFile(ZORDlgFile* dialog, const std::string& name, const std::string& dir) {
  RequireUsable("PickFile", dialog);
  ZORDlgUserAccess::Pick(dialog, name, dir);
  ZORUnicodeString selection;
  dialog->GetSelection(selection);
  LogAction("PickFile", dialog, selection.ConvertToChar());
}

// A null root gives an empty string.
std::string Snapshot(ZORDialog* root) {
  std::ostringstream out;
  if (root) SnapshotOf(root, 0, false, out);
  return out.str();
}

} // namespace zhost::Ui
