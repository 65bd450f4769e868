// Selections and data of measures rewritten from outside their own update:
// the truncation of a selection on part-level events, the rewrite of a
// generic measure by the host's measure commands, and its
// measure-on-geometry-type flag.
#include <cstring>
#include <string>

#include "ZORMeasureVisuUtils.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureControllerServices.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRegistration.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "measure/ZORISiSectionResult.h"
#include "product/ZORDocument.h"
#include "product/ZORIProduct.h"
#include "visu/ZORIRedrawEvent.h"

namespace {

ZOR_QEL_TRACE(dataTrace);

// The returned variable holds its own reference, so the one from the lookup is released here. A
// null access gives a null key, which callers test.
ZORSpecAttrKey_var KeyOf(ZORISpecAttrAccess* access, const char* name) {
  ZORSpecAttrKey* key = access ? ZORKeySetZORSiMuStUpDocument::GetKey(access, name) : nullptr;
  ZORSpecAttrKey_var held(key);
  if (key) key->Release();
  return held;
}

// The measure's implementation object (its feature), borrowed.
ZORBaseUnknown* Impl(ZORISiMeasure* measure) { return measure->GetImpl(0); }

void RedrawAll(ZORISiMeasure* measure) {
  ZORILinkableObject_var linkable(measure);
  if (!!linkable) {
    if (auto* document = dynamic_cast<ZORDocument*>(linkable->GetDocument()))
      QEL_RedrawPartTree(document);
  }
  ZORIRedrawEvent_var redraw(measure);
  if (!!redraw) redraw->Redraw();
}

// Compares the leaf's own type name, so a type derived from it would not match. A null path counts
// as no.
bool LeafIsSubElementModel(ZORPathElement* path) {
  if (!path) return false;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  return leaf && std::strcmp(leaf->IsA(), "ZORModelForSubElement") == 0;
}

// Steps shared by both rewrites before and after their selections: the
// names, the father and item type, then the axis system and settings.
bool SelectionsMayBeSet(ZORISiMeasure_var& measure, const ZORUnicodeString& name1,
                        const ZORUnicodeString& name2) {
  // The names are stored whatever the answer, so a measure whose selections are refused is still
  // renamed.
  measure->SetSelectionName(1, name1);
  measure->SetSelectionName(2, name2);
  ZORBaseUnknown* father = measure->GetMeasureFather();
  ZORISiSectionResult_var section(father);
  if (father) father->Release();
  // Starting value in case the call leaves the type unset: 5 lets the selections through, 7
  // refuses them.
  int itemType = 5;
  measure->GetSelectionType(1, itemType);
  return !section && itemType != 7;
}

// Closing steps of both rewrites, run also when the selections were refused. A null axis path
// leaves the leaf null, so feature and path are both set to null. Declaring the measure to the
// controller pairs with its removal near the start of each rewrite.
ZORResult Finish(ZORISiMeasure_var& measure, ZORPathElement* axisPath, int value,
                 ZORSiCalculationType type) {
  ZORBaseUnknown* leaf = nullptr;
  if (axisPath) ZORQelPathUtilsIn::GetLeafElement(axisPath, leaf);
  ZORISpecObject_var axisFeature(leaf);
  measure->SetAxisSystemFeature(axisFeature);
  measure->SetAxisSystemPath(axisPath);
  measure->SetIntSetting(value);
  measure->SetCalculationType(type);
  ZORQelMeasureControllerServices::DeclareMeasureToVYXController(Impl(measure));
  RedrawAll(measure);
  return S_OK;
}

}  // namespace

