// The recursive hidden rule and the shown children of a path's leaf, through
// the children the model tree shows (bodies, sets, parts and products).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZORQelPathUtilsIn.h"
#include "measure/ZORMeasureObjects.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "system/ZORListsOfObjects.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Navigation.h"
#include "zhost/PartDesign.h"
#include "zhost/Session.h"
#include "zhost/Visu.h"

namespace {

using U = ZORQelPathUtilsIn;

ZORPolyGeometry Box(double x0) {
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Box({x0, 0, 0}, 10, 10, 10, g), S_OK);
  return g;
}

// A part with its main body holding a pad; every test adds what it needs.
class ShownChildrenTest : public ::testing::Test {
protected:
  void SetUp() override {
    partDoc_ = zhost::NewDocument("ZORPart");
    part_ = zhost::PartOf(partDoc_);
    body_ = zhost::MainBody(partDoc_);
    pad_ = zhost::AddPad(body_, Box(0));
  }
  void TearDown() override {
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORFeatureObject* Feature(ZORBodyObject* body, const char* type, bool hidden) {
    ZORFeatureObject* f = zhost::AddFeature(body, type, Box(20));
    if (hidden) {
      EXPECT_TRUE(zhost::SetStoredShow(f, true));
    }
    return f;
  }
  static void Hide(ZORBaseUnknown* object) { EXPECT_TRUE(zhost::SetStoredShow(object, true)); }

  long live_ = zhost::LiveObjects();
  std::unique_ptr<zhost::Session> session_ = std::make_unique<zhost::Session>();
  ZORDocument* partDoc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
};

// A shown object counts as hidden, with recurse 1, when every child that
// counts is hidden; with recurse 0 only its own attribute counts.
TEST_F(ShownChildrenTest, ShownContainerOfHiddenChildrenCountsAsHidden) {
  // A set of two hidden surfaces.
  ZORBodyObject* hiddenSet = zhost::AddBody(part_, "HybridBody");
  Feature(hiddenSet, "Extrude", true);
  Feature(hiddenSet, "Trim", true);
  // A set with one shown child among hidden ones.
  ZORBodyObject* mixedSet = zhost::AddBody(part_, "HybridBody");
  Feature(mixedSet, "Extrude", true);
  Feature(mixedSet, "Extrude", false);
  // A set holding only a plane: the plane is not looked at.
  ZORBodyObject* planeSet = zhost::AddBody(part_, "HybridBody");
  Feature(planeSet, "TOVPlane", true);
  // Nested sets: the inner set's hidden feature hides both.
  ZORBodyObject* outer = zhost::AddBody(part_, "TOVTool");
  ZORBodyObject* inner = zhost::AddNestedSet(outer);
  Feature(inner, "Wire", true);
  // Nested sets whose inner feature is shown.
  ZORBodyObject* outerShown = zhost::AddBody(part_, "HybridBody");
  Feature(zhost::AddNestedSet(outerShown, true), "Wire", false);
  // An empty set: nothing tested.
  ZORBodyObject* emptySet = zhost::AddBody(part_, "HybridBody");

  struct Case {
    const char* what;
    ZORBaseUnknown* object;
    unsigned char withRecurse, withoutRecurse;
  } cases[] = {
      {"set of hidden surfaces", hiddenSet, 1, 0},
      {"set with one shown child", mixedSet, 0, 0},
      {"set holding only a plane", planeSet, 0, 0},
      {"nested sets, inner feature hidden", outer, 1, 0},
      {"inner set itself", inner, 1, 0},
      {"nested sets, inner feature shown", outerShown, 0, 0},
      {"empty set", emptySet, 0, 0},
      {"body with a shown pad", body_, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(U::IsItANoShowEntity(c.object, 1), c.withRecurse);
    EXPECT_EQ(U::IsItANoShowEntity(c.object, 0), c.withoutRecurse);
  }
  // The part holds shown bodies and sets: shown.
  EXPECT_EQ(U::IsItANoShowEntity(part_, 1), 0);
}

// Sketches count inside bodies and sets, where they are tested on their own
// attribute only; below a part they are skipped.
TEST_F(ShownChildrenTest, SketchesCountInBodiesAndSetsOnly) {
  Hide(pad_);
  ZORFeatureObject* sketch = Feature(body_, "PRTSketch", false);
  EXPECT_EQ(U::IsItANoShowEntity(body_, 1), 0) << "a shown sketch in the body";
  Hide(sketch);
  EXPECT_EQ(U::IsItANoShowEntity(body_, 1), 1);

  ZORBodyObject* set = zhost::AddBody(part_, "TOVTool");
  Feature(set, "Extrude", true);
  Feature(set, "PRTSketch", false);
  EXPECT_EQ(U::IsItANoShowEntity(set, 1), 0) << "a shown sketch in an ordered set";

  // The part: its only body is hidden through its children; a shown sketch
  // directly below the part is skipped, the set's shown sketch is not.
  Hide(set);
  zhost::AddPartFeature(part_, "PRTSketch", Box(40));
  EXPECT_EQ(U::IsItANoShowEntity(part_, 1), 1);
  EXPECT_EQ(U::IsItANoShowEntity(part_, 0), 0);
  // A shown plane below the part is skipped as well; a shown surface is not.
  zhost::AddPartFeature(part_, "TOVPlane", Box(60));
  EXPECT_EQ(U::IsItANoShowEntity(part_, 1), 1);
  zhost::AddPartFeature(part_, "Extrude", Box(80));
  EXPECT_EQ(U::IsItANoShowEntity(part_, 1), 0);
}

// A product counts as hidden when what it shows below it is hidden: an
// assembly through its instances, a leaf through its part's content (the
// part's measure container is not looked at).
TEST_F(ShownChildrenTest, ProductsThroughTheirInstancesAndParts) {
  ZORDocument* assembly = zhost::NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(assembly);
  ZORProductObject* first = zhost::AddInstance(root, partDoc_);
  ZORProductObject* unloaded = zhost::AddInstance(root, partDoc_);
  ASSERT_NE(zhost::MeasureContainer(partDoc_), nullptr);
  EXPECT_EQ(U::IsItANoShowEntity(first, 1), 0);
  Hide(pad_);
  EXPECT_EQ(U::IsItANoShowEntity(first, 1), 1) << "its part's only body is hidden";
  EXPECT_EQ(U::IsItANoShowEntity(root, 1), 1) << "both instances are";
  zhost::SetUnloaded(unloaded);
  EXPECT_EQ(U::IsItANoShowEntity(unloaded, 1), 0) << "an unloaded instance shows nothing";
  EXPECT_EQ(U::IsItANoShowEntity(root, 1), 0);
}

// The leaf's children without the containers and the hidden ones; below a
// product or a part a plane goes too. 0 when a hidden child or a plane was
// taken out, else E_FAIL.
TEST_F(ShownChildrenTest, ShownChildrenOfALeaf) {
  ZORBodyObject* second = zhost::AddBody(part_);
  zhost::AddPad(second, Box(40));
  ZORBodyObject* set = zhost::AddBody(part_, "HybridBody");
  Feature(set, "Extrude", false);
  zhost::AddPartFeature(part_, "TOVPlane", Box(60));
  ASSERT_NE(zhost::MeasureContainer(partDoc_), nullptr);
  ZORDocument* assembly = zhost::NewDocument("ZORProduct");
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(assembly), partDoc_);

  auto shown = [](ZORPathElement* path, ZORResult& rc) {
    ZORListValZORBaseUnknown_var* list = nullptr;
    rc = U::GetListofShownChildren(path, list);
    std::vector<ZORBaseUnknown*> out;
    for (int i = 1; list && i <= list->Size(); ++i)
      out.push_back(ZORIdentityOf((*list)[i]));
    delete list;
    path->Release();
    return out;
  };
  using Objects = std::vector<ZORBaseUnknown*>;
  ZORResult rc = S_OK;

  // The product leaf: the container and the plane go (a plane counts).
  EXPECT_EQ(shown(zhost::PathTo(instance), rc), (Objects{body_, second, set}));
  EXPECT_EQ(rc, S_OK);
  // A body of it hidden: it goes too.
  Hide(second);
  EXPECT_EQ(shown(zhost::PathTo(instance), rc), (Objects{body_, set}));
  EXPECT_EQ(rc, S_OK);
  // The part as leaf: the plane goes likewise.
  EXPECT_EQ(shown(zhost::PathTo(part_), rc), (Objects{body_, set}));
  EXPECT_EQ(rc, S_OK);
  // A set as leaf: a plane in it is no product or part content, it stays.
  ZORFeatureObject* setPlane = Feature(set, "TOVPlane", false);
  Objects setChildren{(*set).Children().front(), setPlane};
  EXPECT_EQ(shown(zhost::PathTo(set), rc), setChildren);
  EXPECT_EQ(rc, E_FAIL) << "nothing hidden was taken out";
  // A leaf without children: no list.
  EXPECT_TRUE(shown(zhost::PathTo(pad_), rc).empty());
  EXPECT_EQ(rc, E_FAIL);
  zhost::CloseDocument(assembly);
}

// Without hidden children or plane the containers are still taken out, and
// the answer is E_FAIL.
TEST_F(ShownChildrenTest, OnlyTheContainerTakenOut) {
  ASSERT_NE(zhost::MeasureContainer(partDoc_), nullptr);
  ZORDocument* assembly = zhost::NewDocument("ZORProduct");
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(assembly), partDoc_);
  ZORPathElement* path = zhost::PathTo(instance);
  ZORListValZORBaseUnknown_var* list = nullptr;
  EXPECT_EQ(U::GetListofShownChildren(path, list), E_FAIL);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Size(), 1);
  EXPECT_TRUE(ZORIsSameObject((*list)[1], body_));
  delete list;
  path->Release();
  zhost::CloseDocument(assembly);
}

} // namespace
