#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;
class ZORCommand;
class ZORFrmEditor;
class ZORFrmLayout;
class ZORFrmWindow;
class ZORAsmGraphAnd3DWindow;
class ZORPathElement;

namespace zhost {

// Editors. OpenInEditor opens an editor on `document` (one reference held)
// and makes it current; null document: null. SetCurrentEditor(null) leaves
// the session without a current editor. CloseEditor removes it (windows that
// showed it show nothing).
ZOR_HOST_EXPORT ZORFrmEditor* OpenInEditor(ZORBaseUnknown* document);
ZOR_HOST_EXPORT void SetCurrentEditor(ZORFrmEditor* editor);
ZOR_HOST_EXPORT void CloseEditor(ZORFrmEditor* editor);
// The editor (the current one when null; ZORError without editor) lets its
// document go, as the frame does when a document is closed under an editor
// that is still open: from then on GetDocument() answers null and nothing is
// UI-active; the editor itself, its selection sets and its windows stay
// until CloseEditor.
ZOR_HOST_EXPORT void DetachEditorDocument(ZORFrmEditor* editor = nullptr);
// Makes a copy of `path` (null: empty) the UI-active path of `editor` (the
// current one when null; ZORError without editor) and publishes
// ZORFrmEditor::UIACTIVEOBJECT_CHANGED on the current layout (notification
// null), when there is one.
ZOR_HOST_EXPORT void SetUIActive(ZORPathElement* path, ZORFrmEditor* editor = nullptr);

// Session switches of the frame (all present/default at session start).
ZOR_HOST_EXPORT void SetMainWindowPresent(bool present);
ZOR_HOST_EXPORT void SetNoEngine(bool present);
ZOR_HOST_EXPORT void SetHideShow(bool present, int canHideShow = 1);
ZOR_HOST_EXPORT void SetSceneController(bool present, int sceneActive = 0);
ZOR_HOST_EXPORT void SetActivatedCommand(ZORCommand* command, ZORFrmEditor* editor = nullptr);
ZOR_HOST_EXPORT int BusyCursorCalls();

// Layouts and windows. The current layout is made at first use with one
// "ZORFrmNavigGraphicWindow" that shows the current editor and is current
// and active. NewLayout makes a new current layout (with its own default
// window); the old one stays alive until the session closes.
ZOR_HOST_EXPORT ZORFrmLayout* NewLayout();
ZOR_HOST_EXPORT void SetLayoutPresent(bool present);
// Adds a window of class "ZORFrmNavigGraphicWindow", "ZORVYXWindow",
// "ZORAsmGraphAnd3DWindow" or "ZORNewInventorySpaceWnd" (another name:
// ZORError) at the end of the current layout's windows, showing `editor`
// (the current one when null).
ZOR_HOST_EXPORT ZORFrmWindow* AddWindow(const std::string& className,
                                        ZORFrmEditor* editor = nullptr);
// Removes the window from the current layout and destroys it; when it was
// current or active, the first remaining window (or none) takes its place.
ZOR_HOST_EXPORT void RemoveWindow(ZORFrmWindow* window);
ZOR_HOST_EXPORT void SetCurrentWindow(ZORFrmWindow* window);
ZOR_HOST_EXPORT void SetActiveWindow(ZORFrmWindow* window);
// Gives the window a controller list (one reference per entry); none
// (ListControllers null) is the default.
ZOR_HOST_EXPORT void SetWindowControllers(ZORAsmGraphAnd3DWindow* window,
                                          const std::vector<ZORBaseUnknown*>& controllers);

} // namespace zhost
