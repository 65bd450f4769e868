/*
 * Implements a two-state button with icon names: a state other than checked or unchecked is
 * ignored, and callbacks run only when the caller asks for them and the state really changes.
 */
#include "dialog/ZORDlgCheckButton.h"

ZORDlgCheckButton::ZORDlgCheckButton(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgCheckButton");
  SetVisibility(ZORDlgShow);
}

ZORDlgCheckButton::~ZORDlgCheckButton() = default;

void ZORDlgCheckButton::SetState(int state, int notify) {
  if (state != ZORDlgChecked && state != ZORDlgUnchecked) return;
  const bool changed = state != state_;
  state_ = state;
  // state_ is already set here, so a callback sees the new value.
  if (notify && changed) ZORDispatchCallbacks(this, CHECK_CHANGED);
}

void ZORDlgCheckButton::SetIconName(const char* normal, const char* pressed, const char* insensitive,
                               const char* focused) {
  icons_.clear();
  for (const char* icon : {normal, pressed, insensitive, focused}) icons_.emplace_back(icon ? icon : "");
}
