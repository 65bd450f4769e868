#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Management of the features of a part ("MechanicalPart").
class ZOR_HOST_EXPORT ZORIPrtManagement : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPrtManagement)
 public:
  // Slot 1 of ZORIPrtManagement, told of each new point or line. Only
  // logged ("partdesign", "PrtManagement1", the part; detail the feature).
  virtual ZORResult ManageNewFeature(ZORBaseUnknown* feature) = 0;
};
using ZORIPrtManagement_var = ZORVar<ZORIPrtManagement>;
