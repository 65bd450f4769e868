#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Children of an object in the specification tree.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORINavigateObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigateObject)
};
using ZORINavigateObject_var = ZORVar<ZORINavigateObject>;

template <class T>
class TIE_ZORINavigateObject : public ZORTie<ZORINavigateObject, T> {
 public:
  using ZORTie<ZORINavigateObject, T>::ZORTie;
};
