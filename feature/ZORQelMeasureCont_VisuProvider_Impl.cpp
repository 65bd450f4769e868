#include "ZORQelMeasureCont_VisuProvider_Impl.h"


ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_VisuProvider_Impl, ZORBaseUnknown, ZORDataExtension, "contmeasure")
ZOR_QEL_TIE(ZORI3DVisuProvider, ZORQelMeasureCont_VisuProvider_Impl)

// The extra visual children of the measure container come with the
// container's visualisation; until then it adds none.
ZORResult ZORQelMeasureCont_VisuProvider_Impl::GetChildren(ZORBaseUnknown*, ZORListPtrZORBaseUnknown**) { return E_NOTIMPL; }
