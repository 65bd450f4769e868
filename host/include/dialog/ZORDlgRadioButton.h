#pragma once
#include <string>
#include <vector>

#include "dialog/ZORDialog.h"

// A radio button, unchecked (ZORDlgUnchecked) at first. The radio buttons
// that are children of one container form a group: when the user clicks
// one, it is checked and the others are unchecked. A programmatic SetState
// changes this button only. Made shown.
class ZOR_HOST_EXPORT ZORDlgRadioButton : public ZORDialog {
public:
  // Published on the button when its state changes (see SetState) and, on a
  // user's click, on each button of the group that became unchecked, then on
  // the clicked one.
  static constexpr const char* RADIO_CHANGED = "ZORDlgRadioButton::RADIO_CHANGED";

  ZORDlgRadioButton(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

  int GetState() const { return state_; }
  // ZORDlgChecked or ZORDlgUnchecked (other values are ignored). With
  // notify 0 nothing is published; with notify 1, RADIO_CHANGED is published
  // when the state changes.
  void SetState(int state, int notify = 0);
  void SetIconName(const char* normal, const char* pressed = "", const char* insensitive = "",
                   const char* focused = "");
  const std::vector<std::string>& GetIconNames() const { return icons_; }

protected:
  ~ZORDlgRadioButton() override;

private:
  int state_ = ZORDlgUnchecked;
  std::vector<std::string> icons_;
};
