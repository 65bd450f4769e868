/*
 * Keeps nine doubles in a_, indexed row then column from 0, and builds the usual matrix arithmetic
 * on them. Flat arrays are row-major, while vectors go in and out as columns, so a matrix
 * multiplies a column vector on its right. The arithmetic operators work on a fresh matrix and
 * return it by value, leaving their operands alone; only the setters and += change the object
 * itself.
 */
#include "math/ZORMath3x3Matrix.h"

#include <cmath>

// A null array passes through SetCoef unchanged, so the matrix then keeps its initial
// coefficients.
ZORMath3x3Matrix::ZORMath3x3Matrix(const double coef[9]) { SetCoef(coef); }

ZORMath3x3Matrix::ZORMath3x3Matrix(const ZORMathVector& c1, const ZORMathVector& c2,
                                   const ZORMathVector& c3) {
  SetMatrix(c1, c2, c3);
}

ZORMath3x3Matrix ZORMath3x3Matrix::Identity() {
  // Only the diagonal is written below, so this relies on a default-constructed matrix being zero
  // elsewhere.
  ZORMath3x3Matrix m;
  for (int i = 0; i < 3; ++i)
    m.a_[i][i] = 1.0;
  return m;
}

void ZORMath3x3Matrix::SetMatrix(const ZORMathVector& c1, const ZORMathVector& c2,
                                 const ZORMathVector& c3) {
  // Each vector fills a column, not a row: c1 = (1, 2, 3) lands in a_[0][0], a_[1][0] and
  // a_[2][0], which GetCoef returns at positions 0, 3 and 6.
  const ZORMathVector* columns[3] = {&c1, &c2, &c3};
  for (int j = 0; j < 3; ++j) {
    a_[0][j] = columns[j]->GetX();
    a_[1][j] = columns[j]->GetY();
    a_[2][j] = columns[j]->GetZ();
  }
}

void ZORMath3x3Matrix::GetCoef(double coef[9]) const {
  if (!coef) return;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      coef[3 * i + j] = a_[i][j];
}

void ZORMath3x3Matrix::SetCoef(const double coef[9]) {
  if (!coef) return;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a_[i][j] = coef[3 * i + j];
}

ZORMathVector ZORMath3x3Matrix::GetColumn(int k) const {
  // k counts from 1, hence the k - 1 below; an index that InRange refuses yields a default vector,
  // not an error.
  if (!InRange(k)) return {};
  return {a_[0][k - 1], a_[1][k - 1], a_[2][k - 1]};
}

double ZORMath3x3Matrix::Determinant() const {
  // Expansion along the first row; the diagonal matrix 2, 3, 4 gives 2 * (3 * 4 - 0) = 24.
  return a_[0][0] * (a_[1][1] * a_[2][2] - a_[1][2] * a_[2][1]) -
         a_[0][1] * (a_[1][0] * a_[2][2] - a_[1][2] * a_[2][0]) +
         a_[0][2] * (a_[1][0] * a_[2][1] - a_[1][1] * a_[2][0]);
}

int ZORMath3x3Matrix::IsScaling(double tol) const {
  const double eps = tol > 1e-12 ? tol : 1e-12; // a NaN tolerance takes the floor
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (i != j && !(std::fabs(a_[i][j]) <= eps)) return 0;
  // Written as a negated <= so that a NaN coefficient fails the test. Both diagonal entries are
  // compared with the first, so they may differ from each other by up to twice eps. The zero
  // matrix passes.
  if (!(std::fabs(a_[1][1] - a_[0][0]) <= eps)) return 0;
  if (!(std::fabs(a_[2][2] - a_[0][0]) <= eps)) return 0;
  return 1;
}

ZORMath3x3Matrix ZORMath3x3Matrix::Transpose() const {
  ZORMath3x3Matrix t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      t.a_[i][j] = a_[j][i];
  return t;
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator*(const ZORMath3x3Matrix& m) const {
  // The product goes to a separate matrix because each coefficient of both operands is read
  // several times, which also makes m * m work.
  ZORMath3x3Matrix p;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      p.a_[i][j] = a_[i][0] * m.a_[0][j] + a_[i][1] * m.a_[1][j] + a_[i][2] * m.a_[2][j];
  return p;
}

ZORMathVector ZORMath3x3Matrix::operator*(const ZORMathVector& v) const {
  const double x = v.GetX(), y = v.GetY(), z = v.GetZ();
  return {a_[0][0] * x + a_[0][1] * y + a_[0][2] * z, a_[1][0] * x + a_[1][1] * y + a_[1][2] * z,
          a_[2][0] * x + a_[2][1] * y + a_[2][2] * z};
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator*(double s) const {
  ZORMath3x3Matrix p(*this);
  for (auto& row : p.a_)
    for (double& c : row)
      c *= s;
  return p;
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator/(double s) const {
  ZORMath3x3Matrix p(*this);
  for (auto& row : p.a_)
    for (double& c : row)
      c /= s;
  return p;
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator+(const ZORMath3x3Matrix& m) const {
  ZORMath3x3Matrix p(*this);
  p += m;
  return p;
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator-(const ZORMath3x3Matrix& m) const {
  ZORMath3x3Matrix p(*this);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      p.a_[i][j] -= m.a_[i][j];
  return p;
}

ZORMath3x3Matrix& ZORMath3x3Matrix::operator+=(const ZORMath3x3Matrix& m) {
  // Each coefficient is read and written once, so adding a matrix to itself simply doubles it.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a_[i][j] += m.a_[i][j];
  return *this;
}
