// The load-time rows of the measure feature model, as the host sees them
// after loading the module: every row is in the extension dictionary with
// its exported factory, and an object of each late type answers each
// interface through an object of the named class.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "feature/LifeCycleObject.h"
#include "feature/ZORIAlias.h"
#include "feature/ZORIBuild.h"
#include "feature/ZORIParentChildrenList.h"
#include "feature/ZORIPathAccess.h"
#include "feature/ZORIReplace.h"
#include "feature/ZORIStructureAnalyse.h"
#include "feature/ZORIUpdateProvider.h"
#include "feature/ZORIWUDCopyData.h"
#include "frame/ZORFrmLayout.h"
#include "knowledge/ZORIParmProvider.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORIParmValuator.h"
#include "measure/ZORISiInfos.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORISiMeasureInertiaFactory.h"
#include "measure/ZORMeasureObjects.h"
#include "navig/ZORIIcon.h"
#include "navig/ZORINavigModify.h"
#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateObjectPPR.h"
#include "navig/ZORINavigateProvider.h"
#include "navig/ZORIVemCustomNaming.h"
#include "navig/ZORNavigNode.h"
#include "object/ZORMetaClass.h"
#include "product/ZORInit.h"
#include "visu/ZORI3DVisuProvider.h"
#include "visu/ZORIVisProperties.h"
#include "vyx/ZORIVYXListener.h"
#include "vyx/ZORIVYXUpdateObj.h"
#include "zhost/Documents.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Module.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"
#include "zhost/Traces.h"

namespace {

// One expectation covers every pairing of its late types and interfaces. The dictionary test looks
// up one entry per interface and compares the whole late type list on it, while the query test
// walks the full product. The ZORQelMeasureCont_NavigateObject_Impl row, with one late type and
// three interfaces, therefore stands for three dictionary entries and three queries.
struct Row {
  const char* cls;
  // Compared with the kind of both the dictionary entry and the metaclass. The rows of kind 1 are
  // the ones whose late type is ZORNull, and the query test passes over them.
  int kind;
  // Compared as a vector, so the order counts as well as the content. For rows of kind 2 or 3 each
  // name must also be a key of the object map in the query test, where a missing one throws.
  std::vector<std::string> lateTypes;  // main first, then the added ones
  // Each name is a part of the exported factory's symbol and, for rows that are queried, a key of
  // Casters(), so a new interface here needs an entry there too.
  std::vector<std::string> interfaces;
};

// The rows of the measure feature model, in load order.
const std::vector<Row>& Rows() {
  // Built on the first call and shared by both tests; callers get a reference to the same table.
  static const std::vector<Row> rows = {
      {"ZORMeasureInertia_Factory_Impl", 3, {"contmeasure", "SECTION_RESULT", "DISTANCE_RESULT", "ITFCLASH_RESULT"}, {"ZORISiMeasureInertiaFactory"}},
      {"ZORMeasureInertia_Impl", 2, {"MEASURE_INERTIA"}, {"ZORIBuild", "ZORISiMeasureInertia"}},
      {"ZORMeasureInertia_LifeCycleObject_Impl", 3, {"MEASURE_INERTIA"}, {"LifeCycleObject"}},
      {"ZORMeasureInertia_MoveProduct_Impl", 3, {"MEASURE_INERTIA"}, {"ZORIVYXUpdateObj"}},
      {"ZORMeasureInertia_NavigModify_Impl", 2, {"MEASURE_INERTIA_node"}, {"ZORINavigModify"}},
      {"ZORMeasureInertia_ParmValuator_Impl", 3, {"MEASURE_INERTIA"}, {"ZORIParmValuator"}},
      {"ZORMeasureInertia_Publisher_Impl", 2, {"MEASURE_INERTIA"}, {"ZORIParmPublisher"}},
      {"ZORMeasureInertia_SiInfos_Impl", 3, {"MEASURE_INERTIA"}, {"ZORISiInfos"}},
      {"ZORQelCompoundCont_NavigateProvider_Impl", 1, {"ZORNull"}, {"ZORINavigateProvider"}},
      {"ZORQelCompoundCont_VisuProvider_Impl", 1, {"ZORNull"}, {"ZORI3DVisuProvider"}},
      {"ZORQelMeasureCont_Init", 2, {"contmeasure"}, {"ZORInit"}},
      {"ZORQelMeasureCont_NavigModify_Impl", 2, {"contmeasure_node"}, {"ZORINavigModify"}},
      {"ZORQelMeasureCont_NavigateObject_Impl", 3, {"contmeasure"}, {"ZORIAlias", "ZORINavigateObject", "ZORINavigateObjectPPR"}},
      {"ZORQelMeasureCont_ParmPublisher_Impl", 2, {"contmeasure"}, {"ZORIParmPublisher"}},
      {"ZORQelMeasureCont_WUD_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIWUDCopyData"}},
      {"ZORQelMeasureCont_UpdateProvider_Impl", 3, {"contmeasure"}, {"ZORIUpdateProvider"}},
      {"ZORQelMeasureCont_VisProperties", 2, {"contmeasure"}, {"ZORIVisProperties"}},
      {"ZORQelMeasureCont_VisuProvider_Impl", 2, {"contmeasure"}, {"ZORI3DVisuProvider"}},
      {"ZORQelMeasureInertia_VisProperties", 2, {"MEASURE_INERTIA"}, {"ZORIVisProperties"}},
      {"ZORQelMeasure_Alias_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIAlias"}},
      {"ZORQelMeasure_CustomNaming_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIVemCustomNaming"}},
      {"ZORQelMeasure_VYXController_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIVYXListener"}},
      {"ZORQelMeasure_Icon_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIIcon"}},
      {"ZORQelMeasure_NavigateProvider_Impl", 3, {"contmeasure"}, {"ZORINavigateProvider"}},
      {"ZORQelMeasure_ParentChildrenList_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIParentChildrenList"}},
      {"ZORQelMeasure_PathAccess_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIPathAccess"}},
      {"ZORQelMeasure_StructureAnalyse_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIStructureAnalyse"}},
      {"ZORQelMeasure_ParmProvider_Impl", 3, {"contmeasure"}, {"ZORIParmProvider"}},
      {"ZORQelMeasure_Replace_Impl", 3, {"MEASURE", "MEASURE_INERTIA"}, {"ZORIReplace"}},
      {"ZORQelNavigateProvider", 1, {"ZORNull"}, {"ZORINavigateProvider"}},
      {"ZORQelVisuProvider", 1, {"ZORNull"}, {"ZORI3DVisuProvider"}},
  };
  return rows;
}

