#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Update object of a measure for product moves.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIVYXUpdateObj : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVYXUpdateObj)
};
using ZORIVYXUpdateObj_var = ZORVar<ZORIVYXUpdateObj>;

template <class T>
class TIE_ZORIVYXUpdateObj : public ZORTie<ZORIVYXUpdateObj, T> {
 public:
  using ZORTie<ZORIVYXUpdateObj, T>::ZORTie;
};
