#include "ZORQelMeasure_ParmProvider_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_ParmProvider_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORIParmProvider, ZORQelMeasure_ParmProvider_Impl)
