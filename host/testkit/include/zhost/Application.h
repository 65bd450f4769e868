#pragma once
// Test API of the main application's subscriptions.
#include "object/ZORHostExport.h"

class ZORCommand;

namespace zhost {
// Whether ZORApplication::MainApplication answers (present at session start).
ZOR_HOST_EXPORT void SetMainApplicationPresent(bool present);
// The subscriptions of `kind` in place (every command when `command` is null).
ZOR_HOST_EXPORT int Subscriptions(int kind, ZORCommand* command = nullptr);
}  // namespace zhost
