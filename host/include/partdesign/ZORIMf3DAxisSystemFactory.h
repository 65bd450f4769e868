#pragma once
#include "math/ZORMathAxis.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "partdesign/ZORIMf3DAxisSystem.h"

// Creation of axis systems, served by the feature container of a part.
class ZOR_HOST_EXPORT ZORIMf3DAxisSystemFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMf3DAxisSystemFactory)
 public:
  // A new axis system at `axis` (origin mm), with its twelve parameters
  // valuated from it, appended to the part's current feature (a body or
  // set; a feature's own body or set; else the main body); alias
  // "Axis System.k". E_FAIL (out null) when the axis has a null direction.
  // Injection point factory.ZORIMf3DAxisSystemFactory (Fail/Null: E_FAIL;
  // Throw: ZORError).
  virtual ZORResult CreateAxisSystem(const ZORMathAxis& axis, ZORIMf3DAxisSystem_var& out) = 0;
};
using ZORIMf3DAxisSystemFactory_var = ZORVar<ZORIMf3DAxisSystemFactory>;
