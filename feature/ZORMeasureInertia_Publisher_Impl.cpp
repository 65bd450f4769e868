#include "ZORMeasureInertia_Publisher_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_Publisher_Impl, ZORMoxBasicAdapter, ZORDataExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIParmPublisher, ZORMeasureInertia_Publisher_Impl)
