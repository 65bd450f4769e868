#include "command/ZORApplication.h"

#include <string>

#include "command/ZORApplicationState.h"
#include "command/ZORCommand.h"
#include "object/ZORError.h"
#include "zhost/Application.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"

struct ZORApplicationAccess {
  static ZORApplication* Instance() {
    static ZORApplication* application = new ZORApplication();  // stateless front
    return application;
  }
};

namespace zorhost {

ApplicationState::~ApplicationState() {
  std::vector<Subscription> left;
  left.swap(subscriptions);
  for (Subscription& s : left) s.command->Release();
}

void RunApplicationIdle() {
  zhost::Session* session = zhost::Session::Current();
  auto* state = session ? session->Find<ApplicationState>() : nullptr;
  if (!state) return;
  std::vector<unsigned long> snapshot;
  for (const ApplicationState::Subscription& s : state->subscriptions)
    if (s.kind == 1) snapshot.push_back(s.id);
  for (unsigned long id : snapshot) {
    ZORApplicationFunction function = nullptr;
    for (const ApplicationState::Subscription& s : state->subscriptions)
      if (s.id == id) function = s.function;
    if (!function) continue;  // removed meanwhile
    try {
      function();
    } catch (ZORError& error) {
      error.Flush();
      zhost::detail::CountError(zhost::detail::ErrorEvent::Escaped);
      zhost::detail::AppendLog("command", "escaped", nullptr,
                               std::string("idle: ") + error.What());
    }
  }
}

}  // namespace zorhost

ZORApplication* ZORApplication::MainApplication() {
  zhost::Session* session = zhost::Session::Current();
  if (!session || !session->State<zorhost::ApplicationState>().present) return nullptr;
  return ZORApplicationAccess::Instance();
}

ZORResult ZORApplication::Subscribe(int kind, ZORCommand* command, void* data,
                                    ZORApplicationFunction function) {
  if (!command || !function) return E_FAIL;
  if (zhost::detail::Injected("app.subscribe", command).kind == zhost::Fault::Kind::Fail)
    return E_FAIL;
  auto& state = zhost::Session::Require().State<zorhost::ApplicationState>();
  command->AddRef();
  state.subscriptions.push_back({state.nextId++, kind, command, data, function});
  zhost::detail::AppendLog("command", "Subscribe", command, std::to_string(kind));
  return S_OK;
}

ZORResult ZORApplication::RemoveSubscribe(int kind, ZORCommand* command) {
  auto& state = zhost::Session::Require().State<zorhost::ApplicationState>();
  for (auto it = state.subscriptions.begin(); it != state.subscriptions.end(); ++it) {
    if (it->kind != kind || it->command != command) continue;
    ZORCommand* held = it->command;
    state.subscriptions.erase(it);
    zhost::detail::AppendLog("command", "RemoveSubscribe", command, std::to_string(kind));
    held->Release();
    return S_OK;
  }
  return E_FAIL;
}

namespace zhost {

void SetMainApplicationPresent(bool present) {
  Session::Require().State<zorhost::ApplicationState>().present = present;
}

int Subscriptions(int kind, ZORCommand* command) {
  Session* session = Session::Current();
  auto* state = session ? session->Find<zorhost::ApplicationState>() : nullptr;
  if (!state) return 0;
  int n = 0;
  for (const zorhost::ApplicationState::Subscription& s : state->subscriptions)
    n += s.kind == kind && (!command || s.command == command);
  return n;
}

}  // namespace zhost
