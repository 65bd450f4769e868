// The feature modeler of the stand-in: attribute access through keys, the
// start-up catalog, stamps and their events, providers, life cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "feature/LifeCycleObject.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "feature/ZORMfAlgoConfigServices.h"
#include "feature/ZOROsmSUHandler.h"
#include "feature/ZORSpecNewEvents.h"
#include "measure/ZORIMeasureMechanicalServices.h"
#include "measure/ZORMeasureObjects.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "modeler/ZORPolyShapes.h"
#include "object/ZOREventSubscriber.h"
#include "zhost/AlgoConfig.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

// A non-null object seen as one of its bases (a reference conversion: no
// null test for the compiler to warn about).
template <class I, class T>
I* Up(T* object) {
  return &static_cast<I&>(*object);
}

using Keys = ZORKeySetZORSiMuStUpDocument;

// Gives each test a fresh part document and checks afterwards that nothing outlives it. A raw
// pointer that comes with a reference, such as a key, a start-up or a configuration, must be
// released by the test, or the count of live objects in TearDown no longer matches.
class FeatureModelerTest : public ::testing::Test {
 protected:
  // The count is taken before the document is made. Taken after it, the count would include the
  // document's own objects, and closing the document would leave fewer than expected.
  void SetUp() override {
    live_ = zhost::LiveObjects();
    doc_ = zhost::NewDocument("ZORPart");
  }
  // Closes whatever document doc_ holds at that moment. A test that opens a second document, or
  // puts another one into doc_, has to close the remaining one itself.
  void TearDown() override {
    zhost::CloseDocument(doc_);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  // The key of `name` on the feature, held by the test.
  ZORSpecAttrKey_var Key(ZORSpecModelObject* f, const char* name) {
    // GetKey hands over a reference. The handle takes its own, so the raw one is dropped here and
    // the key lives as long as the handle. An unknown name gives a null handle, which callers test
    // with !!.
    ZORSpecAttrKey* k = Keys::GetKey(f, name);
    ZORSpecAttrKey_var held(k);
    if (k) k->Release();
    return held;
  }
  // Built before SetUp runs and destroyed after TearDown, so both counts of live objects are taken
  // inside the same session.
  zhost::Session session_;
  long live_ = 0;
  ZORDocument* doc_ = nullptr;
};

TEST_F(FeatureModelerTest, IndexRulesOfListsAndSingleValues) {
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecAttrKey_var list = Key(m, "_UpDateStamp");
  ZORSpecAttrKey_var single = Key(m, "_ItemType");
  ASSERT_TRUE(!!list && !!single);
  // A list: index 0 and size + 1 append, k <= size overwrites, beyond refused.
  struct Step {
    int index, value;
    ZORResult rc;
    std::vector<int> after;
  };
  // The steps build on one another, starting from an empty list. Index 2 appends 20 because the
  // size is then 1; index 4 is refused because the size is 2 and only 3 would append; the last 0
  // appends 30 as the third entry.
  for (const Step& s : {Step{0, 10, S_OK, {10}}, Step{2, 20, S_OK, {10, 20}},
                        Step{1, 11, S_OK, {11, 20}}, Step{4, 40, E_FAIL, {11, 20}},
                        Step{-1, 9, E_FAIL, {11, 20}}, Step{0, 30, S_OK, {11, 20, 30}}}) {
    SCOPED_TRACE(s.index);
    EXPECT_EQ(m->SetInteger(list, s.value, s.index), s.rc);
    std::vector<int> now;
    // Read back after refused writes too, to show that they left the list as it was.
    EXPECT_EQ(m->GetListOfIntegers(list, now), S_OK);
    EXPECT_EQ(now, s.after);
  }
  // Starts at a value that is never stored, so that a read which leaves the variable alone would
  // show.
  int v = -7;
  EXPECT_EQ(m->GetInteger(list, v, 3), S_OK);
  EXPECT_EQ(v, 30);
  EXPECT_EQ(m->GetInteger(list, v, 4), E_FAIL);
  EXPECT_EQ(v, 0);  // a missing value reads 0
  // A single value sits at index 0 only.
  EXPECT_EQ(m->GetInteger(single, v, 0), E_FAIL);
  // On an empty list index 1 would append; on a single value it is refused.
  EXPECT_EQ(m->SetInteger(single, 3, 1), E_FAIL);
  EXPECT_EQ(m->SetInteger(single, 3, 0), S_OK);
  // The second write at index 0 replaces the first instead of appending, which is why the size
  // below stays 1.
  EXPECT_EQ(m->SetInteger(single, 8, 0), S_OK);
  EXPECT_EQ(m->GetInteger(single, v, 0), S_OK);
  EXPECT_EQ(v, 8);
  EXPECT_EQ(m->GetListSize(single), 1);
  // Wrong value type and a null key write nothing.
  EXPECT_EQ(m->SetReal(single, 1.0, 0), E_FAIL);
  EXPECT_EQ(m->SetInteger(nullptr, 1, 0), E_FAIL);
  EXPECT_EQ(m->GetListSize(nullptr), 0);
}

TEST_F(FeatureModelerTest, UnsetKeepsTheNameRemoveHidesItUntilWritten) {
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecAttrKey_var cofg = Key(m, "_CoFG");
  // The test follows one key through its states: defined, valued, unset, removed and written
  // again.
  EXPECT_EQ(m->TestAttributeName("_CoFG"), 0);  // defined, never valuated
  const double p[3] = {1, 2, 3};
  EXPECT_EQ(m->SetListOfReals(cofg, 3, p), S_OK);
  EXPECT_EQ(m->TestAttributeName("_CoFG"), 1);
  EXPECT_EQ(m->UnsetValues(cofg), S_OK);
  EXPECT_EQ(m->GetListSize(cofg), 0);
  // Unset empties the attribute yet it still counts as valuated, so an empty list does not mean
  // that it was never written.
  EXPECT_EQ(m->TestAttributeName("_CoFG"), 1);
  EXPECT_EQ(m->IsValuated(cofg), 1);
  // Filled again so that the removal acts on an attribute that has values.
  EXPECT_EQ(m->SetListOfReals(cofg, 3, p), S_OK);
  EXPECT_EQ(m->RemoveAttribute(cofg), S_OK);
  EXPECT_EQ(m->GetListSize(cofg), 0);
  EXPECT_EQ(m->TestAttributeName("_CoFG"), 0);
  EXPECT_EQ(m->IsValuated(cofg), 0);
  EXPECT_EQ(m->SetListOfReals(cofg, 3, p), S_OK);  // the key stays valid
  EXPECT_EQ(m->TestAttributeName("_CoFG"), 1);
  EXPECT_EQ(m->TestAttributeName("_NoSuchAttribute"), 0);
  EXPECT_EQ(m->TestAttributeName(nullptr), 0);
}

TEST_F(FeatureModelerTest, LegacyMeasureLacksTheLaterAttributes) {
  ZORSpecFeatureObject* legacy = zhost::InstantiateLegacy(doc_);
  ZORSpecFeatureObject* current = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ASSERT_TRUE(legacy && current);
  EXPECT_EQ(legacy->StartUpVersion(), 0);
  for (const char* later : {"_CoFG", "_InertiaMat", "_InertiaMatO", "_InertiaMatAS", "_ASystemCoord",
                            "_BoundBoxO", "_BoundBoxL", "_InertiaAxis", "_InertiaMoment",
                            "_Customization", "_ASystemPathElem", "_ASystemSpecObj"}) {
    SCOPED_TRACE(later);
    // A missing attribute shows as a null key, not as an error, so code that reads older measures
    // has to test the key before using it.
    EXPECT_FALSE(!!Key(legacy, later));
    EXPECT_TRUE(!!Key(current, later));
  }
  for (const char* first : {"_Father", "_Selection", "IndexExternalForMultiSel", "_Area",
                            "_UpDateStamp", "_Granularity", "_MeasShownElems"})
    EXPECT_TRUE(!!Key(legacy, first)) << first;
  // The accessors name the attributes; another type has none of them.
  ZORSpecAttrKey* k = Keys::GetKeyMEASURE_INERTIA_CoFG(current);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->Name(), "_CoFG");
  k->Release();
  ZORSpecFeatureObject* generic = zhost::NewMeasure(doc_, "MEASURE");
  // The accessor gives null both for a feature without the attribute and for no feature at all, so
  // there is nothing to release here.
  EXPECT_EQ(Keys::GetKeyMEASURE_INERTIA_CoFG(generic), nullptr);
  EXPECT_EQ(Keys::GetKeyMEASURE_INERTIA_CoFG(nullptr), nullptr);
}

