// The leaf geometry of a picked solid feature in a body of several features:
// a pad has no representation of its own, so its rep path ends at its
// body's, yet what is measured is the pad (its volume, centre and inertial
// box), wherever the pad comes in its body. A body of two boxes, its part
// placed in a product by a shift.
#include "host/testsupport/HostSessionTest.h"
#include "inertia/ZORSiInertiaServices.h"
#include "math/ZORMathTransformation.h"
#include "modeler/ZORPolyShapes.h"
#include "product/ZORModelObjects.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORRepPath.h"
#include "visu/ZORVisManager.h"
#include "zhost/Documents.h"

namespace {

class PickedSolidFeature : public HostSessionTest {
protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    part_ = zhost::NewDocument("ZORPart");
    ZORPolyGeometry first, second;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, first), S_OK);
    ASSERT_EQ(zhost::geom::Box({100, 0, 0}, 40, 50, 60, second), S_OK);
    first_ = zhost::AddPad(zhost::MainBody(part_), std::move(first));
    second_ = zhost::AddPad(zhost::MainBody(part_), std::move(second));
    product_ = zhost::NewDocument("ZORProduct");
    const double shift[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 5, -7, 11};
    instance_ =
        zhost::AddInstance(zhost::RootProduct(product_), part_, ZORMathTransformation(shift));
    viewpoint_ = new ZOR3DViewpoint();
  }
  void TearDown() override {
    viewpoint_->Release();
    HostSessionTest::TearDown();
  }
  // The rep path of the path to `object` through the instance.
  void RepPathOf(ZORBaseUnknown* object, ZORRepPath& repPath) {
    ZORPathElement* path = zhost::PathTo(object, {instance_});
    ASSERT_NE(path, nullptr);
    EXPECT_GT(ZORVisManager::GetVisManager()->GenerateRepPathFromPathElement(path, viewpoint_,
                                                                             &repPath, 0, 1, 0),
              0);
    path->Release();
  }

  ZORDocument* part_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORFeatureObject* first_ = nullptr;
  ZORFeatureObject* second_ = nullptr;
  ZORProductObject* instance_ = nullptr;
  ZOR3DViewpoint* viewpoint_ = nullptr;
};

// The box [x0, x0 + a] × [0, b] × [0, c] mm, shifted by (5, −7, 11): volume
// abc, centre at its middle, inertial box in x, y, z from its low corner.
TEST_F(PickedSolidFeature, APadIsMeasuredAloneWhereverItComesInItsBody) {
  const struct {
    const char* name;
    ZORFeatureObject* pad;
    double x0, a, b, c;
  } cases[] = {{"first pad", first_, 0, 10, 20, 30}, {"second pad", second_, 100, 40, 50, 60}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ZORRepPath repPath;
    RepPathOf(k.pad, repPath);
    double volume = 0;
    ZORMathPoint G;
    ZORMath3x3Matrix J;
    ASSERT_EQ(ZORSiVolAndInertiaRep(&repPath, volume, G, J, nullptr, 1), 1);
    EXPECT_NEAR(volume, k.a * k.b * k.c, 1e-9);
    EXPECT_NEAR(G.GetX(), 5 + k.x0 + k.a / 2, 1e-9);
    EXPECT_NEAR(G.GetY(), -7 + k.b / 2, 1e-9);
    EXPECT_NEAR(G.GetZ(), 11 + k.c / 2, 1e-9);
    double corner[3], w1[3], w2[3], w3[3], lengths[3];
    ASSERT_EQ(ZORSiFindInertialBoundingBox(&repPath, G, ZORMathVector(1, 0, 0),
                                           ZORMathVector(0, 1, 0), ZORMathVector(0, 0, 1), corner,
                                           w1, w2, w3, lengths, 3, 1),
              1);
    EXPECT_NEAR(corner[0], 5 + k.x0, 1e-9);
    EXPECT_NEAR(corner[1], -7, 1e-9);
    EXPECT_NEAR(corner[2], 11, 1e-9);
    EXPECT_NEAR(lengths[0], k.a, 1e-9);
    EXPECT_NEAR(lengths[1], k.b, 1e-9);
    EXPECT_NEAR(lengths[2], k.c, 1e-9);
  }
}

} // namespace
