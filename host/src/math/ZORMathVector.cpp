/*
 * Implements three-component vector arithmetic on doubles, with in-place operators that return the
 * object so that calls can be chained.
 */
#include "math/ZORMathVector.h"

#include <cmath>

#include "math/ZORMathPoint.h"

ZORMathVector::ZORMathVector(const double coord[3]) { SetCoord(coord); }

ZORMathVector::ZORMathVector(const ZORMathPoint& p) : x_(p.GetX()), y_(p.GetY()), z_(p.GetZ()) {}

void ZORMathVector::SetCoord(double x, double y, double z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

void ZORMathVector::GetCoord(double coord[3]) const {
  if (!coord) return;
  coord[0] = x_;
  coord[1] = y_;
  coord[2] = z_;
}

void ZORMathVector::SetCoord(const double coord[3]) {
  // Null keeps the current components, also when called from the array constructor.
  if (!coord) return;
  SetCoord(coord[0], coord[1], coord[2]);
}

ZORMathVector& ZORMathVector::operator+=(const ZORMathVector& v) {
  x_ += v.x_;
  y_ += v.y_;
  z_ += v.z_;
  return *this;
}

ZORMathVector& ZORMathVector::operator-=(const ZORMathVector& v) {
  x_ -= v.x_;
  y_ -= v.y_;
  z_ -= v.z_;
  return *this;
}

ZORMathVector& ZORMathVector::operator*=(double s) {
  x_ *= s;
  y_ *= s;
  z_ *= s;
  return *this;
}

// Right-handed product: (1, 0, 0) cross (0, 1, 0) gives (0, 0, 1), and swapping the operands flips
// the sign.
ZORMathVector ZORMathVector::Cross(const ZORMathVector& v) const {
  return {y_ * v.z_ - z_ * v.y_, z_ * v.x_ - x_ * v.z_, x_ * v.y_ - y_ * v.x_};
}

// The three-argument hypot avoids overflow in the intermediate squares, so components near 1e200
// still give a finite length.
double ZORMathVector::Norm() const { return std::hypot(x_, y_, z_); }
