// The main inertia dialog: construction, display flags, definition area,
// the "Customise" button and destruction.
#include "ZORDlgMeasureInertiaDialog.h"

#include "ZORDlgFileInertiaExport.h"
#include "ZORDlgMeasureInertiaCustomDialog.h"
#include "ZORDlgMeasureInertiaDialog_Grid.h"
#include "ZORQelMessages.h"
#include "ZORSiLaMeasureInertiaCmd.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgLabel.h"
#include "dialog/ZORDlgPushButton.h"
#include "dialog/ZORDlgRadioButton.h"
#include "dialog/ZORDlgSeparator.h"
#include "system/ZORSettingRepository.h"

using namespace ZORQelDialogGrid;

namespace {

constexpr ZORDlgStyle kFrameStyle = 0x80000;
constexpr ZORDlgStyle kSeparatorStyle = 0x40000;
// Same key as the customise dialog writes; the 40 flags travel through it by index.
constexpr const char* kSetting = "MeasInertiaCustomisation";

// Display flag of each entry of a measure's customization list (-1: not read;
// the principal axes follow the bounding box's entry).
constexpr int kFlagOfCustomization[13] = {13, 0, 2, 1, 4, 5, 3, 8, 6, -1, 7, 10, 12};

// Makes a frame with the style and orientation shared by the frames of the definition area. The
// parent's widget tree owns it, so callers keep only a borrowed pointer.
ZORDlgFrame* Frame(ZORDialog* parent, const char* name) {
  auto* frame = new ZORDlgFrame(parent, name, kFrameStyle);
  frame->SetDefaultOrientation(1);
  return frame;
}

} // namespace

ZORMetaClass* ZORDlgMeasureInertiaDialog::MetaObject() {
  static ZORMetaClass* meta = fct_RetrieveMetaObject(
      "ZORDlgMeasureInertiaDialog", ZORImplementation,
      fct_RetrieveMetaObject("ZORCommand", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORCommand)),
      "ZORNull", "Brenvost", sizeof(ZORDlgMeasureInertiaDialog));
  return meta;
}

// Level 0 is this dialog's own catalog; a higher level is passed to the base less one, so level 1
// asks the base for its level 0.
ZORString ZORDlgMeasureInertiaDialog::GetResourceFilename(int level) const {
  if (level <= 0) return ZORString(kCatalog);
  return ZORDlgDialog::GetResourceFilename(level - 1);
}

