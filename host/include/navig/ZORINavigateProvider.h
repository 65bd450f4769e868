#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORLists.h"

using ZORListPtrZORBaseUnknown = ZORListPtr<ZORBaseUnknown>;

// A provider of extra children of an object, registered in a document's
// providers (ZORIProviders).
class ZOR_HOST_EXPORT ZORINavigateProvider : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigateProvider)
 public:
  // Slot 1 of ZORINavigateProvider: appends the extra children of `object` to
  // *children, creating the list when *children is null (the caller owns it).
  virtual ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children) = 0;
};
using ZORINavigateProvider_var = ZORVar<ZORINavigateProvider>;

template <class T>
class TIE_ZORINavigateProvider : public ZORTie<ZORINavigateProvider, T> {
 public:
  using ZORTie<ZORINavigateProvider, T>::ZORTie;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children) override {
    return this->Impl()->GetChildren(object, children);
  }
};
