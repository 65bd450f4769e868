#include "ZORQelMeasureCont_UpdateProvider_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_UpdateProvider_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORIUpdateProvider, ZORQelMeasureCont_UpdateProvider_Impl)
