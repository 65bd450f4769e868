// Valuation of a generic measure's parameters: external parameters tied to
// its radius, length or angle, the knowledge environment's measured
// parameters, the text handed over without a tie, and the measure's own
// parameters valuated from its dimensions.
#include <cmath>
#include <string>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "frame/ZORApplicationFrame.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORVemServices.h"
#include "zhost/Dialog.h"
#include "zhost/GenericMeasures.h"
#include "zhost/Idle.h"
#include "zhost/Log.h"
#include "zhost/Parameters.h"

namespace {

using Services = ZORQelMeasFeatServices;

std::string LastDetail(const std::string& op) {
  std::string detail = "<none>";
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.operation == op) detail = e.detail;
  return detail;
}

int NonAssociativeNotices() {
  int n = 0;
  for (const zhost::Notification& note : zhost::Notifications())
    n += note.style == 0x4000000 && note.text.find("cannot be made associative") != std::string::npos;
  return n;
}

class ExternalValuationTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The knowledge environment's parameters live until the session closes.
    ZORVemServices::GetAngleMeasureParm();
    ZORVemServices::GetLengthMeasureParm();
    // The main window over which notifications show lives as long.
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    zhost::ClearNotifications();
  }
  void TearDown() override {
    zhost::RunIdle();  // the acknowledged notification windows go at idle
    FeatureTest::TearDown();
  }
  // A generic measure of the first pad whose stamps are stored (state 0).
  ZORISiMeasure_var Measure(bool withStamps = true) {
    ZORISiMeasure_var m = NewGeneric();
    EXPECT_EQ(m->SetSelection(1, PathTo(pad1_)), S_OK);
    if (withStamps) {
      EXPECT_EQ(Services::SetSpecObjList_i(1, m, PathTo(pad1_), 0), S_OK);
      EXPECT_EQ(Services::SetUpdateStampList_i(1, m, PathTo(pad1_), 0), S_OK);
    }
    return m;
  }
  // A parameter published by the measure, valuated (SI) unless NAN.
  ZORIMoxParm_var Own(ZORISiMeasure_var& m, const char* magnitude, const char* name,
                      double si) {
    ZORBaseUnknown* p = zhost::NewDimensionParm(magnitude, name, std::isnan(si) ? 0.0 : si,
                                                !std::isnan(si));
    EXPECT_TRUE(zhost::Publish(m, p));
    ZORIMoxParm_var parm(p);
    p->Release();
    return parm;
  }
  // A parameter elsewhere in the document (the measure container's factory).
  ZORIMoxParm_var External(const char* magnitude, const char* name) {
    ZORIMoxParmFactory_var factory(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
    return factory->CreateDimension(ZORParmDictionary::FindMagnitude(magnitude), name, 0.0);
  }
  static double V(ZORIMoxParm* p) { return p->GetValue()->AsReal(); }
};

TEST_F(ExternalValuationTest, AnExternalLengthTakesTheMeasuredValueWithItsSign) {
  const struct {
    double value;  // the measure's length, m
    int sign;
    double expected;
  } cases[] = {
      {-0.0125, 0, 0.0125}, {-0.0125, 1, 0.0125}, {0.0125, 1, -0.0125}, {0.0125, 0, 0.0125}};
  for (const auto& c : cases) {
    ZORISiMeasure_var m = Measure();
    Own(m, "LENGTH", "Measure.1\\Length", c.value);
    ZORIMoxParm_var target = External("LENGTH", "Target");
    ASSERT_EQ(Services::AddExternalParameter(m, target, c.sign), S_OK);
    EXPECT_EQ(Services::ValuateExternalMOXParam(m, c.sign, 1, target->GetImpl(0)), S_OK);
    EXPECT_DOUBLE_EQ(V(target), c.expected) << c.value << " sign " << c.sign;
  }
  EXPECT_EQ(NonAssociativeNotices(), 0);
  EXPECT_EQ(Logged("SetLengthMeasureResult"), 0);
}

TEST_F(ExternalValuationTest, TheLengthNameFollowsTheDistanceRecordAndARadiusWins) {
  const struct {
    int kind, maxFirst, maxSecond;
    bool radius;
    double expected;
  } cases[] = {
      {1, 0, 0, false, 0.1},  // between two items, minimum distance: "Length"
      {1, 0, 1, false, 0.2},  // a maximum asked: "DistanceMax"
      {1, 1, 0, false, 0.2},
      {0, 1, 1, false, 0.1},  // one item: the record is not read
      {1, 1, 0, true, 0.3},   // a radius, whatever the length name
      {0, 0, 0, true, 0.3},
  };
  for (const auto& c : cases) {
    ZORISiMeasure_var m = Measure();
    zhost::SetMeasureKind(m, c.kind);
    zhost::SetMeasureDistanceFlags(m, c.maxFirst, c.maxSecond);
    Own(m, "LENGTH", "Length", 0.1);
    Own(m, "LENGTH", "DistanceMax", 0.2);
    if (c.radius) Own(m, "LENGTH", "Radius", 0.3);
    ZORIMoxParm_var target = External("LENGTH", "Target");
    EXPECT_EQ(Services::ValuateExternalMOXParam(m, 0, 1, target), S_OK);
    EXPECT_DOUBLE_EQ(V(target), c.expected) << c.kind << c.maxFirst << c.maxSecond << c.radius;
  }
}

