#pragma once
#include "dialog/ZORDialog.h"

// Style of a read-only editor (the user cannot type into it).
inline constexpr ZORDlgStyle ZORDlgEditorReadOnly = 0x4000000;

// A text editor, empty at first. Made shown.
class ZOR_HOST_EXPORT ZORDlgEditor : public ZORDialog {
public:
  // Published on the editor when its text changes (see SetText) and whenever
  // the user types into it.
  static constexpr const char* TEXT_MODIFIED = "ZORDlgEditor::TEXT_MODIFIED";

  ZORDlgEditor(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

  // Replaces the whole text. With notify 0 nothing is published; with
  // notify 1, TEXT_MODIFIED is published when the text changes.
  void SetText(const ZORUnicodeString& text, int notify = 0);
  // The same as SetText (the editor holds one line).
  void SetLine(const ZORUnicodeString& text, int notify = 0) { SetText(text, notify); }
  ZORUnicodeString GetText() const { return text_; }
  ZORUnicodeString GetLine() const { return text_; }
  bool IsReadOnly() const { return (GetStyle() & ZORDlgEditorReadOnly) != 0; }

  // Visible size in characters and lines (recorded; 0 until set).
  void SetVisibleTextWidth(int characters) { width_ = characters; }
  int GetVisibleTextWidth() const { return width_; }
  void SetVisibleLineCount(int lines) { lines_ = lines; }
  int GetVisibleLineCount() const { return lines_; }

protected:
  ~ZORDlgEditor() override;

private:
  ZORUnicodeString text_;
  int width_ = 0;
  int lines_ = 0;
};
