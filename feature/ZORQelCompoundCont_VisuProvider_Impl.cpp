/*
 * Offers the compound container as a 3D child of a root product by calling the shared helper; null
 * is passed because the container itself is not needed here.
 */
#include "ZORQelCompoundCont_VisuProvider_Impl.h"

#include "ZORQelCompoundContChildren.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelCompoundCont_VisuProvider_Impl, ZORBaseUnknown, ZORImplementation,
                        "ZORNull")
ZOR_QEL_TIE(ZORI3DVisuProvider, ZORQelCompoundCont_VisuProvider_Impl)

ZORResult ZORQelCompoundCont_VisuProvider_Impl::GetChildren(ZORBaseUnknown* object,
                                                            ZORListPtrZORBaseUnknown** children) {
  return QEL_AddCompoundContainerChild(object, children, nullptr);
}
