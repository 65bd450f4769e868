#include "ZORQelMeasureCont_WUD_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_WUD_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasureCont_WUD_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIWUDCopyData, ZORQelMeasureCont_WUD_Impl)
