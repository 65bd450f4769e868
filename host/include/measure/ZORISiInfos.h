#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Information lines of a measure.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORISiInfos : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiInfos)
};
using ZORISiInfos_var = ZORVar<ZORISiInfos>;

template <class T>
class TIE_ZORISiInfos : public ZORTie<ZORISiInfos, T> {
 public:
  using ZORTie<ZORISiInfos, T>::ZORTie;
};
