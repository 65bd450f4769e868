// The contextual sub-menu of measures with "Measure_Upgrade" unset: no
// upgrade header is made, so an "UpgradeMeasure" entry names a header that
// this module does not provide and nothing is switched; the update headers
// are made all the same.
#include "UpdateCommandFixture.h"
#include "zhost/AlgoConfig.h"
#include "zhost/ContextMenu.h"

namespace {

class ContextualSubMenuWithoutUpgrade : public UpdateCommandTest {
protected:
  ContextualSubMenuWithoutUpgrade() { makeHeaders_ = false; }
  void SetUp() override {
    // Read once per process, at the first menu: unset for every test here.
    zhost::Session::UnsetEnv("Measure_Upgrade");
    UpdateCommandTest::SetUp();
  }
};

TEST_F(ContextualSubMenuWithoutUpgrade, AnUpgradeableMeasureNamesAHeaderThatIsNotThere) {
  zhost::SetStoredModelerLevel(inertia_, 5);
  const size_t mark = zhost::Log().size();
  EXPECT_EQ(zhost::ContextMenuEntries(inertia_),
            (std::vector<std::string>{"MeasureForceUpdate", "UpgradeMeasure", "Separator1"}));
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(ZORString("UpgradeMeasure"), 1), nullptr);
  EXPECT_NE(ZORCommandHeader::GetHeaderFromList(ZORString("MeasureUpdate"), 1), nullptr);
  EXPECT_NE(ZORCommandHeader::GetHeaderFromList(ZORString("MeasureForceUpdate"), 1), nullptr);
  const std::vector<zhost::LogEntry>& log = zhost::Log();
  for (size_t i = mark; i < log.size(); ++i)
    EXPECT_NE(log[i].target, "header:UpgradeMeasure") << log[i].operation;

  // The variable was read at the first opening: setting it now changes nothing.
  zhost::Session::SetEnv("Measure_Upgrade", "1");
  zhost::ContextMenuEntries(inertia_);
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(ZORString("UpgradeMeasure"), 1), nullptr);
}

} // namespace
