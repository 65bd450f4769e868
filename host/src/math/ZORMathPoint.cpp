/*
 * Stores a position as three doubles and defines how it combines with vectors: point plus or minus
 * vector is a point, and point minus point is a vector. DistanceTo builds on that last rule, and
 * the array constructor on SetCoord.
 */
#include "math/ZORMathPoint.h"

#include <cmath>

ZORMathPoint::ZORMathPoint(const double coord[3]) { SetCoord(coord); }

void ZORMathPoint::SetCoord(double x, double y, double z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

void ZORMathPoint::GetCoord(double coord[3]) const {
  if (!coord) return;
  coord[0] = x_;
  coord[1] = y_;
  coord[2] = z_;
}

void ZORMathPoint::SetCoord(const double coord[3]) {
  // Null leaves the current coordinates in place, and the array constructor inherits that rule.
  if (!coord) return;
  SetCoord(coord[0], coord[1], coord[2]);
}

ZORMathPoint ZORMathPoint::operator+(const ZORMathVector& v) const {
  return {x_ + v.GetX(), y_ + v.GetY(), z_ + v.GetZ()};
}

ZORMathPoint ZORMathPoint::operator-(const ZORMathVector& v) const {
  return {x_ - v.GetX(), y_ - v.GetY(), z_ - v.GetZ()};
}

ZORMathVector ZORMathPoint::operator-(const ZORMathPoint& p) const {
  return {x_ - p.x_, y_ - p.y_, z_ - p.z_};
}

ZORMathPoint& ZORMathPoint::operator+=(const ZORMathVector& v) {
  x_ += v.GetX();
  y_ += v.GetY();
  z_ += v.GetZ();
  return *this;
}

// Adding a point to a point gives a plain coordinate sum, of use as a running total to be divided
// later.
ZORMathPoint& ZORMathPoint::operator+=(const ZORMathPoint& p) {
  x_ += p.x_;
  y_ += p.y_;
  z_ += p.z_;
  return *this;
}

double ZORMathPoint::DistanceTo(const ZORMathPoint& p) const { return (*this - p).Norm(); }
