// Hidden objects and hidden selection paths, and the list filters.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZORQelPathUtilsIn.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "system/ZORListsOfObjects.h"
#include "visu/ZORIVisProperties.h"
#include "zhost/Documents.h"
#include "zhost/LiveObjects.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"
#include "zhost/Visu.h"

namespace {

// An assembly with two instances of one part holding a pad (a 10 mm box) in
// its main body.
class VisibilityTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZORDocument* partDocument = zhost::NewDocument("ZORPart");
    part_ = zhost::PartOf(partDocument);
    body_ = zhost::MainBody(partDocument);
    ZORPolyGeometry box;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 10, 10, box), S_OK);
    pad_ = zhost::AddPad(body_, box);
    ZORDocument* assembly = zhost::NewDocument("ZORProduct");
    root_ = zhost::RootProduct(assembly);
    first_ = zhost::AddInstance(root_, partDocument);
    second_ = zhost::AddInstance(root_, partDocument);
  }
  // Show attributes are stored through the objects' visual properties.
  bool ModelHasVisualProperties() {
    return !!ZORIVisProperties_var(pad_) && !!ZORIVisProperties_var(first_);
  }
  void TearDown() override {
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), liveBefore_);
  }
  // The path to the pad through one instance (owned by the caller's handle).
  ZORPathElement_var PadPath(ZORProductObject* instance) {
    ZORPathElement* path = zhost::PathTo(pad_, {instance});
    ZORPathElement_var held(path);
    if (path) path->Release();
    return held;
  }

  long liveBefore_ = zhost::LiveObjects();
  std::unique_ptr<zhost::Session> session_ = std::make_unique<zhost::Session>();
  ZORPartObject* part_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* first_ = nullptr;
  ZORProductObject* second_ = nullptr;
};

TEST_F(VisibilityTest, NullArguments) {
  EXPECT_EQ(ZORQelPathUtilsIn::IsItANoShowEntity(nullptr, 1), 0);
  EXPECT_EQ(ZORQelPathUtilsIn::IsHiddenInPathElement(nullptr), 0);
  EXPECT_FALSE(ZORQelPathUtilsIn::IsLeafInSketch(nullptr));
  // A null path, or one without leaf, hands out no list: the caller's
  // pointer does not keep what it held before.
  ZORListValZORBaseUnknown_var stale;
  ZORPathElement* empty = new ZORPathElement();
  for (ZORPathElement* path : {static_cast<ZORPathElement*>(nullptr), empty}) {
    ZORListValZORBaseUnknown_var* children = &stale;
    EXPECT_EQ(ZORQelPathUtilsIn::GetListofShownChildren(path, children), E_FAIL);
    EXPECT_EQ(children, nullptr);
  }
  empty->Release();
  ZORListPtrZORPathElement paths;
  ZORListValZORBaseUnknown_var* objects = nullptr;
  EXPECT_EQ(ZORQelPathUtilsIn::GetShownPathElementsList(paths, objects), E_FAIL);
  ZORSiMeasureItemType type = ItemVolume;
  EXPECT_EQ(ZORQelPathUtilsIn::GetTheElementsOfSameType(objects, type), E_FAIL);
}

TEST_F(VisibilityTest, HiddenObjectsByTheirShowAttribute) {
  ASSERT_TRUE(ModelHasVisualProperties());
  EXPECT_EQ(ZORQelPathUtilsIn::IsItANoShowEntity(pad_, 1), 0);
  ASSERT_TRUE(zhost::SetStoredShow(pad_, true));
  EXPECT_EQ(ZORQelPathUtilsIn::IsItANoShowEntity(pad_, 0), 1);
  EXPECT_EQ(ZORQelPathUtilsIn::IsItANoShowEntity(pad_, 1), 1);
  // An object without visual properties is never hidden.
  zhost::HideInterface(pad_, "ZORIVisProperties");
  EXPECT_EQ(ZORQelPathUtilsIn::IsItANoShowEntity(pad_, 1), 0);
}

