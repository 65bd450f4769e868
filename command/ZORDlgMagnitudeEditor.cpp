/*
 * Shows a number in the user's current unit and reads it back in the storage unit, going through
 * SI both ways. SetValue formats a value into the text field, while GetValue parses whatever text
 * is there, so it also sees typed input and text put in by SetText. Without a magnitude, numbers
 * pass through unconverted.
 */
#include "ZORDlgMagnitudeEditor.h"

#include <cmath>
#include <cstring>

#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgLabel.h"
#include "knowledge/ZORMoxNumbersDisplay.h"
#include "knowledge/ZORParmDictionary.h"

namespace {

constexpr double kLargest = 1e37;
constexpr int kBareDecimals = 6;
constexpr int kVisibleWidth = 9;

// Below this magnitude a value shows as 0 (0: no threshold).
double ThresholdOf(const char* magnitude) {
  // The limits follow the dimension: 1e-9 for a length, its square 1e-18 for an area, its cube
  // 1e-27 for a volume.
  if (!std::strcmp(magnitude, "LENGTH") || !std::strcmp(magnitude, "SCALAR")) return 1e-9;
  if (!std::strcmp(magnitude, "AREA")) return 1e-18;
  if (!std::strcmp(magnitude, "VOLUME") || !std::strcmp(magnitude, "INERTIAMOMENT") ||
      !std::strcmp(magnitude, "SURFACICMASS"))
    return 1e-27;
  return 0;
}

} // namespace

ZORDlgMagnitudeEditor::ZORDlgMagnitudeEditor(ZORDialog* frame,
                                             const ZORUnicodeString& magnitudeName,
                                             const ZORString& editorName,
                                             const ZORString& labelName, int readOnly)
    : ZORDlgDialog(frame, "", 0), magnitudeName_(magnitudeName) {
  const char* name = magnitudeName_.ConvertToChar();
  // SCALAR is never looked up; it and a name the dictionary doesn't find both leave magnitude_
  // null and show bare numbers.
  if (std::strcmp(name, "SCALAR") != 0) {
    magnitude_ = ZORParmDictionary::FindMagnitude(name);
    if (magnitude_) {
      currentUnit_ = magnitude_->GetCurrentUnit();
      storageUnit_ = magnitude_->GetStorageUnit();
    }
  }
  // Without a frame editor_ stays null: Show then does nothing and GetValue returns -1.
  if (!frame) return;
  if (*labelName.CastToCharPtr()) label_ = new ZORDlgLabel(frame, labelName.CastToCharPtr(), 0);
  editor_ = new ZORDlgEditor(frame, editorName.CastToCharPtr(),
                             readOnly == 1 ? ZORDlgEditorReadOnly : 0);
  editor_->SetTitle(ZORUnicodeString(""));
  editor_->SetVisibleTextWidth(kVisibleWidth);
  if (label_) {
    frame->SetHorizontalAttachment(0, 5, {label_, editor_});
    frame->SetVerticalAttachment(0, 1, {label_});
    frame->SetVerticalAttachment(1, 3, {label_});
    frame->SetVerticalAttachment(2, 1, {editor_});
    frame->SetVerticalAttachment(3, 4, {editor_});
  } else {
    frame->SetHorizontalAttachment(0, 5, {editor_});
    frame->SetVerticalAttachment(0, 1, {editor_});
    frame->SetVerticalAttachment(1, 4, {editor_});
  }
}

ZORDlgMagnitudeEditor::~ZORDlgMagnitudeEditor() {
  // The label and the editor were created on the frame, so they are only forgotten here, not
  // deleted.
  label_ = nullptr;
  editor_ = nullptr;
}

void ZORDlgMagnitudeEditor::Show(const ZORUnicodeString& text) {
  if (editor_) editor_->SetText(text, 0);
}

void ZORDlgMagnitudeEditor::SetValue(double value) {
  if (std::fabs(value) > kLargest) {
    Show(ZORUnicodeString(""));
    return;
  }
  // Compared before any conversion, so the limit applies in the storage unit. A limit of 0 never
  // matches, and a value equal to the limit is kept.
  if (std::fabs(value) < ThresholdOf(magnitudeName_.ConvertToChar())) value = 0;
  ZORUnicodeString text;
  if (!magnitude_) {
    value_ = value;
    char* printed = ZORMoxNumbersDisplay::DoubleToString(value, kBareDecimals, 0, 0);
    text = ZORUnicodeString(printed);
    delete[] printed;
  } else {
    // value_ holds SI here, but the unconverted number in the branch above.
    value_ = storageUnit_ ? storageUnit_->ToSI(value) : value;
    if (currentUnit_) text = currentUnit_->ValueToText(value_, 0);
  }
  Show(text);
}

double ZORDlgMagnitudeEditor::GetValue() const {
  if (!editor_) return -1.0;
  const ZORUnicodeString text = editor_->GetText();
  double number = 0;
  // Unreadable or non-finite text gives -1, the same result as a missing editor.
  if (!text.ConvertToNum(number, "%le") || !std::isfinite(number)) return -1.0;
  // With cm shown and mm stored, a typed 2.5 becomes 0.025 in SI and returns as 25.
  double value = currentUnit_ ? currentUnit_->ToSI(number) : number;
  if (storageUnit_) value = storageUnit_->FromSI(value);
  // Tested again because the conversions can overflow a finite number.
  return std::isfinite(value) ? value : -1.0;
}

void ZORDlgMagnitudeEditor::SetText(ZORUnicodeString text) { Show(text); }

void ZORDlgMagnitudeEditor::ClearText() { Show(ZORUnicodeString("")); }
