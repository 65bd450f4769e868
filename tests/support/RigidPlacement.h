// A rigid placement p -> R·p + t (t in mm), points and tensors for expected
// values, kept apart from the host's own arithmetic so that they do not go
// through the code tested; and their host forms.
#pragma once

#include <cmath>

#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"

namespace testsupport {

struct Rigid {
  double R[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double t[3] = {0, 0, 0};
};

// Rotation by angle about the axis (ux, uy, uz), then moved by t (Rodrigues):
// R = cos·E + sin·[u]x + (1 − cos)·u·uᵀ, u = axis / |axis|.
inline Rigid Turn(double ux, double uy, double uz, double angle, double tx, double ty, double tz) {
  const double n = std::sqrt(ux * ux + uy * uy + uz * uz);
  const double u[3] = {ux / n, uy / n, uz / n};
  const double c = std::cos(angle), s = std::sin(angle);
  const double cross[3][3] = {{0, -u[2], u[1]}, {u[2], 0, -u[0]}, {-u[1], u[0], 0}};
  Rigid p;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      p.R[i][j] = (i == j ? c : 0.0) + s * cross[i][j] + (1 - c) * u[i] * u[j];
  p.t[0] = tx;
  p.t[1] = ty;
  p.t[2] = tz;
  return p;
}

// The placement `inner` seen from the frame that `outer` places:
// x -> Ro·(Ri·x + ti) + to, so R = Ro·Ri and t = Ro·ti + to.
inline Rigid Then(const Rigid& outer, const Rigid& inner) {
  Rigid p;
  for (int i = 0; i < 3; ++i) {
    p.t[i] = outer.t[i];
    for (int j = 0; j < 3; ++j) {
      p.R[i][j] = 0;
      for (int k = 0; k < 3; ++k)
        p.R[i][j] += outer.R[i][k] * inner.R[k][j];
      p.t[i] += outer.R[i][j] * inner.t[j];
    }
  }
  return p;
}

// The same placement as the host's transformation (rows of R, then t).
inline ZORMathTransformation Host(const Rigid& p) {
  const double c[12] = {p.R[0][0], p.R[0][1], p.R[0][2], p.R[1][0], p.R[1][1], p.R[1][2],
                        p.R[2][0], p.R[2][1], p.R[2][2], p.t[0],    p.t[1],    p.t[2]};
  return ZORMathTransformation(c);
}

struct Vec {
  double v[3] = {0, 0, 0};
};
struct Tensor {
  double m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

inline Vec Scaled(Vec x, double s) {
  for (double& c : x.v) c *= s;
  return x;
}
inline Tensor Scaled(Tensor t, double s) {
  for (auto& row : t.m)
    for (double& c : row) c *= s;
  return t;
}

inline Vec Of(const ZORMathPoint& p) { return {{p.GetX(), p.GetY(), p.GetZ()}}; }
inline Tensor Of(const ZORMath3x3Matrix& M) {
  Tensor t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t.m[i][j] = M.GetCoef(i + 1, j + 1);
  return t;
}

} // namespace testsupport