TEST_F(VisibilityTest, HiddenPaths) {
  ASSERT_TRUE(ModelHasVisualProperties());
  // Nothing hidden: shown, through either instance.
  EXPECT_EQ(ZORQelPathUtilsIn::IsHiddenInPathElement(PadPath(first_)), 0);
  // A hidden instance hides what is below it, not the other instance.
  ASSERT_TRUE(zhost::SetStoredShow(first_, true));
  EXPECT_EQ(ZORQelPathUtilsIn::IsHiddenInPathElement(PadPath(first_)), 1);
  EXPECT_EQ(ZORQelPathUtilsIn::IsHiddenInPathElement(PadPath(second_)), 0);
  // A graphic-element intersection on the path shows through a hidden father.
  zhost::AddKind(part_, "ZORGraphicElementIntersection");
  EXPECT_EQ(ZORQelPathUtilsIn::IsHiddenInPathElement(PadPath(first_)), 0);
}

TEST_F(VisibilityTest, HiddenLeafAndIntersectionWithoutHiddenFather) {
  ASSERT_TRUE(ModelHasVisualProperties());
  // The intersection rule applies only once a father is hidden: a hidden
  // leaf stays hidden.
  zhost::AddKind(part_, "ZORGraphicElementIntersection");
  ASSERT_TRUE(zhost::SetStoredShow(pad_, true));
  EXPECT_EQ(ZORQelPathUtilsIn::IsHiddenInPathElement(PadPath(second_)), 1);
}

TEST_F(VisibilityTest, LeafInSketch) {
  EXPECT_FALSE(ZORQelPathUtilsIn::IsLeafInSketch(PadPath(first_)));
  // Any element from the leaf up counts.
  zhost::AddKind(body_, "PRTSketch");
  EXPECT_TRUE(ZORQelPathUtilsIn::IsLeafInSketch(PadPath(first_)));
}

TEST_F(VisibilityTest, OnePathPerObject) {
  ZORListValZORBaseUnknown_var* objects = new ZORListValZORBaseUnknown_var();
  objects->Append(ZORBaseUnknown_var(pad_));
  objects->Append(ZORBaseUnknown_var(body_));
  ZORListPtrZORPathElement paths;
  EXPECT_EQ(ZORQelPathUtilsIn::GetShownPathElementsList(paths, objects), S_OK);
  ASSERT_EQ(paths.Size(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(paths[i]->GetSize(), 1);
    paths[i]->InitToTopElement();
    EXPECT_TRUE(ZORIsSameObject(paths[i]->NextChildElement(), (*objects)[i]));
    paths[i]->Release();
  }
  delete objects;
}

// Each type keeps the objects whose measurement operations answer its
// query: 0 points, 1 wires, 2 surfaces, 3 volumes; any other type keeps
// everything. An object without measurement operations always stays.
TEST_F(VisibilityTest, ElementsOfSameType) {
  ZORPolyGeometry point, wire, plate;
  ASSERT_EQ(zhost::geom::PointAt({1, 2, 3}, point), S_OK);
  const zhost::geom::Vec3 polyline[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  ASSERT_EQ(zhost::geom::Wire(polyline, wire), S_OK);
  const zhost::geom::Vec3 square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  ASSERT_EQ(zhost::geom::Plate(square, plate), S_OK);
  ZORBaseUnknown* pointFeature = zhost::AddFeature(body_, "Point", point);
  ZORBaseUnknown* wireFeature = zhost::AddFeature(body_, "Wire", wire);
  ZORBaseUnknown* plateFeature = zhost::AddFeature(body_, "Extrude", plate);
  ZORPathElement* noOperations = new ZORPathElement();
  using Objects = std::vector<ZORBaseUnknown*>;
  const Objects all{pointFeature, wireFeature, plateFeature, pad_, noOperations};
  const struct {
    int type;
    Objects kept;
  } cases[] = {
      {0, {pointFeature, noOperations}},
      {1, {wireFeature, noOperations}},
      {ItemSurface, {plateFeature, noOperations}},
      {ItemVolume, {pad_, noOperations}},
      {ItemCompound, all},
      {ItemNone, all},
  };
  for (const auto& c : cases) {
    ZORListValZORBaseUnknown_var* list = new ZORListValZORBaseUnknown_var();
    for (ZORBaseUnknown* o : all)
      list->Append(ZORBaseUnknown_var(o));
    ZORSiMeasureItemType type = static_cast<ZORSiMeasureItemType>(c.type);
    EXPECT_EQ(ZORQelPathUtilsIn::GetTheElementsOfSameType(list, type), S_OK);
    Objects kept;
    for (int i = 1; i <= list->Size(); ++i)
      kept.push_back(ZORIdentityOf((*list)[i]));
    EXPECT_EQ(kept, c.kept) << c.type;
    delete list;
  }
  noOperations->Release();
}

} // namespace