TEST_F(ExternalValuationTest, AnAngleTargetTakesTheAngleAndOtherMagnitudesNothing) {
  ZORISiMeasure_var m = Measure();
  Own(m, "LENGTH", "Length", 0.05);
  Own(m, "ANGLE", "Angle", -0.5);
  ZORIMoxParm_var angle = External("ANGLE", "A"), area = External("AREA", "S");
  EXPECT_EQ(Services::ValuateExternalMOXParam(m, 0, 1, angle), S_OK);
  EXPECT_DOUBLE_EQ(V(angle), 0.5);
  EXPECT_EQ(NonAssociativeNotices(), 0);

  // Neither an angle nor a length: nothing valuated, the notice, and the
  // result still says that the measure has the parameters.
  EXPECT_EQ(Services::ValuateExternalMOXParam(m, 0, 1, area), S_OK);
  EXPECT_DOUBLE_EQ(V(area), 0.0);
  EXPECT_EQ(NonAssociativeNotices(), 1);

  // A measure without any of the names fails.
  ZORISiMeasure_var bare = Measure();
  Own(bare, "VOLUME", "Volume", 1.0);
  EXPECT_EQ(Services::ValuateExternalMOXParam(bare, 0, 1, angle), E_FAIL);
  ZORISiMeasure_var none;
  EXPECT_EQ(Services::ValuateExternalMOXParam(none, 0, 1, angle), E_FAIL);
}

TEST_F(ExternalValuationTest, WithoutAnExternalParameterTheMeasuredParametersAreTiedAndRecorded) {
  ZORISiMeasure_var m = Measure();
  Own(m, "LENGTH", "Length", 0.04);
  Own(m, "ANGLE", "Angle", 0.25);
  EXPECT_EQ(Services::ValuateExternalMOXParam(m, 1, 1, nullptr), S_OK);
  ZORIMoxParm_var length = ZORVemServices::GetLengthMeasureParm();
  ZORIMoxParm_var angle = ZORVemServices::GetAngleMeasureParm();
  EXPECT_DOUBLE_EQ(V(length), -0.04);
  EXPECT_DOUBLE_EQ(V(angle), -0.25);
  ZORListValZORBaseUnknown_var recorded;
  ZORRawCollInt signs;
  ASSERT_EQ(Services::GetExternalParameters(m, recorded, &signs), S_OK);
  ASSERT_EQ(recorded.Size(), 2);
  EXPECT_TRUE(ZORIsSameObject(recorded[1], angle));
  EXPECT_TRUE(ZORIsSameObject(recorded[2], length));
  EXPECT_EQ(signs[1], 1);
  EXPECT_TRUE(ZORIsSameObject(length->GetValuator(), m));
  EXPECT_TRUE(ZORIsSameObject(angle->GetValuator(), m));

  // Recorded once: a second valuation updates, it does not add.
  EXPECT_EQ(Services::ValuateExternalMOXParam(m, 1, 1, nullptr), S_OK);
  ZORListValZORBaseUnknown_var again;
  Services::GetExternalParameters(m, again, nullptr);
  EXPECT_EQ(again.Size(), 2);

  // The measure goes: the session's parameters no longer name it.
  ZORSpecFeatureObject* feature = dynamic_cast<ZORSpecFeatureObject*>(ZORIdentityOf(m));
  feature->AddRef();
  m = nullptr;
  recorded.RemoveAll();
  again.RemoveAll();
  zhost::CloseDocument(doc_);
  docs_.erase(docs_.begin());
  feature->Release();
  EXPECT_EQ(length->GetValuator(), nullptr);
  EXPECT_EQ(angle->GetValuator(), nullptr);
}

TEST_F(ExternalValuationTest, WithoutATieTheResultGoesOverAsTextWithTheNotice) {
  // Length -12.5 mm: its text is "-12.500 mm"; a sign takes the "-" away.
  const struct {
    double value;
    int sign;
    const char* text;
  } cases[] = {{-0.0125, 1, "12.500 mm"}, {-0.0125, 0, "-12.500 mm"}, {0.0125, 1, "-12.500 mm"}};
  int notices = 0;
  for (const auto& c : cases) {
    ZORISiMeasure_var m = Measure();
    Own(m, "LENGTH", "Length", c.value);
    ZORIMoxParm_var target = External("LENGTH", "Target");
    EXPECT_EQ(Services::ValuateExternalMOXParam(m, c.sign, 0, target), S_OK);
    EXPECT_EQ(LastDetail("SetLengthMeasureResult"), c.text);
    EXPECT_DOUBLE_EQ(V(target), 0.0);
    EXPECT_EQ(NonAssociativeNotices(), ++notices);
  }
  // A measure without stamps is never tied, even when asked to be.
  ZORISiMeasure_var locked = Measure(false);
  Own(locked, "ANGLE", "Angle", 0.5);
  ZORIMoxParm_var target = External("ANGLE", "Target");
  EXPECT_EQ(Services::ValuateExternalMOXParam(locked, 0, 1, target), S_OK);
  EXPECT_DOUBLE_EQ(V(target), 0.0);
  EXPECT_EQ(Logged("SetAngleMeasureResult"), 1);
  EXPECT_EQ(NonAssociativeNotices(), notices + 1);
  ASSERT_FALSE(zhost::Notifications().empty());
  EXPECT_EQ(zhost::Notifications().back().title, "Information");
}

