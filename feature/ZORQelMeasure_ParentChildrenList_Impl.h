#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIParentChildrenList.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIParentChildrenList:
// the measure's parents and children of every type, through its own
// ZORIStructureAnalyse (nothing when it has none).
class ZORQelMeasure_ParentChildrenList_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_ParentChildrenList_Impl)
 public:
  ZORQelMeasure_ParentChildrenList_Impl() = default;
  void GetChildren(ZORListValZORBaseUnknown_var& list);
  void GetParents(ZORListValZORBaseUnknown_var& list);

 protected:
  ~ZORQelMeasure_ParentChildrenList_Impl() override = default;
};
