#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "vyx/ZORIVYXUpdateObj.h"

// Extension of "MEASURE_INERTIA" serving ZORIVYXUpdateObj.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_MoveProduct_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_MoveProduct_Impl)
 public:
  ZORMeasureInertia_MoveProduct_Impl() = default;

 protected:
  ~ZORMeasureInertia_MoveProduct_Impl() override = default;
};
