#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Events of a model object, built into every one.
class ZOR_HOST_EXPORT ZORISpecEvents : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISpecEvents)
 public:
  // Slot 6 of ZORISpecEvents: the name of the event published after each
  // geometry modification of the object ("ZORSpecModifyEvent").
  virtual const char* GetModifyEventName() = 0;
};
using ZORISpecEvents_var = ZORVar<ZORISpecEvents>;
