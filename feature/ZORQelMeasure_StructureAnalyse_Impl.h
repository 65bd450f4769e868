#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIStructureAnalyse.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIStructureAnalyse.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_StructureAnalyse_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_StructureAnalyse_Impl)
 public:
  ZORQelMeasure_StructureAnalyse_Impl() = default;

 protected:
  ~ZORQelMeasure_StructureAnalyse_Impl() override = default;
};
