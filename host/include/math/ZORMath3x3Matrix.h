#pragma once
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// A 3×3 matrix of doubles: a rotation, the linear part of a placement, an
// inertia matrix (kg·m² in the module's results, mm⁴ or mm⁵ per unit density
// from host geometry) or a frame whose columns are its three axes.
//
// Indexing: GetCoef(i, j) / SetCoef(i, j, ·) are 1-based, row i and column j.
// Storage order of the nine-value form: row-major, a11 a12 a13 a21 ... a33.
// A default matrix is all zeros.
class ZOR_HOST_EXPORT ZORMath3x3Matrix {
public:
  // Creation
  ZORMath3x3Matrix() = default;
  // From nine coefficients, row-major; a null pointer gives the zero matrix.
  explicit ZORMath3x3Matrix(const double coef[9]);
  // The three vectors become the columns 1, 2, 3 (a frame's axes).
  ZORMath3x3Matrix(const ZORMathVector& c1, const ZORMathVector& c2, const ZORMathVector& c3);
  static ZORMath3x3Matrix Identity();
  // Replaces the matrix by the one with columns c1, c2, c3.
  void SetMatrix(const ZORMathVector& c1, const ZORMathVector& c2, const ZORMathVector& c3);

  // Coefficients
  // Row i, column j, both 1..3. An index outside 1..3 reads 0.0 and a write
  // to it is ignored.
  double GetCoef(int i, int j) const { return InRange(i) && InRange(j) ? a_[i - 1][j - 1] : 0.0; }
  void SetCoef(int i, int j, double value) {
    if (InRange(i) && InRange(j)) a_[i - 1][j - 1] = value;
  }
  // Nine coefficients, row-major; a null pointer is ignored.
  void GetCoef(double coef[9]) const;
  void SetCoef(const double coef[9]);
  // Column k (1..3) as a vector; (0, 0, 0) for k outside 1..3.
  ZORMathVector GetColumn(int k) const;

  // Information
  double Determinant() const;
  // 1 when the matrix is a multiple s·E of the identity (zero included): every
  // off-diagonal coefficient within tol of 0 and the diagonal coefficients
  // within tol of each other. tol is absolute, at least 1e-12. Otherwise 0.
  int IsScaling(double tol = 0.0) const;

  // Arithmetic
  [[nodiscard]] ZORMath3x3Matrix Transpose() const;
  ZORMath3x3Matrix operator*(const ZORMath3x3Matrix& m) const;
  ZORMathVector operator*(const ZORMathVector& v) const;
  ZORMath3x3Matrix operator*(double s) const;
  // Division by zero follows IEEE arithmetic.
  ZORMath3x3Matrix operator/(double s) const;
  ZORMath3x3Matrix operator+(const ZORMath3x3Matrix& m) const;
  ZORMath3x3Matrix operator-(const ZORMath3x3Matrix& m) const;
  ZORMath3x3Matrix& operator+=(const ZORMath3x3Matrix& m);

private:
  static bool InRange(int i) { return i >= 1 && i <= 3; }
  double a_[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}; // a_[row][column]
};

inline ZORMath3x3Matrix operator*(double s, const ZORMath3x3Matrix& m) { return m * s; }
