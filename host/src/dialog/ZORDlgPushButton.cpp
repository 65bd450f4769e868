/*
 * Declares the push button's class kind and makes it visible from the start.
 */
#include "dialog/ZORDlgPushButton.h"

ZORDlgPushButton::ZORDlgPushButton(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgPushButton");
  SetVisibility(ZORDlgShow);
}

ZORDlgPushButton::~ZORDlgPushButton() = default;
