// Session data of the object area: hidden interfaces and readable ids.
#include <atomic>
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

// Hidden interfaces of every open session, counted: while there is none (the
// usual case) a query or a destruction does not look for the session's list.
std::atomic<long> hiddenCount{0};

struct ObjectState : zhost::SessionState {
  static constexpr const char* kName = "object";
  ~ObjectState() override { hiddenCount.fetch_sub(static_cast<long>(hidden.size())); }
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
  if (hiddenCount.load(std::memory_order_relaxed) == 0) return false;
  zhost::Session* session = zhost::Session::Current();
  ObjectState* state = session ? session->Find<ObjectState>() : nullptr;
  return state && !state->hidden.empty() && state->hidden.count({identity, iface}) > 0;
}

void ZORForgetObjectInSession(const ZORBaseUnknown* identity) {
  if (ZORExtensionSet* ext = ZORObjectModel::FindExt(const_cast<ZORBaseUnknown*>(identity))) {
    ext->idGeneration = 0;
    ext->sessionId.clear();
  }
  if (hiddenCount.load(std::memory_order_relaxed) == 0) return;
  zhost::Session* session = zhost::Session::Current();
  ObjectState* state = session ? session->Find<ObjectState>() : nullptr;
  if (!state) return;
  for (auto it = state->hidden.begin(); it != state->hidden.end();)
    if (it->first == identity) {
      it = state->hidden.erase(it);
      hiddenCount.fetch_sub(1);
    } else {
      ++it;
    }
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
  if (Session::Require().State<ObjectState>().hidden.emplace(identity, ifaceName).second)
    hiddenCount.fetch_add(1);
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
