// Hidden objects and hidden selection paths, and the list filters.
#include <gtest/gtest.h>

#include <memory>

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

TEST_F(VisibilityTest, ElementsOfSameType) {
  // The pad is a volume; the path object has no measurement operations.
  ZORPathElement* path = new ZORPathElement();
  const struct {
    ZORSiMeasureItemType type;
    int kept;
  } cases[] = {{ItemVolume, 2}, {ItemSurface, 1}, {ItemNone, 2}};
  for (const auto& c : cases) {
    ZORListValZORBaseUnknown_var* list = new ZORListValZORBaseUnknown_var();
    list->Append(ZORBaseUnknown_var(pad_));
    list->Append(ZORBaseUnknown_var(path));
    ZORSiMeasureItemType type = c.type;
    EXPECT_EQ(ZORQelPathUtilsIn::GetTheElementsOfSameType(list, type), S_OK);
    EXPECT_EQ(list->Size(), c.kept) << c.type;
    EXPECT_EQ(list->Locate(ZORBaseUnknown_var(path)) != 0, true) << c.type;
    delete list;
  }
  path->Release();
}

} // namespace
