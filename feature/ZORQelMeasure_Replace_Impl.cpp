#include "ZORQelMeasure_Replace_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_Replace_Impl, ZORSpecReplaceExt, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_Replace_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIReplace, ZORQelMeasure_Replace_Impl)
