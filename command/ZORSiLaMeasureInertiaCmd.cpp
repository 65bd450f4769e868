/*
 * Starts an interactive inertia measurement, holds its state and ends it. The constructor passes
 * through a chain of checks, and a failed one leaves the object inactive with its delayed
 * destruction requested. Past the last check it claims g_instanceRunning and builds the dialog,
 * either empty or filled from the measure being edited. The undo engine is switched off early and
 * given back by a refusal or by Cancel. Cancel releases what the command holds in a fixed order,
 * and the destructor repeats those releases for a command that ends without it.
 */
#include "ZORSiLaMeasureInertiaCmd.h"

#include <cstring>

#include "MeasureCommandArgument.h"
#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelMessages.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRegistration.h"
#include "command/ZORDialogAgent.h"
#include "command/ZORIndicationAgent.h"
#include "command/ZORPathElementAgent.h"
#include "dialog/ZORDialog.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORDiaNoEngine.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"
#include "frame/ZORIHideShow.h"
#include "frame/ZORSO.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "measure/ZORSiMuLoadCatalog.h"
#include "path/ZORPathElement.h"
#include "visu/ZORGetWysiwygMode.h"
#include "visu/ZORViewer.h"
#include "vyx/ZORIVYXPaldiaEnvironment.h"

ZOR_QEL_TRACE(QELNTrace);
ZOR_QEL_COMMAND("ZORSiLaMeasureInertiaCmd", &fctCreateZORSiLaMeasureInertiaCmd)

namespace {

// 1 while an inertia command is the running instance (set by the constructor
// of the instance that becomes active, cleared by its destructor).
int g_instanceRunning = 0;

// Compares the class name of the implementation exactly, so an object of a derived class with its
// own name does not match.
bool ImplIsA(ZORBaseUnknown* object, const char* lateType) {
  ZORBaseUnknown* impl = object ? object->GetImpl(0) : nullptr;
  return impl && std::strcmp(impl->IsA(), lateType) == 0;
}

// The leaf of `path` (borrowed), or null.
ZORBaseUnknown* LeafOf(ZORPathElement* path) {
  if (!path || path->GetSize() == 0) return nullptr;
  path->InitToLeafElement();
  ZORBaseUnknown* leaf = path->NextFatherElement();
  // Rewound again so that the next reader of the path starts at the leaf and not at the father
  // after it.
  path->InitToLeafElement();
  return leaf;
}

// 0 when the editor offers hide-show services and they answer that hiding
// is not possible now; 1 otherwise.
int HideShowAllowed(ZORFrmEditor* editor) {
  if (!editor) return 1;
  ZORIHideShow_var hideShow(static_cast<ZORBaseUnknown*>(editor));
  // The condition groups as (no services or hiding possible) ? 1 : 0, so an editor without the
  // services counts as allowed.
  return !hideShow || hideShow->CanHideShow() != 0 ? 1 : 0;
}

} // namespace

// A refused start still yields an object, not null; IsActive tells the two apart.
ZORBaseUnknown* fctCreateZORSiLaMeasureInertiaCmd(void* argument) {
  return new ZORSiLaMeasureInertiaCmd(argument);
}

