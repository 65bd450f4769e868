#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIUpdateProvider.h"

// Extension of "contmeasure" serving ZORIUpdateProvider.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_UpdateProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_UpdateProvider_Impl)
 public:
  ZORQelMeasureCont_UpdateProvider_Impl() = default;

 protected:
  ~ZORQelMeasureCont_UpdateProvider_Impl() override = default;
};
