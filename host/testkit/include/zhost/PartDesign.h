#pragma once
// Part-design fixture facts: thickness readings, slave geometry, view label,
// and nested geometrical sets.
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORBaseUnknown;
class ZORBodyObject;

namespace zhost {

// The two readings of ZORITOVThickness on `feature` (m) and their codes.
ZOR_HOST_EXPORT void SetThickness(ZORBaseUnknown* feature, double first, double second,
                                  ZORResult firstCode = S_OK, ZORResult secondCode = S_OK);
// Makes `slave` a slave geometry of `master` (null: not a slave). The master
// is not held.
ZOR_HOST_EXPORT void SetSlave(ZORBaseUnknown* slave, ZORBaseUnknown* master);
// The label the part's view manager answers (" " by default).
ZOR_HOST_EXPORT void SetCurrentViewLabel(ZORBaseUnknown* part, const char* label);
// A geometrical set ("HybridBody", or "TOVTool" when ordered) below a body
// or set of a part, alias "Geometrical Set.k" / "Ordered Geometrical Set.k".
ZOR_HOST_EXPORT ZORBodyObject* AddNestedSet(ZORBodyObject* father, bool ordered = false);

}  // namespace zhost
