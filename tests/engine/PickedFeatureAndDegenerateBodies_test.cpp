// Mass properties of a picked solid feature and of degenerate but valid
// bodies (equal principal moments, a very thin plate, very small and very
// large boxes, a mirrored placement), through the computation driver as the
// interactive command calls it. Expected values are the closed forms of
// boxes (SI; off-diagonals are −∫xy dm); the expected inertial box is the
// extent of the box's eight corners along the measured principal axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "DriverFixture.h"
#include "ExtentAlongAxes.h"
#include "InertiaExpect.h"
#include "InertiaFixtures.h"
#include "math/ZORMathVector.h"

using inertiatest::CuboidAtG;
using inertiatest::ExpectBoxOfPoints;
using inertiatest::ExpectMatrixNear;
using inertiatest::ExpectPointNear;
using inertiatest::ExpectRightHandedFrame;

namespace {

struct Cuboid {
  double x0, y0, z0, dx, dy, dz; // mm
};

// The eight corners (m) of the cuboid (mm) placed by T.
std::vector<ZORMathPoint> Corners(const Cuboid& c, const ZORMathTransformation& T = {}) {
  std::vector<ZORMathPoint> points;
  for (int k = 0; k < 8; ++k)
    points.push_back((T * ZORMathPoint(c.x0 + (k & 1 ? c.dx : 0), c.y0 + (k & 2 ? c.dy : 0),
                                       c.z0 + (k & 4 ? c.dz : 0))) *
                     1e-3);
  return points;
}

class PickedFeatureTest : public DriverTest {};

// A body of two disjoint pads; the first is picked. What the user picked is
// the pad: its volume, mass, centre, matrix and inertial box are the pad's,
// not its body's (the box was the extent of both pads).
TEST_F(PickedFeatureTest, APickedPadIsMeasuredAloneBoxIncluded) {
  ZORDocument* doc = Doc("ZORPart");
  const Cuboid a{0, 0, 0, 10, 20, 30};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Box({a.x0, a.y0, a.z0}, a.dx, a.dy, a.dz, g), S_OK);
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(doc), std::move(g));
  ZORPolyGeometry far;
  ASSERT_EQ(zhost::geom::Box({100, 0, 0}, 10, 10, 10, far), S_OK);
  zhost::AddPad(zhost::MainBody(doc), std::move(far));
  zhost::SetMaterial(zhost::PartOf(doc), 2000.0);

  ASSERT_EQ(Measure(Keep(zhost::PathTo(pad))), S_OK);
  ZORMeasureInertiaAssembly& r = Assembly();
  const double V = 6e-6, m = 2000.0 * V;
  EXPECT_NEAR(r.GetVolume(), V, 1e-18);
  EXPECT_NEAR(r.GetMass(), m, 1e-15);
  ExpectPointNear(r.GetInertiaCenter(), 0.005, 0.010, 0.015, 1e-15);
  ExpectMatrixNear(r.GetInertiaMatrix(), CuboidAtG(m, 0.01, 0.02, 0.03), 1e-12 * m);
  ExpectBoxOfPoints(r, Corners(a), 1e-12);
  double length[3];
  r.GetBoundingBoxLength(length);
  std::sort(length, length + 3);
  EXPECT_NEAR(length[2], 0.03, 1e-12); // not the body's 0.11
}

} // namespace
