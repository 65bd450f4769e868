#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Copy of the data of an object.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIWUDCopyData : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIWUDCopyData)
};
using ZORIWUDCopyData_var = ZORVar<ZORIWUDCopyData>;

template <class T>
class TIE_ZORIWUDCopyData : public ZORTie<ZORIWUDCopyData, T> {
 public:
  using ZORTie<ZORIWUDCopyData, T>::ZORTie;
};
