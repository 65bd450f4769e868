/*
 * Offers the compound container as a tree child of a root product. After a successful addition it
 * also looks through the windows of the current layout and prepares the container for those
 * without controllers. A member flag ends this window pass for later calls.
 */
#include "ZORQelCompoundCont_NavigateProvider_Impl.h"

#include "ZORQelCompoundContChildren.h"
#include "frame/ZORAsmGraphAnd3DWindow.h"
#include "frame/ZORFrmLayout.h"
#include "product/ZORISimContainer.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelCompoundCont_NavigateProvider_Impl, ZORBaseUnknown, ZORImplementation,
                        "ZORNull")
ZOR_QEL_TIE(ZORINavigateProvider, ZORQelCompoundCont_NavigateProvider_Impl)

ZORResult ZORQelCompoundCont_NavigateProvider_Impl::GetChildren(ZORBaseUnknown* object,
                                                                ZORListPtrZORBaseUnknown** children) {
  ZORBaseUnknown* compound = nullptr;
  ZORResult rc = QEL_AddCompoundContainerChild(object, children, &compound);
  if (rc != S_OK || _WindowsInspected != 0) return rc;
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  if (!layout) return rc;
  ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
  for (int i = 1; i <= windows.Size(); ++i) {
    auto* window = dynamic_cast<ZORAsmGraphAnd3DWindow*>(windows[i]);
    if (!window) continue;
    // Set inside the loop, so the remaining windows of this pass are still handled. While no such
    // window exists, the next successful call looks again.
    _WindowsInspected = 1;
    const ZORListPtr<ZORBaseUnknown>* controllers = window->ListControllers();
    if (controllers && controllers->Size() > 0) continue;
    ZORISimContainer_var sim(compound);
    if (!!sim) sim->PrepareForWindows();
  }
  return rc;
}
