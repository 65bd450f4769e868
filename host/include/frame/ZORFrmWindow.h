#pragma once
#include "object/ZORNativeObject.h"
#include "system/ZORLists.h"

class ZORFrmEditor;
class ZORViewer;

// A document window of the layout: it shows an editor's document through
// its viewer. Kind "ZORFrmWindow"; the late type is the window's class name.
// Windows belong to their layout (tests add and remove them with
// zhost::AddWindow and zhost::RemoveWindow).
class ZOR_HOST_EXPORT ZORFrmWindow : public ZORNativeObject {
public:
  // The editor shown, or null. The default window of a layout shows the
  // current editor, whichever it is.
  ZORFrmEditor* GetEditor() const;
  // The window's viewer (owned by the window), or null.
  ZORViewer* GetViewer() const { return viewerPresent_ ? viewer_ : nullptr; }

protected:
  // `viewer` is adopted (its first reference); `editor` gets a reference.
  ZORFrmWindow(const char* className, ZORFrmEditor* editor, ZORViewer* viewer);
  ~ZORFrmWindow() override;

private:
  friend struct ZORFrameAccess;
  ZORFrmEditor* editor_;
  ZORViewer* viewer_;
  bool followsCurrentEditor_ = false;
  // A window without a viewer (zhost::SetWindowViewerPresent).
  friend struct ZORWindowViewerAccess;
  bool viewerPresent_ = true;
};

using ZORListPtrZORFrmWindow = ZORListPtr<ZORFrmWindow>;
