#pragma once
#include <string>
#include <vector>

#include "dialog/ZORDialog.h"

// A check button, unchecked (ZORDlgUnchecked) at first. Made shown.
class ZOR_HOST_EXPORT ZORDlgCheckButton : public ZORDialog {
public:
  // Published on the button when its state changes (see SetState) and
  // whenever the user toggles it.
  static constexpr const char* CHECK_CHANGED = "ZORDlgCheckButton::CHECK_CHANGED";

  ZORDlgCheckButton(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

  int GetState() const { return state_; }
  // ZORDlgChecked or ZORDlgUnchecked (other values are ignored). With
  // notify 0 nothing is published; with notify 1, CHECK_CHANGED is
  // published when the state changes.
  void SetState(int state, int notify = 0);
  // The icon names (recorded).
  void SetIconName(const char* normal, const char* pressed = "", const char* insensitive = "",
                   const char* focused = "");
  const std::vector<std::string>& GetIconNames() const { return icons_; }

protected:
  ~ZORDlgCheckButton() override;

private:
  int state_ = ZORDlgUnchecked;
  std::vector<std::string> icons_;
};
