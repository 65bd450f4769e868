#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Replacement of an object's inputs.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIReplace : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIReplace)
};
using ZORIReplace_var = ZORVar<ZORIReplace>;

template <class T>
class TIE_ZORIReplace : public ZORTie<ZORIReplace, T> {
 public:
  using ZORTie<ZORIReplace, T>::ZORTie;
};
