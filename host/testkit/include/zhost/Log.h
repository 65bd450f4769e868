#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;

namespace zhost {

// One logged host call: the area ("object", "settings", ...), the operation,
// the session id of its target (zhost::SessionId) and a free detail.
struct LogEntry {
  std::string area;
  std::string operation;
  std::string target;
  std::string detail;
};

// The calls logged in the open session, in order (empty without a session).
ZOR_HOST_EXPORT const std::vector<LogEntry>& Log();
ZOR_HOST_EXPORT void ClearLog();

namespace detail {
// Appends one entry to the session's log (ignored without a session).
// The texts are taken by value: the entry keeps them without a copy.
ZOR_HOST_EXPORT void AppendLog(std::string area, std::string operation, ZORBaseUnknown* target,
                               std::string detail = "");
ZOR_HOST_EXPORT void AppendLog(std::string area, std::string operation, std::string target,
                               std::string detail = "");
}  // namespace detail

}  // namespace zhost
