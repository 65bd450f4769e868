/*
 * Keeps the session's editors, layouts, windows and main window, and lets the host set up and
 * change them. The state lives in the session; the main window and first layout are made when
 * first asked for. The editor and layout lists own a reference to each entry, while the current
 * editor and layout are plain pointers into that state. Many functions take a null editor to mean
 * the current one. TearDown releases everything once, after which neither the main window nor a
 * current layout is given out.
 */
#include "frame/ZORFrameState.h"

#include <algorithm>

#include "command/ZORCommand.h"
#include "dialog/ZORDlgDocument.h"
#include "frame/ZORFrameAccess.h"
#include "frame/ZORFrmNavigGraphicWindow.h"
#include "frame/ZORNewInventorySpaceWnd.h"
#include "frame/ZORFrm2DWindow.h"
#include "object/ZORError.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "vyx/ZORVYXWindow.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"

namespace zorhost {

FrameState::FrameState() {
  // The hook keeps a pointer to this state, which must still exist when the session closes.
  zhost::Session::Require().AddCloseHook("frame.close", [this] { TearDown(); });
}

FrameState::~FrameState() { TearDown(); }

void FrameState::TearDown() {
  // Reached from both the close hook and the destructor; the flag makes the second call do
  // nothing.
  if (tornDown) return;
  tornDown = true;
  currentLayout = nullptr;
  // Layouts go before editors because their windows may still show an editor. Within each list the
  // newest goes first.
  for (auto it = layouts.rbegin(); it != layouts.rend(); ++it)
    (*it)->Release();
  layouts.clear();
  currentEditor = nullptr;
  for (auto it = editors.rbegin(); it != editors.rend(); ++it)
    (*it)->Release();
  editors.clear();
  if (mainWindow) ZORCommandDeletion(mainWindow);
  mainWindow = nullptr;
  // Runs last, so idle work queued by the steps above is done before the teardown returns.
  zhost::RunIdle();
}

FrameState& Frame() { return zhost::Session::Require().State<FrameState>(); }

ZORDlgDocument* MainWindow() {
  FrameState& state = Frame();
  // After teardown no new window is made, so late callers get null.
  if (!state.mainWindow && !state.tornDown)
    state.mainWindow = new ZORDlgDocument(nullptr, "MainWindow");
  return state.mainWindow;
}

namespace {

// A new layout starts with one navigation window, which is current and active. It has no editor of
// its own and is marked to follow the current one.
ZORFrmLayout* MakeLayout() {
  FrameState& state = Frame();
  ZORFrmLayout* layout = ZORFrameAccess::NewLayout();
  ZORFrmWindow* window = new ZORFrmNavigGraphicWindow(nullptr);
  ZORFrameAccess::FollowsCurrentEditor(window) = true;
  ZORFrameAccess::Windows(layout).push_back(window);
  ZORFrameAccess::Current(layout) = window;
  ZORFrameAccess::Active(layout) = window;
  state.layouts.push_back(layout);
  state.currentLayout = layout;
  return layout;
}

// May create the layout as a side effect; throws when layouts are switched off or the state is
// torn down.
ZORFrmLayout& RequireLayout() {
  ZORFrmLayout* layout = CurrentLayout();
  if (!layout) throw ZORError("no current layout");
  return *layout;
}

ZORFrmEditor* EditorOrCurrent(ZORFrmEditor* editor) {
  return editor ? editor : Frame().currentEditor;
}

bool InLayout(ZORFrmLayout& layout, ZORFrmWindow* window) {
  auto& windows = ZORFrameAccess::Windows(&layout);
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

} // namespace

ZORFrmLayout* CurrentLayout() {
  FrameState& state = Frame();
  if (!state.layoutPresent || state.tornDown) return nullptr;
  // Made on demand, so merely asking for the current layout can add one to the list.
  return state.currentLayout ? state.currentLayout : MakeLayout();
}

} // namespace zorhost

namespace zhost {

using zorhost::Frame;

ZORFrmEditor* OpenInEditor(ZORBaseUnknown* document) {
  if (!document) return nullptr;
  ZORFrmEditor* editor = ZORFrameAccess::NewEditor(document);
  // A part document opens with [root product, part] UI-active; the others
  // with nothing.
  auto* doc = dynamic_cast<ZORDocument*>(ZORIdentityOf(document));
  // All conditions are needed: a part document lacking its root product or its part opens with
  // nothing UI-active.
  if (doc && doc->IsAKindOf("ZORPart") && doc->RootProduct() && doc->Part()) {
    auto* path = new ZORPathElement();
    if (path) {
      path->AddChildElement(doc->RootProduct());
      path->AddChildElement(doc->Part());
      ZORFrameAccess::UIActive(editor) = path;
    }
  }
  // The list takes over the creation reference, and CloseEditor or TearDown gives it back.
  Frame().editors.push_back(editor);
  Frame().currentEditor = editor;
  return editor;
}

// Takes no reference. Null is allowed, and then functions that fall back on the current editor
// have none to use.
void SetCurrentEditor(ZORFrmEditor* editor) { Frame().currentEditor = editor; }

void CloseEditor(ZORFrmEditor* editor) {
  auto& editors = Frame().editors;
  auto it = std::find(editors.begin(), editors.end(), editor);
  // An editor that is not in the list, or was already closed, is left alone.
  if (it == editors.end()) return;
  editors.erase(it);
  if (Frame().currentEditor == editor) Frame().currentEditor = nullptr;
  // Every layout is searched, not just the current one. Each window showing the editor holds its
  // own reference: with two such windows there are two releases here and a third below for the
  // list.
  for (ZORFrmLayout* layout : Frame().layouts)
    for (ZORFrmWindow* window : ZORFrameAccess::Windows(layout)) {
      ZORFrmEditor*& shown = ZORFrameAccess::Editor(window);
      if (shown != editor) continue;
      shown = nullptr;
      editor->Release();
    }
  editor->Release();
}

// The editor stays open, without document or path. A null argument means the current editor, and
// having none throws.
void DetachEditorDocument(ZORFrmEditor* editor) {
  editor = zorhost::EditorOrCurrent(editor);
  if (!editor) throw ZORError("DetachEditorDocument: no editor");
  // What was UI-active lay in the document: nothing is UI-active any more.
  ZORPathElement*& held = ZORFrameAccess::UIActive(editor);
  if (held) held->Release();
  held = nullptr;
  ZORBaseUnknown*& document = ZORFrameAccess::Document(editor);
  if (document) document->Release();
  document = nullptr;
}

// The editor gets its own path object, so the caller keeps the one passed in. A null path gives an
// empty path, not a null pointer.
void SetUIActive(ZORPathElement* path, ZORFrmEditor* editor) {
  editor = zorhost::EditorOrCurrent(editor);
  if (!editor) throw ZORError("SetUIActive: no editor");
  ZORPathElement*& held = ZORFrameAccess::UIActive(editor);
  auto* copy = new ZORPathElement();
  if (!copy) throw ZORError("SetUIActive: the path cannot be made");
  if (path) *copy = *path;
  // The old path is released after the copy, so passing the path the editor already holds works.
  if (held) held->Release();
  held = copy;
  // Subscribers are told through the current layout, not the editor. With layouts switched off
  // nobody is notified.
  if (ZORFrmLayout* layout = zorhost::CurrentLayout())
    ZORDispatchCallbacks(layout, ZORFrmEditor::UIACTIVEOBJECT_CHANGED, nullptr);
}

void SetMainWindowPresent(bool present) { Frame().mainWindowPresent = present; }

void SetNoEngine(bool present) { Frame().noEngine = present; }

void SetHideShow(bool present, int canHideShow) {
  Frame().hideShow = present;
  Frame().canHideShow = canHideShow;
}

void SetSceneController(bool present, int sceneActive) {
  Frame().sceneController = present;
  Frame().sceneActive = sceneActive;
}

void SetActivatedCommand(ZORCommand* command, ZORFrmEditor* editor) {
  editor = zorhost::EditorOrCurrent(editor);
  if (!editor) throw ZORError("SetActivatedCommand: no editor");
  ZORCommand*& active = ZORFrameAccess::Active(editor->GetCommandSelector());
  // AddRef before Release keeps the command alive when it is activated again. A null command
  // clears the selection.
  if (command) command->AddRef();
  if (active) active->Release();
  active = command;
}

int BusyCursorCalls() { return Frame().busyCursor; }

// Also makes the new layout current; earlier ones stay in the list.
ZORFrmLayout* NewLayout() {
  if (!Frame().layoutPresent) return nullptr;
  return zorhost::MakeLayout();
}

// Switching layouts off hides them without releasing them, so switching on again brings back the
// same current layout.
void SetLayoutPresent(bool present) { Frame().layoutPresent = present; }

// The window joins the current layout, but the current and active windows stay as they are. The
// class name must match exactly.
ZORFrmWindow* AddWindow(const std::string& className, ZORFrmEditor* editor) {
  ZORFrmLayout& layout = zorhost::RequireLayout();
  editor = zorhost::EditorOrCurrent(editor);
  ZORFrmWindow* window = nullptr;
  if (className == "ZORFrmNavigGraphicWindow")
    window = new ZORFrmNavigGraphicWindow(editor);
  else if (className == "ZORVYXWindow")
    window = new ZORVYXWindow(editor);
  else if (className == "ZORAsmGraphAnd3DWindow")
    window = new ZORAsmGraphAnd3DWindow(editor);
  else if (className == "ZORNewInventorySpaceWnd")
    window = new ZORNewInventorySpaceWnd(editor);
  // A drawing window with a plane viewer.
  else if (className == "ZORFrm2DWindow")
    window = new ZORFrm2DWindow(editor);
  else
    throw ZORError("AddWindow: unknown window class " + className);
  ZORFrameAccess::Windows(&layout).push_back(window);
  return window;
}

// Current and active fall back to the first remaining window: with A and B, removing A selects B,
// and removing B after that leaves null.
void RemoveWindow(ZORFrmWindow* window) {
  ZORFrmLayout& layout = zorhost::RequireLayout();
  auto& windows = ZORFrameAccess::Windows(&layout);
  auto it = std::find(windows.begin(), windows.end(), window);
  if (it == windows.end()) throw ZORError("RemoveWindow: not a window of the current layout");
  windows.erase(it);
  ZORFrmWindow* first = windows.empty() ? nullptr : windows.front();
  if (ZORFrameAccess::Current(&layout) == window) ZORFrameAccess::Current(&layout) = first;
  if (ZORFrameAccess::Active(&layout) == window) ZORFrameAccess::Active(&layout) = first;
  // Sent after the layout has been updated but before the release, so subscribers still receive a
  // live window.
  if (window->IsAKindOf("ZORVYXWindow"))
    ZORDispatchCallbacks(&layout, ZORVYXWindow::VYXWINDOW_DELETED, window);
  window->Release();
}

// Null clears the current window; the active one is separate and does not change.
void SetCurrentWindow(ZORFrmWindow* window) {
  ZORFrmLayout& layout = zorhost::RequireLayout();
  if (window && !zorhost::InLayout(layout, window))
    throw ZORError("SetCurrentWindow: not a window of the current layout");
  ZORFrameAccess::Current(&layout) = window;
}

void SetActiveWindow(ZORFrmWindow* window) {
  ZORFrmLayout& layout = zorhost::RequireLayout();
  if (window && !zorhost::InLayout(layout, window))
    throw ZORError("SetActiveWindow: not a window of the current layout");
  ZORFrameAccess::Active(&layout) = window;
}

// Replaces the whole list and skips null entries, so a, null, b gives a list of two. An empty
// vector leaves an empty list, not a null one.
void SetWindowControllers(ZORAsmGraphAnd3DWindow* window,
                          const std::vector<ZORBaseUnknown*>& controllers) {
  if (!window) return;
  ZORListPtr<ZORBaseUnknown>*& list = ZORFrameAccess::Controllers(window);
  auto* fresh = new ZORListPtr<ZORBaseUnknown>();
  for (ZORBaseUnknown* c : controllers)
    if (c) {
      // New references are taken before the old list is released, so a controller in both lists
      // survives.
      c->AddRef();
      fresh->Append(c);
    }
  if (list) {
    // ZORListPtr is indexed from 1. Its entries are released one by one before the list itself is
    // deleted.
    for (int i = 1; i <= list->Size(); ++i)
      (*list)[i]->Release();
    delete list;
  }
  list = fresh;
}

} // namespace zhost
