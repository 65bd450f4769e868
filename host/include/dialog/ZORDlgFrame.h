#pragma once
#include "dialog/ZORDialog.h"

// A frame: a container of widgets, placed on its grid. Made shown.
class ZOR_HOST_EXPORT ZORDlgFrame : public ZORDialog {
public:
  ZORDlgFrame(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);

protected:
  ~ZORDlgFrame() override;
};
