/*
 * Adds the container's measures to the children that the 3-D view collects for an object. The
 * object is screened first, then the container's document, then the pairing of the two by exact
 * type name; only after that are the measures taken from the container's tree object and appended.
 */
#include "ZORQelMeasureCont_VisuProvider_Impl.h"

#include <cstring>

#include "feature/ZORILinkableObject.h"
#include "navig/ZORINavigateObject.h"
#include "product/ZORDocument.h"
#include "product/ZORIContainer.h"
#include "product/ZORIProduct.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_VisuProvider_Impl, ZORBaseUnknown, ZORDataExtension, "contmeasure")
ZOR_QEL_TIE(ZORI3DVisuProvider, ZORQelMeasureCont_VisuProvider_Impl)

namespace {
bool Is(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
}  // namespace

ZORResult ZORQelMeasureCont_VisuProvider_Impl::GetChildren(ZORBaseUnknown* object,
                                                          ZORListPtrZORBaseUnknown** children) {
  if (!object || !children) return E_FAIL;
  ZORIProduct_var product(object);
  if (!!product) return E_FAIL;

  ZORBaseUnknown* extended = GetImpl(0);
  ZORILinkableObject_var linkable(extended);
  ZORDocument* document = !linkable ? nullptr : linkable->GetDocument();
  ZORIContainer_var container(extended);
  if (!document || !container) return E_FAIL;

  ZORBaseUnknown* objectImpl = object->GetImpl(0);
  const char* objectType = objectImpl ? objectImpl->IsA() : nullptr;
  const char* documentKind = document->IsA();
  if (Is(documentKind, "ZORPart")) {
    // Is() is false for a null name, so an object without implementation passes this test, while a
    // document without a type name ends in the refusing branch.
    if (Is(objectType, "AnalysisManager")) return E_FAIL;
  } else if (Is(documentKind, "ZORAnalysis")) {
    if (Is(objectType, "MechanicalPart")) return E_FAIL;
  } else {
    return E_FAIL;
  }

  ZORINavigateObject_var navigate(container);
  ZORListValZORBaseUnknown_var* measures = !navigate ? nullptr : navigate->GetChildren();
  if (!measures) return E_FAIL;
  ZORResult rc = E_FAIL;
  for (int i = 1; i <= measures->Size(); ++i) {
    ZORBaseUnknown_var measure = (*measures)[i];
    ZORBaseUnknown* impl = !measure ? nullptr : measure->GetImpl(0);
    if (!impl) continue;
    // The list is made only when there is something to put in it, so null entries alone leave
    // *children as it was and rc at E_FAIL.
    if (!*children) *children = new ZORListPtrZORBaseUnknown;
    (*children)->Append(impl);
    // The list holds plain pointers that count no reference themselves, hence one is added for
    // each entry.
    impl->AddRef();
    rc = S_OK;
  }
  delete measures;
  return rc;
}
