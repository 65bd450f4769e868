// A rebuilt body: the successor feature that takes a feature's shape in, the
// body's result without the feature taken in, the shape in-out access of that
// feature, and the B-rep access of its faces, edges and vertices, which find
// the cells of the successor that lie where they lay.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ModelFixture.h"
#include "feature/ZORIBRepAccess.h"
#include "feature/ZORISpecObject.h"
#include "math/ZORMathPlane.h"
#include "measure/ZORIMeasurable.h"
#include "product/ZORModelObjects.h"
#include "zhost/Features.h"

namespace {

using Vec3 = zhost::geom::Vec3;

bool Near(const ZORMathPoint& p, const Vec3& q) {
  return std::fabs(p.GetX() - q.x) < 1e-9 && std::fabs(p.GetY() - q.y) < 1e-9 &&
         std::fabs(p.GetZ() - q.z) < 1e-9;
}

// The cell of `feature` (dimension 2, 1 or 0) whose measurable geometry is
// at `at`: a face by its area centroid, an edge by its two end points, a
// vertex by its point. A new reference, or null.
ZORBRepElement* CellAt(ZORFeatureObject* feature, int dimension, const Vec3& at,
                       const Vec3& to = {}) {
  for (int k = 1;; ++k) {
    ZORBRepElement* e = dimension == 2   ? zhost::Face(feature, k)
                        : dimension == 1 ? zhost::Edge(feature, k)
                                         : zhost::Vertex(feature, k);
    if (!e) return nullptr;
    bool found = false;
    if (dimension == 2) {
      ZORMathPlane plane;
      found = e->GetPlane(plane) == S_OK && Near(plane.GetOrigin(), at);
    } else if (dimension == 1) {
      ZORMathPoint origin;
      ZORMathVector direction;
      if (e->GetOrigin(origin) == S_OK && e->GetDirection(direction) == S_OK) {
        const double length =
            std::sqrt((to.x - at.x) * (to.x - at.x) + (to.y - at.y) * (to.y - at.y) +
                      (to.z - at.z) * (to.z - at.z));
        const ZORMathPoint end = origin + direction * length;
        found = (Near(origin, at) && Near(end, to)) || (Near(origin, to) && Near(end, at));
      }
    } else {
      ZORMathPoint p;
      found = e->GetPoint(p) == S_OK && Near(p, at);
    }
    if (found) return e;
    e->Release();
  }
}

double BodyVolume(ZORBodyObject* body) {
  auto g = body->Geometry();
  zhost::geom::VolumeProperties v;
  return g && g->SolidVolume(v) == S_OK ? v.volume : -1.0;
}

ZORVar<ZORIBRepAccess> Access(ZORBaseUnknown* element) { return ZORVar<ZORIBRepAccess>(element); }

// The elements corresponding to `element` on `feature` in mode `mode`.
ZORResult Corresponding(ZORBaseUnknown* element, ZORFeatureObject* feature, int mode,
                        ZORListValZORBaseUnknown_var& out) {
  return Access(element)->GetCorrespondingElements(As<ZORISpecObject>(feature), mode, out);
}

ZORBaseUnknown* Owner(ZORBaseUnknown* element) {
  ZORISpecObject* owner = nullptr;
  EXPECT_EQ(Access(element)->GetOwnerFeature(owner), S_OK);
  ZORBaseUnknown* identity = owner ? ZORIdentityOf(owner) : nullptr;
  if (owner) owner->Release();
  return identity;
}

class BRepRebuildTest : public ModelTest {
protected:
  void SetUp() override {
    ModelTest::SetUp();
    doc_ = Doc("ZORPart");
    body_ = zhost::MainBody(doc_);
    pad_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
  }
  ZORDocument* doc_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
};

// The box 10 x 20 x 30 rebuilt as 15 x 25 x 30 from the same corner: the top
// face, the bottom face and the three faces through the origin stay in their
// planes, the faces x = 10 and y = 20 move; the edge x = 0, z = 30 stays on
// its line; the corner (0, 0, 30) stays and (10, 20, 30) goes.
TEST_F(BRepRebuildTest, CellsOfTheFeatureTakenInFindWhereTheyLieOnItsSuccessor) {
  struct Row {
    const char* name;
    int dimension;
    Vec3 at, to;       // on the box taken in
    bool stays;        // one cell of the successor lies there
    Vec3 newAt, newTo; // that cell
  };
  const Row rows[] = {
      {"top face", 2, {5, 10, 30}, {}, true, {7.5, 12.5, 30}, {}},
      {"face x = 0", 2, {0, 10, 15}, {}, true, {0, 12.5, 15}, {}},
      {"face x = 10", 2, {10, 10, 15}, {}, false, {}, {}},
      {"edge x = 0, z = 30", 1, {0, 0, 30}, {0, 20, 30}, true, {0, 0, 30}, {0, 25, 30}},
      {"edge x = 10, z = 30", 1, {10, 0, 30}, {10, 20, 30}, false, {}, {}},
      {"vertex at the origin's top", 0, {0, 0, 30}, {}, true, {0, 0, 30}, {}},
      {"far vertex", 0, {10, 20, 30}, {}, false, {}, {}},
  };
  // Before the rebuild nothing corresponds, not even on the feature itself.
  {
    ZORBRepElement* top = CellAt(pad_, 2, {5, 10, 30});
    ASSERT_NE(top, nullptr);
    ZORListValZORBaseUnknown_var none;
    EXPECT_EQ(Corresponding(top, pad_, 5, none), E_FAIL);
    EXPECT_EQ(none.Size(), 0);
    top->Release();
    EXPECT_FALSE(ZORVar<ZORIShapeInOutAccess>(As<ZORISpecObject>(pad_)));
  }
  std::vector<ZORBRepElement*> old;
  for (const Row& row : rows) {
    old.push_back(CellAt(pad_, row.dimension, row.at, row.to));
    ASSERT_NE(old.back(), nullptr) << row.name;
  }
  ZORFeatureObject* successor = zhost::Rebuild(pad_, Box(0, 0, 0, 15, 25, 30));
  ASSERT_NE(successor, nullptr);
  EXPECT_STREQ(successor->IsA(), "Pad");
  EXPECT_EQ(successor->AliasText(), "Pad.2");
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    ZORBRepElement* cell = old[i];
    // The result and owner features stay the feature the cell belongs to.
    ZORISpecObject* result = nullptr;
    ASSERT_EQ(Access(cell)->GetResultFeature(result), S_OK);
    EXPECT_TRUE(ZORIsSameObject(result, As<ZORISpecObject>(pad_)));
    result->Release();
    EXPECT_EQ(Owner(cell), ZORIdentityOf(As<ZORISpecObject>(pad_)));
    ZORListValZORBaseUnknown_var found;
    EXPECT_EQ(Corresponding(cell, successor, 5, found), row.stays ? S_OK : E_FAIL);
    ASSERT_EQ(found.Size(), row.stays ? 1 : 0);
    if (row.stays) {
      ZORBRepElement* expected = CellAt(successor, row.dimension, row.newAt, row.newTo);
      ASSERT_NE(expected, nullptr);
      EXPECT_TRUE(ZORIsSameObject(found[1], As<ZORBaseUnknown>(expected)));
      EXPECT_EQ(Owner(found[1]), ZORIdentityOf(As<ZORISpecObject>(successor)));
      expected->Release();
      // Only the mode that asks for successors, and only on a successor.
      ZORListValZORBaseUnknown_var other;
      EXPECT_EQ(Corresponding(cell, successor, 4, other), E_FAIL);
      EXPECT_EQ(Corresponding(cell, pad_, 5, other), E_FAIL);
      EXPECT_EQ(other.Size(), 0);
    }
    cell->Release();
  }
}

