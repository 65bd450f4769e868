#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

class ZORPathElement;

// Builds the selection path of an element as its model stands now.
class ZOR_HOST_EXPORT ZORIBuildPath : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIBuildPath)
 public:
  // Slot 1 of ZORIBuildPath. A new path (owned by the caller) from the top of
  // the element's document down to the element, or E_FAIL with out null. The
  // context is not read (callers pass null).
  virtual ZORResult BuildFullPath(ZORBaseUnknown* context, ZORPathElement*& out) = 0;
};
using ZORIBuildPath_var = ZORVar<ZORIBuildPath>;
