#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Children of an object in the process tree.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORINavigateObjectPPR : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigateObjectPPR)
};
using ZORINavigateObjectPPR_var = ZORVar<ZORINavigateObjectPPR>;

template <class T>
class TIE_ZORINavigateObjectPPR : public ZORTie<ZORINavigateObjectPPR, T> {
 public:
  using ZORTie<ZORINavigateObjectPPR, T>::ZORTie;
};
