/*
 * Strips a stored selection of its elements and then clears the feature list kept with it. The
 * entry method picks the keys for the kind of measure and the selection number, and hands the
 * selection to CleanSelection first; an empty selection fails there, before the features are
 * touched. A selection that ends in a product keeps its elements, yet its features are cleared all
 * the same. Inertia measures have selection 1 alone.
 */
#include <string>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelRegistration.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "product/ZORIProduct.h"

namespace {

ZOR_QEL_TRACE(removeSelectionTrace);

using Keys = ZORKeySetZORSiMuStUpDocument;

// The key of an accessor for the measure's attributes (held), or null.
ZORSpecAttrKey_var KeyOf(ZORISpecAttrAccess_var& access,
                         ZORSpecAttrKey* (*accessor)(ZORISpecAttrAccess*)) {
  ZORSpecAttrKey* key = accessor(access);
  ZORSpecAttrKey_var held(key);
  // The held variable has its own reference; this gives back the accessor's.
  if (key) key->Release();
  return held;
}

// Removes the elements of a stored selection unless its last one is a product.
// S_OK when the selection held elements.
ZORResult CleanSelection(ZORISpecAttrAccess_var& access, ZORSpecAttrKey* selection) {
  const int n = selection ? access->GetListSize(selection) : 0;
  if (n <= 0) return E_FAIL;
  ZORBaseUnknown* last = nullptr;
  if (ZOR_SUCCEEDED(access->GetLink(selection, last, n)) && last) {
    ZORIProduct_var product(last);
    last->Release();
    if (!!product) return S_OK;
  }
  // Backwards, because a removal moves later elements down: going up from 1 in a list of 3 would
  // skip the second.
  for (int k = n; k >= 1; --k) {
    ZORBaseUnknown* element = nullptr;
    if (ZOR_FAILED(access->GetLink(selection, element, k)) || !element) continue;
    element->Release();
    access->RemoveValue(selection, k);
  }
  return S_OK;
}

}  // namespace

ZORResult ZORQelMeasFeatServices::RemoveSelectionElementInPart(int i, ZORISpecObject_var& measure) {
  if (!measure || (i != 1 && i != 2)) return E_FAIL;
  ZORISpecAttrAccess_var access(static_cast<ZORISpecObject*>(measure));
  if (!access) return E_FAIL;
  ZORISiMeasure_var generic(static_cast<ZORISpecObject*>(measure));
  if (!!generic) {
    ZORSpecAttrKey_var selection =
        KeyOf(access, i == 1 ? &Keys::GetKeyMEASURESelection1 : &Keys::GetKeyMEASURESelection2);
    ZORResult rc = CleanSelection(access, selection);
    if (ZOR_FAILED(rc)) return rc;
    removeSelectionTrace.Trace("   In  ZORQelMeasure::SetSelection");
    ZORSpecAttrKey_var features =
        KeyOf(access, i == 1 ? &Keys::GetKeyMEASURESpecObjList1 : &Keys::GetKeyMEASURESpecObjList2);
    if (!!features) access->UnsetValues(features);
    removeSelectionTrace.Trace("   Out ZORQelMeasure::SetSpecObjList_i " + std::to_string(i));
    return rc;
  }
  ZORISiMeasureInertia_var inertia(static_cast<ZORISpecObject*>(measure));
  if (!inertia || i != 1) return E_FAIL;
  ZORSpecAttrKey_var selection = KeyOf(access, &Keys::GetKeyMEASURE_INERTIA_Selection);
  ZORResult rc = CleanSelection(access, selection);
  if (ZOR_FAILED(rc)) return rc;
  ZORSpecAttrKey_var features = KeyOf(access, &Keys::GetKeyMEASURE_INERTIA_SpecObject);
  if (!!features) {
    access->UnsetValues(features);
    // The generic measure keeps its emptied list, but the inertia measure loses the attribute
    // itself.
    access->RemoveAttribute(features);
  }
  return rc;
}
