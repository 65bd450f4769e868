#pragma once
// Closed forms of the test solids (SI units, tensor convention: off-diagonals
// are the negated products of inertia).
#include <cmath>

#include "ZORMeasureInertia.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORSiMeasureItemType.h"
#include "system/ZORUnicodeString.h"

namespace inertiatest {

inline ZORMath3x3Matrix Diag(double a, double b, double c) {
  const double coef[9] = {a, 0, 0, 0, b, 0, 0, 0, c};
  return ZORMath3x3Matrix(coef);
}

inline ZORMath3x3Matrix Rows(double a11, double a12, double a13, double a21, double a22, double a23,
                             double a31, double a32, double a33) {
  const double coef[9] = {a11, a12, a13, a21, a22, a23, a31, a32, a33};
  return ZORMath3x3Matrix(coef);
}

// Matrix at the centre of a cuboid of mass m and edges a (x), b (y), c (z):
// m/12 · diag(b² + c², a² + c², a² + b²).
inline ZORMath3x3Matrix CuboidAtG(double m, double a, double b, double c) {
  return Diag(m / 12 * (b * b + c * c), m / 12 * (a * a + c * c), m / 12 * (a * a + b * b));
}

// A diagonal matrix diag(d1, d2, d3) turned by θ about z, R·D·Rᵀ written out:
// xx = c²d1 + s²d2, yy = s²d1 + c²d2, xy = cs(d1 − d2), zz = d3.
inline ZORMath3x3Matrix TurnedAboutZ(double d1, double d2, double d3, double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  const double xy = c * s * (d1 - d2);
  return Rows(c * c * d1 + s * s * d2, xy, 0, xy, s * s * d1 + c * c * d2, 0, 0, 0, d3);
}

inline ZORMathPoint TurnedAboutZ(const ZORMathPoint& p, double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  return ZORMathPoint(c * p.GetX() - s * p.GetY(), s * p.GetX() + c * p.GetY(), p.GetZ());
}

// 90° about z, then the translation t.
inline ZORMathTransformation QuarterTurnAboutZ(double tx, double ty, double tz) {
  const double coef[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, tx, ty, tz};
  return ZORMathTransformation(coef);
}

// A result of the given kind (SI units) filled through the thirteen-value
// setter, its matrix at `at`, with the principal axes x, y, z (usable). The
// caller owns it.
inline ZORMeasureInertia* Result(ZORSiMeasureItemType type, double area, double volume,
                                 double density, double mass, const ZORMathPoint& at,
                                 const ZORMath3x3Matrix& matrix, int isDefault = 1) {
  auto* result = new ZORMeasureInertia;
  ZORMathPoint G = at;
  ZORMath3x3Matrix M = matrix;
  double moments[3] = {M.GetCoef(1, 1), M.GetCoef(2, 2), M.GetCoef(3, 3)};
  result->SetMeasureInertia(area, volume, density, mass, G, M, moments,
                            ZORMath3x3Matrix::Identity(), nullptr, nullptr, type, isDefault,
                            ZORUnicodeString("DEFAULT_MATERIAL_LABEL"));
  return result;
}

// A cube of side 0.1 m centred at `at`: V = 0.001 m³, m = ρV, I = m·s²/6.
inline ZORMeasureInertia* Cube(const ZORMathPoint& at, double density = 1000.0,
                               int isDefault = 1) {
  const double m = density * 0.001;
  return Result(ItemVolume, 0.06, 0.001, density, m, at, CuboidAtG(m, 0.1, 0.1, 0.1), isDefault);
}

// A square plate of side 0.1 m in the xy plane: A = 0.01 m², m = ρA,
// I = m/12·diag(s², s², 2s²).
inline ZORMeasureInertia* Plate(const ZORMathPoint& at, double density,
                                ZORSiMeasureItemType type = ItemSurface) {
  const double m = density * 0.01;
  return Result(type, 0.01, 0.0, density, m, at, CuboidAtG(m, 0.1, 0.1, 0.0));
}

} // namespace inertiatest
