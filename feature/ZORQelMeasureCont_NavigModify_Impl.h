#pragma once
#include "ZORQelRegistration.h"
#include "navig/ZORNodeExtension.h"
#include "navig/ZORINavigModify.h"

// Extension of "contmeasure_node" serving ZORINavigModify.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_NavigModify_Impl : public ZORNodeExtension {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_NavigModify_Impl)
 public:
  ZORQelMeasureCont_NavigModify_Impl() = default;

 protected:
  ~ZORQelMeasureCont_NavigModify_Impl() override = default;
};
