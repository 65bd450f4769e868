#pragma once
#include "knowledge/ZORIMoxParm.h"
#include "math/ZORMathAxis.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Served by axis-system features ("AxisSystem").
class ZOR_HOST_EXPORT ZORIMf3DAxisSystem : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMf3DAxisSystem)
 public:
  // The axis (origin and directions, mm).
  virtual ZORResult GetMathAxis(ZORMathAxis& axis) = 0;
  // Fills `parameters` (twelve handles) with the axis system's parameters:
  // origin x, y, z (LENGTH, SI), then the x, y, z components of the first,
  // second and third direction (reals). Valuating one moves the axis system.
  // E_FAIL (handles emptied) for an axis system made without parameters or
  // a null array.
  virtual ZORResult GetParameters(ZORIMoxParm_var* parameters) = 0;
};
using ZORIMf3DAxisSystem_var = ZORVar<ZORIMf3DAxisSystem>;
