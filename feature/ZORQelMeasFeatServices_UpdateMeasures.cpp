// Update of the measures of a measure container: which measures the user's
// settings let update, the repair of their selections while a part is edited
// in place, and the host's update of each chosen measure.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ZORQelFeaturePaths.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMessages.h"
#include "ZORQelMultiSelection.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRedraw.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORIStructureAnalyse.h"
#include "frame/ZORFrmEditor.h"
#include "measure/ZORIMeasureMechanicalServices.h"
#include "measure/ZORISiMeasureFactory.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "navig/ZORINavigateObject.h"
#include "object/ZORError.h"
#include "path/ZORIBuildPath.h"
#include "product/ZORDocument.h"
#include "system/ZORSettingRepository.h"

namespace {

// An int key of "MeasureSettings"; 0 when the repository or the key is missing.
int ReadMeasureSetting(ZORSettingRepository* repository, const char* key) {
  if (!repository) return 0;
  int value = 0;
  return repository->ReadSetting(key, &value, 1) == 1 ? value : 0;
}

ZORSettingRepository* MeasureSettings() {
  return ZORSettingRepository::GetRepository("MeasureSettings", 0, 1, nullptr);
}

// A part is edited in place: the UI-active path holds a "MechanicalPart".
bool PartEdited() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  ZORPathElement_var path(editor->GetUIActivePath());
  if (!path) return false;
  path->Release();
  // The walk climbs from the leaf towards the root, so a part counts wherever it stands on the
  // active path.
  path->InitToLeafElement();
  while (ZORBaseUnknown* e = path->NextFatherElement())
    if (std::strcmp(e->IsA(), "MechanicalPart") == 0) return true;
  return false;
}

bool IsOfType(ZORBaseUnknown* object, const char* type) {
  return object && std::strcmp(object->IsA(), type) == 0;
}

using ZORQelFeaturePaths::Leaf;

// Rebuilds every stored selection path of a measure from its leaf; a path
// that no longer is the leaf's current path is replaced.
void RepairSelections(ZORISpecObject_var& feature, ZORISiMeasureInertia_var& inertia,
                      ZORISiMeasure_var& generic) {
  ZORListPtrZORPathElement paths;
  if (!!generic)
    ZORQelMeasFeatServices::GetSelections(generic, paths);
  else if (!!inertia)
    ZORQelMeasFeatServices::GetSelectionList(inertia, paths);
  const int n = paths.Size();
  // A generic measure whose selection 1 is a multi-selection (its first
  // `multi` paths; a selection 2 follows them) gets selection 1 written back
  // whole, so that its paths stay where they were.
  const int multi = !!generic ? std::min(ZORQelMultiSelectionSize(generic), n) : 0;
  // Working copy, indexed from 0 where `paths` counts from 1: path k sits at k - 1. Its entries
  // are borrowed from `paths` until a fresh path replaces them.
  std::vector<ZORPathElement*> array(n);
  for (int k = 1; k <= n; ++k) array[k - 1] = paths[k];
  std::vector<ZORPathElement_var> fresh;  // keeps the fresh paths put in the array
  bool changed = false;
  for (int k = 1; k <= n; ++k) {
    ZORPathElement* stored = paths[k];
    ZORIBuildPath_var builder(Leaf(stored));
    if (!builder) continue;
    ZORPathElement* built = nullptr;
    if (ZOR_FAILED(builder->BuildFullPath(nullptr, built)) || !built) continue;
    ZORPathElement_var held(built);
    built->Release();
    // Nonzero means the same path, which needs no replacing. The second comparison follows a
    // conversion of the stored path, so a difference that the conversion removes does not count.
    if (ZORQelPathUtilsIn::ComparePathElements(built, stored) != 0) continue;
    ZORQelMeasFeatServices::TransformPathIfBRep(stored);
    if (ZORQelPathUtilsIn::ComparePathElements(built, stored) != 0) continue;
    std::fputs("Replace Measure Selections\n", stdout);
    std::fflush(stdout);
    ZORMeasUpdateState state = ZORMeasUpToDate;
    ZORQelMeasFeatServices::CheckMeasureUpdateState(feature, state);
    // Not-up-to-date has to pass as well: replacing one path marks the measure so, and the next
    // changed path of the same measure must still be replaced. Broken measures and those without
    // stamps are left as they are.
    if (state != ZORMeasUpToDate && state != ZORMeasNotUpToDate) continue;
    array[k - 1] = built;
    fresh.push_back(held);
    if (!!generic) {
      if (k <= multi) {
        // Earlier replacements are kept: the list is built from the array.
        ZORListPtrZORPathElement replaced;
        for (int j = 0; j < multi; ++j) replaced.Append(array[j]);
        ZORQelMeasFeatServices::SetMultiSelection_i(1, generic, replaced);
      } else {
        // With a multi-selection of 3 and 4 paths in all, path 4 is selection 2. Without a
        // multi-selection path k is selection k, and a k above 2 is not written.
        const int selection = multi > 0 ? 2 : k;
        if (selection <= 2) generic->SetSelection(selection, built);
      }
      ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
      ZORQelRedraw(feature);
    } else if (!!inertia) {
      // The inertia measure takes all its paths in one call, so the write waits until the loop has
      // gone through them.
      changed = true;
    }
  }
  if (changed) {
    inertia->SetSelection(array.data(), n);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
    ZORQelRedraw(feature);
  }
  // Has to come last: `array` still borrows the unreplaced paths from this list when the selection
  // is written.
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
}

}  // namespace

