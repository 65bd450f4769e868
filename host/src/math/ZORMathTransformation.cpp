#include "math/ZORMathTransformation.h"

#include <cmath>

ZORMathTransformation::ZORMathTransformation(const double coef[12]) { SetCoef(coef); }

ZORMathTransformation::ZORMathTransformation(const ZORMath3x3Matrix& R, const ZORMathVector& t)
    : r_(R), t_(t) {}

void ZORMathTransformation::SetCoef(const double coef[12]) {
  if (!coef) return;
  r_.SetCoef(coef);
  t_.SetCoord(coef + 9);
}

void ZORMathTransformation::GetCoef(double coef[12]) const {
  if (!coef) return;
  r_.GetCoef(coef);
  t_.GetCoord(coef + 9);
}

int ZORMathTransformation::IsIdentity() const {
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (r_.GetCoef(i, j) != (i == j ? 1.0 : 0.0)) return 0;
  return t_.GetX() == 0.0 && t_.GetY() == 0.0 && t_.GetZ() == 0.0 ? 1 : 0;
}

ZORResult ZORMathTransformation::Inverse(ZORMathTransformation& out) const {
  const double det = r_.Determinant();
  if (!(std::fabs(det) > 1e-12)) return E_FAIL;
  // R⁻¹ = adj(R) / det, adj(R) = the transposed cofactor matrix.
  auto a = [this](int i, int j) { return r_.GetCoef(i, j); };
  ZORMath3x3Matrix inv;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // Cofactor of (j, i), written with cyclic indices so the sign is built in.
      const int r1 = j % 3 + 1, r2 = (j + 1) % 3 + 1;
      const int c1 = i % 3 + 1, c2 = (i + 1) % 3 + 1;
      inv.SetCoef(i, j, (a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1)) / det);
    }
  }
  out = ZORMathTransformation(inv, -(inv * t_));
  return S_OK;
}

int ZORMathTransformation::IsRotation(double& angle, ZORMathLine& line, double tol) const {
  angle = 0.0;
  line = ZORMathLine();
  const double eps = tol > 1e-9 ? tol : 1e-9; // a NaN tolerance takes the floor

  const ZORMath3x3Matrix gram = r_.Transpose() * r_;
  bool nearIdentity = true;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const double e = i == j ? 1.0 : 0.0;
      if (!(std::fabs(gram.GetCoef(i, j) - e) <= eps)) return 0;
      if (!(std::fabs(r_.GetCoef(i, j) - e) <= eps)) nearIdentity = false;
    }
  }
  if (!(r_.Determinant() > 0.0) || nearIdentity) return 0;

  auto a = [this](int i, int j) { return r_.GetCoef(i, j); };
  // R − Rᵀ = 2 sinθ [u]×, trace R = 1 + 2 cosθ.
  const ZORMathVector axial(a(3, 2) - a(2, 3), a(1, 3) - a(3, 1), a(2, 1) - a(1, 2));
  const double cosTheta = (a(1, 1) + a(2, 2) + a(3, 3) - 1.0) / 2.0;
  const double theta = std::atan2(axial.Norm() / 2.0, cosTheta);

  ZORMathVector u;
  if (cosTheta > 0.0 && axial.Norm() > 0.0) {
    u = axial / axial.Norm(); // θ < π/2: sinθ is large enough to carry the axis
  } else {
    // (R + Rᵀ)/2 − cosθ·E = (1 − cosθ)·u·uᵀ: take its column of largest diagonal.
    int k = 1;
    for (int i = 2; i <= 3; ++i)
      if (a(i, i) > a(k, k)) k = i;
    ZORMathVector column;
    for (int i = 1; i <= 3; ++i) {
      const double b = (a(i, k) + a(k, i)) / 2.0 - (i == k ? cosTheta : 0.0);
      if (i == 1) column.SetX(b);
      if (i == 2) column.SetY(b);
      if (i == 3) column.SetZ(b);
    }
    if (!(column.Norm() > 0.0)) return 0; // only with a tolerance far beyond a rotation's
    u = column / column.Norm();
    if (u.Dot(axial) < 0.0) u = -u; // turn by +θ about u
  }

  // Point Q of the axis nearest the origin: (E − R)·Q = t⊥ with Q ⊥ u, whose
  // solution is Q = (t⊥ + cot(θ/2)·u × t⊥) / 2.
  const ZORMathVector tPerp = t_ - u * t_.Dot(u);
  const double cotHalf = std::cos(theta / 2.0) / std::sin(theta / 2.0);
  const ZORMathVector q = (tPerp + u.Cross(tPerp) * cotHalf) / 2.0;

  angle = theta;
  line = ZORMathLine(ZORMathPoint(q), u);
  return 1;
}

ZORMathTransformation ZORMathTransformation::operator*(const ZORMathTransformation& T) const {
  // T1(T2(p)) = R1·(R2·p + t2) + t1.
  return ZORMathTransformation(r_ * T.r_, r_ * T.t_ + t_);
}

ZORMathPoint ZORMathTransformation::operator*(const ZORMathPoint& p) const {
  return ZORMathPoint(r_ * ZORMathVector(p) + t_);
}

ZORMathVector ZORMathTransformation::operator*(const ZORMathVector& v) const { return r_ * v; }

ZORMathLine ZORMathTransformation::operator*(const ZORMathLine& line) const {
  return ZORMathLine(*this * line.GetOrigin(), *this * line.GetDirection());
}

ZORMathAxis ZORMathTransformation::operator*(const ZORMathAxis& axis) const {
  return ZORMathAxis(*this * axis.GetOrigin(), *this * axis.GetFirstDirection(),
                     *this * axis.GetSecondDirection(), *this * axis.GetThirdDirection());
}
