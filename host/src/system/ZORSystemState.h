#pragma once
#include <optional>
#include <string>

#include "system/ZORTime.h"
#include "zhost/Session.h"

namespace zorhost {

// Clock, login name and measure options of one session.
struct SystemState : zhost::SessionState {
  static constexpr const char* kName = "system";
  std::optional<ZORTime> fixedClock;    // unset: the real clock
  std::optional<std::string> loginName; // unset: read from the environment
  unsigned char onlyShownElements = 0;
};

SystemState& System(); // of the current session; raises ZORError without one

} // namespace zorhost
