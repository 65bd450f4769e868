// The main inertia dialog's callbacks and its exchange with the command and
// the secondary dialogs. The dialog drives the command's state machine by
// accepting the command's dialog agents; every callback that reaches the
// command checks first that the dialog still has one.
#include <memory>

#include "ZORDlgFileInertiaExport.h"
#include "ZORDlgMagnitudeEditor.h"
#include "ZORDlgMeasureInertiaCustomDialog.h"
#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORDlgMeasureInertiaDialog_Grid.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMessages.h"
#include "ZORSiLaMeasureInertiaCmd.h"
#include "command/ZORDialogAgent.h"
#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgNotify.h"
#include "dialog/ZORDlgRadioButton.h"
#include "frame/ZORApplicationFrame.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZORIRedrawEvent.h"

using namespace ZORQelDialogGrid;

namespace {

// Smallest density the editor accepts. OnDensityChanged refuses anything below it, zero and
// negatives included, and prints this same constant in its message, so the limit and the text stay
// in step.
constexpr double kSmallestDensity = 1e-100;
// The references are kept in millimetres while ChangeAllDensityInertia is given metres: a
// coordinate of 250 is passed as 0.25.
constexpr double kMillimetresToMetres = 0.001;
constexpr ZORDlgStyle kReferenceWarning = 0x10000000;
constexpr ZORDlgStyle kDensityWarning = 0x8000000;

// Index of each entry of a measure's customization list in the display
// flags (the principal axes and the bounding box both follow flag 7).
constexpr int kCustomizationFlag[13] = {13, 0, 2, 1, 4, 5, 3, 8, 6, 7, 7, 10, 12};

} // namespace

// Shows a blocking message and returns the user's answer. ReferenceButton compares it with
// ZORDlgNfyAnswerOK before it rolls its button back; OnDensityChanged ignores it. The window is
// destroyed with a delay because it is still in use when the answer arrives.
int ZORDlgMeasureInertiaDialog::Notify(const char* titleKey, const ZORUnicodeString& text,
                                       ZORDlgStyle style) {
  const ZORUnicodeString title(GetStringFromCatalog(kCatalog, titleKey));
  auto* window = new ZORDlgNotify(this, title.ConvertToChar(), style);
  window->SetVisibility(ZORDlgShow);
  window->SetText(text);
  const int answer = window->DisplayBlocked(text, title);
  if (answer == ZORDlgNfyAnswerOK) window->RequestDelayedDestruction();
  return answer;
}

// --- Reference buttons ------------------------------------------------------

