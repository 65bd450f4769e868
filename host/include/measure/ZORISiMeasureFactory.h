#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The host's factory of measures, served by measure containers. Callers look
// a document's measure container up by this interface's name
// (ZORSiMuFindMeasureContainers); it adds no operation of its own.
class ZOR_HOST_EXPORT ZORISiMeasureFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureFactory)
};
using ZORISiMeasureFactory_var = ZORVar<ZORISiMeasureFactory>;
