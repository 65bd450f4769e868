#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"
#include "system/ZORUnicodeString.h"

// Information on a measure, for the host's generic clients.
class ZOR_HOST_EXPORT ZORISiInfos : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiInfos)
 public:
  // The measure's name.
  virtual ZORUnicodeString GetInfoName() = 0;
  // Starts the edition of the measure; the started command (borrowed) or
  // null. The argument is not read.
  virtual ZORBaseUnknown* EditMeasure(void* unused) = 0;
  // A new list (owned by the caller, with its entries) of the parameters to
  // show, or null.
  virtual ZORListValZORBaseUnknown_var* GetInfoParameters() = 0;
  // Slot 4 of ZORISiInfos: an object of the
  // information (none for the measures of this host: null).
  virtual ZORBaseUnknown* GetInfoObject() = 0;
};
using ZORISiInfos_var = ZORVar<ZORISiInfos>;

template <class T>
class TIE_ZORISiInfos : public ZORTie<ZORISiInfos, T> {
 public:
  using ZORTie<ZORISiInfos, T>::ZORTie;
  ZORUnicodeString GetInfoName() override { return this->Impl()->GetInfoName(); }
  ZORBaseUnknown* EditMeasure(void* unused) override { return this->Impl()->EditMeasure(unused); }
  ZORListValZORBaseUnknown_var* GetInfoParameters() override {
    return this->Impl()->GetInfoParameters();
  }
  ZORBaseUnknown* GetInfoObject() override { return this->Impl()->GetInfoObject(); }
};
