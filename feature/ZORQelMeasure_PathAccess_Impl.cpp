#include "ZORQelMeasure_PathAccess_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_PathAccess_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_PathAccess_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIPathAccess, ZORQelMeasure_PathAccess_Impl)
