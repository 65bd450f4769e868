#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"


// The root container of a part document.
class ZOR_HOST_EXPORT ZORIPrtContainer : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPrtContainer)
 public:
  // The part of the document (no reference added).
  virtual ZORBaseUnknown* GetPart() = 0;
};
using ZORIPrtContainer_var = ZORVar<ZORIPrtContainer>;
