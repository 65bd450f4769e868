#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIPathAccess.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIPathAccess.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_PathAccess_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_PathAccess_Impl)
 public:
  ZORQelMeasure_PathAccess_Impl() = default;

 protected:
  ~ZORQelMeasure_PathAccess_Impl() override = default;
};
