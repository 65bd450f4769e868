#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIParentChildrenList.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIParentChildrenList.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_ParentChildrenList_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_ParentChildrenList_Impl)
 public:
  ZORQelMeasure_ParentChildrenList_Impl() = default;

 protected:
  ~ZORQelMeasure_ParentChildrenList_Impl() override = default;
};
