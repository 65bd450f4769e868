#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "measure/ZORISiMeasureInertiaFactory.h"

// Extension of "contmeasure" (also "SECTION_RESULT", "DISTANCE_RESULT", "ITFCLASH_RESULT") serving ZORISiMeasureInertiaFactory.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_Factory_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_Factory_Impl)
 public:
  ZORMeasureInertia_Factory_Impl() = default;

 protected:
  ~ZORMeasureInertia_Factory_Impl() override = default;
};
