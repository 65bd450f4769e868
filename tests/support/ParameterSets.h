// The entries of a part's parameter sets, read through its publisher.
#pragma once

#include <vector>

#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIParmPublisher.h"

namespace testsupport {

// The entries of the parameter set `name` of `part` ("Relations",
// "External Parameters"), in their order; none when the set is missing.
inline std::vector<ZORBaseUnknown_var> ParameterSetEntries(ZORBaseUnknown* part, const char* name) {
  std::vector<ZORBaseUnknown_var> out;
  ZORIParmPublisher_var publisher(part);
  ZORListValZORBaseUnknown_var* sets = nullptr;
  publisher->GetDirectChildren("ZORIMoxParameterSet", sets);
  for (int i = 1; sets && i <= sets->Size(); ++i) {
    ZORIMoxParameterSet_var set((*sets)[i]);
    if (set->GetName() != ZORUnicodeString(name)) continue;
    ZORListValZORBaseUnknown_var* entries = nullptr;
    ZORIParmPublisher_var(set)->GetDirectChildren("ZORBaseUnknown", entries);
    for (int k = 1; entries && k <= entries->Size(); ++k)
      out.push_back((*entries)[k]);
    delete entries;
  }
  delete sets;
  return out;
}

} // namespace testsupport
