/*
 * Works out a measure's parents and children anew at each call from its selections, stored feature
 * list and parameters, and keeps no result in the object. Parents take one of two routes,
 * depending on which measure interface the object answers; children start from the published
 * parameters and end with the external ones. Results are appended to the caller's list, which is
 * not emptied first. Listing the parents of an inertia measure can also write to it, when its
 * feature list turns out empty.
 */
#include "ZORQelMeasure_StructureAnalyse_Impl.h"

#include <vector>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "product/ZORIProduct.h"
#include "product/ZORPrdServices.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxRelation.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORISiMeasure.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_StructureAnalyse_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_StructureAnalyse_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIStructureAnalyse, ZORQelMeasure_StructureAnalyse_Impl)

namespace {

// Tells whether the object supports the named interface, without keeping the reference the query
// adds; a null object or name counts as no.
bool Answers(ZORBaseUnknown* object, const char* ifaceName) {
  if (!object || !ifaceName) return false;
  void* iface = nullptr;
  if (ZOR_FAILED(object->QueryInterface(ifaceName, &iface)) || !iface) return false;
  // The interface shares the object's reference count.
  object->Release();
  return true;
}

// Parents of a generic measure: the features of its two selections, the
// last of a selection left out when it is a product; none when its first
// selection runs through a product.
void GenericParents(ZORISiMeasure_var& generic, const char* ifaceName,
                    ZORListValZORBaseUnknown_var& list) {
  ZORListPtrZORPathElement paths;
  ZORQelMeasFeatServices::GetSelections(generic, paths);
  ZORPathElement_var first(new ZORPathElement());
  // The handle holds its own reference, so the one from new is given back and the path goes away
  // with the handle.
  first->Release();
  generic->GetSelection(1, first);
  if (ZOR_FAILED(ZORQelPathUtilsIn::IsProductInPathElement(first))) {
    for (int selection = 1; selection <= 2; ++selection) {
      ZORListValZORISpecObject_var features;
      ZORQelMeasFeatServices::GetSpecObjList_i(selection, generic, features);
      const int n = features.Size();
      for (int j = 1; j <= n; ++j) {
        ZORISpecObject_var feature = features[j];
        // Only the last position is tested: features A, P with P a product list A alone, while a
        // product at an earlier position stays a candidate.
        if (j == n && !!ZORIProduct_var(static_cast<ZORISpecObject*>(feature))) break;
        if (!!feature && Answers(feature, ifaceName))
          list.Append(ZORBaseUnknown_var(static_cast<ZORISpecObject*>(feature)));
      }
    }
  }
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
}

// Parents of an inertia measure: the features it measures, root products left
// out; none when every selection runs through a product. A measure whose
// stored list is empty gets it from its selections (the stored stamps stay).
void InertiaParents(ZORISiMeasureInertia_var& inertia, const char* ifaceName,
                    ZORListValZORBaseUnknown_var& list) {
  ZORListPtrZORPathElement paths;
  inertia->GetSelectionList(paths);
  // With no selections this starts false, so the stored list is still read; otherwise the loop
  // ends at the first path without a product.
  bool allProducts = paths.Size() > 0;
  for (int i = 1; i <= paths.Size() && allProducts; ++i)
    allProducts = ZOR_SUCCEEDED(ZORQelPathUtilsIn::IsProductInPathElement(paths[i]));
  if (!allProducts) {
    ZORListValZORISpecObject_var features;
    ZORResult first = ZORQelMeasFeatServices::GetSpecObjList(inertia, features);
    // A list that is stored but empty reads as a failure; it still counts as read.
    ZORISpecAttrAccess_var access(static_cast<ZORISiMeasureInertia*>(inertia));
    ZORSpecAttrKey* key =
        !access ? nullptr : ZORKeySetZORSiMuStUpDocument::GetKeyMEASURE_INERTIA_SpecObject(access);
    const bool stored = key != nullptr;
    if (key) key->Release();
    // Without this the refilled list would be dropped by the success test further down, although
    // the first read failed merely because the stored list was empty.
    if (ZOR_FAILED(first) && stored && features.Size() == 0) first = S_OK;
    if (features.Size() == 0 && paths.Size() > 0) {
      std::vector<ZORPathElement*> array;
      // The array borrows the paths, which stay owned by the list until it is deleted at the end.
      for (int i = 1; i <= paths.Size(); ++i) array.push_back(paths[i]);
      ZORQelMeasFeatServices::SetSpecObjList(inertia, array.data(), static_cast<int>(array.size()));
      ZORListValZORISpecObject_var again;
      if (ZOR_SUCCEEDED(ZORQelMeasFeatServices::GetSpecObjList(inertia, again))) features = again;
    }
    if (ZOR_SUCCEEDED(first)) {
      for (int j = 1; j <= features.Size(); ++j) {
        ZORISpecObject_var feature = features[j];
        if (!feature) continue;
        ZORBaseUnknown* object = static_cast<ZORISpecObject*>(feature);
        // Only root products are left out; a product lower in the tree can still be a parent.
        if (!!ZORIProduct_var(object) && ZORPrdIsItARootProduct(object)) continue;
        if (Answers(object, ifaceName)) list.Append(ZORBaseUnknown_var(object));
      }
    }
  }
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
}

}  // namespace

