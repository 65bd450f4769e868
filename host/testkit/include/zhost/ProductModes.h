#pragma once
#include "object/ZORHostExport.h"

namespace zhost {
// The session's answer of ZORPrdNewVisuMode (0 by default).
ZOR_HOST_EXPORT void SetNewVisuMode(int mode);
}  // namespace zhost
