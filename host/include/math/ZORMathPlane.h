#pragma once
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// A plane: an origin and two directions in it, kept as given. Units as the
// caller's (mm from host geometry). The default is the XY plane: origin
// (0, 0, 0), first direction x, second direction y.
class ZOR_HOST_EXPORT ZORMathPlane {
public:
  ZORMathPlane() = default;
  ZORMathPlane(const ZORMathPoint& origin, const ZORMathVector& first, const ZORMathVector& second)
      : origin_(origin), first_(first), second_(second) {}

  const ZORMathPoint& GetOrigin() const { return origin_; }
  const ZORMathVector& GetFirstDirection() const { return first_; }
  const ZORMathVector& GetSecondDirection() const { return second_; }
  // first × second, not normalised (zero for parallel directions).
  ZORMathVector GetNormal() const { return first_.Cross(second_); }

private:
  ZORMathPoint origin_;
  ZORMathVector first_{1.0, 0.0, 0.0};
  ZORMathVector second_{0.0, 1.0, 0.0};
};
