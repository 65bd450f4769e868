/*
 * Offers the measure container as a tree child of an object, after filtering on the object's type
 * and on the kind of document. That document is the one of the extended container, not one looked
 * up from the object passed in. The container is appended only if it lists at least one feature.
 */
#include "ZORQelMeasure_NavigateProvider_Impl.h"

#include <memory>
#include <string>

#include "feature/ZORILinkableObject.h"
#include "navig/ZORINavigateObject.h"
#include "product/ZORDocument.h"
#include "product/ZORIContainer.h"
#include "product/ZORIProduct.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_NavigateProvider_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORINavigateProvider, ZORQelMeasure_NavigateProvider_Impl)

ZORResult ZORQelMeasure_NavigateProvider_Impl::GetChildren(ZORBaseUnknown* object,
                                                           ZORListPtrZORBaseUnknown** children) {
  if (!object || !children) return E_FAIL;
  if (!!ZORIProduct_var(object)) return E_FAIL;

  ZORBaseUnknown* extended = GetImpl(0);
  ZORILinkableObject_var linkable(extended);
  ZORDocument* document = !linkable ? nullptr : linkable->GetDocument();
  ZORIContainer_var container(extended);
  if (!document || !container) return E_FAIL;

  ZORBaseUnknown* impl = object->GetImpl(0);
  const std::string type = impl ? impl->IsA() : "";
  const std::string kind = document->IsA();
  if (kind == "ZORPart" && type == "AnalysisManager") return E_FAIL;
  if (kind == "ZORAnalysis" && type == "MechanicalPart") return E_FAIL;
  if (kind != "ZORPart" && kind != "ZORAnalysis") return E_FAIL;

  ZORListValZORBaseUnknown_var* members = nullptr;
  container->ListMembers("ZORISpecObject", members);
  // The member list is owned here and deleted on return; it serves only to tell whether the
  // container holds a feature.
  std::unique_ptr<ZORListValZORBaseUnknown_var> owned(members);
  ZORResult result = E_FAIL;
  if (owned && owned->Size() > 0) {
    if (!*children) *children = new ZORListPtrZORBaseUnknown();
    ZORINavigateObject_var navigate(extended);
    ZORBaseUnknown* containerImpl = container->GetImpl(0);
    if (!!navigate && containerImpl) {
      // The caller's list stores plain pointers, so the reference that goes with the appended
      // element has to be taken by hand.
      containerImpl->AddRef();
      (*children)->Append(containerImpl);
      result = S_OK;
    }
  }
  return result;
}
