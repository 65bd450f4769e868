#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "navig/ZORIVemCustomNaming.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIVemCustomNaming.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_CustomNaming_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_CustomNaming_Impl)
 public:
  ZORQelMeasure_CustomNaming_Impl() = default;

 protected:
  ~ZORQelMeasure_CustomNaming_Impl() override = default;
};
