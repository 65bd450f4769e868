#include "ZORQelMeasureCont_VisProperties.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_VisProperties, ZORExtIVisProperties, ZORDataExtension, "contmeasure")
ZOR_QEL_TIE(ZORIVisProperties, ZORQelMeasureCont_VisProperties)
