#include "ZORQelMeasure_CustomNaming_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_CustomNaming_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_CustomNaming_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIVemCustomNaming, ZORQelMeasure_CustomNaming_Impl)
