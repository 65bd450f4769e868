// What the inertia command does when the user preselects or picks something
// to measure: classification of the picked paths, single, multiple and
// incremental selections, the computation and the dialog refresh.
#include <cstdio>
#include <cstring>
#include <vector>

#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelMeasureControllerServices.h"
#include "ZORQelMessages.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRegistration.h"
#include "ZORSiLaMeasureInertiaCmd.h"
#include "command/ZORPathElementAgent.h"
#include "dialog/ZORDlgNotify.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORIHideShow.h"
#include "frame/ZORSO.h"
#include "partdesign/ZORIPrtPart.h"
#include "path/ZORPathElement.h"

ZOR_QEL_TRACE(QELNTrace);

namespace {

// The leaf of `path` (borrowed), or null; the cursor ends past the leaf.
ZORBaseUnknown* LeafOf(ZORPathElement* path) {
  if (!path || path->GetSize() == 0) return nullptr;
  path->InitToLeafElement();
  ZORBaseUnknown* leaf = path->NextFatherElement();
  path->InitToLeafElement();
  return leaf;
}

// The element just above the leaf (borrowed), or null.
ZORBaseUnknown* FatherOfLeaf(ZORPathElement* path) {
  if (!path || path->GetSize() < 2) return nullptr;
  path->InitToLeafElement();
  path->NextFatherElement();
  ZORBaseUnknown* father = path->NextFatherElement();
  path->InitToLeafElement();
  return father;
}

// The paths handed to the engine for the held ones. A single pick in the part
// being edited is held from that part on; a path that holds the part alone
// has no product above the part, and the engine measures a part only through
// its product, so a copy with the part's product above it is measured
// instead. Every other path is measured as held.
class MeasuredPaths {
public:
  MeasuredPaths(ZORPathElement** paths, int count) {
    if (!paths) return;
    for (int i = 0; i < count; ++i) {
      ZORPathElement* copy = ThroughProduct(paths[i]);
      if (copy) copies_.push_back(copy);
      paths_.push_back(copy ? copy : paths[i]);
    }
  }
  ~MeasuredPaths() {
    for (ZORPathElement* copy : copies_)
      copy->Release();
  }
  MeasuredPaths(const MeasuredPaths&) = delete;
  MeasuredPaths& operator=(const MeasuredPaths&) = delete;
  // Null when no paths were held.
  ZORPathElement** Get() { return paths_.empty() ? nullptr : paths_.data(); }

private:
  // A new path [product of the part, part] for a path that holds a part
  // alone, else null.
  static ZORPathElement* ThroughProduct(ZORPathElement* path) {
    if (!path || path->GetSize() != 1) return nullptr;
    ZORIPrtPart_var part{LeafOf(path)};
    ZORBaseUnknown* product = !!part ? part->GetProduct() : nullptr;
    if (!product) return nullptr;
    ZORPathElement* copy = path->Clone();
    if (copy && ZOR_FAILED(copy->AddFatherElement(product))) {
      copy->Release();
      return nullptr;
    }
    return copy;
  }
  std::vector<ZORPathElement*> paths_;
  std::vector<ZORPathElement*> copies_;
};

bool ImplIsA(ZORBaseUnknown* object, const char* lateType) {
  ZORBaseUnknown* impl = object ? object->GetImpl(0) : nullptr;
  return impl && std::strcmp(impl->IsA(), lateType) == 0;
}

} // namespace

