#pragma once
#include "object/ZORHostExport.h"

namespace zhost {
// Runs the host's idle: processes the delayed-destruction queue until it is
// empty (destructions requested meanwhile included). Each command gets
// Cancel(null, null) and then gives up its first reference; a dialog takes
// its subtree with it. A ZORError escaping a Cancel is flushed, counted as
// escaped and logged ("command", "escaped"). Then it calls each idle
// subscription of the main application once (ZORApplication, kind 1).
// Answers the number destroyed.
// The session runs it when it closes.
ZOR_HOST_EXPORT int RunIdle();
// Commands whose destruction is requested and not yet done.
ZOR_HOST_EXPORT int PendingDestructions();
} // namespace zhost
