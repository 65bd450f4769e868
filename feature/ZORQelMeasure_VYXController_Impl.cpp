#include "ZORQelMeasure_VYXController_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_VYXController_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_VYXController_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIVYXListener, ZORQelMeasure_VYXController_Impl)
