/*
 * Passes the direct parameters of an inertia measure to a visitor, one by one and without going
 * deeper.
 */
#include "ZORMeasureInertia_Publisher_Impl.h"

#include "knowledge/ZORIMoxParm.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_Publisher_Impl, ZORMoxBasicAdapter, ZORDataExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIParmPublisher, ZORMeasureInertia_Publisher_Impl)

void ZORMeasureInertia_Publisher_Impl::VisitParameters(ZORIParmVisitor* visitor, int) {
  if (!visitor) return;
  ZORIParmPublisher_var self(GetImpl(0));
  if (!self) return;
  ZORListValZORBaseUnknown_var* children = nullptr;
  self->GetDirectChildren("ZORIMoxParm", children);
  for (int i = 1; children && i <= children->Size(); ++i) {
    ZORIMoxParm_var parm(static_cast<ZORBaseUnknown*>((*children)[i]));
    if (!!parm) visitor->VisitParameter(parm);
  }
  // The list returned through the pointer is deleted here; the pointer is still null when no list
  // was given.
  delete children;
}
