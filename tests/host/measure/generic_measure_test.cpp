// The host's generic measure: fixture facts, dimensions computed from the
// first selection, the valuation of its own parameters from a results
// table, the setters of the measure commands, graphical items and Build; the
// knowledge environment's measured parameters; the part's model events; the
// objects tied to a parameter.
#include <string>

#include "../product/ModelFixture.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORMeasureObjects.h"
#include "measure/ZORVemServices.h"
#include "partdesign/ZORIMuiPartModelEventManagement.h"
#include "zhost/Features.h"
#include "zhost/GenericMeasures.h"
#include "zhost/Log.h"
#include "zhost/Parameters.h"

namespace {

using Keys = ZORKeySetZORSiMuStUpDocument;

// Counts the log entries whose area and operation both match; each comparison adds 0 or 1. It runs
// over the whole log as it stands, so a test that expects an exact count also pins that nothing
// before it, the set-up included, logged the same operation.
int CountLog(const std::string& area, const std::string& op) {
  int n = 0;
  for (const zhost::LogEntry& e : zhost::Log()) n += e.area == area && e.operation == op;
  return n;
}

// Gives each test a part with one 10 x 20 x 30 mm pad and a new measure without selection. The
// measure is held twice: object_ is the plain pointer that the zhost helpers take, measure_ the
// interface handle through which the tests call it.
class GenericMeasureTest : public ModelTest {
 protected:
  void SetUp() override {
    // The knowledge environment's parameters live until the session closes.
    ZORVemServices::GetAngleMeasureParm();
    // Both parameters are requested before the base set-up runs, so they already exist when the
    // fixture starts, whichever test first asks for them.
    ZORVemServices::GetLengthMeasureParm();
    ModelTest::SetUp();
    doc_ = Doc("ZORPart");
    pad_ = zhost::AddPad(zhost::MainBody(doc_), Box(0, 0, 0, 10, 20, 30));
    object_ = zhost::NewMeasure(doc_, "MEASURE");
    measure_ = ZORISiMeasure_var(object_);
    ASSERT_TRUE(!!measure_);
  }
  // The handle is emptied first, so that the fixture no longer refers to the measure while the
  // base class tears down.
  void TearDown() override {
    measure_ = nullptr;
    ModelTest::TearDown();
  }
  // The concrete object behind the interface, for attributes that the interface does not offer.
  // The cast gives null for another kind of object, and callers use the result unchecked.
  ZORGenericMeasureObject* Generic() { return dynamic_cast<ZORGenericMeasureObject*>(object_); }
  // Looks up an attribute key by name. The handle keeps its own reference, so the one that came
  // with GetKey is given back here and callers have nothing to release. An unknown name would give
  // an empty handle.
  ZORSpecAttrKey_var Key(const char* name) {
    ZORSpecAttrKey_var key = Keys::GetKey(Generic(), name);
    if (!!key) key->Release();
    return key;
  }
  // Makes the pad the first selection. The path stays alive through the handle after the Release,
  // until the function returns.
  void SelectPad() {
    ZORPathElement_var path(zhost::PathTo(pad_));
    path->Release();
    ASSERT_EQ(measure_->SetSelection(1, path), S_OK);
  }
  // Creates a parameter that has no value yet and ties it to the measure, so that a valuation can
  // find it by name. The creation reference is dropped once the handle holds the parameter.
  ZORIMoxParm_var Publish(const char* magnitude, const char* name) {
    ZORBaseUnknown* p = zhost::NewDimensionParm(magnitude, name, 0.0, false);
    EXPECT_TRUE(zhost::Publish(object_, p));
    ZORIMoxParm_var parm(p);
    p->Release();
    return parm;
  }

