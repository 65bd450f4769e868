#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Visual properties of an object.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIVisProperties : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVisProperties)
};
using ZORIVisProperties_var = ZORVar<ZORIVisProperties>;

template <class T>
class TIE_ZORIVisProperties : public ZORTie<ZORIVisProperties, T> {
 public:
  using ZORTie<ZORIVisProperties, T>::ZORTie;
};
