#pragma once
// Session data of the application frame (not installed).
#include <vector>

#include "frame/ZORFrmLayout.h"
#include "zhost/Session.h"

struct ZORFrameState : zhost::SessionState {
  static constexpr const char* kName = "frame";
  ~ZORFrameState() override;
  std::vector<ZORFrmWindow*> windows;  // the current layout's windows, one reference each
};
