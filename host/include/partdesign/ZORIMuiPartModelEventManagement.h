#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Model events of a part, as the part's user interface manages them.
// Served on parts ("MechanicalPart").
class ZOR_HOST_EXPORT ZORIMuiPartModelEventManagement : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMuiPartModelEventManagement)
 public:
  // Slot 1 of ZORIMuiPartModelEventManagement: sends the part's pending
  // model events. Logged ("partdesign", "PartModelEvents1", the part).
  virtual ZORResult SendPendingEvents() = 0;
};
using ZORIMuiPartModelEventManagement_var = ZORVar<ZORIMuiPartModelEventManagement>;
