#pragma once
#include "frame/ZORFrmWindow.h"

class ZORVYXViewer;

// A mock-up window with its mock-up viewer. Kinds "ZORVYXWindow" and
// "ZORFrmWindow"; GetViewer answers the mock-up viewer as well.
class ZOR_HOST_EXPORT ZORVYXWindow : public ZORFrmWindow {
public:
  explicit ZORVYXWindow(ZORFrmEditor* editor);
  ZORVYXViewer* GetVYXViewer() const;

protected:
  ~ZORVYXWindow() override;
};
