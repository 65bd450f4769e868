#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

class ZORPathElement;

// Path of an object: the objects from its document down to it.
class ZOR_HOST_EXPORT ZORIPathAccess : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPathAccess)
 public:
  // Slot 1 of ZORIPathAccess: a new path (the caller owns it), top first.
  virtual ZORPathElement* GetPath() = 0;
};
using ZORIPathAccess_var = ZORVar<ZORIPathAccess>;

template <class T>
class TIE_ZORIPathAccess : public ZORTie<ZORIPathAccess, T> {
 public:
  using ZORTie<ZORIPathAccess, T>::ZORTie;
  ZORPathElement* GetPath() override { return this->Impl()->GetPath(); }
};