int ZORSiLaMeasureInertiaCmd::ClassifySelectedPath(ZORPathElement* path, int& itemType,
                                                   ZORPathElement** copy) {
  if (copy) *copy = nullptr;
  if (!path) return 0;
  if (ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor()) {
    ZORIHideShow_var hideShow(static_cast<ZORBaseUnknown*>(editor));
    if (!!hideShow && hideShow->CanHideShow() == 0) return 6;
  }
  if (onlyShownStatus_ == 1 && ZORQelPathUtilsIn::IsHiddenInPathElement(path)) return 0;
  if (FilterNonMeasurableEntities(path, ZORSiMeasureType(2)) == 0) return 0;
  if (ZORQelPathUtilsIn::IsApplicativeDataInPathElement(path) == S_OK) return 0;

  ZORPathElement* work = path;
  if (copy) {
    if (ZOR_FAILED(ZORQelPathUtilsIn::CopyPathElem(path, &work)) || !work) return 0;
  }
  int found = 0;
  for (ZORBaseUnknown* leaf = LeafOf(work); leaf; leaf = LeafOf(work)) {
    if (is2D_ == 1) {
      if (IsPlanarPathElement(work)) {
        itemType = ItemPlanar;
        found = 1;
        break;
      }
    } else {
      int t = GetItemTypeFromOperations(leaf);
      if (t == 2 || t == 3 || t == 4) {
        itemType = t;
        found = 1;
        break;
      }
      t = GetItemTypeFromCategory(work);
      if (t == 2 || t == 3) {
        itemType = t;
        found = 1;
        break;
      }
      if (GetItemTypeOfList(leaf) == 4) {
        itemType = 4;
        found = 1;
        break;
      }
    }
    work->RemoveElement(leaf);
  }
  work->InitToTopElement();
  if (copy) *copy = work;
  return found;
}