TEST_F(FeatureModelerTest, StartUpsAreFoundByReferenceAndInstancesNamedInOrder) {
  struct Row {
    const char* ref;
    bool found;
  };
  // Both the start-up's name and the catalog's name have to match: PAD fails on the first,
  // Other.feat on the second. A bare name without the quoted form is refused as well.
  for (const Row& r : {Row{"`MEASURE_INERTIA`#35@`ZORSiMuStUpDocument.feat`", true},
                       Row{"`MEASURE`#1@`ZORSiMuStUpDocument.feat`", true},
                       Row{"`PAD`#1@`ZORSiMuStUpDocument.feat`", false},
                       Row{"`MEASURE_INERTIA`#35@`Other.feat`", false},
                       Row{"MEASURE_INERTIA", false}}) {
    SCOPED_TRACE(r.ref);
    ZOROsmSUHandler handler(r.ref, "");
    ZORStartUp* su = nullptr;
    EXPECT_EQ(handler.RetrieveSU(su), r.found ? S_OK : E_FAIL);
    EXPECT_EQ(su != nullptr, r.found);
    // A start-up that was found comes with a reference for the caller.
    if (su) su->Release();
  }
  ZORSpecFeatureObject* a = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecFeatureObject* b = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecFeatureObject* g = zhost::NewMeasure(doc_, "MEASURE");
  // Instances are numbered per start-up, so the generic measure is number 1 although two inertia
  // measures came before it.
  EXPECT_EQ(a->AliasText(), "MEASURE_INERTIA.1");
  EXPECT_EQ(b->AliasText(), "MEASURE_INERTIA.2");
  EXPECT_EQ(g->AliasText(), "MEASURE.1");
  // A new instance starts at stamp 1 and up to date; the stamps expected in the later tests count
  // on from there.
  EXPECT_EQ(a->GetUpdateStamp(), 1);
  EXPECT_EQ(a->IsUpToDate(), 1);
  EXPECT_EQ(ZOROsmSetInstantiationName(b, "Inertia"), S_OK);
  // The number starts again with the new name: MEASURE_INERTIA.2 becomes Inertia.1, not Inertia.2.
  EXPECT_EQ(b->AliasText(), "Inertia.1");
  EXPECT_EQ(ZOROsmSetInstantiationName(nullptr, "x"), E_FAIL);
  // The measure container is one per document and is no feature.
  void* cont = nullptr;
  ASSERT_EQ(ZORSiMuFindMeasureContainers(doc_, "ZORIContainer", "contmeasure", 0, &cont), S_OK);
  // The result comes as an untyped pointer, so the cast must name the very interface that was
  // asked for. The handle takes its own reference, and the one that came with the call is released
  // on the next line.
  ZORIContainer_var container(static_cast<ZORIContainer*>(cont));
  static_cast<ZORIContainer*>(cont)->Release();
  void* spec = nullptr;
  EXPECT_EQ(ZORSiMuFindMeasureContainers(doc_, "ZORISpecObject", "contmeasure", 0, &spec), E_FAIL);
  ZORListValZORBaseUnknown_var* members = nullptr;
  container->ListMembers("ZORISpecObject", members);
  ASSERT_NE(members, nullptr);
  // The three measures made above. The list itself belongs to the caller, who deletes it.
  EXPECT_EQ(members->Size(), 3);
  delete members;
  ZORDocument* other = zhost::NewDocument("ZORProduct");
  EXPECT_EQ(ZORSiMuFindMeasureContainers(other, "ZORIContainer", "contmeasure", 0, &cont), E_FAIL);
  // TearDown closes only doc_, so this document is closed here.
  zhost::CloseDocument(other);
}

