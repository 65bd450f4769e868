#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// A result of another analysis command that can hold features of its own.
class ZOR_HOST_EXPORT ZORISiDistanceResult : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiDistanceResult)
 public:
  // Makes `feature` a child of the result (logged). E_FAIL for null.
  virtual ZORResult ReceiveFeature(ZORBaseUnknown* feature, int mode) = 0;
};
using ZORISiDistanceResult_var = ZORVar<ZORISiDistanceResult>;
