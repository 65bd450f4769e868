#pragma once
#include "dialog/ZORDialog.h"

// A page of a tab container (made in the container). Made shown.
class ZOR_HOST_EXPORT ZORDlgTabPage : public ZORDialog {
public:
  ZORDlgTabPage(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

protected:
  ~ZORDlgTabPage() override;
};