// A length dimension of 0.2 m and an angle dimension of 0.7 rad reach the
// measure's own parameters, and through them the external parameters.
TEST_F(ExternalValuationTest, DimensionsReachTheOwnParametersAndThenTheExternalOnes) {
  ZORISiMeasure_var m = Measure();
  zhost::DimensionValues length, angle;
  length.kind = 1;
  length.first = 0.2;
  angle.kind = 5;
  angle.second = 0.7;
  ASSERT_TRUE(zhost::AddMeasureDimension(m, length));
  ASSERT_TRUE(zhost::AddMeasureDimension(m, angle));
  ZORIMoxParm_var ownLength = Own(m, "LENGTH", "Length", 0.0);
  ZORIMoxParm_var ownAngle = Own(m, "ANGLE", "Angle", 0.0);
  ZORIMoxParm_var l = External("LENGTH", "L"), a = External("ANGLE", "A");
  ASSERT_EQ(Services::AddExternalParameter(m, l, 1), S_OK);
  ASSERT_EQ(Services::AddExternalParameter(m, a, 0), S_OK);

  ASSERT_EQ(Services::UpdateMeasureParmAccordingToISO(m), S_OK);
  EXPECT_DOUBLE_EQ(V(ownLength), 0.2);
  EXPECT_DOUBLE_EQ(V(ownAngle), 0.7);
  EXPECT_EQ(Services::UpdateExternalParameters(m), S_OK);
  EXPECT_DOUBLE_EQ(V(l), -0.2);
  EXPECT_DOUBLE_EQ(V(a), 0.7);
  EXPECT_EQ(NonAssociativeNotices(), 0);

  ZORISiMeasure_var alone = Measure();
  EXPECT_EQ(Services::UpdateExternalParameters(alone), E_FAIL);  // nothing recorded
}

// Pad 10 x 20 x 30 mm at the origin: V = 6e-6 m3, skin 2.2e-3 m2, centre
// (0.005, 0.010, 0.015) m; 60 long: V = 1.2e-5 m3, centre z 0.030 m.
TEST_F(ExternalValuationTest, OwnParametersFollowTheDimensionsOfTheMeasure) {
  ZORISiMeasure_var m = Measure();
  zhost::DimensionValues first, later, volume;
  first.kind = 1;
  first.first = 0.2;
  later.kind = 3;  // a later dimension overwrites the length
  later.first = 0.4;
  volume.kind = 7;
  for (const auto& d : {first, later, volume}) ASSERT_TRUE(zhost::AddMeasureDimension(m, d));
  ZORIMoxParm_var len = Own(m, "LENGTH", "Length", 0.0);
  ZORIMoxParm_var area = Own(m, "AREA", "Area", NAN);  // without value: left alone
  ZORIMoxParm_var vol = Own(m, "VOLUME", "Volume", 0.0);
  ZORIMoxParm_var gx = Own(m, "LENGTH", "Gx", 0.0), gy = Own(m, "LENGTH", "Gy", 0.0),
                  gz = Own(m, "LENGTH", "Gz", 0.0);
  zhost::ClearLog();
  ASSERT_EQ(Services::UpdateMeasureParmAccordingToISO(m), S_OK);
  EXPECT_DOUBLE_EQ(V(len), 0.4);
  EXPECT_EQ(area->HasValue(), 0);
  EXPECT_NEAR(V(vol), 6e-6, 1e-15);
  EXPECT_NEAR(V(gx), 0.005, 1e-12);
  EXPECT_NEAR(V(gy), 0.010, 1e-12);
  EXPECT_NEAR(V(gz), 0.015, 1e-12);
  EXPECT_EQ(Logged("ValuateFromTable"), 3);  // after Length, Volume and the centre

  // The geometry changes; the measure's own update recomputes its volume.
  zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 60));
  ZORISpecObject_var feature(m);
  feature->SetUpToDate(0);
  ASSERT_EQ(feature->Update(nullptr), S_OK);
  zhost::SetMeasureCenterFlag(m, 0);  // no centre shown: "Gx".."Gz" stay
  ASSERT_EQ(Services::UpdateMeasureParmAccordingToISO(m), S_OK);
  EXPECT_NEAR(V(vol), 1.2e-5, 1e-15);
  EXPECT_NEAR(V(gz), 0.015, 1e-12);

  ZORISiMeasure_var none;
  EXPECT_EQ(Services::UpdateMeasureParmAccordingToISO(none), E_FAIL);
}

}  // namespace
