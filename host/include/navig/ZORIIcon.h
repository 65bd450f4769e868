#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Icon of an object in the tree.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIIcon : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIIcon)
};
using ZORIIcon_var = ZORVar<ZORIIcon>;

template <class T>
class TIE_ZORIIcon : public ZORTie<ZORIIcon, T> {
 public:
  using ZORTie<ZORIIcon, T>::ZORTie;
};
