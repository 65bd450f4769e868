#pragma once
#include <stdexcept>
#include <string>

#include "dialog/ZORDialog.h"
#include "object/ZORHostExport.h"
#include "zhost/Dialog.h"

class ZORDlgDialog;
class ZORDlgEditor;
class ZORDlgCheckButton;
class ZORDlgFile;

// The widget driver: tests use the dialogs as a user would. Every action
// notifies as the user's action does (see the toolkit's headers). An action
// a user could not do raises UiRefused, which fails the test unless it
// expects it: a widget that is hidden, insensitive or pending destruction,
// or under such a container (up to and including its window; pending
// destruction up to the root), typing into a read-only editor, or an
// action that does not fit the widget. A null widget is refused too.
namespace zhost::Ui {

struct ZOR_HOST_EXPORT UiRefused : std::runtime_error {
  explicit UiRefused(const std::string& what) : std::runtime_error(what) {}
};

// The widget at `path` below `root` ("MainFrame/ButtonFrame/ExportButton"):
// each name is looked up among the children of the previous one, the first
// child with that name that is not pending destruction. Null when absent.
ZOR_HOST_EXPORT ZORDialog* Find(ZORDialog* root, const std::string& path);
template <class T>
T* Find(ZORDialog* root, const std::string& path) {
  return dynamic_cast<T*>(Find(root, path));
}

// Replaces the editor's whole text with `utf8` and publishes one
// TEXT_MODIFIED (also when the text is the same).
ZOR_HOST_EXPORT void Type(ZORDlgEditor* editor, const std::string& utf8);
// Flips the check button and publishes CHECK_CHANGED.
ZOR_HOST_EXPORT void Toggle(ZORDlgCheckButton* check);
// Clicks a widget: a push button (ACTIVATED, or the dialog's OK / Apply /
// Cancel for a standard button), a radio button (checks it, unchecks its
// group; RADIO_CHANGED on each unchecked one, then on it), a check button
// (as Toggle) or a tab page (selects it; PAGE_SELECTED on its container).
ZOR_HOST_EXPORT void Click(ZORDialog* widget);
// The dialog's standard buttons (refused when the dialog has no such
// button, or it is hidden or insensitive) and the closing of its window.
ZOR_HOST_EXPORT void Ok(ZORDlgDialog* dialog);
ZOR_HOST_EXPORT void Cancel(ZORDlgDialog* dialog);
ZOR_HOST_EXPORT void Apply(ZORDlgDialog* dialog);
ZOR_HOST_EXPORT void Close(ZORDlgDialog* dialog);
// Scripted answers and the notification windows shown (zhost/Dialog.h).
using zhost::AnswerNext;
using zhost::ClearNotifications;
using zhost::Notifications;
// The user picks the file `name` in directory `dir` (UTF-8): the dialog's
// directory becomes `dir` when it is not empty, its selection `name`
// joined with that directory when `name` is relative. The user then
// presses Ok or Cancel.
ZOR_HOST_EXPORT void PickFile(ZORDlgFile* dialog, const std::string& name, const std::string& dir);
// What the user sees: one line per visible widget below and including
// `root`, in tree order, indented by two blanks per level; hidden widgets
// and widgets pending destruction are left out with what they hold. Lines:
//   Dialog <name> "<title>"           Frame <name>           Label <name> "<text>"
//   Separator <name>                  Push <name> "<title>"  Check <name> [x] | [ ]
//   Radio <name> (*) | ( )            Editor <name> "<text>" (then " ro" when read-only)
//   Tab <name> selected=<i>           Page <name> "<title>"  File <name> "<title>"
//   Notify <name> "<text>"            Widget <name>
// each followed by " disabled" when insensitive (itself or a container),
// else by " enabled" for push, check and radio buttons and pages.
ZOR_HOST_EXPORT std::string Snapshot(ZORDialog* root);

} // namespace zhost::Ui