// The start-up name change of an instance is logged with the start-up's own
// name and the display name; a name that is not the instance's start-up, or
// no instance, is refused with nothing logged.
TEST_F(FeatureModelerTest, AStartUpNameChangeNamesTheInstancesStartUp) {
  ZORSpecFeatureObject* inertia = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecFeatureObject* generic = zhost::NewMeasure(doc_, "MEASURE");
  struct Row {
    ZORSpecFeatureObject* feature;
    const char* startUp;
    ZORResult rc;
  };
  // Two rows name the instance's own start-up. The others give the wrong start-up, no name and no
  // instance.
  for (const Row& r : {Row{inertia, "MEASURE_INERTIA", S_OK}, Row{generic, "MEASURE", S_OK},
                       Row{inertia, "MEASURE", E_FAIL}, Row{generic, nullptr, E_FAIL},
                       Row{nullptr, "MEASURE", E_FAIL}}) {
    SCOPED_TRACE(r.startUp ? r.startUp : "(null)");
    // Cleared for each row, so that an entry logged by the row before is not taken for this one's.
    zhost::ClearLog();
    // Up dereferences its argument, so the row without a feature has to go around it.
    ZORISpecObject* feature = r.feature ? Up<ZORISpecObject>(r.feature) : nullptr;
    EXPECT_EQ(ZORSpecLogStartUpNameModificationForInstance(feature, r.startUp, "Inertia Volume"),
              r.rc);
    std::vector<std::string> logged;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.operation == "StartUpNameModification") logged.push_back(e.detail);
    // The string is built from startUp only in rows that succeed, and those have a name; the row
    // with a null name takes the empty branch.
    EXPECT_EQ(logged, r.rc == S_OK
                          ? std::vector<std::string>{std::string(r.startUp) + "|Inertia Volume"}
                          : std::vector<std::string>{});
  }
}

