#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "object/ZORHostExport.h"
#include "zhost/Errors.h"

namespace zhost {

// Base of the per-session state of one host area (documents, settings,
// catalogs, frame, ...). Each area declares
//   struct FooState : zhost::SessionState { static constexpr const char* kName = "foo"; ... };
// and reaches it with Session::Current()->State<FooState>(). States are made on
// first use and destroyed, newest first, when the session closes.
struct ZOR_HOST_EXPORT SessionState {
  virtual ~SessionState();
};

// One host session. Everything that is not process-lifetime (documents, frame,
// settings, catalogs, clock, login, environment overrides, injections, log,
// error counters, idle queue) belongs to it. A second open session is refused
// with ZORError. Host calls need an open session.
class ZOR_HOST_EXPORT Session {
 public:
  Session();
  ~Session();  // closes: runs the close hooks, then destroys the area states
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The open session, or null.
  static Session* Current();
  // The open session; raises ZORError("no host session") when none is open.
  static Session& Require();

  template <class T>
  T& State() {
    SessionState** found = FindSlot<T>();
    SessionState*& slot = found ? *found : Slot(T::kName);
    if (!slot) {
      slot = new T();
      Adopt(T::kName);
    }
    return *static_cast<T*>(slot);
  }

  // The state T when it exists (null otherwise, and once it is destroyed at
  // close); never makes one. Code that runs while the session closes uses it.
  template <class T>
  T* Find() {
    SessionState** slot = FindSlot<T>();
    return slot ? static_cast<T*>(*slot) : nullptr;
  }

  // Hooks run when the session closes, newest first, before the states go.
  // Areas use them to close documents and drain the idle queue.
  void AddCloseHook(const std::string& name, std::function<void()> hook);

  ErrorCounts& ErrorCounters() { return errors_; }

  // Sets or removes a variable of the real process environment (what
  // ZORGetEnv reads); the session restores every changed variable when it
  // closes. Null or empty name, or a name with '=': ZORError.
  static void SetEnv(const char* name, const char* value);
  static void UnsetEnv(const char* name);

 private:
  SessionState*& Slot(const char* name);
  void Adopt(const char* name);

  // The slot of T's state, or null when there is none yet. The answer is
  // kept per T, a missing slot too (slots stay where they are until the
  // session closes, and a new slot renews the serial): the areas ask for
  // their state on every call, some of them of a state that is never made.
  template <class T> SessionState** FindSlot() {
    struct Kept {
      unsigned long serial = 0;
      SessionState** slot = nullptr;
    };
    static Kept kept;
    if (kept.serial == serial_) return kept.slot;
    auto it = states_.find(T::kName);
    kept = {serial_, it == states_.end() ? nullptr : &it->second};
    return kept.slot;
  }

  // Unique to this session among all sessions of the process, renewed when
  // a slot is added and when the slots go.
  unsigned long serial_;
  std::map<std::string, SessionState*, std::less<>> states_;
  std::vector<std::string> stateOrder_;
  std::vector<std::pair<std::string, std::function<void()>>> closeHooks_;
  ErrorCounts errors_;
};

}  // namespace zhost
