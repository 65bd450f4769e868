#pragma once
#include "frame/ZORFrmWindow.h"
#include "system/ZORLists.h"

// The assembly window with a model graph and a 3-D viewer. Kinds
// "ZORAsmGraphAnd3DWindow" and "ZORFrmWindow".
class ZOR_HOST_EXPORT ZORAsmGraphAnd3DWindow : public ZORFrmWindow {
public:
  explicit ZORAsmGraphAnd3DWindow(ZORFrmEditor* editor);

  // The window's navigation controllers, or null when it has no list (the
  // default). The list belongs to the window (zhost::SetWindowControllers).
  const ZORListPtr<ZORBaseUnknown>* ListControllers() const { return controllers_; }

protected:
  ~ZORAsmGraphAnd3DWindow() override;

private:
  friend struct ZORFrameAccess;
  ZORListPtr<ZORBaseUnknown>* controllers_ = nullptr; // entries hold a reference
};
