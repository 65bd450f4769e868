// The command header of the measure commands: listed among the session's
// headers under its identifier, declared to the object model, and reading
// its texts from the module's header resource.
#include <gtest/gtest.h>

#include <optional>

#include "ZORHeaderForCmdMeasure.h"
#include "zhost/Errors.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

// Runs each test inside its own session and checks that nothing is left behind. The count of live
// objects is taken before the session starts and compared after it ends, so headers created by a
// test must disappear along with the session's header list.
class HeaderForCmdMeasure : public ::testing::Test {
protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    session_.emplace();
  }
  void TearDown() override {
    // Read while the session still exists, before it is torn down.
    EXPECT_EQ(zhost::Errors().escaped, 0);
    session_.reset(); // the session's header list holds the headers until then
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }

private:
  // Optional, so that SetUp and TearDown decide exactly when the session starts and ends.
  std::optional<zhost::Session> session_;
  long live_ = 0;
};

TEST_F(HeaderForCmdMeasure, JoinsTheHeaderListWithItsIdentifierLibraryAndClass) {
  // Compared relative to this count, so headers already in the list do not matter.
  const int before = ZORCommandHeader::GetHeaderCount();
  // Never deleted here: constructing the header puts it in the session's list, which holds it
  // until the session ends.
  auto* header = new ZORHeaderForCmdMeasure("UpgradeMeasure", "ZORQelInertia", "ZORQelUpgradeCmd");
  EXPECT_EQ(ZORCommandHeader::GetHeaderCount(), before + 1);
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(ZORString("UpgradeMeasure")), header);
  EXPECT_EQ(header->GetID(), ZORString("UpgradeMeasure"));
  EXPECT_EQ(header->GetName(), ZORString("ZORQelInertia"));
  EXPECT_EQ(header->GetClass(), ZORString("ZORQelUpgradeCmd"));
  EXPECT_EQ(header->GetArgument(), nullptr);
  EXPECT_EQ(header->IsAvailable(), 1);
}

TEST_F(HeaderForCmdMeasure, IsDeclaredToTheObjectModel) {
  auto* header = new ZORHeaderForCmdMeasure("UpgradeMeasure", "ZORQelInertia", "ZORQelUpgradeCmd");
  const ZORMetaClass* meta = header->GetMetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetName(), "ZORHeaderForCmdMeasure");
  EXPECT_EQ(meta->GetKind(), 1);
  ASSERT_NE(meta->GetBase(), nullptr);
  EXPECT_STREQ(meta->GetBase()->GetName(), "ZORCommandHeader");
  EXPECT_STREQ(meta->GetFramework(), "Brenvost");
  ASSERT_FALSE(meta->GetLateTypes().empty());
  EXPECT_EQ(meta->GetLateTypes().front(), "ZORNull");
  EXPECT_STREQ(header->IsA(), "ZORHeaderForCmdMeasure");
  EXPECT_TRUE(header->IsAKindOf("ZORHeaderForCmdMeasure"));
  EXPECT_TRUE(header->IsAKindOf("ZORCommandHeader"));
  // Guards against an ancestry test that accepts everything: a header is not itself a command.
  EXPECT_FALSE(header->IsAKindOf("ZORCommand"));
  EXPECT_EQ(header->GetFrameworkName(), ZORString("Brenvost"));
}

TEST_F(HeaderForCmdMeasure, ResourceFileIsTheModulesAtLevelZeroAndTheHostsAbove) {
  auto* header = new ZORHeaderForCmdMeasure("MeasureUpdate", "ZORQelInertia", "ZORQelUpdateCmd");
  // Called through the base type, the way code that knows only ZORCommandHeader would reach it.
  ZORCommandHeader* asHost = header;
  // Levels below zero must give the same file as level zero.
  for (int level : {0, -1, -5}) EXPECT_EQ(asHost->GetResourceFile(level), ZORString("ZORCmdMeasureHdr"));
  for (int level : {1, 2}) EXPECT_EQ(asHost->GetResourceFile(level), ZORString(""));
}

} // namespace
