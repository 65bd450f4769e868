// Closed forms of uniform blocks and rectangular plates, placed by a rigid
// placement and taken together: mass, centre, the matrix at the centre
// (tensor form: off-diagonals are the negated products), carried to a point
// or an axis system by the parallel-axis theorem, the principal moments from
// the characteristic polynomial, and the corners for inertial boxes. SI
// units; the shapes are given in millimetres. Kept apart from the host's and
// the module's arithmetic.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "math/ZORMathAxis.h"
#include "math/ZORMathVector.h"
#include "support/RigidPlacement.h"

namespace testsupport {

using V3 = std::array<double, 3>;
using M3 = std::array<V3, 3>;

// The host's axis system of origin `o` and directions `d`, as given.
inline ZORMathAxis HostAxis(const V3& o, const std::array<V3, 3>& d) {
  return ZORMathAxis(ZORMathPoint(o[0], o[1], o[2]), ZORMathVector(d[0][0], d[0][1], d[0][2]),
                     ZORMathVector(d[1][0], d[1][1], d[1][2]),
                     ZORMathVector(d[2][0], d[2][1], d[2][2]));
}

inline double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// R·x + t·shiftScale.
inline V3 Apply(const Rigid& p, const V3& x, double shiftScale) {
  V3 y{};
  for (int i = 0; i < 3; ++i)
    y[i] = p.R[i][0] * x[0] + p.R[i][1] * x[1] + p.R[i][2] * x[2] + p.t[i] * shiftScale;
  return y;
}

// A block [x0, x0 + dx] × [y0, y0 + dy] × [z0, z0 + dz] (mm).
struct BlockMm {
  double x0, y0, z0, dx, dy, dz;
};
// A rectangle [x0, x0 + a] × [y0, y0 + b] in the plane z = 0 (mm).
struct RectMm {
  double x0, y0, a, b;
};

struct Body {
  double volume = 0, area = 0, mass = 0;
  V3 g{0, 0, 0};
  M3 I{};
  std::vector<V3> corners;
};

// m = ρ·dx·dy·dz, I = m/12·diag(dy² + dz², dx² + dz², dx² + dy²).
inline Body Block(const BlockMm& b, double density) {
  Body out;
  const double dx = b.dx * 1e-3, dy = b.dy * 1e-3, dz = b.dz * 1e-3;
  out.volume = dx * dy * dz;
  out.mass = density * out.volume;
  out.g = {(b.x0 + b.dx / 2) * 1e-3, (b.y0 + b.dy / 2) * 1e-3, (b.z0 + b.dz / 2) * 1e-3};
  out.I[0][0] = out.mass / 12 * (dy * dy + dz * dz);
  out.I[1][1] = out.mass / 12 * (dx * dx + dz * dz);
  out.I[2][2] = out.mass / 12 * (dx * dx + dy * dy);
  for (int k = 0; k < 8; ++k)
    out.corners.push_back({(b.x0 + (k & 1 ? b.dx : 0)) * 1e-3, (b.y0 + (k & 2 ? b.dy : 0)) * 1e-3,
                           (b.z0 + (k & 4 ? b.dz : 0)) * 1e-3});
  return out;
}

// m = σ·a·b, I = m/12·diag(b², a², a² + b²).
inline Body Plate(const RectMm& r, double density) {
  Body out;
  const double a = r.a * 1e-3, b = r.b * 1e-3;
  out.area = a * b;
  out.mass = density * out.area;
  out.g = {(r.x0 + r.a / 2) * 1e-3, (r.y0 + r.b / 2) * 1e-3, 0};
  out.I[0][0] = out.mass / 12 * b * b;
  out.I[1][1] = out.mass / 12 * a * a;
  out.I[2][2] = out.mass / 12 * (a * a + b * b);
  for (int k = 0; k < 4; ++k)
    out.corners.push_back(
        {(r.x0 + (k & 1 ? r.a : 0)) * 1e-3, (r.y0 + (k & 2 ? r.b : 0)) * 1e-3, 0});
  return out;
}

// The body placed by p (t in mm): G' = R·G + t, I' = R·I·Rᵀ.
inline Body Placed(const Body& b, const Rigid& p) {
  Body out = b;
  out.g = Apply(p, b.g, 1e-3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
          s += p.R[i][k] * b.I[k][l] * p.R[j][l];
      out.I[i][j] = s;
    }
  for (V3& c : out.corners)
    c = Apply(p, c, 1e-3);
  return out;
}

// The matrix of a body at P: I_G + m·(|d|²·E − d·dᵀ), d = G − P.
inline M3 AtPoint(const Body& b, const V3& P) {
  const V3 d{b.g[0] - P[0], b.g[1] - P[1], b.g[2] - P[2]};
  const double d2 = Dot(d, d);
  M3 out = b.I;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] += b.mass * ((i == j ? d2 : 0.0) - d[i] * d[j]);
  return out;
}

