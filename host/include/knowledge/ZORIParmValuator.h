#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Valuator of knowledge parameters.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIParmValuator : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParmValuator)
};
using ZORIParmValuator_var = ZORVar<ZORIParmValuator>;

template <class T>
class TIE_ZORIParmValuator : public ZORTie<ZORIParmValuator, T> {
 public:
  using ZORTie<ZORIParmValuator, T>::ZORTie;
};
