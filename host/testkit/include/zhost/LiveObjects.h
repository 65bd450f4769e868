#pragma once
#include <map>
#include <string>

#include "object/ZORHostExport.h"

namespace zhost {
// Number of counted host objects alive now, in total and per class name.
ZOR_HOST_EXPORT long LiveObjects();
ZOR_HOST_EXPORT std::map<std::string, long> LiveObjectsByClass();
}  // namespace zhost
