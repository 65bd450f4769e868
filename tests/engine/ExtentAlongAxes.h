#pragma once
// The inertial box a result should carry, worked out from the corners of what
// was measured: the extent of the points along the result's principal axes
// (its columns), measured from its centre; and the check that those axes
// form a right-handed orthonormal frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ZORMeasureInertia.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"

namespace inertiatest {

// `points` in m, absolute.
inline void ExpectBoxOfPoints(const ZORMeasureInertia& r, const std::vector<ZORMathPoint>& points,
                              double tolerance) {
  const ZORMath3x3Matrix axes = r.GetPrincipalAxes();
  const ZORMathPoint G = r.GetInertiaCenter();
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (const ZORMathPoint& p : points)
    for (int i = 0; i < 3; ++i) {
      const ZORMathVector a = axes.GetColumn(i + 1);
      const double s = (p.GetX() - G.GetX()) * a.GetX() + (p.GetY() - G.GetY()) * a.GetY() +
                       (p.GetZ() - G.GetZ()) * a.GetZ();
      lo[i] = std::min(lo[i], s);
      hi[i] = std::max(hi[i], s);
    }
  double origin[3], length[3];
  r.GetBoundingBoxOrigin(origin);
  r.GetBoundingBoxLength(length);
  double expected[3] = {G.GetX(), G.GetY(), G.GetZ()};
  for (int i = 0; i < 3; ++i) {
    const ZORMathVector a = axes.GetColumn(i + 1);
    expected[0] += lo[i] * a.GetX();
    expected[1] += lo[i] * a.GetY();
    expected[2] += lo[i] * a.GetZ();
    EXPECT_NEAR(length[i], hi[i] - lo[i], tolerance) << "length " << i;
  }
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(origin[i], expected[i], tolerance) << "origin " << i;
}

inline void ExpectRightHandedFrame(const ZORMath3x3Matrix& axes) {
  const ZORMathVector a = axes.GetColumn(1), b = axes.GetColumn(2), c = axes.GetColumn(3);
  EXPECT_NEAR(a.Norm(), 1.0, 1e-9);
  EXPECT_NEAR(b.Norm(), 1.0, 1e-9);
  EXPECT_NEAR(c.Norm(), 1.0, 1e-9);
  EXPECT_NEAR(a.Dot(b), 0.0, 1e-9);
  EXPECT_NEAR(a.Dot(c), 0.0, 1e-9);
  EXPECT_NEAR(b.Dot(c), 0.0, 1e-9);
  EXPECT_NEAR(a.Cross(b).Dot(c), 1.0, 1e-9);
}

} // namespace inertiatest
