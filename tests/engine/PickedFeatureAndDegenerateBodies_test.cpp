// Mass properties of a picked solid feature and of degenerate but valid
// bodies (equal principal moments, a very thin plate, very small and very
// large boxes; a mirrored position is refused), through the computation driver as the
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
#include "zhost/Moves.h"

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

class DegenerateBodiesTest : public DriverTest {};

// Boxes at the origin of a part placed by T in a product. m = ρ V; the
// principal moments are the cuboid's m/12 (b² + c²) ...; the axes a valid
// right-handed frame even where moments are equal; the box the extent of
// the corners along those axes.
TEST_F(DegenerateBodiesTest, BoxesOfEveryScaleAndShape) {
  const double s = std::sqrt(0.5);
  const double turn[12] = {s, s, 0, -s, s, 0, 0, 0, 1, 15, -5, 40}; // 45° about z
  const double turnInPlace[12] = {s, s, 0, -s, s, 0, 0, 0, 1, 0, 0, 0};
  struct Case {
    const char* name;
    Cuboid c;
    double density;
    const double* placement; // null: identity
  } cases[] = {
      {"cube: three equal moments", {-50, -50, -50, 100, 100, 100}, 1000.0, nullptr},
      {"turned cube", {0, 0, 0, 100, 100, 100}, 7800.0, turn},
      {"square bar: two equal moments", {0, 0, 0, 10, 10, 80}, 1000.0, turn},
      {"thin plate 100 x 100 x 0.001 mm", {0, 0, 0, 100, 100, 0.001}, 1000.0, nullptr},
      {"1e-6 m cube", {0, 0, 0, 1e-3, 1e-3, 1e-3}, 1000.0, nullptr},
      {"1e-6 m box, turned", {0, 0, 0, 1e-3, 2e-3, 3e-3}, 1000.0, turnInPlace},
      {"1e3 m box", {0, 0, 0, 1e6, 2e6, 3e6}, 1000.0, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ZORMathTransformation T =
        k.placement ? ZORMathTransformation(k.placement) : ZORMathTransformation();
    ZORDocument* product = Doc("ZORProduct");
    ZORDocument* part = BoxPart(k.c.x0, k.c.y0, k.c.z0, k.c.dx, k.c.dy, k.c.dz, k.density);
    ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), part, T);
    assembly_.reset();
    ASSERT_EQ(Measure(Keep(zhost::PathTo(instance))), S_OK);
    ZORMeasureInertiaAssembly& r = Assembly();
    const double a = k.c.dx * 1e-3, b = k.c.dy * 1e-3, c = k.c.dz * 1e-3;
    const double V = a * b * c, m = k.density * V;
    const double rel = 1e-9;
    EXPECT_NEAR(r.GetVolume(), V, rel * V);
    EXPECT_NEAR(r.GetMass(), m, rel * m);
    const ZORMathPoint centre =
        (T * ZORMathPoint(k.c.x0 + k.c.dx / 2, k.c.y0 + k.c.dy / 2, k.c.z0 + k.c.dz / 2)) * 1e-3;
    const double L = std::max({a, b, c, std::abs(centre.GetX()), std::abs(centre.GetY())});
    ExpectPointNear(r.GetInertiaCenter(), centre.GetX(), centre.GetY(), centre.GetZ(), rel * L);
    const ZORMath3x3Matrix R = T.GetMatrix();
    const ZORMath3x3Matrix J = R * CuboidAtG(m, a, b, c) * R.Transpose();
    const double Jmax = m / 12 * (a * a + b * b + c * c);
    ExpectMatrixNear(r.GetInertiaMatrix(), J, rel * Jmax);
    double moments[3];
    r.GetMoment(moments);
    double expected[3] = {m / 12 * (b * b + c * c), m / 12 * (a * a + c * c),
                          m / 12 * (a * a + b * b)};
    std::sort(expected, expected + 3);
    double sorted[3] = {moments[0], moments[1], moments[2]};
    std::sort(sorted, sorted + 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(sorted[i], expected[i], rel * Jmax) << i;
    ExpectRightHandedFrame(r.GetPrincipalAxes());
    ExpectBoxOfPoints(r, Corners(k.c, T), 1e-9 * std::max({a, b, c, L}));
  }
}

// A mirrored position (det R = −1) is no position of a product: the measure
// took the mirrored box from the measurement operations but its inertial box
// from the unmirrored representation (a box on the other side of the
// mirror). It is refused where it is given: a new instance, a move.
TEST_F(DegenerateBodiesTest, AMirroredPositionIsRefused) {
  const double mirror[12] = {-1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}; // x → −x
  ZORDocument* product = Doc("ZORProduct");
  ZORDocument* part = BoxPart(10, 0, 0, 10, 20, 30, 1000.0);
  ZORProductObject* root = zhost::RootProduct(product);
  EXPECT_EQ(zhost::AddInstance(root, part, ZORMathTransformation(mirror)), nullptr);
  EXPECT_EQ(zhost::AddSubAssembly(root, "Mirrored", ZORMathTransformation(mirror)), nullptr);
  ZORProductObject* instance = zhost::AddInstance(root, part);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(zhost::MoveProduct(instance, ZORMathTransformation(mirror)), 0);
  // Still where it was: the box [10, 20] × [0, 20] × [0, 30] mm.
  ASSERT_EQ(Measure(Keep(zhost::PathTo(instance))), S_OK);
  ZORMeasureInertiaAssembly& r = Assembly();
  EXPECT_NEAR(r.GetVolume(), 6e-6, 1e-18);
  ExpectPointNear(r.GetInertiaCenter(), 0.015, 0.010, 0.015, 1e-15);
  ExpectBoxOfPoints(r, Corners({10, 0, 0, 10, 20, 30}), 1e-12);
}

} // namespace
