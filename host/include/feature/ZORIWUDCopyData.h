#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORResult.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Copy of the data of an object when it is copied and pasted, or when the
// product structure it refers to is completed above it.
class ZOR_HOST_EXPORT ZORIWUDCopyData : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIWUDCopyData)
 public:
  // Slots 1 to 3 of ZORIWUDCopyData: the steps of a copy of the object's data
  // (the host passes the object copied from and the object pasted into; either
  // may be null).
  virtual ZORResult CopyData(ZORBaseUnknown* source, ZORBaseUnknown* target) = 0;
  virtual ZORResult PasteData(ZORBaseUnknown* source, ZORBaseUnknown* target) = 0;
  virtual ZORResult EndCopy(ZORBaseUnknown* source, ZORBaseUnknown* target) = 0;
  // Slot 4 of ZORIWUDCopyData: the object's stored paths are completed upwards
  // to the root product of the structure their top products now belong to.
  // S_OK when a path changed, E_FAIL otherwise. The arguments are the same as
  // those of the copy steps (may be null).
  virtual ZORResult ReRootSelections(ZORBaseUnknown* source, ZORBaseUnknown* target) = 0;
};
using ZORIWUDCopyData_var = ZORVar<ZORIWUDCopyData>;

template <class T>
class TIE_ZORIWUDCopyData : public ZORTie<ZORIWUDCopyData, T> {
 public:
  using ZORTie<ZORIWUDCopyData, T>::ZORTie;
  ZORResult CopyData(ZORBaseUnknown* source, ZORBaseUnknown* target) override {
    return this->Impl()->CopyData(source, target);
  }
  ZORResult PasteData(ZORBaseUnknown* source, ZORBaseUnknown* target) override {
    return this->Impl()->PasteData(source, target);
  }
  ZORResult EndCopy(ZORBaseUnknown* source, ZORBaseUnknown* target) override {
    return this->Impl()->EndCopy(source, target);
  }
  ZORResult ReRootSelections(ZORBaseUnknown* source, ZORBaseUnknown* target) override {
    return this->Impl()->ReRootSelections(source, target);
  }
};
