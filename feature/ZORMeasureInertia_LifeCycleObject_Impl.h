#pragma once
#include "ZORQelRegistration.h"
#include "feature/ZORSpecLifeCycleObjectExt.h"
#include "feature/LifeCycleObject.h"

// Extension of "MEASURE_INERTIA" serving LifeCycleObject.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_LifeCycleObject_Impl : public ZORSpecLifeCycleObjectExt {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_LifeCycleObject_Impl)
 public:
  ZORMeasureInertia_LifeCycleObject_Impl() = default;

 protected:
  ~ZORMeasureInertia_LifeCycleObject_Impl() override = default;
};
