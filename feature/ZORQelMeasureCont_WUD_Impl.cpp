/*
 * Lengthens the stored selection paths of a measure upward until they start at the root product,
 * then stores them and marks the measure not up to date. ReRootSelections picks the route by the
 * interface the measure answers: a generic measure has two selections, the first of which may hold
 * several paths, while an inertia measure has one list. Each route refuses a broken measure, runs
 * CompletePath on the paths it read and stores only once a father was added.
 */
#include "ZORQelMeasureCont_WUD_Impl.h"

#include <vector>

#include "ZORMeasUpdateState.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMultiSelection.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORISpecObject.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "path/ZORListPtrZORPathElement.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProduct.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_WUD_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasureCont_WUD_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIWUDCopyData, ZORQelMeasureCont_WUD_Impl)

namespace {

// The measure is marked not up to date through its feature interface.
void MarkNotUpToDate(ZORBaseUnknown* measure) {
  ZORISpecObject_var feature(measure);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
}

// Selection 1 of a generic measure that holds several paths: each path is
// completed, and the whole selection is written back once one of them
// gained a father.
ZORResult ReRootMultiSelection(ZORISiMeasure_var& measure, int count) {
  ZORListPtrZORPathElement paths;
  ZORResult rc = E_FAIL;
  for (int k = 1; k <= count; ++k) {
    ZORPathElement* path = new ZORPathElement();
    // An empty path counts as a failed read. With three paths of which the second cannot be read,
    // the function leaves before any path is completed, and the measure keeps its selection.
    if (ZOR_FAILED(ZORQelMeasFeatServices::GetSelectionInMultiSel_i(1, measure, path, k)) ||
        path->GetSize() == 0) {
      // A selection that cannot be read cannot be written back whole.
      path->Release();
      ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
      return E_FAIL;
    }
    paths.Append(path);
  }
  // Paths are completed in place, so the list already holds the result when it is written. One
  // gain is enough: rc does not fall back when a later path has nothing to add.
  for (int k = 1; k <= paths.Size(); ++k)
    if (ZORQelMeasureCont_WUD_Impl::CompletePath(paths[k]) == S_OK) rc = S_OK;
  if (rc == S_OK) {
    ZORQelMeasFeatServices::SetMultiSelection_i(1, measure, paths);
    MarkNotUpToDate(measure);
  }
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
  return rc;
}

ZORResult ReRootGeneric(ZORISiMeasure_var& measure) {
  ZORMeasUpdateState overall = ZORMeasUpToDate, selection = ZORMeasUpToDate,
                     axisSystem = ZORMeasUpToDate;
  // Only the overall state is used below; the other two are filled because the call returns them
  // together.
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measure, overall, selection, axisSystem);
  if (overall == ZORMeasBroken) return E_FAIL;

  ZORResult rc = E_FAIL;
  const int multi = ZORQelMultiSelectionSize(measure);
  for (int index = 1; index <= 2; ++index) {
    // Several paths can occur in selection 1 only. With a count of 0 it is read as a single path
    // below, just as selection 2 is.
    if (index == 1 && multi > 0) {
      if (ReRootMultiSelection(measure, multi) == S_OK) rc = S_OK;
      continue;
    }
    ZORPathElement* path = new ZORPathElement();
    measure->GetSelection(index, path);
    if (ZORQelMeasureCont_WUD_Impl::CompletePath(path) == S_OK) rc = S_OK;
    // A selection that could not be read is not written back empty.
    if (rc == S_OK && path->GetSize() > 0) {
      measure->SetSelection(index, path);
      MarkNotUpToDate(measure);
    }
    path->Release();
  }
  return rc;
}

ZORResult ReRootInertia(ZORISiMeasureInertia_var& measure) {
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measure, state, 0);
  if (state == ZORMeasBroken) return E_FAIL;

  ZORListPtrZORPathElement paths;
  measure->GetSelectionList(paths);
  if (paths.Size() == 0) {
    ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
    return E_FAIL;
  }
  ZORResult rc = E_FAIL;
  // SetSelection takes a plain array and a count, so the pointers are gathered here. The paths
  // still belong to the list and must outlive that call.
  std::vector<ZORPathElement*> array;
  for (int k = 1; k <= paths.Size(); ++k) {
    if (ZORQelMeasureCont_WUD_Impl::CompletePath(paths[k]) == S_OK) rc = S_OK;
    array.push_back(paths[k]);
  }
  if (rc == S_OK) {
    measure->SetSelection(array.data(), static_cast<int>(array.size()));
    MarkNotUpToDate(measure);
  }
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
  return rc;
}

}  // namespace

ZORResult ZORQelMeasureCont_WUD_Impl::CopyData(ZORBaseUnknown*, ZORBaseUnknown*) { return E_FAIL; }

ZORResult ZORQelMeasureCont_WUD_Impl::PasteData(ZORBaseUnknown*, ZORBaseUnknown*) { return S_OK; }

ZORResult ZORQelMeasureCont_WUD_Impl::EndCopy(ZORBaseUnknown*, ZORBaseUnknown*) { return S_OK; }

ZORResult ZORQelMeasureCont_WUD_Impl::CompletePath(ZORPathElement* path) {
  if (!path || path->GetSize() == 0) return E_FAIL;
  path->InitToTopElement();
  ZORBaseUnknown* top = path->NextChildElement();
  // Reading the top element moved the cursor, so it is put back before fathers are added above.
  path->InitToTopElement();
  ZORResult rc = E_FAIL;
  ZORIProduct_var current(top);
  while (!!current) {
    // For a path P2/Face with P2 under P1 under Root, the first turn adds P1 and the second adds
    // Root, giving Root/P1/P2/Face. Root has no father, so `current` becomes null and the loop
    // ends. A path that already starts at Root adds nothing and gives E_FAIL.
    ZORIProduct* father = current->GetFatherProduct();
    if (father) {
      path->AddFatherElement(father->GetImpl(0));
      rc = S_OK;
    }
    current = father;
  }
  return rc;
}

ZORResult ZORQelMeasureCont_WUD_Impl::ReRootSelections(ZORBaseUnknown*, ZORBaseUnknown*) {
  ZORBaseUnknown* measure = GetImpl(0);
  ZORISiMeasure_var generic(measure);
  if (!!generic) return ReRootGeneric(generic);
  ZORISiMeasureInertia_var inertia(measure);
  if (!!inertia) return ReRootInertia(inertia);
  return E_FAIL;
}
