/*
 * Holds one process-wide hidden query, loaded once per question; without a query or an element the
 * answer is not hidden.
 */
#include <atomic>

#include "zhost/Reps.h"

namespace {
std::atomic<zhost::detail::RepHiddenQuery> g_hiddenQuery{nullptr};
}

namespace zhost::detail {

void SetRepHiddenQuery(RepHiddenQuery query) { g_hiddenQuery.store(query); }

bool RepElementHidden(ZORBaseUnknown* element) {
  RepHiddenQuery query = g_hiddenQuery.load();
  return element && query && query(element);
}

} // namespace zhost::detail