// The order matters: the flags, options and item type are settled first, since BuildResultArea
// lays out its widgets from them. The dialog's own callbacks are attached last, once both areas
// exist.
ZORDlgMeasureInertiaDialog::ZORDlgMeasureInertiaDialog(ZORDialog* parent,
                                                       const ZORISiMeasureInertia_var& measure,
                                                       ZORSiLaMeasureInertiaCmd* command, int mode,
                                                       int twoD)
    : ZORDlgDialog(parent, "MeasInertia", ZORDlgOkCancelStyle), command_(command), mode_(mode),
      parent_(parent), twoD_(twoD), currentMeasure_(measure), liveness_(std::make_shared<int>(0)) {
  DeclareClassKind("ZORDlgMeasureInertiaDialog");
  axisSystemName_ = GetUnicodeStringFromCatalog(kCatalog, "AxisSystemNoSelection");
  SetVisibility(ZORDlgShow);

  // OK starts greyed in both modes.
  if (ZORDlgPushButton* ok = GetOKButton()) ok->SetSensitivity(ZORDlgInsensitive);
  if (mode_ == 0) {
    SetTitle(GetResourceValueFromKey("CommandModeDialogTitle"));
  } else {
    SetTitle(GetResourceValueFromKey("EditModeDialogTitle"));
    if (ZORDlgPushButton* cancel = GetCancelButton())
      cancel->SetTitle(GetResourceValueFromKey("CancelButton"));
  }

  if (mode_ != 0) {
    // An edit without a measure shows nothing (flags 0).
    if (!!currentMeasure_) {
      int list[13] = {};
      currentMeasure_->GetCustomization(list);
      // Entry 3 of the list sets flag 1, for example, and entry 9 is skipped. Flags 9 and 11 have
      // no entry, so they stay 0 in an edit; they are the two buttons the customise dialog greys
      // in edit mode.
      for (int i = 0; i < 13; ++i)
        if (kFlagOfCustomization[i] >= 0) flags_[kFlagOfCustomization[i]] = list[i];
      int granularity = 0;
      currentMeasure_->GetGranularity(granularity);
      // A granularity of 1 turns the option off; other values, including the initial 0, turn it
      // on.
      onlyMainBodies_ = granularity != 1 ? 1 : 0;
    }
  } else {
    // Defaults for a user without a settings repository: flags 7 and 9 to 13 stay off. They must
    // be set before ReadSetting, which writes into the same array.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
      flags_[i] = 1;
    flags_[14] = keepOption_;
    flags_[15] = onlyMainBodies_;
    if (ZORSettingRepository* repository =
            ZORSettingRepository::GetRepository("Wendrix", 0, 1, nullptr))
      repository->ReadSetting(kSetting, flags_, kFlagCount);
    // Stored values are reduced to 0 or 1, because the options are compared with 1: a stored 5
    // counts as 1. The command is told only when an option is on.
    keepOption_ = flags_[14] != 0 ? 1 : 0;
    if (keepOption_ == 1 && command_) command_->SetKeepState(1);
    onlyMainBodies_ = flags_[15] != 0 ? 1 : 0;
    if (onlyMainBodies_ == 1 && command_) command_->SetOnlyMainBodies(1);
  }
  // 5 is also the type ResetResults goes back to, so the result area is first built as it is
  // without a result.
  itemType_ = 5;

  BuildDefinitionArea();
  BuildResultArea();

  AddCallback(this, ZORDlgDialog::WINDOW_CLOSE, &ZORDlgMeasureInertiaDialog::OnClose, nullptr);
  AddCallback(this, ZORDlgDialog::DIALOG_CANCEL, &ZORDlgMeasureInertiaDialog::OnClose, nullptr);
  AddCallback(this, ZORDlgDialog::DIALOG_OK, &ZORDlgMeasureInertiaDialog::OnOK, nullptr);
}

ZORDlgMeasureInertiaDialog::~ZORDlgMeasureInertiaDialog() {
  // Comes first, so that holders of the weak token see it expired before the rest is torn down.
  liveness_.reset();
  RemovePanelSubscription();
  DetachSecondaryDialogs();
  // A dialog destroyed while still attached tells its command, which ends.
  if (ZORSiLaMeasureInertiaCmd* command = command_) {
    // Cleared before the call, so that if the command reaches back into the dialog it no longer
    // finds itself attached.
    command_ = nullptr;
    command->SetDialog(nullptr);
  }
  // From here on only borrowed pointers are dropped; the widgets belong to the toolkit's tree and
  // are not deleted here.
  parent_ = nullptr;
  shownResult_ = nullptr;
  ClearResultAreaReferences();
  defFrame_ = nullptr;
  radio3D_ = radio2D_ = nullptr;
  selectionEditor_ = nullptr;
}

void ZORDlgMeasureInertiaDialog::DetachSecondaryDialogs() {
  if (customDialog_) {
    // Destruction is delayed, so the customise dialog outlives this call. Without the detach, its
    // OK or Cancel could still call into this dialog after it is gone.
    customDialog_->DetachOwner();
    customDialog_->RequestDelayedDestruction();
    customDialog_ = nullptr;
  }
  CloseExportDialog();
}

void ZORDlgMeasureInertiaDialog::CloseExportDialog() {
  if (!exportDialog_) return;
  // Same order as for the customise dialog: cut the link first, then request the destruction, then
  // free the slot for another export dialog.
  exportDialog_->Detach();
  exportDialog_->RequestDelayedDestruction();
  exportDialog_ = nullptr;
}

