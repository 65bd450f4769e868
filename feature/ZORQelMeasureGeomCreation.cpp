// Geometry creation from the results of inertia measures. Its trace object
// is registered at load; the creation services come with their own work.
#include "ZORQelRegistration.h"

namespace {
ZOR_QEL_TRACE(geomCreationTrace);
}  // namespace