// The interface object answered by QueryInterface, seen as ZORBaseUnknown.
template <class I>
ZORBaseUnknown* AsUnknown(void* p) {
  // The pointer has to go back to the exact interface type before it is converted to the base,
  // because the compiler can only adjust the address for the base when it knows I. Casting the
  // void pointer straight to ZORBaseUnknown would be right only if both lie at the same address.
  // The pointer passed in must come from a query for that same interface.
  return static_cast<I*>(p);
}
using Caster = ZORBaseUnknown* (*)(void*);
// Picks the typed cast from an interface name known only at run time, so that one loop can handle
// all interfaces of the table.
const std::map<std::string, Caster>& Casters() {
  static const std::map<std::string, Caster> casters = {
      {"ZORISiMeasureInertiaFactory", AsUnknown<ZORISiMeasureInertiaFactory>},
      {"ZORIBuild", AsUnknown<ZORIBuild>},
      {"ZORISiMeasureInertia", AsUnknown<ZORISiMeasureInertia>},
      {"LifeCycleObject", AsUnknown<LifeCycleObject>},
      {"ZORIVYXUpdateObj", AsUnknown<ZORIVYXUpdateObj>},
      {"ZORINavigModify", AsUnknown<ZORINavigModify>},
      {"ZORIParmValuator", AsUnknown<ZORIParmValuator>},
      {"ZORIParmPublisher", AsUnknown<ZORIParmPublisher>},
      {"ZORISiInfos", AsUnknown<ZORISiInfos>},
      {"ZORINavigateProvider", AsUnknown<ZORINavigateProvider>},
      {"ZORI3DVisuProvider", AsUnknown<ZORI3DVisuProvider>},
      {"ZORInit", AsUnknown<ZORInit>},
      {"ZORIAlias", AsUnknown<ZORIAlias>},
      {"ZORINavigateObject", AsUnknown<ZORINavigateObject>},
      {"ZORINavigateObjectPPR", AsUnknown<ZORINavigateObjectPPR>},
      {"ZORIWUDCopyData", AsUnknown<ZORIWUDCopyData>},
      {"ZORIUpdateProvider", AsUnknown<ZORIUpdateProvider>},
      {"ZORIVisProperties", AsUnknown<ZORIVisProperties>},
      {"ZORIVemCustomNaming", AsUnknown<ZORIVemCustomNaming>},
      {"ZORIVYXListener", AsUnknown<ZORIVYXListener>},
      {"ZORIIcon", AsUnknown<ZORIIcon>},
      {"ZORIParentChildrenList", AsUnknown<ZORIParentChildrenList>},
      {"ZORIPathAccess", AsUnknown<ZORIPathAccess>},
      {"ZORIStructureAnalyse", AsUnknown<ZORIStructureAnalyse>},
      {"ZORIParmProvider", AsUnknown<ZORIParmProvider>},
      {"ZORIReplace", AsUnknown<ZORIReplace>},
  };
  return casters;
}

