#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Custom naming of an object.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIVemCustomNaming : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVemCustomNaming)
};
using ZORIVemCustomNaming_var = ZORVar<ZORIVemCustomNaming>;

template <class T>
class TIE_ZORIVemCustomNaming : public ZORTie<ZORIVemCustomNaming, T> {
 public:
  using ZORTie<ZORIVemCustomNaming, T>::ZORTie;
};
