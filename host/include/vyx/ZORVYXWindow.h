#pragma once
#include "frame/ZORFrmWindow.h"

class ZORVYXViewer;

// A mock-up window with its mock-up viewer. Kinds "ZORVYXWindow" and
// "ZORFrmWindow"; GetViewer answers the mock-up viewer as well.
class ZOR_HOST_EXPORT ZORVYXWindow : public ZORFrmWindow {
public:
  explicit ZORVYXWindow(ZORFrmEditor* editor);
  ZORVYXViewer* GetVYXViewer() const;

  // Event published on the current layout (its callback manager) when a
  // mock-up window is about to be deleted; the notification is the window,
  // still alive with its viewer during the dispatch.
  static const char* const VYXWINDOW_DELETED;

protected:
  ~ZORVYXWindow() override;
};
