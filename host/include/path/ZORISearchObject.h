#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Search along a chain of objects by interface or kind name.
class ZOR_HOST_EXPORT ZORISearchObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISearchObject)
 public:
  // A new reference to the first element found (see ZORPathElement::SearchObject)
  // in *out, or E_FAIL with *out null.
  virtual ZORResult Search(const char* name, void** out) = 0;
};
using ZORISearchObject_var = ZORVar<ZORISearchObject>;
