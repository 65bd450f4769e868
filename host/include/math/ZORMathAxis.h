#pragma once
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// An axis system: an origin and a first, second and third direction, kept as
// given (neither normalised nor orthogonalised). Units as the caller's: mm
// from host geometry, metres in the module's results. The default is the
// canonical frame: origin (0, 0, 0), directions x, y, z.
class ZOR_HOST_EXPORT ZORMathAxis {
public:
  ZORMathAxis() = default;
  ZORMathAxis(const ZORMathPoint& origin, const ZORMathVector& first, const ZORMathVector& second,
              const ZORMathVector& third)
      : origin_(origin), first_(first), second_(second), third_(third) {}

  const ZORMathPoint& GetOrigin() const { return origin_; }
  const ZORMathVector& GetFirstDirection() const { return first_; }
  const ZORMathVector& GetSecondDirection() const { return second_; }
  const ZORMathVector& GetThirdDirection() const { return third_; }
  void SetOrigin(const ZORMathPoint& origin) { origin_ = origin; }
  void SetFirstDirection(const ZORMathVector& v) { first_ = v; }
  void SetSecondDirection(const ZORMathVector& v) { second_ = v; }
  void SetThirdDirection(const ZORMathVector& v) { third_ = v; }

private:
  ZORMathPoint origin_;
  ZORMathVector first_{1.0, 0.0, 0.0};
  ZORMathVector second_{0.0, 1.0, 0.0};
  ZORMathVector third_{0.0, 0.0, 1.0};
};
