#pragma once
#include "object/ZORHostExport.h"

class ZORCommand;

namespace zhost {
// Session switch: without the main application ZORApplication::MainApplication
// answers null and the idle loop runs no subscription (present by default).
ZOR_HOST_EXPORT void SetMainApplicationPresent(bool present);
// The subscriptions of `kind` in place (every command's when `command` is null).
ZOR_HOST_EXPORT int Subscriptions(int kind, ZORCommand* command = nullptr);
} // namespace zhost
