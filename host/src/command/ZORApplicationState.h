#pragma once
#include "zhost/Session.h"

class ZORApplication;
class ZORCommand;

namespace zorhost {

// The application of one session (made at first use) and its presence switch.
struct ApplicationState : zhost::SessionState {
  static constexpr const char* kName = "command.application";
  ~ApplicationState() override;
  ZORApplication* application = nullptr; // owned
  bool present = true;
};

// The idle pass of the application's kind-1 subscriptions (nothing when the
// session has no application yet).
void RunApplicationIdlePass();
// Removes every subscription of a destroyed command.
void DropApplicationSubscriptions(ZORCommand* command);

} // namespace zorhost
