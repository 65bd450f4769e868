#pragma once
#include "dialog/ZORDialog.h"

// A push button. Pressing it publishes ACTIVATED on the button; pressing a
// dialog's standard button is the dialog's OK, Apply or Cancel instead. Made
// shown.
class ZOR_HOST_EXPORT ZORDlgPushButton : public ZORDialog {
public:
  static constexpr const char* ACTIVATED = "ZORDlgPushButton::ACTIVATED";

  ZORDlgPushButton(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);
  // 0 for a plain button; 1 OK, 2 Apply, 3 Cancel for a dialog's standard buttons.
  int GetStandardRole() const { return role_; }

protected:
  ~ZORDlgPushButton() override;

private:
  friend class ZORDlgDialog;
  int role_ = 0;
};
