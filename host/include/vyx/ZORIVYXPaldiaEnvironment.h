#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The mock-up review environment of a document, an optional interface: a
// stand-in document offers it once a fixture switched it on.
class ZOR_HOST_EXPORT ZORIVYXPaldiaEnvironment : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVYXPaldiaEnvironment)
public:
  // Slot 1 of ZORIVYXPaldiaEnvironment: switches the review environment on (true) or off.
  virtual ZORResult SetEnvironment(bool on) = 0;
};
using ZORIVYXPaldiaEnvironment_var = ZORVar<ZORIVYXPaldiaEnvironment>;