bool ZORSiLaMeasureInertiaCmd::OnInertiaPreselection(void*) {
  const int previousKind = selectionKind_;
  multiSelectionAction_ = 0;
  multiSelectionIndex_ = -1;
  int preselectedType = 5;
  int cursor = 0;
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor) editor->GetPSO()->Empty(1);
  if (preselectedPath_) ZORQelPathUtilsIn::DeletePathElem(&preselectedPath_);

  if (inertia_->GetValuationState() == 2) {
    ZORSO* values = inertia_->GetListOfValues();
    ZORPathElement* obj = values->GetSize() == 1 ? values->GetElement(0) : nullptr;
    ZORQelPathUtilsIn::CopyPathElem(obj, &preselectedPath_);
    ZORQelPathUtilsIn::FilterModelSurfaceLeaf(preselectedPath_);
    int r = ClassifySelectedPath(preselectedPath_, preselectedType, nullptr);
    const bool ctrl = is2D_ ? false : (inertia_->GetModifier() & 4) != 0;
    bool found = false;
    bool skipValidity = false;
    if (ctrl) {
      multiSelectionAction_ = 1;
      if (preselectedType == 5 || preselectedType != itemType_) {
        r = 0;
        multiSelectionAction_ = 0;
      }
      int index = -1;
      if (ZOR_SUCCEEDED(ZORQelPathUtilsIn::ObjLeafModelIsMemberOfTabPathElem(
              selectedPaths_, selectedCount_, obj, &index)) ||
          ZOR_SUCCEEDED(ZORQelPathUtilsIn::ObjVisuSubElementIsMemberOfTabPathElem(
              selectedPaths_, selectedCount_, obj, &index))) {
        found = true;
        multiSelectionIndex_ = index;
        multiSelectionAction_ = 2;
        if (ZORQelPathUtilsIn::IsProductInLeafPathElement(obj) == S_OK) {
          multiSelectionAction_ = 0;
          multiSelectionIndex_ = -1;
          selectionValid_ = 0;
          skipValidity = true;
        }
      }
    }
    if (!skipValidity) {
      if (r == 1) {
        selectionValid_ = 1;
        if (editor && preselectedPath_) editor->GetPSO()->AddElement(preselectedPath_);
        const bool extending = previousKind == 1 || previousKind == 2 || previousKind == 3;
        cursor = ctrl && extending ? 10 + (found ? 1 : 0) : 1;
      } else {
        selectionValid_ = 0;
      }
    }
  }
  Cursor(cursor);
  inertia_->InitializeAcquisition();
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnInertiaSelection(void*) {
  const int previousKind = selectionKind_;
  selectionKind_ = 0;
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  ZORSO* hso = editor ? editor->GetHSO() : nullptr;
  ZORSO* values = inertia_->GetListOfValues();

  // One entry per object, in order of first appearance.
  int n = values->GetSize();
  for (int i = 0; i < n && i < values->GetSize(); ++i) {
    ZORPathElement* e = values->GetElement(i);
    e->AddRef();
    values->Remove(e);
    if (!values->Contains(e)) values->Add(e, 1);
    e->Release();
  }
  n = values->GetSize();
  // Held while the method runs: re-arming the agent empties its list.
  std::vector<ZORPathElement*> picked;
  for (int i = 0; i < n; ++i) {
    picked.push_back(values->GetElement(i));
    picked.back()->AddRef();
  }
  if (n > 0) ZORQelPathUtilsIn::FilterModelSurfaceLeaves(n, picked.data());

  int pickedType = 5;
  if (n == 1) {
    const int r = ClassifySelectedPath(picked[0], pickedType, nullptr);
    if (r == 1) selectionKind_ = 1;
    if (r != 0 && (inertia_->GetModifier() & 4)) selectionKind_ = 3;
  } else if (n >= 2 && is2D_ != 1) {
    bool all = true;
    int firstType = 5;
    for (int i = 0; i < n; ++i) {
      int t = 5;
      if (ClassifySelectedPath(picked[i], t, nullptr) != 1) all = false;
      if (i == 0) firstType = t;
      if (t != firstType) all = false;
    }
    if (all) {
      selectionKind_ = 2;
      pickedType = firstType;
    }
  }

  bool writeFeature = false;
  ZORPathElement** built = nullptr;  // a merged or shortened array: owned here
  int builtCount = 0;
  if (selectionKind_ == 1 || selectionKind_ == 2) {
    if (hso) hso->Empty(1);
    selectionValid_ = 1;
    if (PerformMeasure(picked.data(), n) == S_OK) {
      if (axisSelected_ == 1) {
        if (hso && axisPath_) hso->AddElement(axisPath_);
        MeasureRelativeToAxis(nullptr);
      }
      if (pointSelected_ == 1) {
        if (hso && pointPath_) hso->AddElement(pointPath_);
        MeasureRelativeToPoint(nullptr);
      }
      if (axisSystemSelected_ == 1) {
        if (hso && axisSystemPath_) hso->AddElement(axisSystemPath_);
        MeasureRelativeToAxisSystem(nullptr);
      }
      writeFeature = true;
    }
  } else if (selectionKind_ == 3) {
    if (n == 1 && hso && hso->Contains(picked[0])) inertia_->InitializeAcquisition();
    // A modifier pick extends or shrinks a measured selection only: without
    // one it changes nothing.
    if (previousKind == 1 || previousKind == 2 || previousKind == 3) {
      if (multiSelectionAction_ == 1) {
        ZORQelPathUtilsIn::MergeTabPathElem(selectedPaths_, selectedCount_, picked.data(), n, built,
                                            builtCount);
      } else if (multiSelectionAction_ == 2) {
        if (hso && multiSelectionIndex_ >= 0 && multiSelectionIndex_ < selectedCount_)
          hso->RemoveElement(selectedPaths_[multiSelectionIndex_]);
        ZORQelPathUtilsIn::CopyTabPathElemWithout(selectedPaths_, selectedCount_,
                                                  multiSelectionIndex_, built, builtCount);
      }
      if (itemType_ == pickedType) {
        selectionValid_ = 1;
        if (multiSelectionAction_ != 1 && multiSelectionAction_ != 2) {
          // Nothing to add and nothing that may be removed (a held product
          // of the product, any modifier pick in 2-D): the engine would
          // have nothing to measure. The held selection stays with the
          // result and the measure that were made of it.
          WarnNotValidSelection();
        } else if (PerformMeasure(built, builtCount) == S_OK) {
          MeasureChosenReferencesAgain();
          WriteResultIntoFeature();
        }
        if (dialog_) dialog_->SetEditedMeasure(currentMeasure_);
      }
    } else {
      selectionKind_ = previousKind;
    }
  } else {
    selectionValid_ = 0;
  }

  inertia_->SetBehavior(0x20);
  inertia_->InitializeAcquisition();
  if (writeFeature) {
    if (selectedCount_ > 0) CreateOrUpdateInertiaFeature(selectedPaths_, selectedCount_, 0);
    if (dialog_) dialog_->SetEditedMeasure(currentMeasure_);
  }
  if (built) ZORQelPathUtilsIn::DeleteTabPathElem(built, builtCount);
  for (ZORPathElement* path : picked)
    path->Release();
  return false;
}

