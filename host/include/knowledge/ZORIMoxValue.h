#pragma once
#include "knowledge/ZORMox.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORVar.h"

// The value of a knowledge parameter at the time it was read.
class ZOR_HOST_EXPORT ZORIMoxValue : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMoxValue)
public:
  // The value as a real number: SI units for dimensions, 1.0 or 0.0 for a
  // Boolean.
  virtual double AsReal() = 0;
  // True when the value is a Boolean true or a non-zero real.
  virtual ZORMox::Boolean AsBoolean() = 0;
};
using ZORIMoxValue_var = ZORVar<ZORIMoxValue>;