// Inertia measures have the mechanical services: operation 2 is logged on
// the measure.
TEST_F(FeatureModelerTest, InertiaMeasuresHaveMechanicalServices) {
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORIMeasureMechanicalServices_var services(Up<ZORISpecObject>(m));
  ASSERT_TRUE(!!services);
  // Cleared after the measure is made, so the single entry expected below comes from
  // UpdateDependants alone.
  zhost::ClearLog();
  EXPECT_EQ(services->UpdateDependants(), S_OK);
  ASSERT_EQ(zhost::Log().size(), 1u);
  EXPECT_EQ(zhost::Log()[0].operation, "MechanicalServices2");
  EXPECT_EQ(zhost::Log()[0].target, zhost::SessionId(m));
}

// Counts the update-stamp events of one feature.
class StampCounter : public ZOREventSubscriber {
 public:
  // The arguments are ignored: the subscription already limits the calls to one feature and one
  // event.
  void OnStamp(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback) { ++count; }
  int count = 0;
};

TEST_F(FeatureModelerTest, EveryWriteGrowsTheStampOnceAndPublishesIt) {
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  // Made on the heap because it is reference counted: it is ended with Release, not delete.
  auto* counter = new StampCounter();
  ZORCallback first = counter->AddCallback(m, ZORSpecNewEvents::UpdateStampEvent(), &StampCounter::OnStamp);
  ZORCallback again = counter->AddCallback(m, ZORSpecNewEvents::UpdateStampEvent(), &StampCounter::OnStamp);
  EXPECT_NE(first, 0u);
  EXPECT_EQ(again, first);  // an identical registration is counted once
  ZORSpecAttrKey_var area = Key(m, "_Area");
  EXPECT_EQ(m->SetReal(area, 1.5, 0), S_OK);  // 2
  EXPECT_EQ(m->SetReal(area, 1.5, 0), S_OK);  // 3: the same value still counts
  EXPECT_EQ(m->SetReal(area, 1.5, 7), E_FAIL);  // refused: no change
  EXPECT_EQ(m->UnsetValues(area), S_OK);        // 4
  double r = 0;
  m->GetReal(area, r, 0);  // reads change nothing
  // The stamp starts at 1 and three changes were accepted, which gives 4 and three events. Had the
  // second registration counted, there would be six events.
  EXPECT_EQ(m->GetUpdateStamp(), 4);
  EXPECT_EQ(counter->count, 3);
  counter->Release();  // its callbacks go with it
  // Were a callback still registered, this write would call into the subscriber released just
  // above.
  EXPECT_EQ(m->SetReal(area, 2.0, 0), S_OK);
}

