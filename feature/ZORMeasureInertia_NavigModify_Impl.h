#pragma once
#include "ZORQelRegistration.h"
#include "navig/ZORINavigModify.h"
#include "navig/ZORNodeExtension.h"

// Extension of "MEASURE_INERTIA_node" serving ZORINavigModify: the node of
// an inertia measure shows the icon of the measure's update state and stays
// collapsed.
class ZORMeasureInertia_NavigModify_Impl : public ZORNodeExtension {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_NavigModify_Impl)
 public:
  ZORMeasureInertia_NavigModify_Impl() = default;

  void ModifyNode(ZORNavigInstance* instance);

 protected:
  ~ZORMeasureInertia_NavigModify_Impl() override = default;
};
