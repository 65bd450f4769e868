#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// Provider of extra knowledge parameters of a document.
class ZOR_HOST_EXPORT ZORIParmProvider : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParmProvider)
 public:
  // Slot 1 of ZORIParmProvider: appends to `list` the further children of
  // `object` that answer the interface named `ifaceName`.
  virtual ZORResult GetChildren(const char* ifaceName, ZORListValZORBaseUnknown_var* list,
                                ZORBaseUnknown* object) = 0;
};
using ZORIParmProvider_var = ZORVar<ZORIParmProvider>;

template <class T>
class TIE_ZORIParmProvider : public ZORTie<ZORIParmProvider, T> {
 public:
  using ZORTie<ZORIParmProvider, T>::ZORTie;
  ZORResult GetChildren(const char* ifaceName, ZORListValZORBaseUnknown_var* list,
                        ZORBaseUnknown* object) override {
    return this->Impl()->GetChildren(ifaceName, list, object);
  }
};