// Each test gets a new fixture object, hence its own session, while the module handle is shared.
// The session is a member, so it is open before SetUp runs and still open when TearDown counts the
// live objects.
class FeatureRegistrationsTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite; the handle is kept for the symbol lookups with
  // dlsym.
  static void SetUpTestSuite() { module_ = zhost::LoadModule(ZOR_MODULE_PATH); }
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test works with a module that
    // did not load.
    ASSERT_NE(module_, nullptr);
    // The session's layout lives until the session closes (the container's
    // initialisation follows it).
    ZORFrmLayout::GetCurrentLayout();
    // The baseline is taken after the layout exists, otherwise the layout would count as an object
    // left over by the test.
    live_ = zhost::LiveObjects();
  }
  // Equality catches both directions: an object left alive raises the count, one released too
  // often can lower it.
  void TearDown() override { EXPECT_EQ(zhost::LiveObjects(), live_); }
  static void* module_;
  zhost::Session session_;
  long live_ = 0;
};
void* FeatureRegistrationsTest::module_ = nullptr;

TEST_F(FeatureRegistrationsTest, EveryRowIsInTheDictionaryWithItsExportedFactory) {
  const std::vector<zhost::DictionaryRow> rows = zhost::DictionaryRows();
  for (const Row& r : Rows()) {
    for (const std::string& iface : r.interfaces) {
      SCOPED_TRACE(std::string(r.cls) + " " + iface);
      // The class name alone is not enough to find an entry, since a class with several interfaces
      // has one for each of them.
      auto it = std::find_if(rows.begin(), rows.end(), [&](const zhost::DictionaryRow& d) {
        return d.type == zhost::DictionaryRow::Type::Interface && d.className == r.cls &&
               d.interface == iface;
      });
      // Must stop the test, as the iterator is dereferenced just below.
      ASSERT_NE(it, rows.end());
      EXPECT_EQ(it->kind, r.kind);
      EXPECT_EQ(it->level, 1);
      EXPECT_EQ(it->lateTypes, r.lateTypes);
      // For ZORIBuild on ZORMeasureInertia_Impl this gives
      // "CreateTIEZORIBuildZORMeasureInertia_Impl".
      const std::string factory = "CreateTIE" + iface + r.cls;
      EXPECT_EQ(it->factory, dlsym(module_, factory.c_str())) << factory;
      // dlsym answers null for an unknown symbol, so the comparison above would also hold if the
      // entry had no factory and the module exported none.
      EXPECT_NE(it->factory, nullptr);
    }
    // One metaclass per class, whatever the number of rows.
    const ZORMetaClass* meta = fct_FindMetaObject(r.cls);
    ASSERT_NE(meta, nullptr) << r.cls;
    EXPECT_EQ(meta->GetKind(), r.kind);
    EXPECT_STREQ(meta->GetFramework(), "Brenvost");
  }
  const ZORMetaClass* impl = fct_FindMetaObject("ZORMeasureInertia_Impl");
  // The metaclass itself is known to be there, because its class is a row of the table and the
  // loop would have ended the test without it. Only the base still needs the check before its name
  // is read.
  ASSERT_NE(impl->GetBase(), nullptr);
  EXPECT_STREQ(impl->GetBase()->GetName(), "ZOREventSubscriber");
  EXPECT_STREQ(fct_FindMetaObject("ZORQelMeasure_Replace_Impl")->GetBase()->GetName(), "ZORSpecReplaceExt");
  EXPECT_STREQ(fct_FindMetaObject("ZORMeasureInertia_LifeCycleObject_Impl")->GetBase()->GetName(),
               "ZORSpecLifeCycleObjectExt");
  // Two extensions declare the plain base whatever class they derive from.
  for (const char* cls :
       {"ZORQelMeasureCont_ParmPublisher_Impl", "ZORQelMeasureInertia_VisProperties"}) {
    const ZORMetaClass* meta = fct_FindMetaObject(cls);
    ASSERT_NE(meta, nullptr) << cls;
    ASSERT_NE(meta->GetBase(), nullptr) << cls;
    EXPECT_STREQ(meta->GetBase()->GetName(), "ZORBaseUnknown") << cls;
  }
  // The trace objects of the feature services and the geometry creation.
  int traces = 0;
  // The comparison adds 1 for each object of that name and 0 for the others.
  for (const zhost::TraceObject& t : zhost::TraceObjects()) traces += t.name == "QELNTrace";
  EXPECT_GE(traces, 2);
}

