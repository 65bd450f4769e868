#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

namespace zhost {

// An environment read made while no session was open (the module's
// load-time flags): the name and whether the variable was set then.
struct EnvRead {
  std::string name;
  bool set = false;
};
// The first such read of each name, in order.
ZOR_HOST_EXPORT std::vector<EnvRead> LoadTimeEnvReads();

}  // namespace zhost
