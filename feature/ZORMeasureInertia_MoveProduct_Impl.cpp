#include "ZORMeasureInertia_MoveProduct_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_MoveProduct_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIVYXUpdateObj, ZORMeasureInertia_MoveProduct_Impl)
