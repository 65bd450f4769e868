#pragma once
#include "object/ZORHostExport.h"

namespace zhost {

// Counters of host errors in the current session (all zero without a session).
struct ErrorCounts {
  int raised = 0;
  int flushed = 0;
  int dropped = 0;
  int escaped = 0;  // caught by a stand-in dispatcher around a module callback
};
ZOR_HOST_EXPORT ErrorCounts Errors();

namespace detail {
enum class ErrorEvent { Raised, Flushed, Dropped, Escaped };
ZOR_HOST_EXPORT void CountError(ErrorEvent event);
}  // namespace detail

}  // namespace zhost
