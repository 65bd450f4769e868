#pragma once
#include <deque>

#include "zhost/Session.h"

class ZORCommand;

namespace zorhost {

// The idle queue of one session: commands whose destruction was requested,
// each held with one reference until the idle loop takes it.
struct CommandState : zhost::SessionState {
  static constexpr const char* kName = "command";
  CommandState();
  std::deque<ZORCommand*> delayed;
};

// The command state of the open session (raises ZORError without one).
CommandState& Commands();

} // namespace zorhost
