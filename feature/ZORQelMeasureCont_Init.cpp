#include "ZORQelMeasureCont_Init.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_Init, ZORBaseUnknown, ZORDataExtension, "contmeasure")
ZOR_QEL_TIE(ZORInit, ZORQelMeasureCont_Init)

ZORBaseUnknown* ZORQelMeasureCont_Init::GetRootContainer(const char*) { return nullptr; }