// Empties selection `i`, then the feature list stored for it. Generic measures accept 1 and 2,
// inertia measures 1; any other pairing, or an empty selection, gives E_FAIL with nothing changed.
ZORResult ZORQelMeasFeatServices::RemoveSelectionElementInPart(int i, ZORISpecObject_var& measure) {
  if (!measure || (i != 1 && i != 2)) return E_FAIL;
  ZORISiMeasure_var generic(measure);
  ZORISiMeasureInertia_var inertia(measure);
  ZORISpecAttrAccess_var access(measure);
  if (!access) return E_FAIL;
  ZORSpecAttrKey_var selection;
  if (!!generic)
    selection = KeyOf(access, i == 1 ? "Selection1" : "Selection2");
  else if (!!inertia && i == 1)
    selection = KeyOf(access, "_Selection");
  const int n = !selection ? 0 : access->GetListSize(selection);
  if (n == 0) return E_FAIL;

  // Runs from the end so that a removal does not shift the positions still to visit. A product in
  // last place stops the loop before any removal, while one further up is removed like the rest.
  // The feature list is cleared below in both cases.
  for (int k = n; k >= 1; --k) {
    ZORBaseUnknown* element = nullptr;
    if (ZOR_FAILED(access->GetLink(selection, element, k)) || !element) continue;
    const bool product = k == n && !!ZORIProduct_var(element);
    element->Release();
    if (product) break;
    access->RemoveValue(selection, k);
  }

  if (!!generic) {
    dataTrace.Trace("   In  ZORQelMeasure::SetSelection " + std::to_string(i));
    ZORSpecAttrKey_var features = KeyOf(access, i == 1 ? "SpecObjList1" : "SpecObjList2");
    if (!!features) access->UnsetValues(features);
    dataTrace.Trace("   Out ZORQelMeasure::SetSpecObjList_i " + std::to_string(i));
  } else {
    ZORSpecAttrKey_var features = KeyOf(access, "_SpecObject");
    if (!!features) {
      access->UnsetValues(features);
      access->RemoveAttribute(features);
    }
  }
  return S_OK;
}

// Puts all paths in selection 1 and stores the points after them. With an empty list the selection
// stays cleared and the points are not used, yet the measure is still refreshed.
ZORResult ZORQelMeasFeatServices::UpdateDataForMeasureFeature(
    ZORISiMeasure_var& measure, ZORListPtrZORPathElement& paths, const ZORUnicodeString& name1,
    const ZORUnicodeString& name2, ZORPathElement* axisPath, int value, ZORSiCalculationType type,
    ZORListValZORMathPoint& points) {
  if (!measure) return E_FAIL;
  measure->SetSelection(1, nullptr);
  ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(Impl(measure));
  if (SelectionsMayBeSet(measure, name1, name2)) {
    if (paths.Size() > 0) {
      SetMultiSelection_i(1, measure, paths);
      SetSelectionCOGPoints(measure, points);
    }
    measure->Refresh();
  }
  return Finish(measure, axisPath, value, type);
}

// Three non-null paths become one multi-selection in selection 1; otherwise path1 and path2 go to
// selections 1 and 2 and path3 is unused. When the father, the item type or a sub-element leaf
// refuses them, both selections stay cleared.
ZORResult ZORQelMeasFeatServices::UpdateDataForMeasureFeature(
    ZORISiMeasure_var& measure, ZORPathElement* path1, ZORPathElement* path2,
    ZORPathElement* path3, const ZORUnicodeString& name1, const ZORUnicodeString& name2,
    ZORPathElement* axisPath, int value, ZORSiCalculationType type) {
  if (!measure) return E_FAIL;
  measure->SetSelection(1, nullptr);
  measure->SetSelection(2, nullptr);
  ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(Impl(measure));
  if (SelectionsMayBeSet(measure, name1, name2) && !LeafIsSubElementModel(path1) &&
      !LeafIsSubElementModel(path2)) {
    if (!path1 || !path2 || !path3) {
      measure->SetSelection(1, path1);
      measure->SetSelection(2, path2);
    } else {
      measure->SetSelection(1, nullptr);
      for (ZORPathElement* path : {path1, path2, path3}) AddSelectionInMultiSel_i(1, measure, path, 0);
    }
    measure->Refresh();
  }
  return Finish(measure, axisPath, value, type);
}

int ZORQelMeasFeatServices::IsMeasureOnGeometryTypeSet(ZORISiMeasure_var& measure) {
  return !measure ? 0 : measure->GetOnGeometryType();
}

// Overwrites the flag with the user's preference, which reads 0 when the geometry-type option is
// not available.
void ZORQelMeasFeatServices::UpdateMeasureOnGeometryTypeStatus(ZORISiMeasure_var& measure) {
  if (!measure) return;
  measure->SetOnGeometryType(GetMeasureOnGeometryTypeStatusFromPref());
}
