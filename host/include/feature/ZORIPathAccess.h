#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Paths of an object.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIPathAccess : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPathAccess)
};
using ZORIPathAccess_var = ZORVar<ZORIPathAccess>;

template <class T>
class TIE_ZORIPathAccess : public ZORTie<ZORIPathAccess, T> {
 public:
  using ZORTie<ZORIPathAccess, T>::ZORTie;
};
