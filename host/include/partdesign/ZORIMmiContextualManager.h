#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Contextual management of a feature made by the shape-design factory.
class ZOR_HOST_EXPORT ZORIMmiContextualManager : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMmiContextualManager)
 public:
  // Slot 1 of ZORIMmiContextualManager. Only logged ("partdesign",
  // "ContextualManager1", the feature; detail the value).
  virtual ZORResult SetContextualMode(int mode) = 0;
};
using ZORIMmiContextualManager_var = ZORVar<ZORIMmiContextualManager>;
