#include "ZORDlgMeasureInertiaDialog.h"

#include <string>

#include "ZORMeasureInertia.h"
#include "ZORSiLaMeasureInertiaCmd.h"

// The widgets, their texts and callbacks are built with the dialog toolkit
// elsewhere; this implementation keeps what the command hands over so that
// the command can run and be checked without them.

ZORDlgMeasureInertiaDialog::ZORDlgMeasureInertiaDialog(ZORDialog* parent,
                                                       ZORISiMeasureInertia_var editedMeasure,
                                                       ZORSiLaMeasureInertiaCmd* command, int mode,
                                                       int is2D)
    : ZORDlgDialog(parent, "ZORDlgMeasureInertiaDialog"), command_(command),
      edited_(std::move(editedMeasure)), mode_(mode), is2D_(is2D) {
  DeclareClassKind("ZORDlgMeasureInertiaDialog");
}

ZORDlgMeasureInertiaDialog::~ZORDlgMeasureInertiaDialog() {
  // A dialog destroyed while still attached tells its command, which ends.
  if (command_) command_->SetDialog(nullptr);
}

void ZORDlgMeasureInertiaDialog::ResetResults() {
  Record("ResetResults");
  shown_ = Shown();
}

void ZORDlgMeasureInertiaDialog::SetEditedMeasure(ZORISiMeasureInertia_var measure) {
  Record(std::string("SetEditedMeasure ") + (!!measure ? "measure" : "empty"));
  edited_ = std::move(measure);
}

void ZORDlgMeasureInertiaDialog::SetSelectionText(const ZORUnicodeString& selectionName,
                                                  const ZORUnicodeString&,
                                                  ZORMeasureInertia* result, int type, int status,
                                                  int last) {
  std::string call = "SetSelectionText ";
  call += std::to_string(type);
  call += " ";
  call += std::to_string(status);
  call += " ";
  call += std::to_string(last);
  Record(call);
  shown_ = Shown();
  if (!result) return;
  shown_.set = true;
  shown_.selectionName = selectionName.ConvertToChar();
  shown_.type = type;
  shown_.area = result->GetArea();
  shown_.volume = result->GetVolume();
  shown_.mass = result->GetMass();
  shown_.density = result->GetDensity();
  const ZORMathPoint& g = result->GetInertiaCenter();
  shown_.center[0] = g.GetX();
  shown_.center[1] = g.GetY();
  shown_.center[2] = g.GetZ();
}

void ZORDlgMeasureInertiaDialog::SetShownElemsInsensitive() { Record("SetShownElemsInsensitive"); }

void ZORDlgMeasureInertiaDialog::FillAxisSystemTab(const ZORMathAxis* axis,
                                                   const ZORUnicodeString&) {
  Record("FillAxisSystemTab");
  hasAxisSystem_ = axis != nullptr;
  axisSystem_ = axis ? *axis : ZORMathAxis();
}

void ZORDlgMeasureInertiaDialog::ClearAxisSystemTab() {
  Record("ClearAxisSystemTab");
  hasAxisSystem_ = false;
}
void ZORDlgMeasureInertiaDialog::ClearAxisTab() { Record("ClearAxisTab"); }
void ZORDlgMeasureInertiaDialog::ClearPointTab() { Record("ClearPointTab"); }

void ZORDlgMeasureInertiaDialog::DetachCommand() {
  if (detached_) return;
  detached_ = true;
  Record("DetachCommand");
  command_ = nullptr;
  shown_ = Shown();
  hasAxisSystem_ = false;
}

void ZORDlgMeasureInertiaDialog::RequestClose() {
  if (closing_) return;
  closing_ = true;
  Record("RequestClose");
  DetachCommand();
  RequestDelayedDestruction();
}
