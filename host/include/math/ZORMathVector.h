#pragma once
#include "object/ZORHostExport.h"

class ZORMathPoint;

// A free vector of three doubles (a direction, an offset, a moment arm).
// The type carries no unit: vectors made from host geometry are in mm, the
// module's results hold metres. A default vector is (0, 0, 0).
class ZOR_HOST_EXPORT ZORMathVector {
public:
  // Creation
  ZORMathVector() = default;
  ZORMathVector(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  // From three coordinates x, y, z; a null pointer gives (0, 0, 0).
  explicit ZORMathVector(const double coord[3]);
  // The position vector of a point (the point minus the origin).
  explicit ZORMathVector(const ZORMathPoint& p);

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

  // Arithmetic
  ZORMathVector operator+(const ZORMathVector& v) const {
    return {x_ + v.x_, y_ + v.y_, z_ + v.z_};
  }
  ZORMathVector operator-(const ZORMathVector& v) const {
    return {x_ - v.x_, y_ - v.y_, z_ - v.z_};
  }
  ZORMathVector operator-() const { return {-x_, -y_, -z_}; }
  ZORMathVector operator*(double s) const { return {x_ * s, y_ * s, z_ * s}; }
  // Division by zero follows IEEE arithmetic (infinite or NaN coordinates).
  ZORMathVector operator/(double s) const { return {x_ / s, y_ / s, z_ / s}; }
  ZORMathVector& operator+=(const ZORMathVector& v);
  ZORMathVector& operator-=(const ZORMathVector& v);
  ZORMathVector& operator*=(double s);

  // Products and length
  double Dot(const ZORMathVector& v) const { return x_ * v.x_ + y_ * v.y_ + z_ * v.z_; }
  // this × v (right-handed: x × y = z).
  ZORMathVector Cross(const ZORMathVector& v) const;
  // Euclidean length, in the unit of the coordinates.
  double Norm() const;
  double SquareNorm() const { return Dot(*this); }

private:
  double x_ = 0.0;
  double y_ = 0.0;
  double z_ = 0.0;
};

inline ZORMathVector operator*(double s, const ZORMathVector& v) { return v * s; }
