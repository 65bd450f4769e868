#include "zhost/Log.h"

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
  static const std::vector<LogEntry> none;
  Session* session = Session::Current();
  LogState* state = session ? session->Find<LogState>() : nullptr;
  return state ? state->entries : none;
}

void ClearLog() {
  Session* session = Session::Current();
  if (LogState* state = session ? session->Find<LogState>() : nullptr) state->entries.clear();
}

namespace detail {
void AppendLog(const std::string& area, const std::string& operation, ZORBaseUnknown* target,
               const std::string& detail) {
  if (!Session::Current()) return;
  AppendLog(area, operation, SessionId(target), detail);
}

void AppendLog(const std::string& area, const std::string& operation, const std::string& target,
               const std::string& detail) {
  Session* session = Session::Current();
  if (!session) return;
  session->State<LogState>().entries.push_back({area, operation, target, detail});
}
}  // namespace detail

}  // namespace zhost
