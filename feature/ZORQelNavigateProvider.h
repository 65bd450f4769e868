#pragma once
#include "ZORQelRegistration.h"
#include "navig/ZORINavigateProvider.h"

// Stand-alone provider (late type "ZORNull") serving ZORINavigateProvider.
class ZOR_QEL_EXPORT ZORQelNavigateProvider : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelNavigateProvider)
 public:
  ZORQelNavigateProvider() = default;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelNavigateProvider() override = default;

};
