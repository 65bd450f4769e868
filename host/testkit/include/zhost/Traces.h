#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

namespace zhost {

// Activates (or deactivates) the trace objects named `name` for the session.
ZOR_HOST_EXPORT void ActivateTrace(const std::string& name, bool active = true);
// Echo of active trace lines to stderr (off by default).
ZOR_HOST_EXPORT void SetTraceEcho(bool echo);
// Lines written by active traces in the session, in order.
ZOR_HOST_EXPORT const std::vector<std::string>& TraceLines();
ZOR_HOST_EXPORT void ClearTraceLines();

// A live trace object of the process.
struct TraceObject {
  std::string name;
  std::string description;
  int mode = 0;
  std::string stream;
  int size = 0;
};
ZOR_HOST_EXPORT std::vector<TraceObject> TraceObjects();

}  // namespace zhost
