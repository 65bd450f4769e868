#pragma once
#include "ZORQelRegistration.h"
#include "feature/ZORSpecLifeCycleObjectExt.h"
#include "feature/LifeCycleObject.h"

// Extension of "MEASURE_INERTIA" serving LifeCycleObject: before the host
// removes the feature, the deletion is announced and the views that show it
// are redrawn.
class ZORMeasureInertia_LifeCycleObject_Impl : public ZORSpecLifeCycleObjectExt {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_LifeCycleObject_Impl)
 public:
  ZORMeasureInertia_LifeCycleObject_Impl() = default;
  void remove(int closing = 0) override;

 protected:
  ~ZORMeasureInertia_LifeCycleObject_Impl() override = default;
};
