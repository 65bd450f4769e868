#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Provider of extra updates of a document.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIUpdateProvider : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIUpdateProvider)
};
using ZORIUpdateProvider_var = ZORVar<ZORIUpdateProvider>;

template <class T>
class TIE_ZORIUpdateProvider : public ZORTie<ZORIUpdateProvider, T> {
 public:
  using ZORTie<ZORIUpdateProvider, T>::ZORTie;
};
