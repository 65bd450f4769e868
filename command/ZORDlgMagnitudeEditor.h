#pragma once
#include "ZORQelInertiaExport.h"
#include "dialog/ZORDlgDialog.h"
#include "system/ZORString.h"
#include "system/ZORUnicodeString.h"

class ZORDlgEditor;
class ZORDlgLabel;
class ZORMoxMagnitude;
class ZORMoxUnit;

// A value row of the measure dialogs: an optional label and a one-line
// editor, side by side on row 0 of a frame, showing one number in the
// user's unit of a knowledge magnitude ("LENGTH", "AREA", "MASS", ...) or,
// for "SCALAR", as a bare number. Callers hand values in the storage unit
// of the magnitude and read them back in it.
//
// The object is an invisible dialog (empty name, style 0) made in the
// frame; the label and the editor are widgets of the frame and go with it,
// as does this object.
class ZOR_QEL_EXPORT ZORDlgMagnitudeEditor : public ZORDlgDialog {
public:
  // An empty `labelName` makes no label. `readOnly` 1 makes the editor
  // read-only. Without a frame nothing is made: the row has no editor, shows
  // nothing and reads -1.
  ZORDlgMagnitudeEditor(ZORDialog* frame, const ZORUnicodeString& magnitudeName,
                        const ZORString& editorName, const ZORString& labelName, int readOnly);

  // Shows `value`, given in the storage unit: in the current unit with its
  // symbol, or as a bare number without a magnitude. A value beyond ±1e37
  // empties the editor; a value too small for the magnitude shows as 0.
  void SetValue(double value);
  // The editor's number read back in the storage unit, or -1.0 when the
  // text does not start with a number or the value is not finite.
  double GetValue() const;
  // Puts `text` unchanged into the editor.
  void SetText(ZORUnicodeString text);
  // Empties the editor.
  void ClearText();

  ZORDlgLabel* GetLabel() const { return label_; }
  ZORDlgEditor* GetEditor() const { return editor_; }

protected:
  ~ZORDlgMagnitudeEditor() override;

private:
  void Show(const ZORUnicodeString& text);

  ZORDlgLabel* label_ = nullptr;   // belongs to the frame
  ZORDlgEditor* editor_ = nullptr; // belongs to the frame
  const ZORMoxMagnitude* magnitude_ = nullptr;
  const ZORMoxUnit* currentUnit_ = nullptr;
  const ZORMoxUnit* storageUnit_ = nullptr;
  ZORUnicodeString magnitudeName_;
  double value_ = 0; // the last value shown, in SI
};
