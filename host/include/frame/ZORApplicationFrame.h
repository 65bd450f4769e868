#pragma once
#include "object/ZORHostExport.h"

class ZORDialog;

// The application frame of the session.
class ZOR_HOST_EXPORT ZORApplicationFrame {
public:
  // The frame; it always exists while a session is open (ZORError without).
  static ZORApplicationFrame* GetFrame();
  // The main window (the application window, a ZORDlgDocument), or null
  // when the session has none (zhost::SetMainWindowPresent).
  ZORDialog* GetMainWindow() const;
  // Shows the busy cursor; counted (zhost::BusyCursorCalls).
  void SetBusyCursor();

  ZORApplicationFrame(const ZORApplicationFrame&) = delete;
  ZORApplicationFrame& operator=(const ZORApplicationFrame&) = delete;

private:
  friend struct ZORFrameAccess;
  ZORApplicationFrame() = default;
};
