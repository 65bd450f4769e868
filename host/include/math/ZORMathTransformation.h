#pragma once
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// An affine placement: a point p goes to R·p + t and a vector v to R·v, with R
// the 3×3 linear part and t the translation. Placements of host geometry have
// t in mm.
//
// Twelve-value form (constructor, SetCoef, GetCoef): r11 r12 r13 r21 r22 r23
// r31 r32 r33 tx ty tz, that is R row-major, then t.
// A default transformation is the identity.
class ZOR_HOST_EXPORT ZORMathTransformation {
public:
  // Creation
  ZORMathTransformation() = default;
  // From the twelve-value form; a null pointer gives the identity.
  explicit ZORMathTransformation(const double coef[12]);
  ZORMathTransformation(const ZORMath3x3Matrix& R, const ZORMathVector& t);
  // Twelve-value form; a null pointer is ignored.
  void SetCoef(const double coef[12]);
  void GetCoef(double coef[12]) const;

  // Parts
  ZORMath3x3Matrix GetMatrix() const { return r_; }
  ZORMathVector GetVector() const { return t_; }

  // Information
  // 1 when R is exactly E and t exactly (0, 0, 0), else 0.
  int IsIdentity() const;
  // The inverse placement (R⁻¹, −R⁻¹·t) into out: S_OK, or E_FAIL with out
  // untouched when |det R| <= 1e-12.
  ZORResult Inverse(ZORMathTransformation& out) const;
  // 1 when R is a proper rotation other than the identity: RᵀR within
  // max(tol, 1e-9) of E coefficient by coefficient, det R > 0, and R not
  // within that tolerance of E. Then angle is the rotation angle in radians,
  // in (0, π], and line is its axis: a unit direction u about which the
  // rotation turns by +angle (right-hand rule) and, as origin, the point of
  // the axis nearest (0, 0, 0) for the part of t perpendicular to u (the part
  // of t along u is a slide along the axis and does not change the answer).
  // Otherwise 0, with angle 0 and line a default line. A pure translation
  // answers 0.
  int IsRotation(double& angle, ZORMathLine& line, double tol) const;

  // Composition and application
  // (T1 * T2)(p) = T1(T2(p)): the right-hand placement applies first.
  ZORMathTransformation operator*(const ZORMathTransformation& T) const;
  ZORMathPoint operator*(const ZORMathPoint& p) const;
  ZORMathVector operator*(const ZORMathVector& v) const;
  // Origin as a point, direction as a vector.
  ZORMathLine operator*(const ZORMathLine& line) const;
  // Origin as a point, the three directions as vectors.
  ZORMathAxis operator*(const ZORMathAxis& axis) const;

private:
  ZORMath3x3Matrix r_ = ZORMath3x3Matrix::Identity();
  ZORMathVector t_;
};
