#include "ZORQelVisuProvider.h"

#include "ZORQelCompoundContChildren.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelVisuProvider, ZORBaseUnknown, ZORImplementation, "ZORNull")
ZOR_QEL_TIE(ZORI3DVisuProvider, ZORQelVisuProvider)

// The same children as the compound container's visualisation provider.
ZORResult ZORQelVisuProvider::GetChildren(ZORBaseUnknown* object,
                                          ZORListPtrZORBaseUnknown** children) {
  return QEL_AddCompoundContainerChild(object, children, nullptr);
}
