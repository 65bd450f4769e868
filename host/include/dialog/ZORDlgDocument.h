#pragma once
#include "dialog/ZORDialog.h"

class ZORFrmWindow;

// The application's document window (the main window): parent of the
// document windows, of which one is active.
class ZOR_HOST_EXPORT ZORDlgDocument : public ZORDialog {
public:
  ZORDlgDocument(ZORDialog* parent, const char* name, ZORDlgStyle style = 0);
  // The active document window of the current layout, or null.
  ZORFrmWindow* MDIGetActive() const;

protected:
  ~ZORDlgDocument() override;
};
