#include "ZORMeasureInertia_NavigModify_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_NavigModify_Impl, ZORNodeExtension, ZORDataExtension, "MEASURE_INERTIA_node")
ZOR_QEL_TIE(ZORINavigModify, ZORMeasureInertia_NavigModify_Impl)
