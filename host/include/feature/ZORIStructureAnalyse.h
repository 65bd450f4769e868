#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Objects that depend on an object.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIStructureAnalyse : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIStructureAnalyse)
};
using ZORIStructureAnalyse_var = ZORVar<ZORIStructureAnalyse>;

template <class T>
class TIE_ZORIStructureAnalyse : public ZORTie<ZORIStructureAnalyse, T> {
 public:
  using ZORTie<ZORIStructureAnalyse, T>::ZORTie;
};
