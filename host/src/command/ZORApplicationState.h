#pragma once
#include <vector>

#include "command/ZORApplication.h"
#include "zhost/Session.h"

namespace zorhost {

// The main application of one session and its subscriptions.
struct ApplicationState : zhost::SessionState {
  static constexpr const char* kName = "command.application";
  ~ApplicationState() override;
  struct Subscription {
    unsigned long id;
    int kind;
    ZORCommand* command;  // one reference
    void* data;
    ZORApplicationFunction function;
  };
  bool present = true;
  unsigned long nextId = 1;
  std::vector<Subscription> subscriptions;
};

// Calls the kind-1 subscriptions once (the second pass of the idle).
void RunApplicationIdle();

}  // namespace zorhost
