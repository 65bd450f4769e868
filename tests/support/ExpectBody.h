// An engine result compared with the closed form of a body (PlacedBodies.h):
// sizes, mass, centre, the matrices at G and at the origin, the principal
// moments (the eigenvalues of I_G) with axes that are unit eigenvectors, and
// the inertial box spanned by the body's corners along those axes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "ZORMeasureInertia.h"
#include "support/PlacedBodies.h"

namespace testsupport {

inline M3 Entries(const ZORMath3x3Matrix& m) {
  M3 out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = m.GetCoef(i + 1, j + 1);
  return out;
}

inline void ExpectMatrix(const M3& got, const M3& want, double tol, const char* what) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(got[i][j], want[i][j], tol) << what << " " << i << j;
}

// The largest diagonal entry of I_G: the scale of the tolerances.
inline double Scale(const Body& b) { return std::max({b.I[0][0], b.I[1][1], b.I[2][2]}); }

// `box`: also compare the inertial box (a result holding an equivalent has none).
inline void ExpectResult(const ZORMeasureInertia& r, const Body& b, bool box = true) {
  const double tol = 1e-9 * Scale(b);
  EXPECT_NEAR(r.GetVolume(), b.volume, 1e-9 * b.volume + 1e-18);
  if (b.volume == 0) { // a solid's area is not compared
    EXPECT_NEAR(r.GetArea(), b.area, 1e-9 * b.area);
  }
  EXPECT_NEAR(r.GetMass(), b.mass, 1e-9 * b.mass);
  const ZORMathPoint& G = r.GetInertiaCenter();
  const V3 g{G.GetX(), G.GetY(), G.GetZ()};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(g[k], b.g[k], 1e-12) << "G " << k;
  ExpectMatrix(Entries(r.GetInertiaMatrix()), b.I, tol, "at G");
  ExpectMatrix(Entries(r.GetInertiaMatrixO()), AtPoint(b, {0, 0, 0}), 50 * tol, "at O");

  double moments[3];
  r.GetMoment(moments);
  V3 got{moments[0], moments[1], moments[2]};
  std::sort(got.begin(), got.end());
  const V3 want = Eigenvalues(b.I);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(got[k], want[k], tol) << "moment " << k;
  const M3 axes = Entries(r.GetPrincipalAxes());
  std::array<V3, 3> a;
  for (int i = 0; i < 3; ++i) {
    a[i] = {axes[0][i], axes[1][i], axes[2][i]};
    EXPECT_NEAR(Dot(a[i], a[i]), 1.0, 1e-9) << "axis " << i;
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(Dot(b.I[k], a[i]), moments[i] * a[i][k], tol) << "axis " << i;
  }
  if (!box) return;
  const InertialBox wantBox = BoxAlong(b, a);
  double origin[3], length[3];
  r.GetBoundingBoxOrigin(origin);
  r.GetBoundingBoxLength(length);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(origin[k], wantBox.origin[k], 1e-9) << "box origin " << k;
    EXPECT_NEAR(length[k], wantBox.length[k], 1e-9) << "box length " << k;
  }
}

} // namespace testsupport
