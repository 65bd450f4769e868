#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The thickness of a thick surface feature, as two readings (one per side,
// in metres) whose sum is the whole thickness.
class ZOR_HOST_EXPORT ZORITOVThickness : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORITOVThickness)
 public:
  // Slot 1 of ZORITOVThickness. The first reading; S_OK, or a failure with 0.
  virtual ZORResult GetFirstThickness(double& value) = 0;
  // Slot 3 of ZORITOVThickness. The second reading; S_OK, or a failure with 0.
  virtual ZORResult GetSecondThickness(double& value) = 0;
};
using ZORITOVThickness_var = ZORVar<ZORITOVThickness>;
