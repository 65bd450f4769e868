/*
 * Keeps the one open host session in a global that free functions reach through Current or
 * Require. The constructor refuses a second session; the destructor runs the close hooks and then
 * deletes the adopted states, both in reverse order of registration. Serial numbers come from one
 * growing counter, so a kept lookup result can be recognised as stale once the session or its
 * slots change.
 */
#include "zhost/Session.h"

#include "object/ZORError.h"

namespace zhost {

namespace {
Session* g_current = nullptr;
unsigned long g_lastSerial = 0;
}

SessionState::~SessionState() = default;

Session::Session() : serial_(++g_lastSerial) {
  if (g_current) throw ZORError("a host session is already open");
  g_current = this;
}

Session::~Session() {
  for (auto it = closeHooks_.rbegin(); it != closeHooks_.rend(); ++it) {
    try {
      it->second();
    } catch (ZORError& e) {
      e.Flush();
      ++errors_.escaped;
    }
  }
  closeHooks_.clear();
  for (auto it = stateOrder_.rbegin(); it != stateOrder_.rend(); ++it) {
    SessionState* s = states_[*it];
    // Emptied before the delete, so a lookup made while the state is being destroyed gets null and
    // not the dying object.
    states_[*it] = nullptr;
    delete s;
  }
  serial_ = ++g_lastSerial;
  states_.clear();
  // Cleared last: hooks and state destructors can still reach this session through Current.
  g_current = nullptr;
}

Session* Session::Current() { return g_current; }

Session& Session::Require() {
  if (!g_current) throw ZORError("no host session");
  return *g_current;
}

// The first hook under a name wins; a later one with that name is dropped.
void Session::AddCloseHook(const std::string& name, std::function<void()> hook) {
  for (auto& h : closeHooks_)
    if (h.first == name) return;
  closeHooks_.emplace_back(name, std::move(hook));
}

SessionState*& Session::Slot(const char* name) {
  auto it = states_.find(name);
  if (it == states_.end()) {
    it = states_.emplace(name, nullptr).first;
    serial_ = ++g_lastSerial; // what FindSlot kept as missing may be here now
  }
  return it->second;
}

void Session::Adopt(const char* name) { stateOrder_.emplace_back(name); }

ErrorCounts Errors() {
  Session* s = Session::Current();
  return s ? s->ErrorCounters() : ErrorCounts{};
}

namespace detail {
void CountError(ErrorEvent event) {
  Session* s = Session::Current();
  if (!s) return;
  ErrorCounts& c = s->ErrorCounters();
  switch (event) {
    case ErrorEvent::Raised: ++c.raised; break;
    case ErrorEvent::Flushed: ++c.flushed; break;
    case ErrorEvent::Dropped: ++c.dropped; break;
    case ErrorEvent::Escaped: ++c.escaped; break;
  }
}
}  // namespace detail

}  // namespace zhost
