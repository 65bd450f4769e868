#pragma once
#include "object/ZORHostExport.h"

class ZORProductObject;

namespace zhost {
// The session's answer of ZORPrdNewVisuMode (0 by default).
ZOR_HOST_EXPORT void SetNewVisuMode(int mode);
// Makes the instance's reference not loaded (or loaded again): its
// ZORIProduct::GetReferenceProduct answers null and, like an unloaded
// instance, it has no geometry object.
ZOR_HOST_EXPORT void SetReferenceAbsent(ZORProductObject* instance, bool absent = true);
}  // namespace zhost