// Works in two stages: settings, document and editing context decide one flag for generic and one
// for inertia measures, then the container's children are updated by them. `container` may come
// back pointing at a product's container. The result is S_OK once one measure was tried or when
// the container is not linkable, and E_FAIL when no measure was tried.
ZORResult ZORQelMeasFeatServices::UpdateMeasures(ZORIContainer_var& container,
                                                 ZORBaseUnknown* updated) {
  if (!container) return E_FAIL;
  const int automatic = ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable();
  ZORSettingRepository* settings = MeasureSettings();
  const int checkPart = ReadMeasureSetting(settings, "CheckUpdatePart");
  const int checkProd = ReadMeasureSetting(settings, "CheckUpdateProd");
  int checkInertiaProd = 0, checkInertiaPart = 0;
  if (automatic) {
    checkInertiaProd = ReadMeasureSetting(settings, "CheckUpdateInertiaProd");
    checkInertiaPart = ReadMeasureSetting(settings, "CheckUpdateInertiaPart");
  }

  bool general = false, inertiaFlag = false, partEdited = false;
  ZORResult rc = E_FAIL;
  ZORILinkableObject_var linkable(container);
  if (!linkable) return S_OK;
  ZORDocument* document = linkable->GetDocument();
  if (document) {
    partEdited = PartEdited();
    if (!IsOfType(document, "ZORPart")) {
      // While a part is edited in place both flags stay false here, so the measures have their
      // selections repaired below but are not updated.
      if (!partEdited) {
        general = checkProd != 0;
        inertiaFlag = checkInertiaProd != 0;
      }
    } else {
      bool done = false;
      if (updated && !IsOfType(updated, "ASMPRODUCT")) {
        general = checkPart != 0;
        inertiaFlag = checkInertiaPart != 0;
        // Needs both flags: with automatic update off the inertia flag is false, so the search for
        // a product's container below can still run.
        done = general && inertiaFlag;
      }
      if (!done && !partEdited) {
        ZORINavigateObject_var navigate(container);
        ZORListValZORBaseUnknown_var* children = !navigate ? nullptr : navigate->GetChildren();
        const bool empty = !children || children->Size() == 0;
        delete children;
        ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
        auto* productDoc = editor ? dynamic_cast<ZORDocument*>(editor->GetDocument()) : nullptr;
        // Only a part container without children hands over to the product shown in the current
        // editor.
        if (empty && productDoc && IsOfType(productDoc, "ZORProduct")) {
          void* found = nullptr;
          if (ZOR_SUCCEEDED(ZORSiMuFindMeasureContainers(
                  productDoc, ZORISiMeasureFactory::ClassName(), "contmeasure", 0, &found)) &&
              found) {
            auto* factory = static_cast<ZORISiMeasureFactory*>(found);
            container = ZORIContainer_var(factory);
            factory->Release();
            // Measures reached this way are updated whatever the settings say.
            general = inertiaFlag = true;
          }
        }
      }
    }
  }

  ZORINavigateObject_var navigate(container);
  ZORListValZORBaseUnknown_var* children = !navigate ? nullptr : navigate->GetChildren();
  if (!children) return rc;
  for (int c = 1; c <= children->Size(); ++c) {
    ZORBaseUnknown_var child = (*children)[c];
    ZORISpecObject_var feature(child);
    if (!feature) continue;
    ZORISiMeasureInertia_var inertia(feature->GetImpl(0));
    ZORISiMeasure_var generic(feature->GetImpl(0));

    if (partEdited) RepairSelections(feature, inertia, generic);

    // With the automatic option off, the general flag covers inertia measures too. With it on, the
    // two kinds follow their own flags and a child of neither kind is skipped.
    bool update = false;
    if (!automatic)
      update = general;
    else if (!!inertia)
      update = inertiaFlag;
    else if (!!generic)
      update = general;
    if (!update) continue;

    ZORMeasUpdateState state = ZORMeasUpToDate;
    CheckMeasureUpdateState(feature, state);
    // The stamps can tell of a change that the feature's own flag does not show, so the flag is
    // cleared before the update.
    if (state == ZORMeasNotUpToDate) feature->SetUpToDate(0);
    try {
      feature->Update(nullptr);
    } catch (ZORError& error) {
      // A failing measure does not keep the others from being updated, and still counts as tried
      // in the result.
      error.Flush();
    }
    rc = S_OK;
  }
  delete children;
  return rc;
}

// Tells the user of a failed update and returns E_FAIL, but still goes on to the dependants.
ZORResult ZORQelMeasFeatServices::UpdateMeasureOnOKCommand(ZORISpecObject_var& measure) {
  if (!measure) return E_FAIL;
  ZORResult rc = S_OK;
  try {
    measure->Update(nullptr);
  } catch (ZORError& error) {
    QEL_DlgNotify("ZORDlgMeasureEdgeDialog", "Information", "MeasureUpdateCycleError", 0x10000000);
    error.Flush();
    rc = E_FAIL;
  }
  // A measure made in a part's context brings what depends on it along.
  ZORISiMeasure_var generic(measure);
  int context = 0;
  if (!!generic && ZOR_SUCCEEDED(GetContextCreation(generic, context)) && context == 1) {
    ZORIStructureAnalyse_var structure(measure);
    ZORListValZORBaseUnknown_var dependants;
    // The list serves as a test that dependants exist; UpdateDependants does the updating.
    if (!!structure) structure->ListAllChildren(ZORISpecObject::ClassName(), dependants);
    ZORIMeasureMechanicalServices_var services(measure);
    if (dependants.Size() > 0 && !!services) services->UpdateDependants();
  }
  return rc;
}

// A missing option wins over the stored setting: the result is then 0 even if the setting holds 1.
int ZORQelMeasFeatServices::GetMeasureOnGeometryTypeStatusFromPref() {
  if (!ZORQelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable()) return 0;
  return ReadMeasureSetting(MeasureSettings(), "MeasureOnGeometryType");
}
