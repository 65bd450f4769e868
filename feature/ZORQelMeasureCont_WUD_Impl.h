#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIWUDCopyData.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIWUDCopyData.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_WUD_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_WUD_Impl)
 public:
  ZORQelMeasureCont_WUD_Impl() = default;

 protected:
  ~ZORQelMeasureCont_WUD_Impl() override = default;
};
