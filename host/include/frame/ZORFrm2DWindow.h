#pragma once
#include "frame/ZORFrmWindow.h"

// A drawing window with a plane viewer (ZOR2DViewer). Kinds "ZORFrm2DWindow"
// and "ZORFrmWindow".
class ZOR_HOST_EXPORT ZORFrm2DWindow : public ZORFrmWindow {
public:
  explicit ZORFrm2DWindow(ZORFrmEditor* editor);

protected:
  ~ZORFrm2DWindow() override;
};
