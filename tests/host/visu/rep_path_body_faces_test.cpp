// The sub-element of a face of a solid feature in the rep path the
// visualisation manager generates: the body's mesh draws its solid features
// one after the other, so a face of any of them designates that face of the
// mesh, also after a rebuild; a face of a feature taken in by its successor
// designates none.
#include <vector>

#include "host/testsupport/HostSessionTest.h"
#include "inertia/ZORSiInertiaServices.h"
#include "measure/ZORSiInMeasure.h"
#include "modeler/ZORPolyShapes.h"
#include "product/ZORModelObjects.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORRepPath.h"
#include "visu/ZORVisManager.h"
#include "zhost/Documents.h"

namespace {

ZORPolyGeometry Box(double x0, double dx, double dy, double dz) {
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Box({x0, 0, 0}, dx, dy, dz, g), S_OK);
  return g;
}

class BodyFaceRepPath : public HostSessionTest {
protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    doc_ = zhost::NewDocument("ZORPart");
    body_ = zhost::MainBody(doc_);
    first_ = zhost::AddPad(body_, Box(0, 10, 20, 30));
    second_ = zhost::AddPad(body_, Box(100, 10, 10, 10));
    viewpoint_ = new ZOR3DViewpoint();
  }
  void TearDown() override {
    viewpoint_->Release();
    HostSessionTest::TearDown();
  }
  // The sub-elements of the rep path of face k of `feature` (the boxes' faces:
  // bottom, top, then the sides), and the area the path designates (mm²).
  struct Generated {
    std::vector<int> picked;
    double area = -1;
    int category = -1;
  };
  Generated Of(ZORFeatureObject* feature, int k) {
    Generated out;
    ZORBRepElement* face = zhost::Face(feature, k);
    EXPECT_NE(face, nullptr);
    if (!face) return out;
    ZORPathElement* path = zhost::PathTo(face);
    face->Release();
    ZORRepPath rep;
    ZORVisManager::GetVisManager()->GenerateRepPathFromPathElement(path, viewpoint_, &rep, 0, 1, 0);
    path->Release();
    out.picked = rep.GetSubElementList();
    out.area = ZORSiAreaRep(&rep, nullptr, 2, 1);
    out.category = ZORSiInMeasure::DetermineCategory(&rep, 0, nullptr, nullptr);
    return out;
  }
  ZORDocument* doc_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* first_ = nullptr;
  ZORFeatureObject* second_ = nullptr;
  ZOR3DViewpoint* viewpoint_ = nullptr;
};

} // namespace

TEST_F(BodyFaceRepPath, AFaceDesignatesItsOwnFaceOfTheBodysMesh) {
  struct Row {
    const char* what;
    ZORFeatureObject* feature;
    int k;
    int picked;  // in the body's mesh
    double area; // 10 × 20 for the first box's top, 10 × 30 its side y = 0, 10 × 10 the cube's
  };
  const Row rows[] = {
      {"top of the first box", first_, 2, 2, 200},
      {"side of the first box", first_, 3, 3, 300},
      {"top of the second box", second_, 2, 8, 100},
      {"side of the second box", second_, 3, 9, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const Generated g = Of(r.feature, r.k);
    EXPECT_EQ(g.picked, std::vector<int>{r.picked});
    EXPECT_DOUBLE_EQ(g.area, r.area);
    EXPECT_EQ(g.category, 2); // a picked face
  }
}

TEST_F(BodyFaceRepPath, AfterARebuildTheSuccessorsFacesComeLast) {
  // The first box made again 15 × 25 × 30 mm: its successor is drawn after the cube.
  ZORFeatureObject* successor = zhost::Rebuild(first_, Box(0, 15, 25, 30));
  ASSERT_NE(successor, nullptr);
  const Generated top = Of(successor, 2);
  EXPECT_EQ(top.picked, std::vector<int>{8});
  EXPECT_DOUBLE_EQ(top.area, 375);
  const Generated cube = Of(second_, 2);
  EXPECT_EQ(cube.picked, std::vector<int>{2});
  EXPECT_DOUBLE_EQ(cube.area, 100);
  // The first box's faces are no longer drawn: nothing to measure.
  const Generated gone = Of(first_, 2);
  EXPECT_EQ(gone.picked, std::vector<int>{0});
  EXPECT_EQ(gone.area, 0.0);
  EXPECT_EQ(gone.category, 1);
}
