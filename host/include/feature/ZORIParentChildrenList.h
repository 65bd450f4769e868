#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Parents and children of an object.
// Its operations are declared as the module comes to call them.
class ZOR_HOST_EXPORT ZORIParentChildrenList : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParentChildrenList)
};
using ZORIParentChildrenList_var = ZORVar<ZORIParentChildrenList>;

template <class T>
class TIE_ZORIParentChildrenList : public ZORTie<ZORIParentChildrenList, T> {
 public:
  using ZORTie<ZORIParentChildrenList, T>::ZORTie;
};
