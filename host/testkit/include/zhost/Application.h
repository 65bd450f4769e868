#pragma once
#include "object/ZORHostExport.h"

namespace zhost {
// Session switch: without the main application ZORApplication::MainApplication
// answers null and the idle loop runs no subscription (present by default).
ZOR_HOST_EXPORT void SetMainApplicationPresent(bool present);
} // namespace zhost