  ZORDocument* doc_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
  ZORSpecFeatureObject* object_ = nullptr;
  ZORISiMeasure_var measure_;
};

TEST_F(GenericMeasureTest, FixtureFactsAnswerOnlyWhenSet) {
  // Start values that must survive: a getter for a fact not set returns E_FAIL and leaves its
  // argument alone.
  int mode = 2, type = 5, flag = 1;
  EXPECT_EQ(measure_->GetMeasureMode(mode), E_FAIL);
  EXPECT_EQ(measure_->GetSelectionType(1, type), E_FAIL);
  EXPECT_EQ(measure_->GetCenterOfGravityFlag(flag), E_FAIL);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(flag, 1);
  ZORSiDistanceRecord record;
  // The distance record behaves differently. Its getter succeeds even when nothing was set and
  // overwrites the 7 with 0.
  record.maximumFirst = 7;
  ASSERT_EQ(measure_->GetDistanceRecord(record), S_OK);
  EXPECT_EQ(record.maximumFirst, 0);
  EXPECT_EQ(record.maximumSecond, 0);

  zhost::SetMeasureMode(object_, 0);
  zhost::SetMeasureSelectionType(object_, 1, 7);
  zhost::SetMeasureCenterFlag(object_, 0);
  zhost::SetMeasureDistanceFlags(object_, 0, 1);
  EXPECT_EQ(measure_->GetMeasureMode(mode), S_OK);
  EXPECT_EQ(measure_->GetSelectionType(1, type), S_OK);
  EXPECT_EQ(measure_->GetCenterOfGravityFlag(flag), S_OK);
  measure_->GetDistanceRecord(record);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(type, 7);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(record.maximumSecond, 1);
  type = 5;
  // Selection 2 exists but has no type set, and 3 is outside the two selections; both fail and
  // keep the 5.
  EXPECT_EQ(measure_->GetSelectionType(2, type), E_FAIL);
  EXPECT_EQ(measure_->GetSelectionType(3, type), E_FAIL);
  EXPECT_EQ(type, 5);
}

// Box 0..10 x 0..20 x 0..30 mm: V = 6000 mm3 = 6e-6 m3, skin 2·(200+300+600) =
// 2200 mm2 = 2.2e-3 m2, centre (5, 10, 15) mm. Made 60 long: V = 1.2e-5 m3,
// skin 2·(200+600+1200) = 4000 mm2, centre z 30 mm.
TEST_F(GenericMeasureTest, DimensionsOfKinds6And7FollowTheFirstSelection) {
  // The selection has to be there first, since the dimensions of kinds 6 and 7 take their values
  // from it.
  SelectPad();
  zhost::DimensionValues volume, surface, fixed;
  volume.kind = 7;
  surface.kind = 6;
  // Kind 4 here keeps the two numbers it is given instead of computing from the pad.
  fixed.kind = 4;
  fixed.first = 0.5;
  fixed.second = 1.5;
  ASSERT_TRUE(zhost::AddMeasureDimension(object_, volume));
  ASSERT_TRUE(zhost::AddMeasureDimension(object_, surface));
  ASSERT_TRUE(zhost::AddMeasureDimension(object_, fixed));
  ASSERT_EQ(measure_->GetNbDimensions(), 3);
  // Dimensions are counted from 0, so with three of them index 3 is already past the end and gives
  // null.
  EXPECT_EQ(measure_->GetDimension(3), nullptr);
  EXPECT_EQ(measure_->GetDimension(-1), nullptr);

  // Reads the volume dimension afresh at each call, so the same lambda shows the values before and
  // after the rebuild. GetDimension hands out a reference, which is released once the handle has
  // its own.
  auto volumeOf = [&](double& v, double& a, ZORMathPoint& c) {
    ZORISiDimension_var d(measure_->GetDimension(0));
    d->Release();
    int kind = 0;
    d->GetDimensionKind(kind);
    EXPECT_EQ(kind, 7);
    return d->GetVolumeValues(v, a, c);
  };
  double v = 0, a = 0;
  ZORMathPoint c;
  ASSERT_EQ(volumeOf(v, a, c), S_OK);
  EXPECT_NEAR(v, 6e-6, 1e-15);
  EXPECT_NEAR(a, 2.2e-3, 1e-12);
  EXPECT_NEAR(c.GetZ(), 0.015, 1e-12);
  {
    ZORISiDimension_var s(measure_->GetDimension(1));
    s->Release();
    ASSERT_EQ(s->GetSurfaceValues(a, c), S_OK);
    EXPECT_NEAR(a, 2.2e-3, 1e-12);
    EXPECT_NEAR(c.GetY(), 0.010, 1e-12);
    // A surface dimension has no volume to give, although the selected pad has one.
    EXPECT_EQ(s->GetVolumeValues(v, a, c), E_FAIL);
    ZORISiDimension_var f(measure_->GetDimension(2));
    f->Release();
    double first = 0, second = 0;
    f->GetFirstValue(first);
    f->GetSecondValue(second);
    EXPECT_EQ(first, 0.5);
    EXPECT_EQ(second, 1.5);
  }

  zhost::Modify(pad_, Box(0, 0, 0, 10, 20, 60));
  ASSERT_EQ(volumeOf(v, a, c), S_OK);
  EXPECT_NEAR(v, 6e-6, 1e-15);  // not before the measure is built again
  // The measure is first marked as out of date so that Update builds it again; only this build
  // takes over the new size of the pad.
  Generic()->SetUpToDate(0);
  ASSERT_EQ(Generic()->Update(nullptr), S_OK);
  ASSERT_EQ(volumeOf(v, a, c), S_OK);
  EXPECT_NEAR(v, 1.2e-5, 1e-15);
  EXPECT_NEAR(a, 4.0e-3, 1e-12);
  EXPECT_NEAR(c.GetZ(), 0.030, 1e-12);
}

TEST_F(GenericMeasureTest, BuildStoresTheCurrentStampsOfTheWatchedFeatures) {
  ZORFeatureObject* axis = zhost::AddAxisSystem(zhost::MainBody(doc_), ZORMathAxis());
  ZORSpecAttrKey_var list = Key("SpecObjList1"), stamps = Key("UpdateStampList1");
  ASSERT_EQ(Generic()->SetSpecObject(list, pad_, 0), S_OK);
  // -1 is the mark that the subscription callback stores for a changed feature. Build has to
  // replace it with the feature's present stamp.
  const int old[1] = {-1};
  Generic()->SetListOfIntegers(stamps, 1, old);
  ASSERT_EQ(measure_->SetAxisSystemFeature(axis), S_OK);
  zhost::Modify(pad_, Box(0, 0, 0, 10, 20, 60));
  ASSERT_EQ(Generic()->Build(), S_OK);
  int stored = 0, axisStamp = 0;
  // The last argument is the position: 1 for the first element of a list attribute, 0 for an
  // attribute with a single value such as the axis system's stamp.
  Generic()->GetInteger(stamps, stored, 1);
  Generic()->GetInteger(Key("AxisSystemUpdateStamp"), axisStamp, 0);
  EXPECT_EQ(Generic()->GetListSize(stamps), 1);
  EXPECT_EQ(stored, pad_->GetUpdateStamp());
  EXPECT_EQ(axisStamp, axis->GetUpdateStamp());
  EXPECT_EQ(CountLog("measure", "Build"), 1);
}

TEST_F(GenericMeasureTest, TableRowsValuateTheParametersOfTheirNames) {
  // The parameter name may carry a path. The part behind the backslash, here Length, is what the
  // row is matched with.
  ZORIMoxParm_var length = Publish("LENGTH", "Measure.1\\Length");
  ZORIMoxParm_var volume = Publish("VOLUME", "Volume");
  ZORIMoxParm_var gx = Publish("LENGTH", "Gx");
  ZORIMoxParm_var gz = Publish("LENGTH", "Gz");
  // A row holds a flag and a value. The braces set all rows to zero, so each row not filled below
  // counts as not set.
  double rows[30][2] = {};
  rows[0][0] = 1.0, rows[0][1] = 0.25;
  rows[4][0] = 0.0, rows[4][1] = 9.0;  // not set: not read
  rows[5][0] = 1.0, rows[5][1] = 0.1;
  rows[7][0] = 1.0, rows[7][1] = 0.3;
  // Only the first row is passed: Length gets its 0.25, while row 5 with the value for Gx lies
  // outside the count and is not used.
  ASSERT_EQ(measure_->ValuateFromTable(rows, 1), S_OK);
  EXPECT_DOUBLE_EQ(length->GetValue()->AsReal(), 0.25);
  EXPECT_EQ(gx->HasValue(), 0);  // beyond the rows given
  ASSERT_EQ(measure_->ValuateFromTable(rows, 30), S_OK);
  // The 9.0 in row 4 has the flag 0, so no value reaches the Volume parameter even with all 30
  // rows passed.
  EXPECT_EQ(volume->HasValue(), 0);
  EXPECT_DOUBLE_EQ(gx->GetValue()->AsReal(), 0.1);
  EXPECT_DOUBLE_EQ(gz->GetValue()->AsReal(), 0.3);
  EXPECT_EQ(measure_->ValuateFromTable(nullptr, 30), E_FAIL);
  // Two entries for three calls: the one with the null table failed without being logged.
  EXPECT_EQ(CountLog("measure", "ValuateFromTable"), 2);
}

TEST_F(GenericMeasureTest, SettersOfTheMeasureCommandsStoreAndLog) {
  ZORSpecFeatureObject* section = zhost::AddAnalysisResult(doc_, "SECTION_RESULT");
  ZORFeatureObject* axis = zhost::AddAxisSystem(zhost::MainBody(doc_), ZORMathAxis());
  ZORPathElement_var axisPath(zhost::PathTo(axis));
  axisPath->Release();
  EXPECT_EQ(measure_->SetSelectionName(1, ZORUnicodeString("Pad.1")), S_OK);
  EXPECT_EQ(measure_->SetSelectionName(2, ZORUnicodeString("Pad.2")), S_OK);
  // Selections are numbered 1 and 2, so a third name is refused.
  EXPECT_EQ(measure_->SetSelectionName(3, ZORUnicodeString("x")), E_FAIL);
  EXPECT_EQ(measure_->GetMeasureFather(), nullptr);
  EXPECT_EQ(measure_->SetFather(section), S_OK);
  EXPECT_EQ(measure_->SetAxisSystemFeature(axis), S_OK);
  EXPECT_EQ(measure_->SetAxisSystemPath(axisPath), S_OK);
  EXPECT_EQ(measure_->SetIntSetting(4), S_OK);
  EXPECT_EQ(measure_->SetCalculationType(ZORSiCalculationApproximate), S_OK);
  EXPECT_EQ(measure_->SetOnGeometryType(1), S_OK);
  EXPECT_EQ(measure_->Refresh(), S_OK);

  // Names are stored from index 0, so that of selection 2 sits at index 1.
  EXPECT_EQ(std::string(Generic()->selectionNames[1].ConvertToChar()), "Pad.2");
  // GetMeasureFather returns null until a father is set, and otherwise a reference that the caller
  // must release.
  ZORBaseUnknown* father = measure_->GetMeasureFather();
  EXPECT_TRUE(ZORIsSameObject(father, section));
  if (father) father->Release();
  ZORISpecObject* stored = nullptr;
  ASSERT_EQ(Generic()->GetSpecObject(Key("AxisSystem"), stored, 0), S_OK);
  EXPECT_TRUE(ZORIsSameObject(stored, axis));
  stored->Release();
  // The getter fills a path supplied by the caller, so an empty one is made first. The handle
  // holds it, and the creation reference is released.
  ZORPathElement_var back(new ZORPathElement());
  back->Release();
  ASSERT_EQ(measure_->GetAxisSystemPath(back), S_OK);
  // The content is compared through the aliases along the path, since back is a different object
  // from axisPath.
  EXPECT_EQ(Aliases(back), Aliases(axisPath));
  EXPECT_EQ(Generic()->intSetting, 4);
  EXPECT_EQ(Generic()->calculationType, ZORSiCalculationApproximate);
  EXPECT_EQ(measure_->GetOnGeometryType(), 1);
  // At least one entry is asked for and not exactly one, because SetSelectionName was called
  // several times.
  for (const char* op : {"SetSelectionName", "SetFather", "SetAxisSystemFeature",
                         "SetAxisSystemPath", "SetIntSetting", "SetCalculationType",
                         "SetOnGeometryType", "Refresh"})
    EXPECT_GE(CountLog("measure", op), 1) << op;

  // Null is a valid argument that removes the stored path; the getter then answers E_FAIL.
  EXPECT_EQ(measure_->SetAxisSystemPath(nullptr), S_OK);
  EXPECT_EQ(measure_->GetAxisSystemPath(back), E_FAIL);
}

TEST_F(GenericMeasureTest, ItemsValuatorAndMechanicalServices) {
  zhost::SetMeasureItems(object_, 3);
  ZORISiMeasureItems_var items(measure_);
  ASSERT_TRUE(!!items);
  EXPECT_EQ(items->GetNbItems(), 3);
  // Items are counted from 0, so with three items index 2 is the last and 3 gives null.
  EXPECT_EQ(items->GetItem(3), nullptr);
  ZORBaseUnknown* item = items->GetItem(2);
  ASSERT_NE(item, nullptr);
  item->Release();
  // Setting the count again replaces the items: one is left, not four.
  zhost::SetMeasureItems(object_, 1);
  EXPECT_EQ(items->GetNbItems(), 1);

  // The valuator and the mechanical services are further interfaces of the same measure, obtained
  // by building a handle of the wanted type from measure_. An empty handle would mean that the
  // interface is not there.
  ZORIParmValuator_var valuator(measure_);
  ASSERT_TRUE(!!valuator);
  EXPECT_EQ(std::string(valuator->GetValuationText().ConvertToChar()), "Valuated by Measure");
  ZORIMeasureMechanicalServices_var services(measure_);
  ASSERT_TRUE(!!services);
  EXPECT_EQ(services->UpdateDependants(), S_OK);
  EXPECT_EQ(CountLog("measure", "MechanicalServices2"), 1);
}

TEST_F(GenericMeasureTest, KnowledgeEnvironmentAndPartModelEvents) {
  ZORIMoxParm_var angle = ZORVemServices::GetAngleMeasureParm();
  ZORIMoxParm_var length = ZORVemServices::GetLengthMeasureParm();
  ASSERT_TRUE(!!angle && !!length);
  // A repeated request must return the same parameter, not a new one with the same magnitude.
  EXPECT_TRUE(ZORIsSameObject(length, ZORVemServices::GetLengthMeasureParm()));
  EXPECT_EQ(angle->GetType(), ZORParmDictionary::FindMagnitude("ANGLE"));
  EXPECT_EQ(length->GetType(), ZORParmDictionary::FindMagnitude("LENGTH"));
  EXPECT_EQ(ZORVemServices::SetLengthMeasureResult(ZORUnicodeString("12.5 mm")), S_OK);
  EXPECT_EQ(ZORVemServices::SetAngleMeasureResult(ZORUnicodeString("-3 deg")), S_OK);
  // back() on an empty log is undefined, so the size is asserted before it is used.
  ASSERT_GE(zhost::Log().size(), 2u);
  const zhost::LogEntry& last = zhost::Log().back();
  EXPECT_EQ(last.operation, "SetAngleMeasureResult");
  EXPECT_EQ(last.detail, "-3 deg");
  // The length result was set just before the angle result, so it is looked up by name rather than
  // as the last entry.
  EXPECT_EQ(CountLog("knowledge", "SetLengthMeasureResult"), 1);

  ZORIMuiPartModelEventManagement_var events(zhost::PartOf(doc_));
  ASSERT_TRUE(!!events);
  EXPECT_EQ(events->SendPendingEvents(), S_OK);
  EXPECT_EQ(CountLog("partdesign", "PartModelEvents1"), 1);
  // The event interface belongs to the part; a handle built from a pad stays empty.
  EXPECT_TRUE(!ZORIMuiPartModelEventManagement_var(pad_));
}

TEST_F(GenericMeasureTest, AParameterListsTheRelationsThatReadItAndWhatTheyDrive) {
  ZORBaseUnknown* container = zhost::MeasureContainer(doc_);
  ZORIMoxParmFactory_var factory(container);
  ZORIMoxRelationFactory_var relations(container);
  ZORIMoxParm_var source = factory->CreateReal("s", 2.0);
  ZORIMoxParm_var target = factory->CreateReal("t", 0.0);
  // The first argument is the driven parameter, the second the one that is read: t follows s.
  ZORIMoxRelation_var tie = relations->CreateTie(target, source);
  ASSERT_TRUE(!!tie);
  // The list belongs to the caller, who deletes it, and is counted from 1. It names the relation
  // first and then the parameter that the relation drives.
  ZORListValZORBaseUnknown_var* related = source->GetRelatedObjects(1);
  ASSERT_NE(related, nullptr);
  ASSERT_EQ(related->Size(), 2);
  EXPECT_TRUE(ZORIsSameObject((*related)[1], tie));
  EXPECT_TRUE(ZORIsSameObject((*related)[2], target));
  delete related;
  // Nothing reads t, so its list is empty but still exists. Null is the answer only for the
  // argument 0 below.
  related = target->GetRelatedObjects(1);
  ASSERT_NE(related, nullptr);
  EXPECT_EQ(related->Size(), 0);
  delete related;
  EXPECT_EQ(source->GetRelatedObjects(0), nullptr);
}

TEST_F(GenericMeasureTest, ItsSubscriptionsMarkTheFirstStampOfAChangedSelection) {
  SelectPad();
  ZORSpecAttrKey_var list = Key("SpecObjList1"), stamps = Key("UpdateStampList1");
  // The list starts with the pad's present stamp, so the -1 read later can only come from the
  // callback.
  const int current[1] = {pad_->GetUpdateStamp()};
  Generic()->SetListOfIntegers(stamps, 1, current);
  ASSERT_EQ(measure_->RebuildSpecObjListAndSubscribe(), S_OK);
  ASSERT_EQ(measure_->RebuildSpecObjListAndSubscribe(), S_OK);  // heard once all the same
  ASSERT_EQ(Generic()->GetListSize(list), 1);
  ZORISpecObject* watched = nullptr;
  Generic()->GetSpecObject(list, watched, 1);
  EXPECT_TRUE(ZORIsSameObject(watched, pad_));  // the first feature from the leaf up
  if (watched) watched->Release();

  zhost::Modify(pad_, Box(0, 0, 0, 10, 20, 60));
  int first = 0;
  Generic()->GetInteger(stamps, first, 1);
  EXPECT_EQ(first, -1);
  // Exactly one callback for one change, although the measure subscribed twice: a second
  // subscription must not add a second call.
  EXPECT_EQ(CountLog("measure", "SpecUpdateCallback"), 1);

  ASSERT_EQ(measure_->UnsubscribeSpecObjects(), S_OK);
  // The 5 differs from the mark -1, so a callback that still ran after the end of the subscription
  // would show.
  Generic()->SetInteger(stamps, 5, 1);
  zhost::Modify(pad_, Box(0, 0, 0, 10, 20, 30));
  Generic()->GetInteger(stamps, first, 1);
  EXPECT_EQ(first, 5);

  // Nothing to watch: E_FAIL.
  ZORISiMeasure_var empty(zhost::NewMeasure(doc_, "MEASURE"));
  EXPECT_EQ(empty->RebuildSpecObjListAndSubscribe(), E_FAIL);
}

TEST_F(GenericMeasureTest, TheTypeObjectCarriesTheFixtureCode) {
  ZORISiMeasureTypeObject_var type;
  // Without a type code there is no type object, and the handle passed in stays empty.
  EXPECT_EQ(measure_->GetTypeObject(type, 0), E_FAIL);
  EXPECT_TRUE(!type);
  zhost::SetMeasureTypeCode(object_, 1);
  ASSERT_EQ(measure_->GetTypeObject(type, 0), S_OK);
  ASSERT_TRUE(!!type);
  EXPECT_EQ(type->GetTypeCode(), 1);
}

}  // namespace
