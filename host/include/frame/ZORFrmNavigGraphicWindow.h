#pragma once
#include "frame/ZORFrmWindow.h"

// The navigation window with a 3-D viewer (ZOR3DViewer): the session's
// default window. Kinds "ZORFrmNavigGraphicWindow" and "ZORFrmWindow".
class ZOR_HOST_EXPORT ZORFrmNavigGraphicWindow : public ZORFrmWindow {
public:
  explicit ZORFrmNavigGraphicWindow(ZORFrmEditor* editor);

protected:
  ~ZORFrmNavigGraphicWindow() override;
};
