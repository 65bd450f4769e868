#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Provider of extra knowledge parameters of a document.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIParmProvider : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParmProvider)
};
using ZORIParmProvider_var = ZORVar<ZORIParmProvider>;

template <class T>
class TIE_ZORIParmProvider : public ZORTie<ZORIParmProvider, T> {
 public:
  using ZORTie<ZORIParmProvider, T>::ZORTie;
};
