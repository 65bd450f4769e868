#pragma once
#include "dialog/ZORDialog.h"

// A separator line. Made shown.
class ZOR_HOST_EXPORT ZORDlgSeparator : public ZORDialog {
public:
  ZORDlgSeparator(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

protected:
  ~ZORDlgSeparator() override;
};
