#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Listener of the mock-up controller.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIVYXListener : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVYXListener)
};
using ZORIVYXListener_var = ZORVar<ZORIVYXListener>;

template <class T>
class TIE_ZORIVYXListener : public ZORTie<ZORIVYXListener, T> {
 public:
  using ZORTie<ZORIVYXListener, T>::ZORTie;
};
