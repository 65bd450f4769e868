/*
 * Ties a window to its viewer and its editor, with opposite ownership rules. The derived
 * constructors pass a newly created viewer, whose reference the base takes over, while the editor
 * is shared and gets an extra reference. The base destructor gives both back after the derived
 * destructor has run.
 */
#include "frame/ZORFrmWindow.h"

#include "frame/ZORAsmGraphAnd3DWindow.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmNavigGraphicWindow.h"
#include "frame/ZORNewInventorySpaceWnd.h"
#include "visu/ZOR3DViewer.h"
#include "visu/ZORVYXViewer.h"
#include "vyx/ZORVYXWindow.h"

ZORFrmWindow::ZORFrmWindow(const char* className, ZORFrmEditor* editor, ZORViewer* viewer)
    : ZORNativeObject(className), editor_(editor), viewer_(viewer) {
  DeclareClassKind("ZORFrmWindow");
  DeclareClassKind(className);
  // No matching AddRef for the viewer: the caller's reference becomes the window's.
  if (editor_) editor_->AddRef();
}

ZORFrmWindow::~ZORFrmWindow() {
  if (viewer_) viewer_->Release();
  if (editor_) editor_->Release();
}

ZORFrmEditor* ZORFrmWindow::GetEditor() const {
  // A window that follows the current editor ignores the one it holds. Either way the pointer
  // comes back without an added reference.
  return followsCurrentEditor_ ? ZORFrmEditor::GetCurrentEditor() : editor_;
}

ZORFrmNavigGraphicWindow::ZORFrmNavigGraphicWindow(ZORFrmEditor* editor)
    : ZORFrmWindow("ZORFrmNavigGraphicWindow", editor, new ZOR3DViewer()) {}
ZORFrmNavigGraphicWindow::~ZORFrmNavigGraphicWindow() = default;

ZORVYXWindow::ZORVYXWindow(ZORFrmEditor* editor)
    : ZORFrmWindow("ZORVYXWindow", editor, new ZORVYXViewer()) {}
ZORVYXWindow::~ZORVYXWindow() = default;
const char* const ZORVYXWindow::VYXWINDOW_DELETED = "ZORVYXWindow_VYXWINDOW_DELETED";
// The cast relies on the constructor above having supplied a ZORVYXViewer.
ZORVYXViewer* ZORVYXWindow::GetVYXViewer() const { return static_cast<ZORVYXViewer*>(GetViewer()); }

ZORAsmGraphAnd3DWindow::ZORAsmGraphAnd3DWindow(ZORFrmEditor* editor)
    : ZORFrmWindow("ZORAsmGraphAnd3DWindow", editor, new ZOR3DViewer()) {}
ZORAsmGraphAnd3DWindow::~ZORAsmGraphAnd3DWindow() {
  if (!controllers_) return;
  // This list is indexed from 1 to Size(), unlike a standard vector.
  for (int i = 1; i <= controllers_->Size(); ++i)
    (*controllers_)[i]->Release();
  delete controllers_;
}

ZORNewInventorySpaceWnd::ZORNewInventorySpaceWnd(ZORFrmEditor* editor)
    : ZORFrmWindow("ZORNewInventorySpaceWnd", editor, new ZOR3DViewer()) {}
ZORNewInventorySpaceWnd::~ZORNewInventorySpaceWnd() = default;
