/*
 * Keeps an integer level for each feature, and one running level beside them, in the session's
 * state. ForceNewConfiguration and SetStoredModelerLevel write a feature's level, and
 * GetConfiguration hands it out in a new configuration object.
 * ForceWTQLevelInSoftwareConfiguration changes only such an object, so ForceNewConfiguration has
 * to follow for the change to be stored.
 */
#include "feature/ZORMfAlgoConfigServices.h"

#include <map>
#include <string>

#include "feature/ZORISpecObject.h"
#include "zhost/AlgoConfig.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

// Stored levels by the feature's session id (ids die with their objects, so
// an address reused by a new object does not inherit a level).
struct AlgoConfigState : zhost::SessionState {
  static constexpr const char* kName = "algoconfig";
  std::map<std::string, int> stored;
  int running = 10;
};

AlgoConfigState& State() { return zhost::Session::Require().State<AlgoConfigState>(); }

}  // namespace

ZORResult ZORMfAlgoConfigServices::GetConfiguration(ZORISpecObject* feature,
                                                    ZORMfAlgoConfiguration*& cfg, int& flag) {
  cfg = nullptr;
  flag = 0;
  if (!feature) return E_FAIL;
  auto& stored = State().stored;
  auto it = stored.find(zhost::SessionId(feature));
  // A feature without a stored level fails with cfg null; the running level is not used as a
  // default.
  if (it == stored.end()) return E_FAIL;
  cfg = new ZORMfAlgoConfiguration(it->second);
  return S_OK;
}

ZORResult ZORMfAlgoConfigServices::ForceNewConfiguration(ZORISpecObject* feature,
                                                         ZORMfAlgoConfiguration* cfg) {
  if (!feature || !cfg) return E_FAIL;
  zhost::Fault f = zhost::detail::Injected("algoconfig.forceNew", feature);
  // Refused before the map is written, so an earlier stored level stays.
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  State().stored[zhost::SessionId(feature)] = cfg->Level();
  zhost::detail::AppendLog("feature", "ForceNewConfiguration", feature,
                           "level=" + std::to_string(cfg->Level()));
  return S_OK;
}

void ForceWTQLevelInSoftwareConfiguration(ZORMfAlgoConfiguration* cfg, int level) {
  // Raises but never lowers: with level 5 in cfg, a request for 7 gives 7 and a request for 3
  // leaves 5.
  if (cfg && level > cfg->Level()) cfg->SetLevel(level);
}

int GetWTQLevel(ZORMfAlgoConfiguration* cfg, const char*) { return cfg ? cfg->Level() : 0; }

int GetHNKWTQLevel() { return State().running; }

namespace zhost {

void SetStoredModelerLevel(ZORBaseUnknown* feature, int level) {
  State().stored[SessionId(feature)] = level;
}

void SetRunningModelerLevel(int level) { State().running = level; }

}  // namespace zhost
