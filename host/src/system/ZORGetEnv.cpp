/*
 * Looks up environment variables and records each distinct name asked for while no session is
 * current, with whether it was set at its first such lookup.
 */
#include "system/ZORGetEnv.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "zhost/Environment.h"
#include "zhost/Session.h"

namespace {
std::vector<zhost::EnvRead>& LoadTimeReads() {
  // Never deleted, so code running during static destruction can still use it.
  static auto* reads = new std::vector<zhost::EnvRead>;  // process lifetime
  return *reads;
}
}  // namespace

const char* ZORGetEnv(const char* name) {
  if (!name) return nullptr;
  const char* value = std::getenv(name);
  if (!zhost::Session::Current()) {
    auto& reads = LoadTimeReads();
    bool seen = false;
    for (const auto& read : reads) seen = seen || read.name == name;
    if (!seen) reads.push_back({name, value != nullptr});
  }
  return value;
}

namespace zhost {
std::vector<EnvRead> LoadTimeEnvReads() { return LoadTimeReads(); }
}  // namespace zhost
