// The measure feature model's extensions on the host's bases: publishers,
// visual properties and navigation of measures and their container, and the
// compound-container provider's look at the assembly windows.
#include "FeatureFixture.h"
#include "ZORQelCompoundCont_NavigateProvider_Impl.h"
#include "frame/ZORFrmLayout.h"
#include "knowledge/ZORIParmPublisher.h"
#include "navig/ZORINavigateObject.h"
#include "product/ZORDocument.h"
#include "visu/ZORIVisProperties.h"
#include "zhost/Frame.h"
#include "zhost/Log.h"
#include "zhost/Parameters.h"

namespace {

using MeasureExtensions = FeatureTest;

// Keeps "no list" apart from "empty list": a null pointer gives -1, a list without entries gives
// 0. The tests below rely on the difference.
int Count(ZORListValZORBaseUnknown_var* list) { return list ? list->Size() : -1; }

// (The container publishes its measures instead: see the container's tests.)
TEST_F(MeasureExtensions, MeasuresPublishWhatIsAppended) {
  ZORSpecFeatureObject* measure = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ASSERT_NE(measure, nullptr);
  for (ZORBaseUnknown* owner : {static_cast<ZORBaseUnknown*>(measure)}) {
    SCOPED_TRACE(owner->IsA());
    ZORIParmPublisher_var publisher(owner);
    ASSERT_FALSE(!publisher);
    ZORBaseUnknown* flag = zhost::NewBooleanParm("Flag", true);
    ZORBaseUnknown* set = zhost::NewParameterSet("Set");
    ZORListValZORBaseUnknown_var* list = nullptr;
    // The publisher creates the list and the caller deletes it. With nothing appended it still
    // makes one, so the count is 0 and not -1.
    EXPECT_EQ(publisher->GetDirectChildren("ZORIMoxParm", list), S_OK);
    EXPECT_EQ(Count(list), 0);
    delete list;
    EXPECT_EQ(publisher->Append(flag), S_OK);
    // The set is accepted as a child but does not show up when ZORIMoxParm children are asked for.
    // After two successful appends the list below therefore has 1 entry, the flag.
    EXPECT_EQ(publisher->Append(set), S_OK);
    // Refused: a repeat, null, and the publishing object itself.
    EXPECT_EQ(publisher->Append(flag), E_FAIL);
    EXPECT_EQ(publisher->Append(nullptr), E_FAIL);
    EXPECT_EQ(publisher->Append(owner), E_FAIL);
    list = nullptr;
    EXPECT_EQ(publisher->GetDirectChildren("ZORIMoxParm", list), S_OK);
    ASSERT_EQ(Count(list), 1);
    EXPECT_TRUE(ZORIsSameObject((*list)[1], flag));
    delete list;
    // Set back to null after the delete, so that the next check can tell that a query without an
    // interface name makes no list.
    list = nullptr;
    EXPECT_EQ(publisher->GetDirectChildren(nullptr, list), E_FAIL);
    EXPECT_EQ(list, nullptr);
    // The first removal succeeds and the second fails because the flag is no longer a child.
    // Removing the set as well leaves the measure without appended children before the test drops
    // its own two references.
    EXPECT_EQ(publisher->RemoveChild(flag), S_OK);
    EXPECT_EQ(publisher->RemoveChild(flag), E_FAIL);
    EXPECT_EQ(publisher->RemoveChild(set), S_OK);
    flag->Release();
    set->Release();
  }
}

TEST_F(MeasureExtensions, VisualPropertiesAreStoredPerObject) {
  ZORSpecFeatureObject* measure = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ASSERT_NE(measure, nullptr);
  ZORIVisProperties_var ofMeasure(static_cast<ZORBaseUnknown*>(measure));
  ZORIVisProperties_var ofContainer(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ASSERT_FALSE(!ofMeasure);
  ASSERT_FALSE(!ofContainer);
  ZORVisPropertiesValues red;
  red.SetColor(255, 0, 0, 255);
  // Only the container is coloured. If both objects shared one store, the measure would read back
  // red below instead of its default.
  EXPECT_EQ(ofContainer->SetPropertiesAtt(red, ZORVPColor, 0), S_OK);
  // The container keeps its colour; the measure still has the default one.
  unsigned int r = 0, g = 0, b = 0, a = 0;
  // The colour is read into a fresh object, so the result must come from the container and not
  // from the values just written. The measure gets its own object for the same reason.
  ZORVisPropertiesValues read;
  EXPECT_EQ(ofContainer->GetPropertiesAtt(read, ZORVPColor, 0), S_OK);
  EXPECT_EQ(read.GetColor(r, g, b, a), S_OK);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b, a}), (std::vector<unsigned int>{255, 0, 0, 255}));
  ZORVisPropertiesValues other;
  EXPECT_EQ(ofMeasure->GetPropertiesAtt(other, ZORVPColor, 0), S_OK);
  EXPECT_EQ(other.GetColor(r, g, b, a), S_OK);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b, a}),
            (std::vector<unsigned int>{210, 210, 255, 255}));
}

