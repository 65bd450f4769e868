// Session data of the object area: hidden interfaces and readable ids.
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "object/ObjectModel.h"
#include "object/ZORError.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

struct ObjectState : zhost::SessionState {
  static constexpr const char* kName = "object";
  std::set<std::pair<const ZORBaseUnknown*, std::string>> hidden;
  std::unordered_map<const ZORBaseUnknown*, std::string> ids;
  long nextSerial = 0;
};

ObjectState* CurrentState() {
  zhost::Session* session = zhost::Session::Current();
  return session ? &session->State<ObjectState>() : nullptr;
}

}  // namespace

bool ZORIsHidden(ZORBaseUnknown* identity, const char* iface) {
  zhost::Session* session = zhost::Session::Current();
  ObjectState* state = session ? session->Find<ObjectState>() : nullptr;
  return state && !state->hidden.empty() && state->hidden.count({identity, iface}) > 0;
}

void ZORForgetObjectInSession(const ZORBaseUnknown* identity) {
  zhost::Session* session = zhost::Session::Current();
  ObjectState* state = session ? session->Find<ObjectState>() : nullptr;
  if (!state) return;
  state->ids.erase(identity);
  for (auto it = state->hidden.begin(); it != state->hidden.end();)
    it = it->first == identity ? state->hidden.erase(it) : std::next(it);
}

namespace zhost {

long RefCount(ZORBaseUnknown* object) {
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  return identity ? ZORObjectModel::Refs(identity) : 0;
}

std::string SessionId(ZORBaseUnknown* object) {
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  if (!identity) return "null";
  ObjectState* state = CurrentState();
  if (!state) return identity->IsA();
  auto it = state->ids.find(identity);
  if (it != state->ids.end()) return it->second;
  std::string id = std::string(identity->IsA()) + "#" + std::to_string(++state->nextSerial);
  state->ids.emplace(identity, id);
  return id;
}

void HideInterface(ZORBaseUnknown* object, const std::string& ifaceName) {
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  if (!identity) return;
  Session::Require().State<ObjectState>().hidden.emplace(identity, ifaceName);
}

void AddKind(ZORBaseUnknown* object, const std::string& kind) {
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  if (identity) ZORObjectModel::Ext(identity).extraKinds.push_back(kind);
}

namespace detail {
void SetSessionId(ZORBaseUnknown* object, const std::string& id) {
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  if (!identity) return;
  Session::Require().State<ObjectState>().ids[identity] = id;
}
}  // namespace detail

}  // namespace zhost
