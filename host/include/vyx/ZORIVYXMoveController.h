#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The mock-up controller's view for objects that follow product moves. The
// document's one controller serves it over the registry of ZORIVYXController.
class ZOR_HOST_EXPORT ZORIVYXMoveController : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVYXMoveController)
 public:
  // Slot 2: removes every entry of `listener` (by identity); logged ("vyx",
  // "RemoveAllOfListener").
  virtual ZORResult RemoveListenerFromAll(ZORBaseUnknown* listener) = 0;
};
using ZORIVYXMoveController_var = ZORVar<ZORIVYXMoveController>;
