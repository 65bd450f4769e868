#pragma once
#include <deque>
#include <vector>

#include "zhost/Dialog.h"
#include "zhost/Session.h"

namespace zorhost {

// Scripted answers and shown notifications of one session.
struct DialogState : zhost::SessionState {
  static constexpr const char* kName = "dialog";
  std::deque<int> answers;
  std::vector<zhost::Notification> shown;
};

DialogState& Dialogs(); // of the open session (raises ZORError without one)

} // namespace zorhost
