#pragma once
#include "frame/ZORFrmWindow.h"

// The inventory-space window with a 3-D viewer. Kinds
// "ZORNewInventorySpaceWnd" and "ZORFrmWindow".
class ZOR_HOST_EXPORT ZORNewInventorySpaceWnd : public ZORFrmWindow {
public:
  explicit ZORNewInventorySpaceWnd(ZORFrmEditor* editor);

protected:
  ~ZORNewInventorySpaceWnd() override;
};