// The generic interface is tried first, and an object answering neither interface leaves the list
// as it was.
void ZORQelMeasure_StructureAnalyse_Impl::ListParents(const char* ifaceName,
                                                      ZORListValZORBaseUnknown_var& list) {
  ZORBaseUnknown* measure = GetImpl(0);
  ZORISiMeasure_var generic(measure);
  if (!!generic) {
    GenericParents(generic, ifaceName, list);
    return;
  }
  ZORISiMeasureInertia_var inertia(measure);
  if (!!inertia) InertiaParents(inertia, ifaceName, list);
}

void ZORQelMeasure_StructureAnalyse_Impl::ListAllParents(const char* ifaceName,
                                                         ZORListValZORBaseUnknown_var& list) {
  ListParents(ifaceName, list);
}

void ZORQelMeasure_StructureAnalyse_Impl::ListChildren(const char* ifaceName,
                                                       ZORListValZORBaseUnknown_var& list) {
  ZORBaseUnknown* measure = GetImpl(0);
  ZORIParmPublisher_var publisher(measure);
  if (!!publisher) {
    ZORListValZORBaseUnknown_var* parameters = nullptr;
    publisher->GetDirectChildren("ZORIMoxParm", parameters);
    for (int i = 1; parameters && i <= parameters->Size(); ++i) {
      ZORIMoxParm_var parm((*parameters)[i]);
      if (!parm) continue;
      // The related list belongs to this method once returned and is deleted after the loop, as is
      // the list of parameters.
      ZORListValZORBaseUnknown_var* related = parm->GetRelatedObjects(1);
      if (!related) continue;
      for (int j = 1; j <= related->Size(); ++j) {
        ZORBaseUnknown* entry = (*related)[j];
        ZORIMoxRelation_var relation(entry);
        if (!!relation) {
          // An inactive relation is dropped here for good, because the parameter test below is
          // reached only by entries that are no relation.
          if (relation->IsActive() == ZORMox::True && Answers(entry, ifaceName))
            list.Append(ZORBaseUnknown_var(entry));
        } else if (!!ZORIMoxParm_var(entry) && Answers(entry, ifaceName)) {
          list.Append(ZORBaseUnknown_var(entry));
        }
      }
      delete related;
    }
    delete parameters;
  }
  ZORISiMeasure_var generic(measure);
  if (!generic) return;
  ZORListValZORBaseUnknown_var external;
  if (ZOR_FAILED(ZORQelMeasFeatServices::GetExternalParameters(generic, external, nullptr))) return;
  // These are tested for ZORIMoxParm and not for ifaceName, unlike the entries above.
  for (int i = 1; i <= external.Size(); ++i)
    if (!!ZORIMoxParm_var(external[i])) list.Append(external[i]);
}

void ZORQelMeasure_StructureAnalyse_Impl::ListAllChildren(const char* ifaceName,
                                                          ZORListValZORBaseUnknown_var& list) {
  ListChildren(ifaceName, list);
}
