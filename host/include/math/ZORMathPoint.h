#pragma once
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// A position of three doubles in absolute axes unless a caller says otherwise.
// The type carries no unit: host geometry answers points in mm, the module's
// results (centres of gravity) hold metres. A default point is the origin.
//
// Besides the affine operations (point ± vector, point − point) the point has
// the weighted sums the mass-property code needs (Σ m·G / Σ m): point + point,
// point × double and point ÷ double act on the coordinates.
class ZOR_HOST_EXPORT ZORMathPoint {
public:
  // Creation
  ZORMathPoint() = default;
  ZORMathPoint(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  // From three coordinates x, y, z; a null pointer gives the origin.
  explicit ZORMathPoint(const double coord[3]);
  // The point at the origin plus v.
  explicit ZORMathPoint(const ZORMathVector& v) : x_(v.GetX()), y_(v.GetY()), z_(v.GetZ()) {}

  // Coordinates
  double GetX() const { return x_; }
  double GetY() const { return y_; }
  double GetZ() const { return z_; }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }
  void SetZ(double z) { z_ = z; }
  void SetCoord(double x, double y, double z);
  // Reads / writes x, y, z; a null pointer is ignored.
  void GetCoord(double coord[3]) const;
  void SetCoord(const double coord[3]);

  // Affine arithmetic
  ZORMathPoint operator+(const ZORMathVector& v) const;
  ZORMathPoint operator-(const ZORMathVector& v) const;
  // The vector from p to this point.
  ZORMathVector operator-(const ZORMathPoint& p) const;
  ZORMathPoint& operator+=(const ZORMathVector& v);

  // Weighted sums (coordinate-wise)
  ZORMathPoint operator+(const ZORMathPoint& p) const { return {x_ + p.x_, y_ + p.y_, z_ + p.z_}; }
  ZORMathPoint operator*(double s) const { return {x_ * s, y_ * s, z_ * s}; }
  // Division by zero follows IEEE arithmetic.
  ZORMathPoint operator/(double s) const { return {x_ / s, y_ / s, z_ / s}; }
  ZORMathPoint& operator+=(const ZORMathPoint& p);

  // Distance to p, in the unit of the coordinates.
  double DistanceTo(const ZORMathPoint& p) const;

private:
  double x_ = 0.0;
  double y_ = 0.0;
  double z_ = 0.0;
};

inline ZORMathPoint operator*(double s, const ZORMathPoint& p) { return p * s; }
