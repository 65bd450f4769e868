#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// An axis-system feature of a part. Declared for the callers that only test
// whether an object is one; its operations (the twelve parameters of the
// axis system) come with the part-design area that serves it.
class ZOR_HOST_EXPORT ZORIMf3DAxisSystem : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMf3DAxisSystem)
};
using ZORIMf3DAxisSystem_var = ZORVar<ZORIMf3DAxisSystem>;