ZORSiLaMeasureInertiaCmd::ZORSiLaMeasureInertiaCmd(void* argument)
    : ZORStateCommand("MeasInertiaCmd", 0, 1) {
  QELNTrace.Trace("IN ZORSiLaMeasureInertiaCmd::ZORSiLaMeasureInertiaCmd");
  // Only an instance that may become the running one touches the
  // process-wide only-shown flag: a refused second start must not change
  // what the running command measures.
  if (!g_instanceRunning) {
    onlyShownStatus_ = ZORQelPathUtilsIn::IsMeasureOnlyShownElementsChecked() ? 1 : 0;
    ZORQelPathUtilsIn::SetOnlyShownStatus(onlyShownStatus_);
  } else {
    onlyShownStatus_ = ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1 ? 1 : 0;
  }

  // Without an editor or a document the command stays inactive; it still
  // ends at the next idle, as nothing else would ever release it.
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (!editor) {
    RequestDelayedDestruction();
    return;
  }
  noEngine_ = editor->GetNoEngine();
  // From here on a refusal must go through Refuse(true), or undo would stay off after the command
  // is gone. The one exception is a second start, where the running command still needs it off.
  if (noEngine_) noEngine_->SetAvailability(0);
  ZORBaseUnknown* document = editor->GetDocument();
  if (!document) {
    RequestDelayedDestruction();
    Refuse(true);
    return;
  }

  ZORPathElement* uiActive = editor->GetUIActivePath();
  ZORBaseUnknown* uiLeaf = LeafOf(uiActive);
  const bool productInAnalysis =
      ImplIsA(uiLeaf, "ASMPRODUCT") && std::strcmp(document->IsA(), "ZORAnalysis") == 0;
  // The leaf is only borrowed from this path, so both type tests are done before the release and
  // uiLeaf must not be used after it.
  if (uiActive) uiActive->Release();
  if (productInAnalysis) {
    QEL_DlgNotify("ZORDlgMeasureInertiaDialog", "Information", "MeasureInertiaInZORAnalysis",
                  0x4000000);
    RequestDelayedDestruction();
    Refuse(true);
    return;
  }

  ZORIVYXPaldiaEnvironment_var paldia(document);
  if (!!paldia) paldia->SetEnvironment(true);

  if (ZORGetWysiwygMode() != 0) {
    QEL_DlgNotify("ZORDlgMeasureEdgeDialog", "Information", "NoMeasureWysiwyg", 0x4000000);
    RequestDelayedDestruction();
    Refuse(true);
    return;
  }

  ZORSiMuLoadCatalog(1);

  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  ZORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ZORViewer* viewer = window ? window->GetViewer() : nullptr;
  // Only a viewer that exists and is not 3-D refuses the start; a missing layout, window or viewer
  // lets it go on.
  if (viewer && !viewer->IsAKindOf("ZOR3DViewer")) {
    RequestDelayedDestruction();
    Refuse(true);
    return;
  }

  // Created before the last two checks, so a start refused by them leaves it to the destructor.
  result_ = new ZORMeasureInertiaAssembly();

  if (!HideShowAllowed(editor)) {
    RequestDelayedDestruction();
    Refuse(true);
    return;
  }

  if (g_instanceRunning) {
    // The running command owns the undo switch: it stays off.
    RequestDelayedDestruction();
    // With active_ at 0, Cancel returns at once and the destructor leaves g_instanceRunning at 1,
    // so the first command keeps its claim.
    active_ = 0;
    QELNTrace.Trace("OUT ZORSiLaMeasureInertiaCmd::ZORSiLaMeasureInertiaCmd");
    return;
  }
  g_instanceRunning = 1;
  active_ = 1;

  ZORCSO* cso = editor->GetCSO();
  // One selected object is kept; with two or more the whole set is emptied.
  if (cso && cso->GetSize() > 1) cso->Empty(1);

  if (argument) {
    ZORISiMeasureInertia_var measure;
    // The cast is unchecked: a non-null argument has to be a MeasureCommandArgument.
    static_cast<MeasureCommandArgument*>(argument)->GetMeasure(measure);
    // The measure is tested again because LoadFromFeature takes it by non-const reference and may
    // change it. If a test fails, the command starts as a new measurement.
    if (!!measure && ZOR_SUCCEEDED(LoadFromFeature(measure)) && !!measure) {
      editedMeasure_ = measure;
      editMode_ = 1;
    }
  }

  if (!editMode_) {
    BuildDialog();
    if (dialog_) dialog_->ResetResults();
  } else {
    BuildDialog();
    // Zero means nothing new was shown, so representations from before are taken out instead of
    // staying beside a result they do not match.
    if (DisplayAxesAndBoundingBox() == 0) RemoveDisplayedReps();
    if (dialog_) dialog_->SetEditedMeasure(editedMeasure_);
    RefreshDialogResult();
    if (axisSystemPath_) {
      ZORUnicodeString name = ZORQelPathUtilsIn::GetLeafElementName(axisSystemPath_);
      // itemType_ starts at 5, so the tab is filled only once the type has become 2, 3 or 4.
      if (dialog_ && (itemType_ == 2 || itemType_ == 3 || itemType_ == 4))
        dialog_->FillAxisSystemTab(referenceAxisSystem_, &name);
    }
  }
  QELNTrace.Trace("OUT ZORSiLaMeasureInertiaCmd::ZORSiLaMeasureInertiaCmd");
}

void ZORSiLaMeasureInertiaCmd::Refuse(bool giveUndoBack) {
  // A refused start gives the undo engine back: nothing else will.
  if (giveUndoBack && noEngine_) noEngine_->SetAvailability(1);
  noEngine_ = nullptr;
}

void ZORSiLaMeasureInertiaCmd::BuildDialog() {
  QELNTrace.Trace("In ZORSiLaMeasureInertiaCmd::BuildDialog");
  // The dialog is made once, and the edited measure and edit mode are passed only at construction.
  // Both must therefore be set before the first call.
  if (!dialog_) {
    ZORDialog* parent = ZORApplicationFrame::GetFrame()->GetMainWindow();
    dialog_ = new ZORDlgMeasureInertiaDialog(parent, editedMeasure_, this, editMode_ ? 1 : 0, is2D_);
  }
  QELNTrace.Trace("Out ZORSiLaMeasureInertiaCmd::BuildDialog");
}

// Level 0 answers for this class, and higher levels go to the base one step lower: level 2 here is
// level 1 there.
ZORString ZORSiLaMeasureInertiaCmd::GetResourceFilename(int level) {
  if (level <= 0) return ZORString("BrenvostCmd");
  return ZORStateCommand::GetResourceFilename(level - 1);
}

ZORString ZORSiLaMeasureInertiaCmd::GetResourceClass(int level) {
  if (level <= 0) return ZORString("ZORSiLaMeasureInertiaCmd");
  return ZORStateCommand::GetResourceClass(level - 1);
}