ZORResult ZORSiLaMeasureInertiaCmd::PerformMeasure(ZORPathElement** paths, int count) {
  QELNTrace.Trace("In ZORSiLaMeasureInertiaCmd::PerformMeasure");
  ZORResult result = E_FAIL;
  ZORApplicationFrame::GetFrame()->SetBusyCursor();
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  ZORSO* hso = editor ? editor->GetHSO() : nullptr;
  if (editor) editor->GetPSO()->Empty(1);

  if (selectionKind_ != 1)
    selectionName_ = ZORUnicodeString("MultiSelection");
  else if (count == 1 && paths)
    selectionName_ = ZORQelPathUtilsIn::GetPathElementName(paths[0], 1);

  if (hso) {
    std::fputs("Highlight measured element...\n", stdout);
    for (int i = 0; paths && i < count; ++i)
      if (paths[i]) hso->AddElement(paths[i]);
  }

  if (count == 1 && paths && paths[0]) {
    ZORBaseUnknown* leaf = LeafOf(paths[0]);
    if (leaf && std::strcmp(leaf->IsA(), "Trim") == 0) {
      ZORBaseUnknown* father = FatherOfLeaf(paths[0]);
      if (!father || !ImplIsA(father, "TOVTool")) paths[0]->RemoveElement(leaf);
    }
  }

  if (preselectedPath_) ZORQelPathUtilsIn::DeletePathElem(&preselectedPath_);
  if (selectedPaths_) ZORQelPathUtilsIn::DeleteTabPathElem(selectedPaths_, selectedCount_);
  selectedPaths_ = nullptr;
  selectedCount_ = 0;
  if (ZOR_SUCCEEDED(ZORQelPathUtilsIn::CopyTabPathElem(paths, count, selectedPaths_)))
    selectedCount_ = count;
  // A single selection in the part being edited is held from the part on;
  // it is shortened before it is measured, so that the result, what is shown
  // and the measure kept of it are the values of the path held, in the
  // part's axes, and a later recompute of that path finds them again.
  if (selectionKind_ == 1 && selectedCount_ == 1)
    ZORQelPathUtilsIn::CheckPathElementInPart(selectedPaths_[0], nullptr, nullptr, nullptr);

  const ZORResult rc = ComputeInertia();

  // A modifier pick rewrites the measure it extends, once the computation
  // succeeded; a new selection is stored on the measure made for it.
  if (selectionKind_ == 3 && rc >= 0 && !!currentMeasure_ && selectedCount_ >= 1) {
    currentMeasure_->SetSelection(selectedPaths_, selectedCount_);
    currentMeasure_->RebuildSpecObjListAndSubscribe();
    ZORQelMeasureControllerServices::DeclareMeasureToVYXController(currentMeasure_->GetImpl(0));
  }

  if (rc < 0) {
    WarnNotValidSelection();
    // What the dialog shows must be what is held.
    if ((selectionKind_ == 1 || selectionKind_ == 2) && dialog_) dialog_->ResetResults();
  } else {
    result = S_OK;
  }
  if (DisplayAxesAndBoundingBox() == 0) RemoveDisplayedReps();
  if (result == S_OK) RefreshDialogResult();
  QELNTrace.Trace("Out ZORSiLaMeasureInertiaCmd::PerformMeasure");
  return result;
}

ZORResult ZORSiLaMeasureInertiaCmd::ComputeInertia() { return ComputeInertia(1, 1, 1, 1); }

ZORResult ZORSiLaMeasureInertiaCmd::ComputeInertiaWithOptions(int area, int volume, int center,
                                                              int matrix) {
  return ComputeInertia(area, volume, center, matrix);
}

ZORResult ZORSiLaMeasureInertiaCmd::RecomputeIfSelected() {
  return selectedCount_ >= 1 ? ComputeInertia() : S_OK;
}

bool ZORSiLaMeasureInertiaCmd::IsSelectionHeldFromPart(ZORBaseUnknown* part) const {
  if (!part || !selectedPaths_ || selectedCount_ < 1) return false;
  for (int i = 0; i < selectedCount_; ++i) {
    ZORPathElement* path = selectedPaths_[i];
    if (!path) return false;
    path->InitToTopElement();
    ZORBaseUnknown* top = path->NextChildElement();
    if (!top || !ZORIsSameObject(top, part)) return false;
  }
  return true;
}

