#include "ZORQelMeasureCont_ParmPublisher_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_ParmPublisher_Impl, ZORMoxBasicAdapter, ZORDataExtension, "contmeasure")
ZOR_QEL_TIE(ZORIParmPublisher, ZORQelMeasureCont_ParmPublisher_Impl)
