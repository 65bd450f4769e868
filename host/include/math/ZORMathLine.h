#pragma once
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// An infinite line: an origin (a point on it) and a direction, which is kept
// as given (not normalised). Units as the caller's: mm from host geometry,
// metres in the module's results. The default line has its origin at (0, 0, 0)
// and a zero direction, which every service that needs a direction refuses.
class ZOR_HOST_EXPORT ZORMathLine {
public:
  ZORMathLine() = default;
  ZORMathLine(const ZORMathPoint& origin, const ZORMathVector& direction)
      : origin_(origin), direction_(direction) {}

  const ZORMathPoint& GetOrigin() const { return origin_; }
  const ZORMathVector& GetDirection() const { return direction_; }
  void SetOrigin(const ZORMathPoint& origin) { origin_ = origin; }
  void SetDirection(const ZORMathVector& direction) { direction_ = direction; }

private:
  ZORMathPoint origin_;
  ZORMathVector direction_;
};
