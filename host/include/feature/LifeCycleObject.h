#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Life cycle of a feature.
class ZOR_HOST_EXPORT LifeCycleObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(LifeCycleObject)
 public:
  // Slot 1 of LifeCycleObject: removes the object from its document
  // (`closing` 1 when the document is being closed).
  virtual void remove(int closing = 0) = 0;
};
using LifeCycleObject_var = ZORVar<LifeCycleObject>;

template <class T>
class TIE_LifeCycleObject : public ZORTie<LifeCycleObject, T> {
 public:
  using ZORTie<LifeCycleObject, T>::ZORTie;
  void remove(int closing = 0) override { this->Impl()->remove(closing); }
};
