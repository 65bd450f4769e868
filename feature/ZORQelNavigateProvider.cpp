/*
 * Leaves the search and the append to QEL_AddCompoundContainerChild, then uses the compound
 * container handed back for a one-time preparation guarded by _AssemblyWindowFound.
 */
#include "ZORQelNavigateProvider.h"

#include "ZORQelCompoundContChildren.h"
#include "frame/ZORFrmLayout.h"
#include "product/ZORISimContainer.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelNavigateProvider, ZORBaseUnknown, ZORImplementation, "ZORNull")
ZOR_QEL_TIE(ZORINavigateProvider, ZORQelNavigateProvider)

ZORResult ZORQelNavigateProvider::GetChildren(ZORBaseUnknown* object,
                                              ZORListPtrZORBaseUnknown** children) {
  if (!children || !object) return E_FAIL;
  ZORBaseUnknown* compound = nullptr;
  ZORResult result = QEL_AddCompoundContainerChild(object, children, &compound);
  // The flag belongs to this provider object, so another provider looks for the window on its own.
  if (result != S_OK || _AssemblyWindowFound != 0) return result;
  if (ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout()) {
    ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
    for (int i = 1; i <= windows.Size(); ++i)
      if (windows[i] && windows[i]->IsAKindOf("ZORAsmGraphAnd3DWindow")) _AssemblyWindowFound = 1;
  }
  if (_AssemblyWindowFound == 1) {
    // A container without this interface is not tried again, as the flag is already set.
    ZORISimContainer_var sim(compound);
    if (!!sim) sim->PrepareForWindows();
  }
  return result;
}
