#pragma once
// Seams of the system services towards the stand-in's failure injection and
// call log. Private to the host library.
//
// Faults come from the injection service (zhost::Inject / zhost::Calls); the
// log call does nothing yet. Points used by the system services:
//   settings.open, settings.read, settings.write, settings.save, file.access.
#include <string>

#include "object/ZORResult.h"

namespace zhost::detail {

enum class SystemFaultKind { None, Fail, Throw, Null, Code };

struct SystemFault {
  SystemFaultKind kind = SystemFaultKind::None;
  ZORResult code = 0; // for Code
};

// Called once per call of an injectable operation, before any effect; counts
// the call and answers the fault to apply. `target` identifies the object
// (repository name, path), or is empty.
SystemFault SystemFaultAt(const char* point, const std::string& target);

// Records one host call in the session log (area, operation, target, detail).
void SystemLog(const char* area, const char* operation, const std::string& target,
               const std::string& detail);

} // namespace zhost::detail
