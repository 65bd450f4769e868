#pragma once
#include "measure/ZORISiDimension.h"
#include "object/ZORNativeObject.h"

// A dimension of the stand-in's generic measure (late type "ZORSiDimension").
// The values are host side: fixture values, or, for kinds 6 and 7, what the
// measure computed from its first selection.
class ZOR_HOST_EXPORT ZORSiDimensionObject : public ZORImplements<ZORNativeObject, ZORISiDimension> {
 public:
  explicit ZORSiDimensionObject(int kind);
  ZORResult GetDimensionKind(int& kind) override;
  ZORResult GetFirstValue(double& value) override;
  ZORResult GetSecondValue(double& value) override;
  ZORResult GetSurfaceValues(double& area, ZORMathPoint& centre) override;
  ZORResult GetVolumeValues(double& volume, double& area, ZORMathPoint& centre) override;
  // Host side.
  int kind;
  double first = 0.0, second = 0.0;
  double area = 0.0, volume = 0.0;
  ZORMathPoint centre;

 protected:
  ~ZORSiDimensionObject() override;
};
