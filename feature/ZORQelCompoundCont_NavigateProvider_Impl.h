#pragma once
#include "ZORQelRegistration.h"
#include "navig/ZORINavigateProvider.h"

// Stand-alone provider (late type "ZORNull") serving ZORINavigateProvider.
class ZOR_QEL_EXPORT ZORQelCompoundCont_NavigateProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelCompoundCont_NavigateProvider_Impl)
 public:
  ZORQelCompoundCont_NavigateProvider_Impl() = default;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelCompoundCont_NavigateProvider_Impl() override = default;

 private:
  // 1 once a window of kind "ZORAsmGraphAnd3DWindow" was met.
  int _WindowsInspected = 0;
};
