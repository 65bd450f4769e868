#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "knowledge/ZORIParmValuator.h"

// Extension of "MEASURE_INERTIA" serving ZORIParmValuator.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_ParmValuator_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_ParmValuator_Impl)
 public:
  ZORMeasureInertia_ParmValuator_Impl() = default;

 protected:
  ~ZORMeasureInertia_ParmValuator_Impl() override = default;
};
