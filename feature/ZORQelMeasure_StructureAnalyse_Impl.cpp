#include "ZORQelMeasure_StructureAnalyse_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_StructureAnalyse_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_StructureAnalyse_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIStructureAnalyse, ZORQelMeasure_StructureAnalyse_Impl)