TEST_F(MeasureExtensions, ContainerChildrenAreItsMeasuresInOrder) {
  // Obtained while the container is still empty and used again after two measures are added, so
  // the children have to be worked out at each call.
  ZORINavigateObject_var navigation(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ASSERT_FALSE(!navigation);
  ZORListValZORBaseUnknown_var* none = navigation->GetChildren();
  EXPECT_EQ(Count(none), -1);  // no list without measures
  // Deleting a null pointer does nothing in C++, so this line is right whether or not a list came
  // back.
  delete none;
  ZORSpecFeatureObject* first = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecFeatureObject* second = zhost::NewMeasure(doc_, "MEASURE");
  ZORListValZORBaseUnknown_var* children = navigation->GetChildren();
  // Entries are numbered from 1 and follow the order of creation, whatever the kind of measure.
  ASSERT_EQ(Count(children), 2);
  EXPECT_TRUE(ZORIsSameObject((*children)[1], first));
  EXPECT_TRUE(ZORIsSameObject((*children)[2], second));
  delete children;
}

// At its first call only, the provider prepares the compound container for
// each assembly window that lists no controllers.
TEST_F(MeasureExtensions, CompoundContainerIsPreparedForAssemblyWindowsWithoutControllers) {
  struct Case {
    const char* window;
    int controllers; // -1: no list
    bool prepared;
  } cases[] = {
      {"ZORAsmGraphAnd3DWindow", -1, true},
      {"ZORAsmGraphAnd3DWindow", 0, true},
      {"ZORAsmGraphAnd3DWindow", 2, false},
      {"ZORVYXWindow", -1, false},
  };
  ZORDocument* product = Doc("ZORProduct");
  ZORBaseUnknown* root = zhost::RootProduct(product);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.controllers));
    // Each case adds a single window and removes it at the end of the loop, so a window from one
    // case cannot add to the count of the next.
    ZORFrmWindow* window = zhost::AddWindow(c.window, c.controllers);
    // A new provider for each case, because the "first call only" rule holds for each provider.
    // With a shared one, the second case would count 0 preparations instead of 1.
    auto* provider = new ZORQelCompoundCont_NavigateProvider_Impl();
    zhost::ClearLog();
    for (int call = 0; call < 2; ++call) {
      // Starts as null at both calls, so the compound container is added each time. What the
      // windows look like changes only the preparation, never the children returned.
      ZORListPtrZORBaseUnknown* children = nullptr;
      EXPECT_EQ(provider->GetChildren(root, &children), S_OK);
      ASSERT_NE(children, nullptr);
      ASSERT_EQ(children->Size(), 1);
      EXPECT_TRUE(ZORIsSameObject((*children)[1], product->GetCompoundContainer()));
      (*children)[1]->Release();
      delete children;
    }
    int prepared = 0;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == "product" && e.operation == "SimContainer6") ++prepared;
    // Counted after both calls: 1 shows that the second call prepared nothing more, and 2 would
    // mean that the window was inspected again.
    EXPECT_EQ(prepared, c.prepared ? 1 : 0);
    provider->Release();
    zhost::RemoveWindow(window);
  }
}

} // namespace
