#pragma once
#include "ZORQelRegistration.h"
#include "navig/ZORNodeExtension.h"
#include "navig/ZORINavigModify.h"

// Extension of "MEASURE_INERTIA_node" serving ZORINavigModify.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_NavigModify_Impl : public ZORNodeExtension {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_NavigModify_Impl)
 public:
  ZORMeasureInertia_NavigModify_Impl() = default;

 protected:
  ~ZORMeasureInertia_NavigModify_Impl() override = default;
};
