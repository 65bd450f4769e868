#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// A named set of knowledge parameters, published under a product, a part or
// another set. Its parameters are reached through its ZORIParmPublisher.
class ZOR_HOST_EXPORT ZORIMoxParameterSet : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMoxParameterSet)
public:
  virtual ZORUnicodeString GetName() = 0;
};
using ZORIMoxParameterSet_var = ZORVar<ZORIMoxParameterSet>;
