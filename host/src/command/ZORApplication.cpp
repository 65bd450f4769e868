/*
 * Keeps the callbacks that commands register with the session's application object and calls those
 * of one kind in a pass. A subscription holds one reference on its command, taken in Subscribe and
 * given back by RemoveSubscribe or the destructor. MainApplication makes the application on
 * demand, while the idle pass, the counts and the clean-up for a destroyed command just look it up
 * and do nothing when there is none.
 */
#include "command/ZORApplication.h"

#include <string>

#include "command/ZORApplicationState.h"
#include "command/ZORCommand.h"
#include "object/ZORError.h"
#include "zhost/Application.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"

namespace zorhost {

ApplicationState::~ApplicationState() {
  delete application;
}

void RunApplicationIdlePass() {
  zhost::Session* session = zhost::Session::Current();
  auto* state = session ? session->Find<ApplicationState>() : nullptr;
  if (state && state->application && state->present) state->application->RunPass(1);
}

void DropApplicationSubscriptions(ZORCommand* command) {
  zhost::Session* session = zhost::Session::Current();
  auto* state = session ? session->Find<ApplicationState>() : nullptr;
  if (!state || !state->application) return;
  // RemoveSubscribe takes out one entry per call, so it is repeated until it fails: a command
  // subscribed twice to kind 1 needs two successful calls, and a third ends the loop.
  for (int kind : {0, 1, 2, 3})
    while (state->application->RemoveSubscribe(kind, command) == S_OK) {
    }
}

} // namespace zorhost

ZORApplication::~ZORApplication() {
  std::vector<Subscription> gone;
  // The list is emptied before the releases, so code run by a dying command finds no subscriptions
  // instead of a list under iteration.
  gone.swap(subscriptions_);
  for (Subscription& s : gone)
    s.command->Release();
}

ZORApplication* ZORApplication::MainApplication() {
  zhost::Session* session = zhost::Session::Current();
  if (!session) return nullptr;
  auto& state = session->State<zorhost::ApplicationState>();
  // The switch hides an application that already exists as well; its subscriptions stay and are
  // reachable again once the switch is back on.
  if (!state.present) return nullptr;
  if (!state.application) state.application = new ZORApplication();
  return state.application;
}

ZORResult ZORApplication::Subscribe(int kind, ZORCommand* command, void* data,
                                    ZORApplicationCallback fn) {
  zhost::detail::AppendLog("command", "Subscribe", command, "kind=" + std::to_string(kind));
  if (!command || !fn) return E_FAIL;
  if (zhost::detail::Injected("app.subscribe", command).kind == zhost::Fault::Kind::Fail)
    return E_FAIL;
  command->AddRef();
  // The serial names this one registration, which lets RunPass tell it from a later one with the
  // same kind, command and callback.
  subscriptions_.push_back({kind, command, data, fn, nextSerial_++});
  return S_OK;
}

ZORResult ZORApplication::RemoveSubscribe(int kind, ZORCommand* command) {
  for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
    if (it->kind != kind || it->command != command) continue;
    // The entry leaves the list and the log line is written before the release, because the
    // release may destroy the command.
    subscriptions_.erase(it);
    zhost::detail::AppendLog("command", "RemoveSubscribe", command, "kind=" + std::to_string(kind));
    command->Release();
    return S_OK;
  }
  return E_FAIL;
}

int ZORApplication::GetSubscriptionCount(int kind) const {
  int n = 0;
  for (const Subscription& s : subscriptions_)
    if (s.kind == kind) ++n;
  return n;
}

int ZORApplication::CountFor(int kind, ZORCommand* command) const {
  int n = 0;
  for (const Subscription& s : subscriptions_)
    if (s.kind == kind && s.command == command) ++n;
  return n;
}

int ZORApplication::RunPass(int kind) {
  // The pass works on a copy, since callbacks may subscribe or unsubscribe while it runs; entries
  // they add wait for the next pass.
  std::vector<Subscription> snapshot;
  for (const Subscription& s : subscriptions_)
    if (s.kind == kind) snapshot.push_back(s);
  int called = 0;
  for (const Subscription& s : snapshot) {
    // If the first callback removes the second subscription, the second is skipped. If it removes
    // and subscribes it again, the new serial differs from the copied one, so it is skipped in
    // this pass too.
    bool still = false;
    for (const Subscription& now : subscriptions_)
      if (now.serial == s.serial) still = true;
    if (!still) continue;
    ZORCommand* command = s.command;
    // This reference keeps the command alive for the call and the error log even if the callback
    // removes its own subscription.
    command->AddRef();
    ++called;
    try {
      s.fn(command, s.data);
    } catch (ZORError& error) {
      // An error from one callback stops here, so the remaining ones still run; the failed call is
      // counted in the result as well.
      error.Flush();
      zhost::detail::CountError(zhost::detail::ErrorEvent::Escaped);
      zhost::detail::AppendLog("command", "escaped", command,
                               std::string("idle: ") + error.What());
    }
    command->Release();
  }
  return called;
}

void zhost::SetMainApplicationPresent(bool present) {
  Session::Require().State<zorhost::ApplicationState>().present = present;
}

int zhost::Subscriptions(int kind, ZORCommand* command) {
  zhost::Session* session = zhost::Session::Current();
  auto* state = session ? session->Find<zorhost::ApplicationState>() : nullptr;
  if (!state || !state->application) return 0;
  return command ? state->application->CountFor(kind, command)
                 : state->application->GetSubscriptionCount(kind);
}
