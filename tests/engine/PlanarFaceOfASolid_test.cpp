// A face of a solid picked in 2-D: the interactive command classifies a picked
// planar face as planar and keeps the face itself, so the driver measures it
// in planar mode: the face alone, density 1. In 3-D the same pick is not
// measured (the command climbs to the body instead).
#include <cmath>
#include <vector>

#include "DriverFixture.h"
#include "math/ZORMathPlane.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"

using namespace testsupport; // the closed forms

namespace {

// The face of the feature whose plane has its origin at (x, y, z) mm: a new
// reference, or null.
ZORBRepElement* FaceAt(ZORFeatureObject* feature, double x, double y, double z) {
  for (int k = 1;; ++k) {
    ZORBRepElement* face = zhost::Face(feature, k);
    if (!face) return nullptr;
    ZORMathPlane plane;
    const ZORMathPoint& o = plane.GetOrigin();
    if (face->GetPlane(plane) == S_OK && std::fabs(o.GetX() - x) < 1e-9 &&
        std::fabs(o.GetY() - y) < 1e-9 && std::fabs(o.GetZ() - z) < 1e-9)
      return face;
    face->Release();
  }
}

} // namespace

// The top face z = 30 of a box 10 × 20 × 30 mm, in a part placed by a turn
// about a skew axis and a shift: the rectangle 10 × 20 mm lifted to z = 30
// and placed: area = mass = 2e-4, the plate's centre and principal moments.
TEST_F(DriverTest, APlanarFaceOfASolidIsMeasuredAloneInTwoDimensionalMode) {
  ZORDocument* part = BoxPart(0, 0, 0, 10, 20, 30, 7800.0);
  ZORFeatureObject* pad = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(part)->Children()[0]);
  ASSERT_NE(pad, nullptr);
  ZORDocument* product = Doc("ZORProduct");
  const Rigid placed = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), part, Host(placed));
  ZORBRepElement* top = FaceAt(pad, 5, 10, 30);
  ASSERT_NE(top, nullptr);
  ZORPathElement* path = Keep(zhost::PathTo(top, {instance}));
  top->Release();

  Rigid lifted = placed; // the plate of the z = 0 plane moved up to z = 30 first
  for (int i = 0; i < 3; ++i)
    lifted.t[i] += placed.R[i][2] * 30;
  const Body face = Placed(Plate({0, 0, 10, 20}, 1.0), lifted);

  ASSERT_EQ(Measure(path, /*planar=*/1, /*realDensity=*/0), S_OK);
  EXPECT_EQ(type_, ItemPlanar);
  const ZORMeasureInertiaAssembly& a = Assembly();
  EXPECT_EQ(a.GetItemType(), ItemPlanar);
  EXPECT_NEAR(a.GetArea(), face.area, 1e-15);
  EXPECT_NEAR(a.GetMass(), face.mass, 1e-15);
  EXPECT_EQ(a.GetDensity(), 1.0);
  const ZORMathPoint& g = a.GetInertiaCenter();
  EXPECT_NEAR(g.GetX(), face.g[0], 1e-12);
  EXPECT_NEAR(g.GetY(), face.g[1], 1e-12);
  EXPECT_NEAR(g.GetZ(), face.g[2], 1e-12);
  const V3 want = Eigenvalues(face.I);
  double moments[3];
  a.GetMoment(moments);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(moments[i], want[i], 1e-9 * want[2]) << i;

  // In 3-D the face alone is not measured.
  EXPECT_EQ(Measure(path), E_FAIL);
  EXPECT_EQ(type_, ItemNone);
}