void ZORDlgMeasureInertiaDialog::ReferenceButton(int which) {
  // One row per reference lets a single body serve the three buttons. The index is 0 for the axis,
  // 1 for the point and 2 for the axis system, and setMode below uses the same numbers. It is not
  // range-checked, so callers must pass 0 to 2.
  struct Row {
    ZORDlgCheckButton* own;
    unsigned int* ownState;
    const char* agent;
    const char* titleKey;
    // others and otherStates run in parallel: entry i of both belongs to the same button.
    // otherAgents only gives the order of acceptance and need not match them index by index.
    ZORDlgCheckButton* others[2];
    unsigned int* otherStates[2];
    const char* otherAgents[2];
  };
  // Filled on each call, so it holds the widget pointers of the moment; some of them may be null.
  const Row rows[3] = {
      {axisButton_,
       &axisButtonState_,
       "ItemToAxis",
       "AxisNotify",
       {pointButton_, axisSystemButton_},
       {&pointButtonState_, &axisSystemButtonState_},
       {"ItemToPt", "ItemToAxisSystem"}},
      {pointButton_,
       &pointButtonState_,
       "ItemToPt",
       "PtNotify",
       {axisButton_, axisSystemButton_},
       {&axisButtonState_, &axisSystemButtonState_},
       {"ItemToAxisSystem", "ItemToAxis"}},
      {axisSystemButton_,
       &axisSystemButtonState_,
       "ItemToAxisSystem",
       "AxisSysNotify",
       {pointButton_, axisButton_},
       {&pointButtonState_, &axisButtonState_},
       {"ItemToPt", "ItemToAxis"}},
  };
  const Row& row = rows[which];
  if (!row.own) return;
  *row.ownState = static_cast<unsigned int>(row.own->GetState());
  ZORSiLaMeasureInertiaCmd* command = command_;
  if (!command) return;
  // Turns one of the command's three reference modes on or off; kind has the meaning of the row
  // index.
  auto setMode = [command](int kind, int mode) {
    if (kind == 0) command->SetAxisMode(mode);
    if (kind == 1) command->SetPointMode(mode);
    if (kind == 2) command->SetAxisSystemMode(mode);
  };
  auto accept = [command](const char* name) {
    if (ZORDialogAgent* agent = command->GetDialogAgent(name)) agent->Accept(nullptr, 0);
  };
  // Read once, before any mode is changed or any agent accepted. The checked branch decides on
  // this earlier value.
  const int selectionValid = command->IsSelectionValid();
  const ZORUnicodeString text = GetUnicodeStringFromCatalog(kCatalog, "SelectionNotValid");

  if (*row.ownState == ZORDlgChecked) {
    // The references exclude each other, so checking one unchecks the other two. The stored state
    // and the widget are changed together because later code reads the stored state without asking
    // the button.
    for (int i = 0; i < 2; ++i)
      if (row.others[i]) {
        *row.otherStates[i] = ZORDlgUnchecked;
        row.others[i]->SetState(ZORDlgUnchecked, 0);
      }
    if (axisSystemNameEditor_)
      axisSystemNameEditor_->SetSensitivity(which == 2 ? ZORDlgSensitive : ZORDlgInsensitive);
    // The other modes go to 0 before this one can go to 1, so two are not on together. For the
    // point (1) the calls are SetAxisMode(0), SetAxisSystemMode(0), then SetPointMode(1).
    for (int kind = 0; kind < 3; ++kind)
      if (kind != which) setMode(kind, 0);
    // The agents of the other two references come before this button's own, which is accepted at
    // the end of the method. For the axis the order is ItemToPt, ItemToAxisSystem, ItemToAxis.
    accept(row.otherAgents[0]);
    accept(row.otherAgents[1]);
    if (selectionValid) {
      setMode(which, 1);
    } else {
      // Without a valid selection the mode is not switched on. An OK answer puts the button, its
      // stored state and the name editor back to unchecked; the button's own agent is still
      // accepted below.
      if (Notify(row.titleKey, text, kReferenceWarning) == ZORDlgNfyAnswerOK) {
        *row.ownState = ZORDlgUnchecked;
        row.own->SetState(ZORDlgUnchecked, 0);
        if (which == 2 && axisSystemNameEditor_)
          axisSystemNameEditor_->SetSensitivity(ZORDlgInsensitive);
      }
    }
  } else if (*row.ownState == ZORDlgUnchecked) {
    if (which == 2 && axisSystemNameEditor_)
      axisSystemNameEditor_->SetSensitivity(ZORDlgInsensitive);
    setMode(which, 0);
  } else {
    // A state that is neither checked nor unchecked changes no mode and accepts no agent.
    return;
  }
  // Checking and unchecking accept the same agent, so the modes have to be up to date before this
  // call.
  accept(row.agent);
}

void ZORDlgMeasureInertiaDialog::OnButtonAxisA(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                               ZORCallback) {
  ReferenceButton(0);
}

void ZORDlgMeasureInertiaDialog::OnButtonPointP(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                void*, ZORCallback) {
  ReferenceButton(1);
}

void ZORDlgMeasureInertiaDialog::OnAxisSystemButton(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                    void*, ZORCallback) {
  ReferenceButton(2);
}

// The three Uncheck methods change only the dialog: button and stored state move together, while
// the command's mode and agents are left to the caller. The notify value goes straight to the
// button.
void ZORDlgMeasureInertiaDialog::UncheckAxisButton(int notify) {
  if (!axisButton_) return;
  axisButtonState_ = ZORDlgUnchecked;
  axisButton_->SetState(ZORDlgUnchecked, notify);
}

void ZORDlgMeasureInertiaDialog::UncheckPointButton(int notify) {
  if (!pointButton_) return;
  pointButtonState_ = ZORDlgUnchecked;
  pointButton_->SetState(ZORDlgUnchecked, notify);
}

