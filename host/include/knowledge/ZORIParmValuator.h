#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// Valuator of knowledge parameters: the object that gives them their values.
class ZOR_HOST_EXPORT ZORIParmValuator : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIParmValuator)
 public:
  // The text shown for a parameter this valuator gives its value.
  virtual ZORUnicodeString GetValuationText() = 0;
};
using ZORIParmValuator_var = ZORVar<ZORIParmValuator>;

template <class T>
class TIE_ZORIParmValuator : public ZORTie<ZORIParmValuator, T> {
 public:
  using ZORTie<ZORIParmValuator, T>::ZORTie;
  ZORUnicodeString GetValuationText() override { return this->Impl()->GetValuationText(); }
};
