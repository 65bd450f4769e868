#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"


// The material applied to a part, body or product.
class ZOR_HOST_EXPORT ZORIMaterialSupport : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMaterialSupport)
 public:
  // Slot 2 of ZORIMaterialSupport. The applied material (no reference added), or null.
  virtual ZORBaseUnknown* GetAppliedMaterial() = 0;
  // Slot 4 of ZORIMaterialSupport. With *which holding 1: the applied material
  // with one reference for the caller in out (S_OK), or null and E_FAIL.
  virtual ZORResult GetMaterial(int* which, ZORBaseUnknown*& out) = 0;
};
using ZORIMaterialSupport_var = ZORVar<ZORIMaterialSupport>;
