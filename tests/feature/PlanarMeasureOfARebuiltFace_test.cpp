// A planar (2-D) measure of a face of a solid whose body is rebuilt: the box
// is made again by a new feature, the face replaced by its successor. While
// the part is edited, the container update repairs the stored path to the
// successor's face and measures it again: the values are those of the new
// face, computed here as a turned rectangle (density 1, mass = area).
#include <array>
#include <cmath>
#include <string>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "math/ZORMathPlane.h"
#include "product/ZORIContainer.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "support/UpdateKeys.h"
#include "zhost/Frame.h"
#include "zhost/System.h"

using namespace testsupport; // the closed forms

namespace {

const Rigid kTurn = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);

zhost::geom::Placement PlacementOf(const Rigid& p) {
  zhost::geom::Placement out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out.rotation.m[i][j] = p.R[i][j];
  out.translation = {p.t[0], p.t[1], p.t[2]};
  return out;
}

// The face of the feature whose plane has its origin at the turned point
// (x, y, z) mm: a new reference, or null.
ZORBRepElement* FaceAt(ZORFeatureObject* feature, const V3& local) {
  const V3 at = Apply(kTurn, local, 1.0);
  for (int k = 1;; ++k) {
    ZORBRepElement* face = zhost::Face(feature, k);
    if (!face) return nullptr;
    ZORMathPlane plane;
    const ZORMathPoint& o = plane.GetOrigin();
    if (face->GetPlane(plane) == S_OK && std::fabs(o.GetX() - at[0]) < 1e-9 &&
        std::fabs(o.GetY() - at[1]) < 1e-9 && std::fabs(o.GetZ() - at[2]) < 1e-9)
      return face;
    face->Release();
  }
}

// The top face z = 30 of the turned box dx × dy × 30 mm: the rectangle of the
// z = 0 plane lifted to z = 30, then turned.
Body TopFace(double dx, double dy) {
  Rigid lifted = kTurn;
  for (int i = 0; i < 3; ++i)
    lifted.t[i] += kTurn.R[i][2] * 30;
  return Placed(Plate({0, 0, dx, dy}, 1.0), lifted);
}

} // namespace

class PlanarRebuiltFaceTest : public FeatureTest {
protected:
  void SetUp() override {
    testsupport::EnableEveryUpdateKey();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    zhost::Modify(pad1_, TurnedBox(10, 20));
    product_ = Doc("ZORProduct");
    instance_ = zhost::AddInstance(zhost::RootProduct(product_), doc_);
    editor_ = zhost::OpenInEditor(product_);
  }
  void TearDown() override {
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    FeatureTest::TearDown();
  }
  static ZORPolyGeometry TurnedBox(double dx, double dy) {
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Box({0, 0, 0}, dx, dy, 30, g, PlacementOf(kTurn)), S_OK);
    return g;
  }
  ZORResult Update() {
    ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(product_)));
    return ZORQelMeasFeatServices::UpdateMeasures(c, nullptr);
  }
  // The stored values and the published area and centre against the face.
  void ExpectFace(const Body& face) {
    double area = 0, mass = 0, density = 0, g[3] = {0, 0, 0}, matO[6], moments[3];
    measure_->GetArea(area);
    measure_->GetMass(mass);
    measure_->GetDensity(density);
    measure_->GetCoFG(g[0], g[1], g[2]);
    measure_->GetInertiaMatO(matO[0], matO[1], matO[2], matO[3], matO[4], matO[5]);
    measure_->GetInertiaMoment(moments[0], moments[1], moments[2]);
    int type = 0;
    measure_->GetItemType(type);
    EXPECT_EQ(type, ItemPlanar);
    EXPECT_NEAR(area, face.area, 1e-15);
    EXPECT_NEAR(mass, face.mass, 1e-15);
    EXPECT_EQ(density, 1.0);
    EXPECT_NEAR(PublishedValue(measure_, "Area"), face.area, 1e-15);
    const char* const names[3] = {"Gx", "Gy", "Gz"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(g[i], face.g[i], 1e-12) << names[i];
      EXPECT_NEAR(PublishedValue(measure_, names[i]), face.g[i], 1e-12) << names[i];
    }
    const std::array<double, 6> atO = Six(AtPoint(face, {0, 0, 0}));
    const V3 principal = Eigenvalues(face.I);
    const double tol = 1e-9 * principal[2];
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(matO[i], atO[i], 50 * tol) << "at O " << i;
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(moments[i], principal[i], tol) << "moment " << i;
  }

  ZORDocument* product_ = nullptr;
  ZORProductObject* instance_ = nullptr;
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
};

// The measure is kept in the product from a pick inside the part, as while
// the part is edited in place: [part, body, feature, face], in the part's
// axes.
TEST_F(PlanarRebuiltFaceTest, TheMeasureFollowsTheSuccessorFaceAndItsValues) {
  ZORBRepElement* top = FaceAt(pad1_, {5, 10, 30});
  ASSERT_NE(top, nullptr);
  ZORPathElement* path = Keep(zhost::PathInActivePart(top));
  top->Release();
  measure_ = NewInertia(product_);
  ASSERT_EQ(measure_->SetSelection(&path, 1), S_OK);
  ASSERT_EQ(measure_->SetItemType(ItemPlanar), S_OK);
  const double z[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int custom[13] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  ASSERT_EQ(measure_->CreateParameters(0, ItemPlanar, 0, 0, 0, 0, z, z, z, z, z, z, z, z, custom),
            S_OK);
  ZORISpecObject_var feature(measure_);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  ASSERT_EQ(Update(), S_OK);
  {
    SCOPED_TRACE("the first face");
    ExpectFace(TopFace(10, 20));
  }

  // The box made again 15 × 25 × 30 mm by a new feature while the part is
  // edited: the update measures nothing of the product but repairs the path.
  ZORFeatureObject* rebuilt = zhost::Rebuild(pad1_, TurnedBox(15, 25));
  ASSERT_NE(rebuilt, nullptr);
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance_})), editor_);
  EXPECT_EQ(zhost::CaptureStdout([&] { EXPECT_EQ(Update(), E_FAIL); }),
            "Replace Measure Selections\n");
  ZORListPtrZORPathElement paths;
  ASSERT_EQ(measure_->GetSelectionList(paths), S_OK);
  ASSERT_EQ(paths.Size(), 1);
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(paths[1], leaf);
  auto* face = dynamic_cast<ZORBRepElement*>(leaf ? ZORIdentityOf(leaf) : nullptr);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Owner(), rebuilt);
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);

  // Edited no more: the repaired measure is measured again.
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::RootProduct(product_))), editor_);
  ASSERT_EQ(Update(), S_OK);
  {
    SCOPED_TRACE("the successor face");
    ExpectFace(TopFace(15, 25));
  }
  ZORMeasUpdateState state = ZORMeasBroken;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measure_, state, 0);
  EXPECT_EQ(state, ZORMeasUpToDate);
}
