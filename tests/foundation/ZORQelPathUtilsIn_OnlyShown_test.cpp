// The only-shown-elements option: where its value comes from and when the
// settings are read again.
#include <gtest/gtest.h>

#include "ZORQelPathUtilsIn.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/Settings.h"
#include "zhost/System.h"

namespace {

constexpr const char* kMarker = "MeasureOnlyShownElementsStatusChanged";

class OnlyShownTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = -1;
    ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI = 0;
    liveAtStart_ = zhost::LiveObjects();
  }
  void TearDown() override { EXPECT_EQ(zhost::LiveObjects(), liveAtStart_); }

  static void SetMarker(int value) {
    zhost::Settings().Create("Wendrix")->WriteSetting(kMarker, &value, 1, 0);
  }
  static int Marker() {
    int value = -99;
    ZORSettingRepository::GetRepository("Wendrix")->ReadSetting(kMarker, &value, 1);
    return value;
  }
  static int SettingsReads() { return zhost::Calls("component.instantiate"); }
  static void ExpectState(int value, int status) {
    EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, value);
    EXPECT_EQ(ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI, status);
  }

  zhost::Session session_;
  long liveAtStart_ = 0;
};

TEST_F(OnlyShownTest, SettingsAreReadOnceUntilMarkedOrRequested) {
  SetMarker(0);
  zhost::SetOnlyShownElements(1);

  // First computation after load: read once, from the settings.
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  ExpectState(1, 0);
  EXPECT_EQ(SettingsReads(), 1);
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  EXPECT_EQ(SettingsReads(), 1);
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 0);

  // The dialog's own value wins over a change in the settings, and the
  // marker stays for later.
  ZORQelPathUtilsIn::SetOnlyShownStatus(0);
  ExpectState(0, 2);
  SetMarker(1);
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  ExpectState(0, 2);
  EXPECT_EQ(SettingsReads(), 1);
  EXPECT_EQ(Marker(), 1);

  // End of the command: a re-read is requested and honoured; the marker is
  // taken into account, cleared and saved.
  zhost::SetOnlyShownElements(0);
  ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI = 1;
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  ExpectState(0, 0);
  EXPECT_EQ(SettingsReads(), 2);
  EXPECT_EQ(Marker(), 0);
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 1);

  // A change in the settings is seen when the value came from them.
  zhost::SetOnlyShownElements(1);
  SetMarker(1);
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  ExpectState(1, 0);
  EXPECT_EQ(SettingsReads(), 3);
  EXPECT_EQ(Marker(), 0);
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 2);
}

TEST_F(OnlyShownTest, WithoutTheMarkerRepositoryNothingIsWritten) {
  zhost::SetOnlyShownElements(1);
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  ExpectState(1, 0);
  EXPECT_EQ(ZORSettingRepository::GetRepository("Wendrix"), nullptr);
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 0);
}

TEST_F(OnlyShownTest, UnreachableControllerReadsAsOff) {
  zhost::SetOnlyShownElements(1);
  zhost::Inject("component.instantiate", zhost::Fail, "ZORQELMeasureSettingCtrl");
  EXPECT_EQ(ZORQelPathUtilsIn::IsMeasureOnlyShownElementsChecked(), 0);
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  ExpectState(0, 0);
}

TEST_F(OnlyShownTest, CheckedReadsTheSettingAndLeavesTheStatics) {
  ZORQelPathUtilsIn::SetOnlyShownStatus(0);
  zhost::SetOnlyShownElements(1);
  EXPECT_EQ(ZORQelPathUtilsIn::IsMeasureOnlyShownElementsChecked(), 1);
  ExpectState(0, 2);
}

} // namespace
