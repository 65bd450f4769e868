/*
 * Implements a radio button's state and icon names. SetState changes this button alone and does
 * not uncheck its siblings.
 */
#include "dialog/ZORDlgRadioButton.h"

ZORDlgRadioButton::ZORDlgRadioButton(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDialog(parent, name, style) {
  DeclareClassKind("ZORDlgRadioButton");
  SetVisibility(ZORDlgShow);
}

ZORDlgRadioButton::~ZORDlgRadioButton() = default;

void ZORDlgRadioButton::SetState(int state, int notify) {
  if (state != ZORDlgChecked && state != ZORDlgUnchecked) return;
  const bool changed = state != state_;
  state_ = state;
  if (notify && changed) ZORDispatchCallbacks(this, RADIO_CHANGED);
}

void ZORDlgRadioButton::SetIconName(const char* normal, const char* pressed, const char* insensitive,
                               const char* focused) {
  icons_.clear();
  // A null icon becomes an empty name, so the list has four entries in a fixed order.
  for (const char* icon : {normal, pressed, insensitive, focused}) icons_.emplace_back(icon ? icon : "");
}
