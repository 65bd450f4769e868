#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORLists.h"

using ZORListPtrZORBaseUnknown = ZORListPtr<ZORBaseUnknown>;

// A provider of extra children of an object, registered in a document's
// providers (ZORIProviders).
class ZOR_HOST_EXPORT ZORI3DVisuProvider : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORI3DVisuProvider)
 public:
  // Slot 1 of ZORI3DVisuProvider: appends the extra children of `object` to
  // *children, creating the list when *children is null (the caller owns it).
  virtual ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children) = 0;
};
using ZORI3DVisuProvider_var = ZORVar<ZORI3DVisuProvider>;

template <class T>
class TIE_ZORI3DVisuProvider : public ZORTie<ZORI3DVisuProvider, T> {
 public:
  using ZORTie<ZORI3DVisuProvider, T>::ZORTie;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children) override {
    return this->Impl()->GetChildren(object, children);
  }
};
