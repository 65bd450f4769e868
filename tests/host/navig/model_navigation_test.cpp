// The children the model tree shows below bodies, sets, parts and products,
// read from the feature tree; the list belongs to the caller.
#include <gtest/gtest.h>

#include <vector>

#include "feature/ZORILinkableObject.h"
#include "feature/ZORIMfLoadMode.h"
#include "measure/ZORMeasureObjects.h"
#include "modeler/ZORPolyShapes.h"
#include "navig/ZORINavigateObject.h"
#include "product/ZORDocument.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Navigation.h"
#include "zhost/PartDesign.h"
#include "zhost/ProductModes.h"
#include "zhost/Session.h"

namespace {

using Objects = std::vector<ZORBaseUnknown*>;

// The object's navigation children (identities), or {nullptr} for no list.
Objects ChildrenOf(ZORBaseUnknown* object) {
  ZORINavigateObject_var navigate(object);
  // An object that does not answer the interface yields an empty vector, while one that answers
  // but returns no list yields a single null. A check against Objects{nullptr} therefore also
  // proves that the object is navigable.
  if (!navigate) return {};
  ZORListValZORBaseUnknown_var* list = navigate->GetChildren();
  if (!list) return {nullptr};
  Objects out;
  // The list counts from 1. Each entry is reduced to its identity so that it compares equal to the
  // object pointers the test holds.
  for (int i = 1; i <= list->Size(); ++i)
    out.push_back(ZORIdentityOf((*list)[i]));
  // The caller owns the list. The pointers in the result carry no reference of their own, so they
  // are good only while the documents keep the objects alive.
  delete list;
  return out;
}

// A unit cube with its corner at x0 on the x axis. The callers pass 0, 5, 10 and 20, so the cubes
// never touch.
ZORPolyGeometry Box(double x0) {
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Box({x0, 0, 0}, 1, 1, 1, g), S_OK);
  return g;
}

TEST(ModelNavigation, ChildrenComeFromTheFeatureTree) {
  zhost::Session session;
  // Counted once the session is open, so that what the session itself holds is part of the
  // baseline.
  const long live = zhost::LiveObjects();
  {
    ZORDocument* partDoc = zhost::NewDocument("ZORPart");
    ZORPartObject* part = zhost::PartOf(partDoc);
    ZORBodyObject* body = zhost::MainBody(partDoc);
    ZORFeatureObject* pad = zhost::AddPad(body, Box(0));
    ZORFeatureObject* sketch = zhost::AddFeature(body, "PRTSketch", Box(5));
    ZORBodyObject* set = zhost::AddBody(part, "HybridBody");
    ZORBodyObject* nested = zhost::AddNestedSet(set, true);
    ZORFeatureObject* surface = zhost::AddFeature(set, "Extrude", Box(10));
    ZORBodyObject* empty = zhost::AddBody(part);
    ZORFeatureObject* plane = zhost::AddPartFeature(part, "TOVPlane", Box(20));
    ZORDocument* assembly = zhost::NewDocument("ZORProduct");
    ZORProductObject* root = zhost::RootProduct(assembly);
    // The instances first, below and unloaded all refer to the same part document, so differences
    // in their children come from the instance's state and not from the part.
    ZORProductObject* first = zhost::AddInstance(root, partDoc);
    ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub");
    ZORProductObject* below = zhost::AddInstance(sub, partDoc);
    ZORProductObject* unloaded = zhost::AddInstance(sub, partDoc);
    zhost::SetUnloaded(unloaded);

    // Only direct children, in tree order: nested is missing here because it belongs to set.
    const Objects partContent{body, set, empty, plane};
    EXPECT_EQ(ChildrenOf(body), (Objects{pad, sketch}));
    EXPECT_EQ(ChildrenOf(set), (Objects{nested, surface})) << "nested sets in tree order";
    EXPECT_EQ(ChildrenOf(nested), Objects{nullptr}) << "an empty set gives no list";
    EXPECT_EQ(ChildrenOf(empty), Objects{nullptr});
    EXPECT_EQ(ChildrenOf(part), partContent) << "the plane placed below the part comes last";
    EXPECT_EQ(ChildrenOf(pad), Objects{nullptr}) << "features show no children";
    EXPECT_EQ(ChildrenOf(root), (Objects{first, sub}));
    EXPECT_EQ(ChildrenOf(sub), (Objects{below, unloaded}));
    EXPECT_EQ(ChildrenOf(first), partContent) << "an instance shows its part's content";
    EXPECT_EQ(ChildrenOf(unloaded), Objects{nullptr});
    zhost::SetReferenceAbsent(below);
    EXPECT_EQ(ChildrenOf(below), Objects{nullptr}) << "a reference not loaded shows nothing";

    // Once the part's document has a measure container, an instance shows it
    // after the part's content; the part itself leaves it to the providers.
    ZORMeasureContainerObject* container = zhost::MeasureContainer(partDoc);
    // A copy, because partContent must stay without the container for the check on the part
    // itself.
    Objects withContainer = partContent;
    withContainer.push_back(ZORIdentityOf(container));
    EXPECT_EQ(ChildrenOf(first), withContainer);
    EXPECT_EQ(ChildrenOf(part), partContent);

    // The container of linkable objects and its load mode.
    ZORBaseUnknown* measure = zhost::NewMeasure(partDoc, "MEASURE");
    ZORILinkableObject_var linkable(measure);
    ASSERT_TRUE(!!linkable);
    EXPECT_EQ(ZORIdentityOf(linkable->GetContainer()), ZORIdentityOf(container));
    ZORIMfLoadMode_var loadMode(linkable->GetContainer());
    ASSERT_TRUE(!!loadMode);
    EXPECT_EQ(loadMode->GetLoadMode(), 0);
    // The interface pointer obtained earlier must see the change from 0 to 2, so the mode is read
    // at each call.
    container->loadMode = 2;
    EXPECT_EQ(loadMode->GetLoadMode(), 2);
    EXPECT_EQ(ZORILinkableObject_var(static_cast<ZORBaseUnknown*>(pad))->GetContainer(), nullptr);
    zhost::CloseDocument(assembly);
    zhost::CloseDocument(partDoc);
  }
  // Compared after the inner block, where linkable and loadMode have given up their references.
  EXPECT_EQ(zhost::LiveObjects(), live);
  EXPECT_EQ(zhost::Errors().escaped, 0);
}

} // namespace
