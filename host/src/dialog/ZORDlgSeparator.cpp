/*
 * Declares the separator's class kind and makes it visible from the start.
 */
#include "dialog/ZORDlgSeparator.h"

ZORDlgSeparator::ZORDlgSeparator(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgSeparator");
  SetVisibility(ZORDlgShow);
}

ZORDlgSeparator::~ZORDlgSeparator() = default;
