#pragma once
#include "dialog/ZORDialog.h"

// A frame: a container of widgets, placed on its grid. Made shown.
class ZOR_HOST_EXPORT ZORDlgFrame : public ZORDialog {
public:
  ZORDlgFrame(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);
  // The default orientation value, recorded (0 until set).
  void SetDefaultOrientation(int orientation) { orientation_ = orientation; }
  int GetDefaultOrientation() const { return orientation_; }

protected:
  ~ZORDlgFrame() override;

private:
  int orientation_ = 0;
};