void ZORDlgMeasureInertiaDialog::BuildDefinitionArea() {
  // A repeated call replaces the area: the old frame goes later with its children, so the pointers
  // to them are cleared at once.
  if (defFrame_) defFrame_->RequestDelayedDestruction();
  defFrame_ = nullptr;
  radio3D_ = radio2D_ = nullptr;
  selectionEditor_ = nullptr;

  defFrame_ = Frame(this, "DefFrame");
  PlaceRow(this, 0, {{defFrame_, true}});

  ZORDlgFrame* separatorFrame = Frame(defFrame_, "SeparatorDefFrame");
  ZORDlgFrame* subFrame = Frame(defFrame_, "SubDefFrame");
  // The titled separator line is on row 0; the radio buttons and the selection name share row 1.
  PlaceRow(defFrame_, 0, {{separatorFrame, true}});
  PlaceRow(defFrame_, 1, {{subFrame, true}});

  auto* label = new ZORDlgLabel(separatorFrame, "LabelDef", 0);
  auto* separator = new ZORDlgSeparator(separatorFrame, "SeparatorDef", kSeparatorStyle);
  PlaceRow(separatorFrame, 0, {{label, false}, {separator, true}});

  ZORDlgFrame* radioFrame = Frame(subFrame, "RadioButtonFrame");
  ZORDlgFrame* selectionFrame = Frame(subFrame, "SelectionFrame");
  PlaceRow(subFrame, 0, {{radioFrame, false}, {selectionFrame, true}});

  radio3D_ = new ZORDlgRadioButton(radioFrame, "RadioButton3D", 0);
  radio3D_->SetIconName("F_MeasureInertia3DButton", "F_MeasureInertia3DButton", "", "");
  // The state is set before the callback is attached, so this initial check cannot run
  // OnRadioButton3D. The 2-D button below follows the same order.
  if (twoD_ == 0) radio3D_->SetState(ZORDlgChecked, 0);
  AddCallback(radio3D_, ZORDlgRadioButton::RADIO_CHANGED,
              &ZORDlgMeasureInertiaDialog::OnRadioButton3D, nullptr);
  radio2D_ = new ZORDlgRadioButton(radioFrame, "RadioButton2D", 0);
  radio2D_->SetIconName("F_MeasureInertia2DButton", "F_MeasureInertia2DButton", "", "");
  if (twoD_ == 1) radio2D_->SetState(ZORDlgChecked, 0);
  AddCallback(radio2D_, ZORDlgRadioButton::RADIO_CHANGED,
              &ZORDlgMeasureInertiaDialog::OnRadioButton2D, nullptr);
  PlaceRow(radioFrame, 0, {{radio3D_, false}, {radio2D_, false}});
  // An edited measure keeps its dimension, so the choice is hidden. The buttons are still created,
  // which keeps both pointers valid.
  if (mode_ != 0) {
    radio3D_->SetVisibility(ZORDlgHide);
    radio2D_->SetVisibility(ZORDlgHide);
  }

  auto* selectionLabel = new ZORDlgLabel(selectionFrame, "LabelSelection", 0);
  selectionEditor_ = new ZORDlgEditor(selectionFrame, "EditorSelection", ZORDlgEditorReadOnly);
  // Placeholder shown until a selection name replaces it.
  selectionEditor_->SetLine(GetUnicodeStringFromCatalog(kCatalog, "NoSelection"), 0);
  PlaceRow(selectionFrame, 0, {{selectionLabel, false}, {selectionEditor_, true}});
}

void ZORDlgMeasureInertiaDialog::OnCustomise(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                             ZORCallback) {
  // A further click is ignored while a customise dialog is open; ResetCustomDialog, called from
  // its Close, allows the next one.
  if (customDialog_) return;
  // Made under parent_, not under this dialog, so it does not go away as a child of this one;
  // DetachSecondaryDialogs has to close it. It copies flags_, and its choice comes back only
  // through ApplyCustomisation.
  customDialog_ =
      new ZORDlgMeasureInertiaCustomDialog(parent_, this, mode_, itemType_, flags_, twoD_);
}
