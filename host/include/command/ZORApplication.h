#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORCommand;

// A function the application calls when it subscribed for it (no arguments).
using ZORApplicationFunction = void (*)();

// The main application of the session: subscriptions of commands to its
// notifications. Kind 1 is the idle notification: each kind-1 subscription
// is called once at every idle (zhost::RunIdle, after the delayed
// destructions), in subscription order, from the list taken when the pass
// starts; one removed meanwhile is not called.
class ZOR_HOST_EXPORT ZORApplication {
 public:
  // The session's application, or null (zhost::SetMainApplicationPresent).
  static ZORApplication* MainApplication();

  // Subscribes `function` for notifications of `kind` on behalf of `command`
  // (`data` is kept, not read). The subscription holds one reference to the
  // command until it is removed or the session closes. E_FAIL for a null
  // command or function. Logged ("command", "Subscribe", the command; detail
  // the kind). Injection point app.subscribe (Fail: E_FAIL, nothing kept).
  ZORResult Subscribe(int kind, ZORCommand* command, void* data, ZORApplicationFunction function);
  // Removes the first subscription of `kind` made for `command` and releases
  // its reference. S_OK, or E_FAIL when there is none. Logged ("command",
  // "RemoveSubscribe", the command; detail the kind).
  ZORResult RemoveSubscribe(int kind, ZORCommand* command);

 private:
  ZORApplication() = default;
  friend struct ZORApplicationAccess;
};
