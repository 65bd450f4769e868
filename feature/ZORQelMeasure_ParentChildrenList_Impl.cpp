/*
 * Answers parent and child queries by passing them to the measure's structure analysis with
 * "ZORBaseUnknown" as type filter, so that the common base lets every type through. Without that
 * interface the caller's list is left untouched.
 */
#include "ZORQelMeasure_ParentChildrenList_Impl.h"

#include "feature/ZORIStructureAnalyse.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_ParentChildrenList_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_ParentChildrenList_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIParentChildrenList, ZORQelMeasure_ParentChildrenList_Impl)

void ZORQelMeasure_ParentChildrenList_Impl::GetChildren(ZORListValZORBaseUnknown_var& list) {
  ZORIStructureAnalyse_var structure(GetImpl(0));
  if (!!structure) structure->ListAllChildren("ZORBaseUnknown", list);
}

void ZORQelMeasure_ParentChildrenList_Impl::GetParents(ZORListValZORBaseUnknown_var& list) {
  ZORIStructureAnalyse_var structure(GetImpl(0));
  if (!!structure) structure->ListAllParents("ZORBaseUnknown", list);
}
