#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Publisher of knowledge parameters.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIParmPublisher : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParmPublisher)
};
using ZORIParmPublisher_var = ZORVar<ZORIParmPublisher>;

template <class T>
class TIE_ZORIParmPublisher : public ZORTie<ZORIParmPublisher, T> {
 public:
  using ZORTie<ZORIParmPublisher, T>::ZORTie;
};
