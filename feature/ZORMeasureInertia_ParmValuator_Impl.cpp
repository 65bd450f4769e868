/*
 * Answers the valuator interface of an inertia measure with one fixed text, whatever state the
 * measure is in.
 */
#include "ZORMeasureInertia_ParmValuator_Impl.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_ParmValuator_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIParmValuator, ZORMeasureInertia_ParmValuator_Impl)

ZORUnicodeString ZORMeasureInertia_ParmValuator_Impl::GetValuationText() {
  return ZORUnicodeString("Valuated by MeasureInertia");
}
