#include "ZORQelMeasure_NavigateProvider_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_NavigateProvider_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORINavigateProvider, ZORQelMeasure_NavigateProvider_Impl)

// The extra children of the measure container come with the container's
// navigation; until then it adds none.
ZORResult ZORQelMeasure_NavigateProvider_Impl::GetChildren(ZORBaseUnknown*, ZORListPtrZORBaseUnknown**) { return E_NOTIMPL; }
