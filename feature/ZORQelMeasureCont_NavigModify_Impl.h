#pragma once
#include "ZORQelRegistration.h"
#include "navig/ZORNodeExtension.h"
#include "navig/ZORINavigModify.h"

// Extension of "contmeasure_node" serving ZORINavigModify: the container's
// tree node opens when the tree shows it. The expansion is recorded while a
// user session is captured, so that its replay expands the node the same way.
class ZORQelMeasureCont_NavigModify_Impl : public ZORNodeExtension {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_NavigModify_Impl)
 public:
  ZORQelMeasureCont_NavigModify_Impl() = default;
  // Expands the node shown for `instance` (depth 0 of its tree's controller),
  // except during a replay whose record did not expand it.
  void ModifyNode(ZORNavigInstance* instance);

 protected:
  ~ZORQelMeasureCont_NavigModify_Impl() override = default;
};
