#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "vyx/ZORIVYXListener.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIVYXListener.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_VYXController_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_VYXController_Impl)
 public:
  ZORQelMeasure_VYXController_Impl() = default;

 protected:
  ~ZORQelMeasure_VYXController_Impl() override = default;
};
