#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// A generic measure feature of the host.
// Its operations come with the features that serve it.
class ZOR_HOST_EXPORT ZORISiMeasure : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasure)
};
using ZORISiMeasure_var = ZORVar<ZORISiMeasure>;
