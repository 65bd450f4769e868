#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The type object of a generic measure: what kind of measure it is.
class ZOR_HOST_EXPORT ZORISiMeasureTypeObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureTypeObject)
 public:
  // 0 a measure between two items, 1 a measure of one item, 7 others.
  virtual int GetTypeCode() = 0;
};
using ZORISiMeasureTypeObject_var = ZORVar<ZORISiMeasureTypeObject>;
