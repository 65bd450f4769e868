#pragma once
#include "navig/ZORINavigateObject.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Children of an object in the process tree: the same two operations as
// ZORINavigateObject, asked by the process tree.
class ZOR_HOST_EXPORT ZORINavigateObjectPPR : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigateObjectPPR)
 public:
  virtual ZORListValZORBaseUnknown_var* GetChildren() = 0;
  virtual ZORListOfZORUnicodeString* GetIdentifiers() = 0;
};
using ZORINavigateObjectPPR_var = ZORVar<ZORINavigateObjectPPR>;

template <class T>
class TIE_ZORINavigateObjectPPR : public ZORTie<ZORINavigateObjectPPR, T> {
 public:
  using ZORTie<ZORINavigateObjectPPR, T>::ZORTie;
  ZORListValZORBaseUnknown_var* GetChildren() override { return this->Impl()->GetChildren(); }
  ZORListOfZORUnicodeString* GetIdentifiers() override { return this->Impl()->GetIdentifiers(); }
};
