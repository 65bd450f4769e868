#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Factory of inertia measures, served by measure containers and analysis results.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORISiMeasureInertiaFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureInertiaFactory)
};
using ZORISiMeasureInertiaFactory_var = ZORVar<ZORISiMeasureInertiaFactory>;

template <class T>
class TIE_ZORISiMeasureInertiaFactory : public ZORTie<ZORISiMeasureInertiaFactory, T> {
 public:
  using ZORTie<ZORISiMeasureInertiaFactory, T>::ZORTie;
};
