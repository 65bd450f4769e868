#pragma once
#include <vector>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORCommand;

// A function the application calls for a subscription: the subscribed
// command and the data given with it.
using ZORApplicationCallback = void (*)(ZORCommand* command, void* data);

// The host application of the session: its subscriptions of commands to the
// application's own passes. Kind 1 is the idle pass: zhost::RunIdle calls each
// kind-1 subscription once, in subscription order, from a snapshot taken when
// the pass starts (a subscription removed meanwhile is not called).
// The session owns it (it is not a counted host object); it lives until the
// session closes.
class ZOR_HOST_EXPORT ZORApplication {
public:
  // The session's application (borrowed), or null when the session has none
  // (zhost::SetMainApplicationPresent).
  static ZORApplication* MainApplication();

  // Subscribes `command` (one reference held) to the passes of `kind`.
  // S_OK; E_FAIL with no effect for a null command or function, and at the
  // injection point "app.subscribe" (Fail). Logged ("command", "Subscribe").
  ZORResult Subscribe(int kind, ZORCommand* command, void* data, ZORApplicationCallback fn);
  // Removes the first subscription of `command` to `kind` and releases it:
  // S_OK, or E_FAIL when there is none. Logged ("command", "RemoveSubscribe").
  ZORResult RemoveSubscribe(int kind, ZORCommand* command);
  // The number of subscriptions of `kind`.
  int GetSubscriptionCount(int kind) const;
  // The number of subscriptions of `command` to `kind`.
  int CountFor(int kind, ZORCommand* command) const;

  // Runs one pass of `kind`; answers the number of functions called. A
  // ZORError escaping one is flushed, counted as escaped and logged
  // ("command", "escaped"); the pass goes on.
  int RunPass(int kind);

  ZORApplication() = default;
  ~ZORApplication();
  ZORApplication(const ZORApplication&) = delete;
  ZORApplication& operator=(const ZORApplication&) = delete;

private:
  struct Subscription {
    int kind;
    ZORCommand* command; // held
    void* data;
    ZORApplicationCallback fn;
    long serial;
  };
  std::vector<Subscription> subscriptions_;
  long nextSerial_ = 1;
};
