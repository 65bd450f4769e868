#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"


// A mechanical part.
class ZOR_HOST_EXPORT ZORIPrtPart : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPrtPart)
 public:
  // The root product of the part's document (no reference added), or null.
  virtual ZORBaseUnknown* GetProduct() = 0;
  // The current feature (no reference added), the main body at start.
  virtual ZORBaseUnknown* GetCurrentFeature() = 0;
  // E_FAIL for null or an object that is not in this part.
  virtual ZORResult SetCurrentFeature(ZORBaseUnknown* feature) = 0;
};
using ZORIPrtPart_var = ZORVar<ZORIPrtPart>;