TEST_F(FeatureModelerTest, GeometryModificationReachesBodyAndPart) {
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 1, 1, g), S_OK);
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(doc_), g);
  ZORFeatureObject* other = zhost::AddPad(zhost::MainBody(doc_), g);
  // The same geometry is passed again; the call counts as a modification without comparing shapes.
  zhost::Modify(pad, g);
  EXPECT_EQ(pad->GetUpdateStamp(), 2);
  EXPECT_EQ(zhost::MainBody(doc_)->GetUpdateStamp(), 2);
  EXPECT_EQ(zhost::PartOf(doc_)->GetUpdateStamp(), 2);
  EXPECT_EQ(other->GetUpdateStamp(), 1);
  EXPECT_EQ(pad->IsUpToDate(), 0);
  EXPECT_EQ(zhost::RootProduct(doc_)->GetUpdateStamp(), 1);  // products: not by geometry
  // Update clears the outdated state but does not grow the stamp, which stays at 2.
  EXPECT_EQ(pad->Update(), S_OK);  // no build of its own here: it becomes up to date
  EXPECT_EQ(pad->IsUpToDate(), 1);
  EXPECT_EQ(pad->GetUpdateStamp(), 2);
}

TEST_F(FeatureModelerTest, ProvidersKeepOneRegistrationPerInterfaceAndObject) {
  ZORSpecFeatureObject* a = zhost::NewMeasure(doc_, "MEASURE");
  ZORSpecFeatureObject* b = zhost::NewMeasure(doc_, "MEASURE");
  ZORIProviders_var providers(Up<ZORIProviders>(doc_));
  EXPECT_EQ(providers->RegisterProvider("ZORIUpdateProvider", a), S_OK);
  // The same object through another of its interfaces. It adds no second entry, because
  // registrations are compared by object identity and not by pointer value.
  EXPECT_EQ(providers->RegisterProvider("ZORIUpdateProvider", Up<ZORISpecObject>(a)), S_OK);
  EXPECT_EQ(providers->RegisterProvider("ZORIUpdateProvider", b), S_OK);
  EXPECT_EQ(providers->RegisterProvider("ZORINavigateProvider", a), S_OK);
  EXPECT_EQ(providers->RegisterProvider(nullptr, a), E_FAIL);
  EXPECT_EQ(providers->RegisterProvider("ZORINavigateProvider", nullptr), E_FAIL);
  std::vector<ZORBaseUnknown*> update = providers->ListProviders("ZORIUpdateProvider");
  ASSERT_EQ(update.size(), 2u);
  // The list holds identity pointers in the order of registration, so they are compared with
  // ZORIdentityOf and not with the pointers passed in.
  EXPECT_EQ(update[0], ZORIdentityOf(a));
  EXPECT_EQ(update[1], ZORIdentityOf(b));
  EXPECT_EQ(providers->ListProviders("ZORINavigateProvider").size(), 1u);
}

TEST_F(FeatureModelerTest, RemoveAndCloseTakeMeasuresOutOfTheirDocument) {
  ZORSpecFeatureObject* a = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecFeatureObject* b = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  // Holds the measure past its removal, so that it can still be asked for its document.
  ZORBaseUnknown_var keep(Up<ZORISpecObject>(a));
  LifeCycleObject_var life(Up<ZORISpecObject>(a));
  ASSERT_TRUE(!!life);
  life->remove(0);
  EXPECT_EQ(a->GetDocument(), nullptr);
  ASSERT_EQ(zhost::MeasureContainer(doc_)->Members().size(), 1u);
  EXPECT_EQ(zhost::MeasureContainer(doc_)->Members()[0], ZORIdentityOf(b));
  // Drops the entries of the first removal, so that the one looked for below can only come from
  // closing the document.
  zhost::ClearLog();
  ZORBaseUnknown_var keepB(Up<ZORISpecObject>(b));
  ZORDocument* other = doc_;
  // doc_ gets a new document because the old one is closed here, and TearDown will close whatever
  // doc_ holds.
  doc_ = zhost::NewDocument("ZORPart");
  zhost::CloseDocument(other);
  EXPECT_EQ(b->GetDocument(), nullptr);
  bool removed = false;
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.operation == "remove" && e.detail == "1") removed = true;
  EXPECT_TRUE(removed);
}

