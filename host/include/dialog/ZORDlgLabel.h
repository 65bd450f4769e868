#pragma once
#include "dialog/ZORDialog.h"

// A label: shows its title (GetShownTitle). Made shown.
class ZOR_HOST_EXPORT ZORDlgLabel : public ZORDialog {
public:
  ZORDlgLabel(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

protected:
  ~ZORDlgLabel() override;
};
