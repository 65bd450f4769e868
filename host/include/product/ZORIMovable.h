#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "math/ZORMathTransformation.h"

// Positions of a product.
class ZOR_HOST_EXPORT ZORIMovable : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMovable)
 public:
  // The absolute position (mm): the local positions composed from the root
  // down (the root is the identity). S_OK, or E_FAIL with the identity.
  virtual ZORResult GetAbsPosition(ZORMathTransformation& out) = 0;
};
using ZORIMovable_var = ZORVar<ZORIMovable>;
