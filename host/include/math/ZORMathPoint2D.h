#pragma once
#include "object/ZORHostExport.h"

// A point of a plane: two coordinates in the plane's own directions, units as
// the caller's (mm from host geometry). The default is (0, 0).
class ZOR_HOST_EXPORT ZORMathPoint2D {
public:
  ZORMathPoint2D() = default;
  ZORMathPoint2D(double x, double y) : x_(x), y_(y) {}
  double GetX() const { return x_; }
  double GetY() const { return y_; }

private:
  double x_ = 0.0;
  double y_ = 0.0;
};
