#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// The name of an object as the user sees it ("Pad.1", "PartBody", "Part1.1").
class ZOR_HOST_EXPORT ZORIAlias : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIAlias)
 public:
  // Slot 2 of ZORIAlias. The alias (empty for objects without a name).
  virtual ZORUnicodeString GetAlias() = 0;

  // ---- renaming
  // Slot 1 of ZORIAlias. Renames the object; an object that cannot be
  // renamed ignores it.
  virtual void SetAlias(const ZORUnicodeString& alias) { (void)alias; }
};
using ZORIAlias_var = ZORVar<ZORIAlias>;

template <class T>
class TIE_ZORIAlias : public ZORTie<ZORIAlias, T> {
 public:
  using ZORTie<ZORIAlias, T>::ZORTie;
  ZORUnicodeString GetAlias() override { return this->Impl()->GetAlias(); }
  // Forwarded when the implementation renames; ignored otherwise.
  void SetAlias(const ZORUnicodeString& alias) override {
    if constexpr (requires(T* t, const ZORUnicodeString& a) { t->SetAlias(a); })
      this->Impl()->SetAlias(alias);
    else
      (void)alias;
  }
};
