// Session data of the object area: hidden interfaces and readable ids.
#include <set>
#include <string>
#include <utility>

#include "object/ObjectModel.h"
#include "object/ZORError.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

// The readable ids are kept with the objects (in their extension sets),
// stamped with the generation of the object area that gave them: an id given
// in an earlier session is not seen in a later one.
unsigned long NextGeneration() {
  static unsigned long last = 0;
  return ++last;
}

struct ObjectState : zhost::SessionState {
  static constexpr const char* kName = "object";
  std::set<std::pair<const ZORBaseUnknown*, std::string>> hidden;
  unsigned long generation = NextGeneration();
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
  if (ZORExtensionSet* ext = ZORObjectModel::FindExt(const_cast<ZORBaseUnknown*>(identity))) {
    ext->idGeneration = 0;
    ext->sessionId.clear();
  }
  if (!state->hidden.empty())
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
  ZORExtensionSet& ext = ZORObjectModel::Ext(identity);
  if (ext.idGeneration != state->generation) {
    ext.sessionId = std::string(identity->IsA()) + "#" + std::to_string(++state->nextSerial);
    ext.idGeneration = state->generation;
  }
  return ext.sessionId;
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
void SetSessionId(ZORBaseUnknown* object, std::string id) {
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  if (!identity) return;
  const unsigned long generation = Session::Require().State<ObjectState>().generation;
  ZORExtensionSet& ext = ZORObjectModel::Ext(identity);
  ext.sessionId = std::move(id);
  ext.idGeneration = generation;
}
}  // namespace detail

}  // namespace zhost
