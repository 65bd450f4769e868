#include "ZORMeasureInertia_Factory_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_Factory_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_EXTENSION_OF(ZORMeasureInertia_Factory_Impl, "SECTION_RESULT")
ZOR_QEL_EXTENSION_OF(ZORMeasureInertia_Factory_Impl, "DISTANCE_RESULT")
ZOR_QEL_EXTENSION_OF(ZORMeasureInertia_Factory_Impl, "ITFCLASH_RESULT")
ZOR_QEL_TIE(ZORISiMeasureInertiaFactory, ZORMeasureInertia_Factory_Impl)
