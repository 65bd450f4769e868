#pragma once
#include "math/ZORMathPoint.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// One dimension of a generic measure: a kind and its values, in SI units
// (metres, radians, square and cubic metres). Kind 6 carries an area and a
// centre (its surface values), kind 7 a volume, an area and a centre (its
// volume values); kind 2 carries a centre in its volume values. The other
// kinds carry a first and a second value.
class ZOR_HOST_EXPORT ZORISiDimension : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiDimension)
 public:
  virtual ZORResult GetDimensionKind(int& kind) = 0;
  virtual ZORResult GetFirstValue(double& value) = 0;
  virtual ZORResult GetSecondValue(double& value) = 0;
  // Area (m2) and centre (m) of a surface dimension.
  virtual ZORResult GetSurfaceValues(double& area, ZORMathPoint& centre) = 0;
  // Volume (m3), area (m2) and centre (m) of a volume dimension.
  virtual ZORResult GetVolumeValues(double& volume, double& area, ZORMathPoint& centre) = 0;
};
using ZORISiDimension_var = ZORVar<ZORISiDimension>;
