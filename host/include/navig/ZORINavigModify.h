#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Modification of a tree node.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORINavigModify : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigModify)
};
using ZORINavigModify_var = ZORVar<ZORINavigModify>;

template <class T>
class TIE_ZORINavigModify : public ZORTie<ZORINavigModify, T> {
 public:
  using ZORTie<ZORINavigModify, T>::ZORTie;
};
