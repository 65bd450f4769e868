#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// How the content of a container was loaded: 0 fully loaded (the default);
// other values name lighter load modes (2: loaded for visualisation only).
class ZOR_HOST_EXPORT ZORIMfLoadMode : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMfLoadMode)
public:
  virtual int GetLoadMode() = 0;
};
using ZORIMfLoadMode_var = ZORVar<ZORIMfLoadMode>;