void ZORDlgMeasureInertiaDialog::UncheckAxisSystemButton(int notify) {
  if (!axisSystemButton_) return;
  axisSystemButtonState_ = ZORDlgUnchecked;
  axisSystemButton_->SetState(ZORDlgUnchecked, notify);
  if (axisSystemNameEditor_) axisSystemNameEditor_->SetSensitivity(ZORDlgInsensitive);
}

// --- 3-D / 2-D --------------------------------------------------------------

void ZORDlgMeasureInertiaDialog::SwitchDimension(int twoD) {
  // The toolkit also notifies the button it unchecks: only the button that
  // became checked switches.
  ZORDlgRadioButton* own = twoD ? radio2D_ : radio3D_;
  if (!own || own->GetState() != ZORDlgChecked) return;
  // Choosing the current dimension again must not throw away the references and the result area.
  if (twoD_ == twoD || !command_) return;
  // An open export was given the references forgotten below and the result
  // of the other dimension: it closes, so that no file mixes two states.
  CloseExportDialog();
  twoD_ = twoD;
  if (ZORDialogAgent* agent = command_->GetDialogAgent(twoD ? "MesureTo2D" : "MesureTo3D"))
    agent->Accept(nullptr, 0);
  for (auto [button, state] :
       {std::pair{pointButton_, &pointButtonState_}, std::pair{axisButton_, &axisButtonState_},
        std::pair{axisSystemButton_, &axisSystemButtonState_}}) {
    if (!button) continue;
    *state = ZORDlgUnchecked;
    button->SetState(ZORDlgUnchecked, 0);
  }
  if (axisSystemNameEditor_) axisSystemNameEditor_->SetSensitivity(ZORDlgInsensitive);
  ForgetReferences();
  // SetSelectionText keeps the result area only while resultsBuilt_ is 1 and the type is
  // unchanged. Resetting both drops the layout made for the former dimension.
  itemType_ = 5;
  resultsBuilt_ = 0;
  // Destruction is delayed, so the custom dialog outlives this call. It is cut off from its owner
  // first, and the pointer is cleared so that nothing here uses it again.
  if (customDialog_) {
    customDialog_->DetachOwner();
    customDialog_->RequestDelayedDestruction();
    customDialog_ = nullptr;
  }
  BuildResultArea();
}

void ZORDlgMeasureInertiaDialog::OnRadioButton2D(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                 void*, ZORCallback) {
  SwitchDimension(1);
}

void ZORDlgMeasureInertiaDialog::OnRadioButton3D(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                 void*, ZORCallback) {
  SwitchDimension(0);
}

// Drops the values and validity flags of the three references together, so no flag vouches for a
// default-constructed value. The editors keep their text; the Clear...Tab methods empty those.
void ZORDlgMeasureInertiaDialog::ForgetReferences() {
  axisValid_ = pointValid_ = axisSystemValid_ = 0;
  axisSystemSet_ = false;
  axis_ = ZORMathLine();
  point_ = ZORMathPoint();
  axisSystem_ = ZORMathAxis();
  moment_ = 0;
}

// --- Density ----------------------------------------------------------------

