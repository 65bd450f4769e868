#include "system/ZORSystemHooks.h"

namespace zhost::detail {

// HOOK: replaced by the failure-injection service.
SystemFault SystemFaultAt(const char*, const std::string&) { return SystemFault{}; }

// HOOK: replaced by the session log.
void SystemLog(const char*, const char*, const std::string&, const std::string&) {}

} // namespace zhost::detail
