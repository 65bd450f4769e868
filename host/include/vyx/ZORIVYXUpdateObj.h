#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// Update object of a measure for product moves: the mock-up navigator asks
// which products it depends on and tells it when one of them moved.
class ZOR_HOST_EXPORT ZORIVYXUpdateObj : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVYXUpdateObj)
 public:
  // Slot 1: empties `products` and appends the products the object depends on.
  virtual int GetWatchedProducts(ZORListValZORBaseUnknown_var& products) = 0;
  // Slot 2: one of the watched products moved.
  virtual int ProductMoved() = 0;
};
using ZORIVYXUpdateObj_var = ZORVar<ZORIVYXUpdateObj>;

template <class T>
class TIE_ZORIVYXUpdateObj : public ZORTie<ZORIVYXUpdateObj, T> {
 public:
  using ZORTie<ZORIVYXUpdateObj, T>::ZORTie;
  int GetWatchedProducts(ZORListValZORBaseUnknown_var& products) override {
    return this->Impl()->GetWatchedProducts(products);
  }
  int ProductMoved() override { return this->Impl()->ProductMoved(); }
};
