#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// Creation of geometrical sets, served by the feature container of a part.
class ZOR_HOST_EXPORT ZORIMechanicalRootFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMechanicalRootFactory)
 public:
  // A new non-ordered geometrical set ("HybridBody") named `name` ("" gives
  // "Geometrical Set.k") below `father` (the factory's part, or one of its
  // bodies or sets), appended last; the position is logged, not read. E_FAIL
  // (set null) when the father is not of this part. Logged ("partdesign",
  // "CreateGeometricalSet", the set; detail the position). Injection point
  // factory.ZORIMechanicalRootFactory (Fail/Null: E_FAIL; Throw: ZORError).
  virtual ZORResult CreateGeometricalSet(const ZORUnicodeString& name, ZORBaseUnknown* father,
                                         ZORBaseUnknown_var& set, int position) = 0;
};
using ZORIMechanicalRootFactory_var = ZORVar<ZORIMechanicalRootFactory>;
