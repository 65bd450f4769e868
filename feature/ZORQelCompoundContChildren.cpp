/*
 * Finds the compound container of a root product's document and appends its implementation to a
 * list of children, for both the tree and the 3D providers.
 */
#include "ZORQelCompoundContChildren.h"

#include "feature/ZORILinkableObject.h"
#include "product/ZORDocument.h"
#include "product/ZORIProduct.h"
#include "product/ZORPrdServices.h"

ZORResult QEL_AddCompoundContainerChild(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children,
                                        ZORBaseUnknown** compound) {
  if (compound) *compound = nullptr;
  if (!object || !children) return E_FAIL;
  ZORIProduct_var product(object->GetImpl(0));
  if (!product || !ZORPrdIsItARootProduct(product)) return E_FAIL;
  // The list may be created before a later step fails, so the caller has to release it after
  // E_FAIL too.
  if (!*children) *children = new ZORListPtrZORBaseUnknown();
  ZORILinkableObject_var linkable(product);
  ZORDocument* document = !linkable ? nullptr : linkable->GetDocument();
  ZORBaseUnknown* container = document ? document->GetCompoundContainer() : nullptr;
  if (!container) return E_FAIL;
  ZORBaseUnknown* impl = container->GetImpl(0);
  if ((*children)->Locate(impl)) return E_FAIL;
  // The list entry holds its own reference.
  impl->AddRef();
  (*children)->Append(impl);
  if (compound) *compound = container;
  return S_OK;
}
