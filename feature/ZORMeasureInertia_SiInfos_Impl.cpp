#include "ZORMeasureInertia_SiInfos_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_SiInfos_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORISiInfos, ZORMeasureInertia_SiInfos_Impl)
