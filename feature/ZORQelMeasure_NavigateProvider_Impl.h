#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "navig/ZORINavigateProvider.h"

// Extension of "contmeasure" serving ZORINavigateProvider.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_NavigateProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_NavigateProvider_Impl)
 public:
  ZORQelMeasure_NavigateProvider_Impl() = default;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelMeasure_NavigateProvider_Impl() override = default;
};
