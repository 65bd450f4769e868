/*
 * Picks a measure's icon name from the interface it answers to, its kind and its shown-elements
 * status. The generic interface is tried first, and the inertia one only when that is absent.
 */
#include "ZORQelMeasure_Icon_Impl.h"

#include "ZORQelMeasFeatServices.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_Icon_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_Icon_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIIcon, ZORQelMeasure_Icon_Impl)

ZORResult ZORQelMeasure_Icon_Impl::GetIconName(ZORString& name) {
  ZORBaseUnknown* measure = GetImpl(0);
  ZORISiMeasure_var generic(measure);
  if (!!generic) {
    int kind = 4;
    generic->GetMeasureKind(kind);
    // Starting at 0 means that a status left unwritten selects the plain icon; kind 1 with status
    // 1 gives "I_MeasureBetween_OnlyShown".
    int status = 0;
    ZORQelMeasFeatServices::GetMeasShownElemsStatus(generic, status);
    if (kind == 0) name = status == 1 ? "I_MeasureItem_OnlyShown" : "I_MeasureItem";
    if (kind == 1) name = status == 1 ? "I_MeasureBetween_OnlyShown" : "I_MeasureBetween";
    return S_OK;
  }
  ZORISiMeasureInertia_var inertia(measure);
  if (!!inertia) {
    int status = 0;
    ZORQelMeasFeatServices::GetMeasShownElemsStatus(inertia, status);
    name = status == 1 ? "I_MeasureInertia_OnlyShown" : "I_MeasureInertia";
  }
  return S_OK;
}

ZORResult ZORQelMeasure_Icon_Impl::SetIconName(const ZORString& name) {
  (void)name;
  return E_FAIL;
}