int ZORSiLaMeasureInertiaCmd::IsOtherResourceFile(int level) {
  if (level <= 0) return 1;
  return ZORStateCommand::IsOtherResourceFile(level - 1);
}

void ZORSiLaMeasureInertiaCmd::SetDialog(ZORDlgMeasureInertiaDialog* dialog) {
  dialog_ = dialog;
  // A closing dialog thus ends the command too. Cancel clears dialog_ directly and does not pass
  // through here.
  if (!dialog) RequestDelayedDestruction();
}

void ZORSiLaMeasureInertiaCmd::SetOnlyShownStatus(int status) {
  onlyShownStatus_ = status;
  ZORQelPathUtilsIn::SetOnlyShownStatus(status);
}

// Looks only among these five agents; the indication and path agents cannot be found by name.
// Agents not yet created are skipped.
ZORDialogAgent* ZORSiLaMeasureInertiaCmd::GetDialogAgent(const char* name) const {
  if (!name) return nullptr;
  for (ZORDialogAgent* agent : {itemToAxisSystem_, itemToPt_, itemToAxis_, mesureTo3D_, mesureTo2D_})
    if (agent && std::strcmp(agent->GetName(), name) == 0) return agent;
  return nullptr;
}

// With three held paths, 0 to 2 give a path, while -1 and 3 give null.
ZORPathElement* ZORSiLaMeasureInertiaCmd::GetSelectedPath(int i) const {
  if (!selectedPaths_ || i < 0 || i >= selectedCount_) return nullptr;
  return selectedPaths_[i];
}

void ZORSiLaMeasureInertiaCmd::ReleaseHeldPaths() {
  for (ZORPathElement** path : {&preselectedPath_, &axisPath_, &pointPath_, &axisSystemPath_,
                                &preselectedAxisSystemPath_, &preselectedAxisPath_,
                                &preselectedPointPath_})
    if (*path) ZORQelPathUtilsIn::DeletePathElem(path);
  if (selectedPaths_) ZORQelPathUtilsIn::DeleteTabPathElem(selectedPaths_, selectedCount_);
  // Array and count are reset together, so GetSelectedPath answers null afterwards and a second
  // call, from the destructor after Cancel, finds no array to delete.
  selectedPaths_ = nullptr;
  selectedCount_ = 0;
}

void ZORSiLaMeasureInertiaCmd::DeleteReferences() {
  delete referenceAxisSystem_;
  // Each pointer is cleared after its delete because both Cancel and the destructor call this, and
  // a second delete of the same object would be undefined.
  referenceAxisSystem_ = nullptr;
  delete referencePoint_;
  referencePoint_ = nullptr;
  delete referenceLine_;
  referenceLine_ = nullptr;
}

void ZORSiLaMeasureInertiaCmd::Cancel(ZORCommand*, ZORBaseUnknown*) {
  if (!active_) return;
  if (ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor()) {
    editor->GetHSO()->Empty(1);
    editor->GetPSO()->Empty(1);
  }
  ReleaseHeldPaths();
  // The dialog borrows the result and the references: it lets them go first,
  // and hears nothing more from the command but its close.
  ZORDlgMeasureInertiaDialog* dialog = dialog_;
  // Cleared before the dialog is detached and closed, so the steps below find no dialog through
  // the member and the destructor does not detach it a second time. The local copy is kept for the
  // close request.
  dialog_ = nullptr;
  if (dialog) dialog->DetachCommand();
  delete result_;
  result_ = nullptr;
  DeleteReferences();
  RemoveDisplayedReps();
  // The measures are settled before the dialog is asked to close and before undo is available
  // again.
  EndFeatures();
  if (dialog) dialog->RequestClose();
  if (noEngine_) noEngine_->SetAvailability(1);
  ResetCursors();
}

ZORSiLaMeasureInertiaCmd::~ZORSiLaMeasureInertiaCmd() {
  // Agents that were never created are still null, as in a refused command, and are passed over.
  for (ZORDialogAgent* agent :
       std::initializer_list<ZORDialogAgent*>{indication_, indicationAS_, indicationPT_,
                                              indicationAX_, inertia_, axisSystem_, pt_, axis_,
                                              itemToAxisSystem_, itemToPt_, itemToAxis_,
                                              mesureTo3D_, mesureTo2D_})
    if (agent) ZORCommandDeletion(agent);
  if (active_) {
    // Only the instance that claimed the flag clears it; a refused one must not, or a further
    // start could run beside the active command.
    g_instanceRunning = 0;
    // Puts the process-wide flag back to the user's setting, as SetOnlyShownStatus may have
    // changed it meanwhile. If the dialog set 1 while the setting is unchecked, it returns to 0
    // here.
    ZORQelPathUtilsIn::SetOnlyShownStatus(
        ZORQelPathUtilsIn::IsMeasureOnlyShownElementsChecked() ? 1 : 0);
    ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI = 1;
  }
  // After Cancel the result and the references are already null, so deleting them again does
  // nothing; the work is done here when the command is destroyed without Cancel or was refused.
  ReleaseHeldPaths();
  delete result_;
  DeleteReferences();
  RemoveDisplayedReps();
  if (dialog_) dialog_->DetachCommand();
}