// Bodies taken together: sizes, masses and first moments added, matrices
// carried to the common centre.
inline Body Sum(const std::vector<Body>& bodies) {
  Body out;
  for (const Body& b : bodies) {
    out.volume += b.volume;
    out.area += b.area;
    out.mass += b.mass;
    for (int k = 0; k < 3; ++k)
      out.g[k] += b.mass * b.g[k];
    out.corners.insert(out.corners.end(), b.corners.begin(), b.corners.end());
  }
  for (double& c : out.g)
    c /= out.mass;
  for (const Body& b : bodies) {
    const M3 at = AtPoint(b, out.g);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        out.I[i][j] += at[i][j];
  }
  return out;
}

// Entry (i, j) of the matrix in an axis system: a_iᵀ·I_O·a_j, I_O the matrix
// at the system's origin, a_i its unit axes.
inline M3 InAxes(const Body& b, const V3& origin, const std::array<V3, 3>& axes) {
  const M3 at = AtPoint(b, origin);
  M3 out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
          out[i][j] += axes[i][k] * at[k][l] * axes[j][l];
  return out;
}

// The moment about the line through Q along the unit u: uᵀ·I_Q·u.
inline double AboutLine(const Body& b, const V3& Q, const V3& u) {
  const M3 at = AtPoint(b, Q);
  double s = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s += u[i] * at[i][j] * u[j];
  return s;
}

// The eigenvalues of a symmetric matrix, increasing, from the roots of its
// characteristic polynomial (trigonometric form).
inline V3 Eigenvalues(const M3& A) {
  const double q = (A[0][0] + A[1][1] + A[2][2]) / 3;
  const double p1 = A[0][1] * A[0][1] + A[0][2] * A[0][2] + A[1][2] * A[1][2];
  const double p2 = (A[0][0] - q) * (A[0][0] - q) + (A[1][1] - q) * (A[1][1] - q) +
                    (A[2][2] - q) * (A[2][2] - q) + 2 * p1;
  const double p = std::sqrt(p2 / 6);
  M3 B{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      B[i][j] = (A[i][j] - (i == j ? q : 0.0)) / p;
  const double det = B[0][0] * (B[1][1] * B[2][2] - B[1][2] * B[2][1]) -
                     B[0][1] * (B[1][0] * B[2][2] - B[1][2] * B[2][0]) +
                     B[0][2] * (B[1][0] * B[2][1] - B[1][1] * B[2][0]);
  const double phi = std::acos(std::clamp(det / 2, -1.0, 1.0)) / 3;
  const double big = q + 2 * p * std::cos(phi);
  const double small = q + 2 * p * std::cos(phi + 2 * M_PI / 3);
  return {small, 3 * q - big - small, big};
}

// The six stored values of a matrix: xx, yy, zz, xy, xz, yz.
inline std::array<double, 6> Six(const M3& I) {
  return {I[0][0], I[1][1], I[2][2], I[0][1], I[0][2], I[1][2]};
}

// An axis system of origin `originMm` (mm) and directions `dirs` in a part
// placed by `p`: its origin (m) and its directions.
struct PlacedAxes {
  V3 origin;
  std::array<V3, 3> axes;
};
inline PlacedAxes AxesPlaced(const Rigid& p, const V3& originMm, const std::array<V3, 3>& dirs) {
  PlacedAxes out;
  out.origin = Apply(p, {originMm[0] * 1e-3, originMm[1] * 1e-3, originMm[2] * 1e-3}, 1e-3);
  for (int i = 0; i < 3; ++i)
    out.axes[i] = Apply(p, dirs[i], 0.0);
  return out;
}

// The inertial box of a body along the unit axes `a`: the extents of its
// corners along them from G, its origin the corner of smallest coordinates
// along the axes (absolute), its lengths along each axis.
struct InertialBox {
  V3 origin, length;
};
inline InertialBox BoxAlong(const Body& b, const std::array<V3, 3>& a) {
  V3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  for (const V3& c : b.corners) {
    const V3 d{c[0] - b.g[0], c[1] - b.g[1], c[2] - b.g[2]};
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], Dot(d, a[i]));
      hi[i] = std::max(hi[i], Dot(d, a[i]));
    }
  }
  InertialBox out;
  for (int k = 0; k < 3; ++k) {
    out.origin[k] = b.g[k] + lo[0] * a[0][k] + lo[1] * a[1][k] + lo[2] * a[2][k];
    out.length[k] = hi[k] - lo[k];
  }
  return out;
}

} // namespace testsupport
