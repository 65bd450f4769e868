// A plate of a part placed in a product by a turn about a skew axis and a
// shift, measured through the computation driver in 2-D (planar) mode and as
// a surface with its material: area, mass, centre, principal moments and
// axes (a square plate has two equal moments: the axes must still be a
// right-handed frame that diagonalises its matrix) and the inertial box.
// A rectangle of edges a (x) and b (y) has, per unit of mass, 1/12 ·
// diag(b², a², a² + b²) at its centre, turned as R·I·Rᵀ.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "DriverFixture.h"
#include "ExtentAlongAxes.h"
#include "InertiaExpect.h"
#include "InertiaFixtures.h"
#include "support/RigidPlacement.h"

using inertiatest::Diag;
using inertiatest::ExpectBoxOfPoints;
using inertiatest::ExpectMatrixNear;
using inertiatest::ExpectPointNear;
using inertiatest::ExpectRightHandedFrame;

namespace {

class PlanarPlatesTest : public DriverTest {};

TEST_F(PlanarPlatesTest, APlacedPlateInTwoDAndAsASurface) {
  const testsupport::Rigid turn = testsupport::Turn(1, 2, 2, 0.7, 120, -40, 35);
  const ZORMathTransformation T = testsupport::Host(turn);
  struct Case {
    const char* name;
    double a, b; // mm
    int planar;
    double material; // kg/m³, 0: none
    ZORSiMeasureItemType type;
    double density; // of the result
  } cases[] = {
      {"square, 2-D", 100, 100, 1, 2000.0, ItemPlanar, 1.0},
      {"square, surface", 100, 100, 0, 2000.0, ItemSurface, 2.0}, // 1 mm of material
      {"thin strip, 2-D", 100, 0.01, 1, 0.0, ItemPlanar, 1.0},
      {"strip, surface, no material", 30, 80, 0, 0.0, ItemSurface, 10.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ZORDocument* part = Doc("ZORPart");
    ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part), "HybridBody");
    const zhost::geom::Vec3 corners[4] = {
        {10, 20, 5}, {10 + k.a, 20, 5}, {10 + k.a, 20 + k.b, 5}, {10, 20 + k.b, 5}};
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
    zhost::AddFeature(set, "Extrude", std::move(g));
    if (k.material > 0) zhost::SetMaterial(zhost::PartOf(part), k.material);
    ZORDocument* product = Doc("ZORProduct");
    ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), part, T);

    assembly_.reset();
    // As the command asks: the real density in 3-D, the geometric one in 2-D.
    ASSERT_EQ(Measure(Keep(zhost::PathTo(instance)), k.planar, k.planar ? 0 : 1), S_OK);
    EXPECT_EQ(type_, k.type);
    const ZORMeasureInertiaAssembly& r = Assembly();
    const double a = k.a * 1e-3, b = k.b * 1e-3, A = a * b, m = k.density * A;
    EXPECT_NEAR(r.GetArea(), A, 1e-12 * A);
    EXPECT_NEAR(r.GetDensity(), k.density, 1e-12);
    EXPECT_NEAR(r.GetMass(), m, 1e-12 * m);
    const ZORMathPoint centre = (T * ZORMathPoint(10 + k.a / 2, 20 + k.b / 2, 5)) * 1e-3;
    ExpectPointNear(r.GetInertiaCenter(), centre.GetX(), centre.GetY(), centre.GetZ(), 1e-12);

    const double Jmax = m / 12 * (a * a + b * b);
    double expected[3] = {m / 12 * b * b, m / 12 * a * a, Jmax};
    std::sort(expected, expected + 3);
    double moments[3];
    r.GetMoment(moments);
    double sorted[3] = {moments[0], moments[1], moments[2]};
    std::sort(sorted, sorted + 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(sorted[i], expected[i], 1e-9 * Jmax) << i;
    // The axes and moments rebuild the matrix at G in absolute axes.
    const ZORMath3x3Matrix R = T.GetMatrix();
    const ZORMath3x3Matrix J = R * Diag(m / 12 * b * b, m / 12 * a * a, Jmax) * R.Transpose();
    const ZORMath3x3Matrix axes = r.GetPrincipalAxes();
    ExpectRightHandedFrame(axes);
    ExpectMatrixNear(axes * Diag(moments[0], moments[1], moments[2]) * axes.Transpose(), J,
                     1e-9 * Jmax);
    std::vector<ZORMathPoint> points;
    for (const auto& c : corners)
      points.push_back((T * ZORMathPoint(c.x, c.y, c.z)) * 1e-3);
    ExpectBoxOfPoints(r, points, 1e-12);
  }
}

} // namespace
