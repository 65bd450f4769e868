// The gate of the surface inertia interface: ZORIInertia2D is served on the
// host's surface objects (late type "ZORRSurImpl") only while the environment
// variable "KELDO_QEL_Inertia2D" is set, whatever its value. The
// implementation class and its interface row live with the engine.
#include "ZORQelRegistration.h"
#include "system/ZORGetEnv.h"

namespace {
bool Inertia2DServed() { return ZORGetEnv("KELDO_QEL_Inertia2D") != nullptr; }
} // namespace

ZOR_QEL_CONDITIONAL_ROW("ZORRSurImpl", "ZORIInertia2D", &Inertia2DServed)
