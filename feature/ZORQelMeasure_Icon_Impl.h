#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "navig/ZORIIcon.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIIcon.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_Icon_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_Icon_Impl)
 public:
  ZORQelMeasure_Icon_Impl() = default;

 protected:
  ~ZORQelMeasure_Icon_Impl() override = default;
};