void ZORDlgMeasureInertiaDialog::OnDensityChanged(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                  void*, ZORCallback) {
  if (!densityEditor_) return;
  const double v = densityEditor_->GetValue();
  // A value of -2 gives DensityNotValid; 0 gives DensityTooSmall followed by "1e-100 kg_m2". In
  // both cases nothing has been recomputed yet, and density_ still holds the last accepted value
  // to show again.
  if (v < kSmallestDensity) {
    ZORUnicodeString text;
    if (v < 0) {
      text = GetUnicodeStringFromCatalog(kCatalog, "DensityNotValid");
    } else {
      text = GetUnicodeStringFromCatalog(kCatalog, "DensityTooSmall");
      ZORUnicodeString number;
      number.BuildFromNum(kSmallestDensity, "%g");
      text += number;
      text += ZORUnicodeString(" kg_m2");
    }
    Notify("Warning", text, kDensityWarning);
    // The editor is tested again because a blocking message was open in between.
    if (densityEditor_) densityEditor_->SetValue(density_);
    return;
  }

  // The scaled references are separate objects: point_ and axisSystem_ must stay in millimetres
  // for the tabs and the export. A reference that is not valid is passed as null.
  std::unique_ptr<ZORMathPoint> point;
  if (pointValid_ == 1)
    point = std::make_unique<ZORMathPoint>(point_.GetX() * kMillimetresToMetres,
                                           point_.GetY() * kMillimetresToMetres,
                                           point_.GetZ() * kMillimetresToMetres);
  std::unique_ptr<ZORMathAxis> system;
  if (axisSystemValid_ == 1) {
    // Copying the whole system keeps its directions, which have no length unit; only the origin is
    // scaled. An origin of (1000, 0, 250) becomes (1, 0, 0.25).
    system = std::make_unique<ZORMathAxis>(axisSystem_);
    const ZORMathPoint& o = axisSystem_.GetOrigin();
    system->SetOrigin(ZORMathPoint(o.GetX() * kMillimetresToMetres, o.GetY() * kMillimetresToMetres,
                                   o.GetZ() * kMillimetresToMetres));
  }
  if (shownResult_) {
    double d = 0;
    // A refused change (sub-results neither all surfaces nor all volumes)
    // changes nothing: the previous density is shown again.
    if (!shownResult_->ChangeAllDensityInertia(d, v, point.get(), system.get())) {
      densityEditor_->SetValue(density_);
      return;
    }
    // The density kept is the one the result hands back in d, not the typed value. It must be
    // stored before FillResults, which writes density_ into the editor.
    density_ = d;
    if (command_) command_->DisplayAxesAndBoundingBox();
    FillResults();
  }
  // The moment depends on the mass, so the command computes it again instead of moment_ being
  // reused. This comes after the density change, as FillAxisTab also takes the mass from the
  // result for the radius.
  if (axisValid_ == 1 && command_) {
    double moment = 0;
    command_->ComputeMomentAboutAxis(moment);
    const ZORMathLine axis = axis_;
    FillAxisTab(&axis, moment);
  }
  if (pointValid_ == 1) {
    // The Fill...Tab methods assign the member they are given, so they receive a local copy.
    const ZORMathPoint p = point_;
    FillPointTab(&p);
  }
  if (axisSystemValid_ == 1) {
    const ZORMathAxis s = axisSystem_;
    const ZORUnicodeString name = axisSystemName_;
    FillAxisSystemTab(&s, &name);
  }
}

// Gives the editor's current value, which can differ from density_ until OnDensityChanged has
// accepted it. On E_FAIL the caller reads 0.
ZORResult ZORDlgMeasureInertiaDialog::GetDensityValue(double& density) const {
  density = 0;
  if (!densityEditor_) return E_FAIL;
  density = densityEditor_->GetValue();
  return S_OK;
}

// --- Options ----------------------------------------------------------------

void ZORDlgMeasureInertiaDialog::WriteCustomisationSetting() {
  // The whole flag array is written under one setting, so flags_ must be up to date before the
  // call. Without a repository nothing is written.
  ZORSettingRepository* repository = ZORSettingRepository::GetRepository("Wendrix", 0, 1, nullptr);
  if (!repository) return;
  repository->WriteSetting("MeasInertiaCustomisation", flags_, kFlagCount, 0);
  repository->SaveRepository();
}

void ZORDlgMeasureInertiaDialog::OnKeepState(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                             ZORCallback) {
  if (!command_) return;
  // The option flips on each call: 1 becomes 0 and any other value becomes 1. The command is given
  // the button's state instead.
  keepOption_ = keepOption_ != 1 ? 1 : 0;
  if (keepButton_) keepButtonState_ = static_cast<unsigned int>(keepButton_->GetState());
  command_->SetKeepState(keepButtonState_ == ZORDlgChecked ? 1 : 0);
  // The flag follows the option only when the setting can be written.
  if (ZORSettingRepository::GetRepository("Wendrix", 0, 1, nullptr)) {
    flags_[14] = keepOption_;
    WriteCustomisationSetting();
  }
}

