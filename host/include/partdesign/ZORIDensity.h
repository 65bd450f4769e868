#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"


// The density of a material.
class ZOR_HOST_EXPORT ZORIDensity : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIDensity)
 public:
  // Slot 1 of ZORIDensity. kg/m3. S_OK, or E_FAIL with 0.
  virtual ZORResult GetDensity(double& kgPerM3) = 0;
};
using ZORIDensity_var = ZORVar<ZORIDensity>;