TEST_F(FeatureRegistrationsTest, ObjectsOfEachLateTypeAnswerThroughTheNamedClass) {
  ZORDocument* doc = zhost::NewDocument("ZORPart");
  // Keyed by late type, so the loop can go from a row of the table to a live object of that type.
  std::map<std::string, ZORBaseUnknown*> objects = {
      {"contmeasure", zhost::MeasureContainer(doc)},
      {"MEASURE_INERTIA", zhost::NewMeasure(doc, "MEASURE_INERTIA")},
      {"MEASURE", zhost::NewMeasure(doc, "MEASURE")},
      {"SECTION_RESULT", zhost::AddAnalysisResult(doc, "SECTION_RESULT")},
      {"DISTANCE_RESULT", zhost::AddAnalysisResult(doc, "DISTANCE_RESULT")},
      {"ITFCLASH_RESULT", zhost::AddAnalysisResult(doc, "ITFCLASH_RESULT")},
  };
  // Kept in a list of their own because they are released one by one at the end, unlike the other
  // objects of the map.
  std::vector<ZORNavigNode*> nodes = {zhost::NodeOf(objects["MEASURE_INERTIA"]),
                                      zhost::NodeOf(objects["contmeasure"])};
  objects["MEASURE_INERTIA_node"] = nodes[0];
  objects["contmeasure_node"] = nodes[1];
  for (const Row& r : Rows()) {
    if (r.kind == 1) continue;  // stand-alone: served on their own instances only
    for (const std::string& lateType : r.lateTypes)
      for (const std::string& iface : r.interfaces) {
        SCOPED_TRACE(std::string(r.cls) + " " + lateType + " " + iface);
        // Throws on a late type without an object, where the index operator would insert a null
        // pointer and go on.
        ZORBaseUnknown* object = objects.at(lateType);
        // Makes sure the answer is tested on the late type the row names, not on an object of some
        // other type.
        ASSERT_STREQ(object->IsA(), lateType.c_str());
        void* out = nullptr;
        ASSERT_EQ(object->QueryInterface(iface.c_str(), &out), S_OK);
        ZORBaseUnknown* tie = Casters().at(iface)(out);
        ZORBaseUnknown* impl = tie->GetImpl(0);
        ASSERT_NE(impl->GetMetaObject(), nullptr);
        // The same interface can be served by different classes: ZORIAlias must lead to
        // ZORQelMeasureCont_NavigateObject_Impl on "contmeasure" but to ZORQelMeasure_Alias_Impl
        // on "MEASURE". A successful query alone would not tell them apart.
        EXPECT_STREQ(impl->GetMetaObject()->GetName(), r.cls);
        // The interface object must lead back to the object that was queried, not just to an
        // implementation of the right class.
        EXPECT_EQ(ZORIdentityOf(tie), ZORIdentityOf(object));
        // Gives back the reference obtained from the query; the implementation pointer is only
        // looked at and not released.
        tie->Release();
      }
  }
  // Both interfaces of an inertia measure share one implementation object.
  void* build = nullptr;
  void* access = nullptr;
  ASSERT_EQ(objects["MEASURE_INERTIA"]->QueryInterface("ZORIBuild", &build), S_OK);
  ASSERT_EQ(objects["MEASURE_INERTIA"]->QueryInterface("ZORISiMeasureInertia", &access), S_OK);
  // Both interface objects are still held here. Were the first released before the second query,
  // an equal address could come from reused memory and prove nothing.
  EXPECT_EQ(static_cast<ZORIBuild*>(build)->GetImpl(0), static_cast<ZORISiMeasureInertia*>(access)->GetImpl(0));
  static_cast<ZORIBuild*>(build)->Release();
  static_cast<ZORISiMeasureInertia*>(access)->Release();
  // The stand-alone late type matches no persistent object.
  void* none = nullptr;
  // No row of the table lists this interface. The failed query leaves nothing to release.
  EXPECT_EQ(objects["contmeasure"]->QueryInterface("ZORISiMeasure", &none), E_NOINTERFACE);
  // The map holds the same two pointers under the "_node" keys, so they must not be released
  // through it as well.
  for (ZORNavigNode* n : nodes) n->Release();
  // Has to come before TearDown, which expects the number of live objects to be back at the value
  // taken before the document was made.
  zhost::CloseDocument(doc);
}

}  // namespace
