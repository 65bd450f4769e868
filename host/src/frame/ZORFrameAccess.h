/*
 * Opens private constructors and fields of the frame classes to the frame code, which needs them
 * to build and change editors, layouts and windows. The field accessors return references, so an
 * assignment through them writes straight into the object.
 */
#pragma once
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORAsmGraphAnd3DWindow.h"
#include "frame/ZORCommandSelector.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"

// The frame area's access to the private state of its classes.
struct ZORFrameAccess {
  // The objects made here come with their creation reference, which the caller must store or
  // release.
  static ZORApplicationFrame* NewFrame() { return new ZORApplicationFrame(); }
  static ZORFrmEditor* NewEditor(ZORBaseUnknown* document) { return new ZORFrmEditor(document); }
  static ZORFrmLayout* NewLayout() { return new ZORFrmLayout(); }
  // Nothing is counted on assignment: whoever replaces the pointer must release the old object and
  // provide the reference for the new one.
  static ZORPathElement*& UIActive(ZORFrmEditor* editor) { return editor->uiActive_; }
  static ZORBaseUnknown*& Document(ZORFrmEditor* editor) { return editor->document_; }
  static ZORCommand*& Active(ZORCommandSelector* selector) { return selector->active_; }
  static std::vector<ZORFrmWindow*>& Windows(ZORFrmLayout* layout) { return layout->windows_; }
  static ZORFrmWindow*& Current(ZORFrmLayout* layout) { return layout->current_; }
  static ZORFrmWindow*& Active(ZORFrmLayout* layout) { return layout->active_; }
  static ZORFrmEditor*& Editor(ZORFrmWindow* window) { return window->editor_; }
  static bool& FollowsCurrentEditor(ZORFrmWindow* window) { return window->followsCurrentEditor_; }
  static ZORListPtr<ZORBaseUnknown>*& Controllers(ZORAsmGraphAnd3DWindow* window) {
    return window->controllers_;
  }
};
