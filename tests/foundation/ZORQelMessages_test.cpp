// Catalog texts, notification windows and command-header lookup.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ZORQelMessages.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

class QelMessagesTest : public ::testing::Test {
protected:
  void SetUp() override { liveAtStart_ = zhost::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(zhost::LiveObjects(), liveAtStart_); }
  zhost::Session session_;
  long liveAtStart_ = 0;
};

TEST_F(QelMessagesTest, TextsAreReadAgainAtEveryCall) {
  zhost::SetCatalogEntry("QelTestCatalog", "Greeting", "first wording");
  EXPECT_EQ(std::string(GetUnicodeStringFromCatalog("QelTestCatalog", "Greeting").ConvertToChar()),
            "first wording");
  zhost::SetCatalogEntry("QelTestCatalog", "Greeting", "second wording");
  EXPECT_EQ(GetStringFromCatalog("QelTestCatalog", "Greeting"), ZORString("second wording"));
  EXPECT_EQ(zhost::CatalogLoads("QelTestCatalog"), 2);
}

TEST_F(QelMessagesTest, UnresolvedTextsAreTheHostsAnswer) {
  // The host marks a missing catalog or key as "<catalog>:<key>" and answers
  // "" for the empty key; nothing is added here.
  EXPECT_EQ(GetStringFromCatalog("NoSuchCatalog", "Title"), ZORString("NoSuchCatalog:Title"));
  EXPECT_EQ(GetStringFromCatalog("ZORDlgMeasureInertiaDialog", "NoSuchKey"),
            ZORString("ZORDlgMeasureInertiaDialog:NoSuchKey"));
  EXPECT_TRUE(GetUnicodeStringFromCatalog("ZORDlgMeasureInertiaDialog", "").IsEmpty());
}

TEST_F(QelMessagesTest, EightBitTextIsTheUtf8OfTheMessage) {
  // "Masse €" with U+20AC, three bytes in UTF-8; "ÿ" U+00FF, two bytes.
  zhost::SetCatalogEntry("QelTestCatalog", "Wide", "Masse \xE2\x82\xAC \xC3\xBF");
  EXPECT_EQ(GetUnicodeStringFromCatalog("QelTestCatalog", "Wide").GetLengthInChar(), 9);
  EXPECT_EQ(GetStringFromCatalog("QelTestCatalog", "Wide").Bytes(),
            std::string("Masse \xE2\x82\xAC \xC3\xBF"));
}

TEST_F(QelMessagesTest, EveryNotificationTextHasAnEntry) {
  // The module's catalog files hold every title and text key its
  // notifications use: none shows the host's missing-text marker.
  const std::vector<std::pair<const char*, std::vector<const char*>>> keys = {
      {"ZORDlgMeasureInertiaDialog",
       {"Information", "SwitchMode", "MeasureInertiaDelete", "MeasureUpdateNotPossible",
        "MeasureInertiaInZORAnalysis", "AxisSystemNotValidSelection"}},
      {"ZORDlgMeasureEdgeDialog",
       {"Information", "MeasureItemDelete", "ParamNonAssociativeMeasure", "MeasureUpdateCycleError",
        "MeasureUpdateError"}},
      {"ZORDlgMeasureBtwnDialog", {"Information", "MeasureBtwnDelete"}},
      {"ZORDlgMeasureGeometryCreation",
       {"Information", "GeomCreationUpdateCycle", "GeomCreationMatrixError",
        "GeomCreationEqualPoints"}},
      {"ZORDlgFileInertiaExport",
       {"NotifyErrorExportTitle", "NotifyErrorExportGenerate", "NotifyErrorTitle",
        "NotifyErrorDirectoryWrite"}},
  };
  for (const auto& [catalog, catalogKeys] : keys) {
    for (const char* key : catalogKeys) {
      const std::string text = GetStringFromCatalog(catalog, key).Bytes();
      EXPECT_FALSE(text.empty()) << catalog << " " << key;
      EXPECT_EQ(text.find(std::string(catalog) + ":"), std::string::npos) << catalog << " " << key;
    }
  }
}

} // namespace
