#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "measure/ZORISiInfos.h"

// Extension of "MEASURE_INERTIA" serving ZORISiInfos.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_SiInfos_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_SiInfos_Impl)
 public:
  ZORMeasureInertia_SiInfos_Impl() = default;

 protected:
  ~ZORMeasureInertia_SiInfos_Impl() override = default;
};
