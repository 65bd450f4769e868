/*
 * Carries a command from its destruction request to its end. A request puts the command in the
 * session's idle queue, and RunIdle takes the queue in request order before it runs the
 * application's idle pass. ZORCommandDeletion reaches the same Destroy step without the queue, and
 * the discarded flag makes that step take effect once.
 */
#include "command/ZORCommand.h"

#include <cstring>

#include "command/ZORApplicationState.h"
#include "command/ZORCommandState.h"
#include "object/ZORError.h"
#include "zhost/Errors.h"
#include "zhost/Idle.h"
#include "zhost/Log.h"

// Friend access of the idle loop to a command's life cycle.
struct ZORCommandLifeCycle {
  static void Destroy(ZORCommand* command) {
    if (command->discarded_) return;
    try {
      // An error raised by Cancel is contained, so the destruction still goes through.
      command->Cancel(nullptr, nullptr);
    } catch (ZORError& error) {
      error.Flush();
      zhost::detail::CountError(zhost::detail::ErrorEvent::Escaped);
      zhost::detail::AppendLog("command", "escaped", command,
                               std::string("Cancel: ") + error.What());
    }
    if (command->discarded_) return; // Cancel destroyed it
    // The flag is set before the steps that release references, so a nested Destroy on the same
    // command returns at once.
    command->discarded_ = true;
    zorhost::DropApplicationSubscriptions(command);
    command->Discard();
  }
  static bool Discarded(const ZORCommand* command) { return command->discarded_; }
  static void MarkDone(ZORCommand* command) { command->pending_ = false; }
};

namespace zorhost {

CommandState::CommandState() {
  // Creating the queue state registers the idle loop as a close hook, to deal with requests still
  // queued at that point.
  zhost::Session::Require().AddCloseHook("command.idle", [] { zhost::RunIdle(); });
}

CommandState& Commands() { return zhost::Session::Require().State<CommandState>(); }

} // namespace zorhost

ZORCommand::ZORCommand(const char* name, ZORCommand* father)
    : name_(name ? name : ""), father_(father) {}

ZORCommand::~ZORCommand() = default;

void ZORCommand::RequestDelayedDestruction() {
  // A command already queued is not queued again, so one request means one reference and one later
  // release.
  if (pending_ || discarded_) return;
  pending_ = true;
  AddRef();
  zorhost::Commands().delayed.push_back(this);
}

void ZORCommand::Cancel(ZORCommand*, ZORBaseUnknown*) {}

void ZORCommand::BuildGraph() {}

void ZORCommand::Discard() { Release(); }

void ZORCommand::RemoveCallback(ZORBaseUnknown*, ZORCallback id) { RemoveCallback(id); }

bool ZORCommand::IsClassKind(const char* name) const {
  if (std::strcmp(name, "ZORCommand") == 0) return true;
  for (const std::string& kind : classKinds_)
    if (kind == name) return true;
  return false;
}

void ZORCommandDeletion(ZORCommand* command) {
  if (command) ZORCommandLifeCycle::Destroy(command);
}

namespace zhost {

int RunIdle() {
  zhost::Session* session = zhost::Session::Current();
  if (!session) return 0;
  auto* state = session->Find<zorhost::CommandState>();
  int destroyed = 0;
  // The queue is tested afresh each round, so a command that requests another's destruction from
  // Cancel gets it handled in this same call.
  while (state && !state->delayed.empty()) {
    ZORCommand* command = state->delayed.front();
    state->delayed.pop_front();
    // A command destroyed directly while it waited in the queue is not counted, but its queue
    // reference must still be released below.
    if (!ZORCommandLifeCycle::Discarded(command)) ++destroyed;
    ZORCommandLifeCycle::Destroy(command);
    // The pending mark is cleared before the release, which may delete the command.
    ZORCommandLifeCycle::MarkDone(command);
    command->Release(); // the queue's reference
  }
  zorhost::RunApplicationIdlePass();
  return destroyed;
}

int PendingDestructions() {
  zhost::Session* session = zhost::Session::Current();
  auto* state = session ? session->Find<zorhost::CommandState>() : nullptr;
  return state ? static_cast<int>(state->delayed.size()) : 0;
}

} // namespace zhost
