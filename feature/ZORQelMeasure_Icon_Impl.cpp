#include "ZORQelMeasure_Icon_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_Icon_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_Icon_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIIcon, ZORQelMeasure_Icon_Impl)