void ZORDlgMeasureInertiaDialog::OnOnlyMainBodies(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                  void*, ZORCallback) {
  if (!command_) return;
  onlyMainBodies_ = onlyMainBodies_ != 1 ? 1 : 0;
  if (onlyMainBodiesButton_)
    onlyMainBodiesButtonState_ = static_cast<unsigned int>(onlyMainBodiesButton_->GetState());
  command_->SetOnlyMainBodies(onlyMainBodiesButtonState_ == ZORDlgChecked ? 1 : 0);
  if (ZORSettingRepository::GetRepository("Wendrix", 0, 1, nullptr)) {
    flags_[15] = onlyMainBodies_;
    WriteCustomisationSetting();
  }
  // Granularity is the inverse of the option: 1 (main bodies only) sets 0, and 0 sets 1.
  if (!!currentMeasure_) currentMeasure_->SetGranularity(onlyMainBodies_ == 1 ? 0 : 1);

  if (ZORApplicationFrame* frame = ZORApplicationFrame::GetFrame()) frame->SetBusyCursor();
  const ZORResult computed = command_->ComputeInertiaWithOptions(1, 1, 1, 1);
  // The new result is measured at the chosen references too: the pages and
  // the measure then hold the moment and the matrices of what is measured.
  if (ZOR_SUCCEEDED(computed)) command_->MeasureChosenReferencesAgain();
  // When the display call returns 0, the representations still displayed are removed, so that
  // those of the former result do not stay in the view.
  if (command_->DisplayAxesAndBoundingBox() == 0) command_->RemoveDisplayedReps();
  // The area is rebuilt before the values are written, because RefreshShownValues fills the
  // editors that exist at that moment. The frame is made insensitive again after the rebuild while
  // a measure is being edited.
  BuildResultArea();
  if (!!currentMeasure_ && shownElemsFrame_) shownElemsFrame_->SetSensitivity(ZORDlgInsensitive);
  RefreshShownValues();
  // A failed measurement leaves the result empty: the measure keeps its
  // values rather than take those of nothing.
  if (ZOR_SUCCEEDED(computed)) command_->WriteResultIntoFeature();
}

// Writes the stored values back without measuring anything: the axis tab gets the kept moment_.
// Callers that change the result must therefore update the references first, as OnOnlyMainBodies
// does.
void ZORDlgMeasureInertiaDialog::RefreshShownValues() {
  if (shownResult_) FillResults();
  if (axisValid_ == 1) {
    const ZORMathLine axis = axis_;
    FillAxisTab(&axis, moment_);
  }
  if (pointValid_ == 1) {
    const ZORMathPoint p = point_;
    FillPointTab(&p);
  }
  if (axisSystemSet_) {
    const ZORMathAxis s = axisSystem_;
    const ZORUnicodeString name = axisSystemName_;
    FillAxisSystemTab(&s, &name);
  }
}

void ZORDlgMeasureInertiaDialog::OnMeasShownElems(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                  void*, ZORCallback) {
  if (!command_) return;
  if (shownElemsButton_)
    shownElemsButtonState_ = static_cast<unsigned int>(shownElemsButton_->GetState());
  // Only the command learns of the change here: no new computation is started, and the edited
  // measure gets the status through PushShownElemsStatus.
  command_->SetOnlyShownStatus(shownElemsButtonState_ == ZORDlgChecked ? 1 : 0);
}

// The button is read again so that the measure gets its current state; without a button the last
// stored state is used. A null measure counts as success.
ZORResult ZORDlgMeasureInertiaDialog::PushShownElemsStatus(ZORISiMeasureInertia_var& measure) {
  if (!measure) return S_OK;
  if (shownElemsButton_)
    shownElemsButtonState_ = static_cast<unsigned int>(shownElemsButton_->GetState());
  ZORQelMeasFeatServices::SetMeasShownElemsStatus(measure,
                                                  shownElemsButtonState_ == ZORDlgChecked ? 1 : 0);
  return S_OK;
}

ZORResult ZORDlgMeasureInertiaDialog::SetShownElemsInsensitive() {
  if (shownElemsFrame_) shownElemsFrame_->SetSensitivity(ZORDlgInsensitive);
  return S_OK;
}

void ZORDlgMeasureInertiaDialog::SetEditedMeasure(const ZORISiMeasureInertia_var& measure) {
  currentMeasure_ = measure;
}

// The caller's array must have room for kFlagCount integers.
void ZORDlgMeasureInertiaDialog::GetDisplayFlags(int* flags) const {
  if (!flags) return;
  for (int i = 0; i < kFlagCount; ++i)
    flags[i] = flags_[i];
}