void ZORSiLaMeasureInertiaCmd::MeasureChosenReferencesAgain() {
  if (axisSelected_ == 1) MeasureRelativeToAxis(nullptr);
  if (pointSelected_ == 1) MeasureRelativeToPoint(nullptr);
  if (axisSystemSelected_ == 1) MeasureRelativeToAxisSystem(nullptr);
}

ZORResult ZORSiLaMeasureInertiaCmd::ComputeInertia(int area, int volume, int center, int matrix) {
  if (!result_) return E_FAIL;
  const int granularity = onlyMainBodies_ == 1 ? 0 : 1;
  const int realDensity = is2D_ != 1 ? 1 : 0;
  auto* status = &calculationStatus_;
  ZORSiMeasureItemType type = static_cast<ZORSiMeasureItemType>(itemType_);
  ZORResult rc = E_FAIL;
  MeasuredPaths measured(selectedPaths_, selectedCount_);
  if (selectionKind_ == 3 && multiSelectionAction_ == 1) {
    if (!selectedPaths_ || selectedCount_ < 1) return E_FAIL;
    rc = ComputeInertiaWithSubComponents(measured.Get()[selectedCount_ - 1], selectionName_,
                                         result_, status, &type, 1, granularity, area, volume,
                                         center, matrix, 1, is2D_, realDensity);
    itemType_ = type;
    if (rc >= 0 && selectedCount_ == 2 && !!currentMeasure_)
      currentMeasure_->SetProductName(selectionName_);
    return rc;
  }
  if (selectionKind_ == 3 && multiSelectionAction_ != 2) return E_FAIL;
  // A removal recomputes what remains held: a held path may give several
  // sub-results, so no index of the paths names a sub-result.
  rc = ComputeInertiaFromPaths(measured.Get(), selectedCount_, selectionName_, result_, status,
                               &type, 1, granularity, area, volume, center, matrix, 1, is2D_,
                               realDensity);
  itemType_ = type;
  return rc;
}

void ZORSiLaMeasureInertiaCmd::RefreshDialogResult() {
  if (!dialog_) return;
  switch (itemType_) {
  case 3:
    dialog_->SetSelectionText(selectionName_, leafName_, result_, 3, calculationStatus_, 0);
    break;
  case 2:
    dialog_->SetSelectionText(selectionName_, leafName_, result_, 2, calculationStatus_, 0);
    break;
  case 4:
    dialog_->SetSelectionText(selectionName_, leafName_, result_, 3, calculationStatus_, 0);
    break;
  case 8:
    dialog_->SetSelectionText(selectionName_, leafName_, result_, 8, calculationStatus_, is2D_);
    break;
  default:
    break;
  }
  dialog_->SetShownElemsInsensitive();
}

void ZORSiLaMeasureInertiaCmd::Warn(const char* key) {
  if (!dialog_) return;
  ZORUnicodeString title = GetUnicodeStringFromCatalog("ZORDlgMeasureInertiaDialog", "Warning");
  ZORUnicodeString text = GetUnicodeStringFromCatalog("ZORDlgMeasureInertiaDialog", key);
  auto* notify = new ZORDlgNotify(dialog_, title.ConvertToChar(), 0x8000000);
  notify->SetVisibility(ZORDlgShow);
  notify->SetText(text);
  if (notify->DisplayBlocked(text, title) == 1) notify->RequestDelayedDestruction();
}

void ZORSiLaMeasureInertiaCmd::WarnNotSelectionAxis() { Warn("NotSelectionAxis"); }
void ZORSiLaMeasureInertiaCmd::WarnNotSelectionAxisSystem() { Warn("NotSelectionAxisSystem"); }
void ZORSiLaMeasureInertiaCmd::WarnNotSelectionPt() { Warn("NotSelectionPt"); }
void ZORSiLaMeasureInertiaCmd::WarnNotValidSelection() { Warn("NotValidSelectionNotify"); }
