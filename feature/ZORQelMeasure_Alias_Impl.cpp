#include "ZORQelMeasure_Alias_Impl.h"

#include "feature/ZORILinkableObject.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_Alias_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_Alias_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIAlias, ZORQelMeasure_Alias_Impl)

ZORUnicodeString ZORQelMeasure_Alias_Impl::GetAlias() {
  ZORILinkableObject_var linkable(GetImpl(0));
  return !linkable ? ZORUnicodeString() : linkable->GetAlias();
}
