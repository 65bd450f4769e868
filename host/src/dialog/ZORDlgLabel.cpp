/*
 * Declares the label's class kind and makes it visible from the start.
 */
#include "dialog/ZORDlgLabel.h"

ZORDlgLabel::ZORDlgLabel(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgLabel");
  SetVisibility(ZORDlgShow);
}

ZORDlgLabel::~ZORDlgLabel() = default;
