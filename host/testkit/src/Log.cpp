/*
 * Keeps a list of log entries in the current session. Appending creates the list on first use,
 * while reading and clearing only look for an existing one. Without a session, entries are dropped
 * and the log reads as empty.
 */
#include "zhost/Log.h"
#include <utility>

#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace zhost {

namespace {
struct LogState : SessionState {
  static constexpr const char* kName = "log";
  std::vector<LogEntry> entries;
};
}  // namespace

const std::vector<LogEntry>& Log() {
  // Gives the returned reference something lasting to refer to when there is no session or no log
  // yet.
  static const std::vector<LogEntry> none;
  Session* session = Session::Current();
  LogState* state = session ? session->Find<LogState>() : nullptr;
  // This is the live list, not a copy: later appends and ClearLog show through the reference.
  return state ? state->entries : none;
}

void ClearLog() {
  Session* session = Session::Current();
  if (LogState* state = session ? session->Find<LogState>() : nullptr) state->entries.clear();
}

namespace detail {
void AppendLog(std::string area, std::string operation, ZORBaseUnknown* target,
               std::string detail) {
  // Tested here as well, so that no id is worked out for an entry that would be dropped.
  if (!Session::Current()) return;
  // The id is a string, so this call goes to the other overload and not back to this one.
  AppendLog(std::move(area), std::move(operation), SessionId(target), std::move(detail));
}

void AppendLog(std::string area, std::string operation, std::string target, std::string detail) {
  Session* session = Session::Current();
  if (!session) return;
  session->State<LogState>().entries.push_back(
      {std::move(area), std::move(operation), std::move(target), std::move(detail)});
}
}  // namespace detail

}  // namespace zhost
