#pragma once
#include "object/ZORHostExport.h"

class ZORBaseUnknown;

namespace zhost {
// Stores a modeler configuration of `level` with the feature (for the session).
ZOR_HOST_EXPORT void SetStoredModelerLevel(ZORBaseUnknown* feature, int level);
// The running software's level (10 by default).
ZOR_HOST_EXPORT void SetRunningModelerLevel(int level);
}  // namespace zhost