void ZORDlgMeasureInertiaDialog::CheckKeepState(int associative) {
  // This only ever checks the button: a value other than 1 leaves it as it is.
  if (associative != 1 || !keepButton_) return;
  keepButton_->SetState(ZORDlgChecked, 1);
}

void ZORDlgMeasureInertiaDialog::ConfirmCurrentMeasure() {
  if (command_ && !!currentMeasure_) command_->ConfirmMeasure(currentMeasure_);
}

// --- Customisation and export -------------------------------------------------

void ZORDlgMeasureInertiaDialog::ApplyCustomisation(const int* flags) {
  // The array must hold kFlagCount integers. The flags take effect in the dialog and the edited
  // measure, but the setting is not saved here.
  if (!flags) return;
  for (int i = 0; i < kFlagCount; ++i)
    flags_[i] = flags[i];
  if (!!currentMeasure_) {
    // The measure's list has its own order: entry 0 takes flag 13, entry 1 flag 0, and entries 9
    // and 10 both take flag 7. Flags 9, 11, 14 and 15 are not passed on.
    int list[13];
    for (int i = 0; i < 13; ++i)
      list[i] = flags_[kCustomizationFlag[i]];
    currentMeasure_->SetCustomization(list);
    ZORIRedrawEvent_var redraw(currentMeasure_);
    if (!!redraw) redraw->Redraw();
  }
  BuildResultArea();
  if (!!currentMeasure_ && shownElemsFrame_) shownElemsFrame_->SetSensitivity(ZORDlgInsensitive);
  RefreshShownValues();
}

void ZORDlgMeasureInertiaDialog::OnExport(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                          ZORCallback) {
  // These point at the dialog's own members, not at copies; a reference that is not valid is
  // passed as null.
  ZORMathLine* axis = axisValid_ == 1 ? &axis_ : nullptr;
  ZORMathPoint* point = pointValid_ == 1 ? &point_ : nullptr;
  ZORMathAxis* system = axisSystemValid_ == 1 ? &axisSystem_ : nullptr;
  // Only one export dialog may be open at a time.
  if (exportDialog_) return;
  // Outside mode 0 the result is brought up to date before it is exported, and a negative code
  // from the recomputation opens no dialog.
  if (mode_ != 0 && command_) {
    const ZORResult r = command_->RecomputeIfSelected();
    command_->ComputeMatrixInAxisSystem();
    if (r < 0) return;
  }
  exportDialog_ = new ZORDlgFileInertiaExport(parent_, this, shownResult_, ZORString("FileFather"),
                                              flags_, axis, point, system, twoD_);
  exportDialog_->SetVisibility(ZORDlgShow);
}

// --- End of the dialog --------------------------------------------------------

void ZORDlgMeasureInertiaDialog::OnClose(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                         ZORCallback) {
  // OnClose, OnOK and RequestClose share closing_, so whichever runs first does the closing and
  // destruction is requested once.
  if (closing_) return;
  closing_ = true;
  RequestDelayedDestruction();
  if (ZORSiLaMeasureInertiaCmd* command = command_) {
    // The command forgets the dialog before the dialog forgets the command. DetachCommand must
    // come last, since it clears command_.
    command->SetDialog(nullptr);
    if (command->GetViewer() && command->GetAxesRep()) command->RemoveDisplayedReps();
  }
  DetachCommand();
}

void ZORDlgMeasureInertiaDialog::OnOK(const char* event, ZORBaseUnknown* sender,
                                      ZORBaseUnknown* notification, void* data, ZORCallback id) {
  if (closing_) return;
  // This has to precede OnClose, after which command_ is null.
  if (command_) command_->SetNotConfirmed(0);
  OnClose(event, sender, notification, data, id);
}

// After this call the callbacks that test command_ return early. The shown result is only let go,
// not deleted.
void ZORDlgMeasureInertiaDialog::DetachCommand() {
  command_ = nullptr;
  shownResult_ = nullptr;
  ForgetReferences();
  DetachSecondaryDialogs();
}

// Closes without calling the command: unlike OnClose, it neither resets the command's dialog
// pointer nor removes displayed representations.
void ZORDlgMeasureInertiaDialog::RequestClose() {
  if (closing_) return;
  closing_ = true;
  DetachCommand();
  RequestDelayedDestruction();
}
