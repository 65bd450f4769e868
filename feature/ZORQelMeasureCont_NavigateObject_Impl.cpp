#include "ZORQelMeasureCont_NavigateObject_Impl.h"

#include "feature/ZORILinkableObject.h"
#include "product/ZORIContainer.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_NavigateObject_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORIAlias, ZORQelMeasureCont_NavigateObject_Impl)
ZOR_QEL_TIE(ZORINavigateObject, ZORQelMeasureCont_NavigateObject_Impl)
ZOR_QEL_TIE(ZORINavigateObjectPPR, ZORQelMeasureCont_NavigateObject_Impl)

ZORUnicodeString ZORQelMeasureCont_NavigateObject_Impl::GetAlias() {
  ZORILinkableObject_var linkable(GetImpl(0));
  return !linkable ? ZORUnicodeString() : linkable->GetAlias();
}

ZORListValZORBaseUnknown_var* ZORQelMeasureCont_NavigateObject_Impl::GetChildren() {
  ZORIContainer_var container(GetImpl(0));
  ZORListValZORBaseUnknown_var* members = nullptr;
  if (!container || container->ListMembers("ZORBaseUnknown", members) != S_OK) {
    delete members;
    return nullptr;
  }
  return members;
}
