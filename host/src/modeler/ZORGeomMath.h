/*
 * Arithmetic on double vectors, the placing of a point, and the test that a placement only turns
 * and shifts. Apply checks nothing, so callers that need distances and orientation kept ask
 * IsRigid first.
 */
#pragma once
#include <cmath>

#include "modeler/ZORGeomTypes.h"

// Small vector helpers of the geometry kernel (internal).
namespace zhost::geom {

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, const Vec3& a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline bool IsFinite(const Vec3& a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

inline Vec3 Apply(const Mat3& r, const Vec3& p) {
  return {r.m[0][0] * p.x + r.m[0][1] * p.y + r.m[0][2] * p.z,
          r.m[1][0] * p.x + r.m[1][1] * p.y + r.m[1][2] * p.z,
          r.m[2][0] * p.x + r.m[2][1] * p.y + r.m[2][2] * p.z};
}
// The rotation comes first: a quarter turn about z with translation (5, 0, 0) takes (1, 0, 0) to
// (0, 1, 0), then to (5, 1, 0).
inline Vec3 Apply(const Placement& t, const Vec3& p) { return Apply(t.rotation, p) + t.translation; }

// True when the placement is finite, its rotation orthonormal (each entry of
// R^T R within 1e-9 of E) and proper (det R > 0).
inline bool IsRigid(const Placement& t) {
  if (!IsFinite(t.translation)) return false;
  const auto& m = t.rotation.m;
  // Entries are tested on their own because the 1e-9 comparison below is false for NaN and would
  // not stop one.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!std::isfinite(m[i][j])) return false;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double d = m[0][i] * m[0][j] + m[1][i] * m[1][j] + m[2][i] * m[2][j];
      if (std::fabs(d - (i == j ? 1.0 : 0.0)) > 1e-9) return false;
    }
  }
  // Orthonormal leaves a determinant near 1 or -1, so its sign tells a turn from a mirror: diag(1,
  // 1, -1) passes the loop but is refused here.
  double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  return det > 0.0;
}

}  // namespace zhost::geom
