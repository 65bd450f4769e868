#include "system/ZORSystemHooks.h"

#include "zhost/Inject.h"

namespace zhost::detail {

// The injection service decides (and counts the call); a Throw fault is
// raised there.
SystemFault SystemFaultAt(const char* point, const std::string& target) {
  const zhost::Fault fault = zhost::detail::Injected(point, zhost::Target(target));
  switch (fault.kind) {
  case zhost::Fault::Kind::None: return SystemFault{};
  case zhost::Fault::Kind::Fail: return SystemFault{SystemFaultKind::Fail, 0};
  case zhost::Fault::Kind::Throw: return SystemFault{SystemFaultKind::Throw, 0};
  case zhost::Fault::Kind::Null: return SystemFault{SystemFaultKind::Null, 0};
  case zhost::Fault::Kind::Code: return SystemFault{SystemFaultKind::Code, fault.code};
  }
  return SystemFault{};
}

// HOOK: replaced by the session log.
void SystemLog(const char*, const char*, const std::string&, const std::string&) {}

} // namespace zhost::detail
