#pragma once
#include "ZORQelRegistration.h"
#include "feature/ZORSpecReplaceExt.h"
#include "feature/ZORIReplace.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIReplace.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_Replace_Impl : public ZORSpecReplaceExt {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_Replace_Impl)
 public:
  ZORQelMeasure_Replace_Impl() = default;

 protected:
  ~ZORQelMeasure_Replace_Impl() override = default;
};
