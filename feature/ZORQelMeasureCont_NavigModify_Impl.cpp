/*
 * Opens the container's tree node by passing the navigation instance on to
 * ZORQelExpandRecordedNode, which does the work.
 */
#include "ZORQelMeasureCont_NavigModify_Impl.h"

#include "ZORQelNodeExpansion.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_NavigModify_Impl, ZORNodeExtension, ZORDataExtension, "contmeasure_node")
ZOR_QEL_TIE(ZORINavigModify, ZORQelMeasureCont_NavigModify_Impl)

void ZORQelMeasureCont_NavigModify_Impl::ModifyNode(ZORNavigInstance* instance) {
  ZORQelExpandRecordedNode(instance);
}
