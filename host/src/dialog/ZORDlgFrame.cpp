/*
 * Declares the frame's class kind and makes it visible from the start.
 */
#include "dialog/ZORDlgFrame.h"

ZORDlgFrame::ZORDlgFrame(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgFrame");
  SetVisibility(ZORDlgShow);
}

ZORDlgFrame::~ZORDlgFrame() = default;
