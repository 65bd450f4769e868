/*
 * Holds an editable text, shown by default, and runs the modification callbacks only when asked to
 * and the text differs.
 */
#include "dialog/ZORDlgEditor.h"

ZORDlgEditor::ZORDlgEditor(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgEditor");
  SetVisibility(ZORDlgShow);
}

ZORDlgEditor::~ZORDlgEditor() = default;

void ZORDlgEditor::SetText(const ZORUnicodeString& text, int notify) {
  const bool changed = text != text_;
  text_ = text;
  if (notify && changed) ZORDispatchCallbacks(this, TEXT_MODIFIED);
}
