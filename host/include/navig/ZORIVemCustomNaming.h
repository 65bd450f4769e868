#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// Custom naming of an object: how the knowledge layer names it and the
// object its names are taken relative to.
class ZOR_HOST_EXPORT ZORIVemCustomNaming : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVemCustomNaming)
 public:
  // Slot 1 of ZORIVemCustomNaming: whether the object names itself.
  virtual bool HasOwnNaming() = 0;
  // Slot 2 of ZORIVemCustomNaming: whether the object's name is shown as it is.
  virtual bool ShowsPlainName() = 0;
  // Slot 3 of ZORIVemCustomNaming: whether the object's name is hidden.
  virtual bool HidesName() = 0;
  // Slot 4 of ZORIVemCustomNaming: the prefix of the object's names.
  virtual ZORUnicodeString GetNamePrefix() = 0;
  // Slot 5 of ZORIVemCustomNaming: the object the names are relative to, or null.
  virtual ZORBaseUnknown_var GetNamingRoot() = 0;
};
using ZORIVemCustomNaming_var = ZORVar<ZORIVemCustomNaming>;

template <class T>
class TIE_ZORIVemCustomNaming : public ZORTie<ZORIVemCustomNaming, T> {
 public:
  using ZORTie<ZORIVemCustomNaming, T>::ZORTie;
  bool HasOwnNaming() override { return this->Impl()->HasOwnNaming(); }
  bool ShowsPlainName() override { return this->Impl()->ShowsPlainName(); }
  bool HidesName() override { return this->Impl()->HidesName(); }
  ZORUnicodeString GetNamePrefix() override { return this->Impl()->GetNamePrefix(); }
  ZORBaseUnknown_var GetNamingRoot() override { return this->Impl()->GetNamingRoot(); }
};