// The body's result is the successor alone; the feature taken in stays in
// the tree and its shape in-out access names the last of its successors.
TEST_F(BRepRebuildTest, TheBodyGivesTheSuccessorsShapeOut) {
  ZORFeatureObject* other = zhost::AddPad(body_, Box(100, 0, 0, 1, 2, 3));
  EXPECT_NEAR(BodyVolume(body_), 10.0 * 20 * 30 + 6, 1e-9);
  const int bodyStamp = body_->GetUpdateStamp();
  const int padStamp = pad_->GetUpdateStamp();
  ZORFeatureObject* second = zhost::Rebuild(pad_, Box(0, 0, 0, 15, 25, 30));
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(BodyVolume(body_), 15.0 * 25 * 30 + 6, 1e-9);
  EXPECT_EQ(body_->GetUpdateStamp(), bodyStamp + 1);
  EXPECT_EQ(body_->IsUpToDate(), 0);
  EXPECT_EQ(pad_->GetUpdateStamp(), padStamp); // its own shape is unchanged
  EXPECT_EQ(body_->Children().size(), 3u);
  // A feature is taken in once; a rebuild of its successor goes on the chain.
  EXPECT_EQ(zhost::Rebuild(pad_, Box(0, 0, 0, 1, 1, 1)), nullptr);
  ZORFeatureObject* third = zhost::Rebuild(second, Box(0, 0, 0, 15, 25, 40));
  ASSERT_NE(third, nullptr);
  EXPECT_NEAR(BodyVolume(body_), 15.0 * 25 * 40 + 6, 1e-9);
  for (ZORFeatureObject* taken : {pad_, second}) {
    ZORVar<ZORIShapeInOutAccess> inOut(As<ZORISpecObject>(taken));
    ASSERT_TRUE(inOut);
    ZORISpecObject* shape = nullptr;
    ASSERT_EQ(inOut->GetShapeFeature(shape), S_OK);
    EXPECT_TRUE(ZORIsSameObject(shape, As<ZORISpecObject>(third)));
    shape->Release();
  }
  EXPECT_FALSE(ZORVar<ZORIShapeInOutAccess>(As<ZORISpecObject>(third)));
  EXPECT_FALSE(ZORVar<ZORIShapeInOutAccess>(As<ZORISpecObject>(other)));
  // A cell of the first box finds its place on the last successor too.
  ZORBRepElement* bottom = CellAt(pad_, 2, {5, 10, 0});
  ASSERT_NE(bottom, nullptr);
  ZORListValZORBaseUnknown_var found;
  ASSERT_EQ(Corresponding(bottom, third, 5, found), S_OK);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(Owner(found[1]), ZORIdentityOf(As<ZORISpecObject>(third)));
  bottom->Release();
}

// A document file keeps which feature took which one's shape in.
TEST_F(BRepRebuildTest, TheFileKeepsTheSuccessors) {
  ASSERT_NE(zhost::Rebuild(pad_, Box(0, 0, 0, 15, 25, 30)), nullptr);
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("zor_rebuild_" + std::to_string(::getpid()) + ".zdoc"))
                               .string();
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(doc_, file, &message), S_OK) << message;
  ZORDocument* loaded = nullptr;
  ASSERT_EQ(zhost::LoadDocument(file, loaded, &message), S_OK) << message;
  docs_.push_back(loaded);
  std::filesystem::remove(file);
  ZORBodyObject* body = zhost::MainBody(loaded);
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(BodyVolume(body), 15.0 * 25 * 30, 1e-9);
  ASSERT_EQ(body->Children().size(), 2u);
  auto* first = dynamic_cast<ZORFeatureObject*>(body->Children()[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Successor(), body->Children()[1]);
}

} // namespace