TEST_F(FeatureModelerTest, AFeatureRebuildsWhenWhatItHoldsChangedSinceItWasBuilt) {
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 1, 1, g), S_OK);
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(doc_), g);
  ZORFeatureObject* other = zhost::AddPad(zhost::MainBody(doc_), g);
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc_, "MEASURE");
  ZORSpecAttrKey_var watched = Key(m, "SpecObjList1");
  ASSERT_EQ(m->SetSpecObject(watched, Up<ZORISpecObject>(pad), 0), S_OK);
  // Counts the builds of this measure since the log began. The log is not cleared between steps,
  // so the expected numbers are running totals.
  auto builds = [&] {
    int n = 0;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == "measure" && e.operation == "Build" && e.target == zhost::SessionId(m)) ++n;
    return n;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    int builds;  // after the update that follows the change
  };
  // Only two steps raise the total: a change of the held pad and a cleared flag. Writing the
  // measure's own attributes does not cause a build, and a build makes the next update idle until
  // something held changes again.
  const Step steps[] = {
      {"nothing changed", [] {}, 0},
      {"the held pad changed", [&] { zhost::Modify(pad, g); }, 1},
      {"built since: nothing to do", [] {}, 1},
      {"a pad it does not hold changed", [&] { zhost::Modify(other, g); }, 1},
      {"its own attributes written", [&] { m->SetSpecObject(watched, Up<ZORISpecObject>(pad), 0); }, 1},
      {"its flag cleared", [&] { m->SetUpToDate(0); }, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_EQ(m->Update(), S_OK);
    EXPECT_EQ(builds(), s.builds);
    EXPECT_EQ(m->IsUpToDate(), 1);
  }
}

TEST_F(FeatureModelerTest, AlgorithmConfigurationIsStoredRaisedAndForced) {
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc_, "MEASURE");
  ZORISpecObject* spec = Up<ZORISpecObject>(m);
  ZORMfAlgoConfiguration* cfg = nullptr;
  // Starts at 1 to show that a failed call sets it to 0.
  int flag = 1;
  EXPECT_EQ(ZORMfAlgoConfigServices::GetConfiguration(spec, cfg, flag), E_FAIL);  // none stored
  EXPECT_EQ(cfg, nullptr);
  EXPECT_EQ(flag, 0);

  zhost::SetStoredModelerLevel(m, 7);
  zhost::SetRunningModelerLevel(12);
  ASSERT_EQ(ZORMfAlgoConfigServices::GetConfiguration(spec, cfg, flag), S_OK);
  ASSERT_NE(cfg, nullptr);
  // The configuration carries the level stored with the feature, 7, not the running level, 12.
  EXPECT_EQ(GetWTQLevel(cfg, " "), 7);
  ForceWTQLevelInSoftwareConfiguration(cfg, GetHNKWTQLevel());
  EXPECT_EQ(GetWTQLevel(cfg, " "), 12);
  ForceWTQLevelInSoftwareConfiguration(cfg, 3);  // never lowered
  EXPECT_EQ(GetWTQLevel(cfg, " "), 12);
  ForceWTQLevelInSoftwareConfiguration(nullptr, 12);  // nothing to raise

  // Storing it: refused for null arguments and under injection, else kept.
  EXPECT_EQ(ZORMfAlgoConfigServices::ForceNewConfiguration(nullptr, cfg), E_FAIL);
  EXPECT_EQ(ZORMfAlgoConfigServices::ForceNewConfiguration(spec, nullptr), E_FAIL);
  // The failure is used up by the next call: the same store succeeds further down.
  zhost::Inject("algoconfig.forceNew", zhost::Fail, m, 0, 1);
  EXPECT_EQ(ZORMfAlgoConfigServices::ForceNewConfiguration(spec, cfg), E_FAIL);
  ZORMfAlgoConfiguration* read = nullptr;
  ASSERT_EQ(ZORMfAlgoConfigServices::GetConfiguration(spec, read, flag), S_OK);
  // The stored level is still 7 although cfg was raised to 12. Raising a configuration changes
  // only the caller's object until ForceNewConfiguration stores it.
  EXPECT_EQ(GetWTQLevel(read, " "), 7);
  read->Release();
  EXPECT_EQ(ZORMfAlgoConfigServices::ForceNewConfiguration(spec, cfg), S_OK);
  cfg->Release();  // the caller keeps its configuration
  ASSERT_EQ(ZORMfAlgoConfigServices::GetConfiguration(spec, read, flag), S_OK);
  EXPECT_EQ(GetWTQLevel(read, " "), 12);
  read->Release();
}

}  // namespace
