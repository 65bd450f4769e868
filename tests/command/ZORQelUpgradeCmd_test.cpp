// The upgrade: every selected measure is marked not up to date; a generic
// measure that stores a modeler configuration and passes its guard is then
// moved to the running software's level and rebuilt. Containers are not
// handled.
#include "UpdateCommandFixture.h"
#include "feature/ZORMfAlgoConfigServices.h"
#include "zhost/AlgoConfig.h"
#include "zhost/Inject.h"

namespace {

using UpgradeCmd = UpdateCommandTest;

// The level stored with the feature (-1 when none).
int StoredLevel(ZORBaseUnknown* feature) {
  // Two outcomes give -1: a failed GetConfiguration, and a successful one that leaves cfg null.
  // Past this check cfg can be used without another test.
  ZORISpecObject_var spec(feature);
  ZORMfAlgoConfiguration* cfg = nullptr;
  int flag = 0;
  if (ZOR_FAILED(ZORMfAlgoConfigServices::GetConfiguration(spec, cfg, flag)) || !cfg) return -1;
  const int level = GetWTQLevel(cfg, " ");
  // The level is copied out first, because cfg must not be touched once this reference is given
  // back.
  cfg->Release();
  return level;
}

TEST_F(UpgradeCmd, OnlyGenericMeasuresWithAConfigurationAreRaisedAndRebuilt) {
  // The running level 12 differs from the stored 8, so a raised measure reads 12 and an untouched
  // one still reads 8.
  zhost::SetRunningModelerLevel(12);
  ZORISiMeasure_var old = Generic(pad2_);
  ZORISiMeasure_var noConfiguration = Generic(pad2_);
  ZORISiMeasure_var broken = Generic(pad2_);
  BreakGeneric(broken);
  // noConfiguration is left out of this list; its case below expects StoredLevel to give -1.
  for (ZORBaseUnknown* m :
       {static_cast<ZORBaseUnknown*>(old), static_cast<ZORBaseUnknown*>(inertia_),
        static_cast<ZORBaseUnknown*>(broken)})
    zhost::SetStoredModelerLevel(m, 8);

  Run("UpgradeMeasure", {PathOfMeasure(old), PathOfMeasure(noConfiguration),
                         PathOfMeasure(inertia_), PathOfMeasure(broken)});
  struct Case {
    const char* what;
    ZORBaseUnknown* measure;
    std::vector<std::string> calls;
    int level;
    int upToDate;
  };
  // The call lists are compared in order, so Update before ForceNewConfiguration would fail the
  // first case.
  const Case cases[] = {
      {"raised and rebuilt", old, {"ForceNewConfiguration", "Update", "Build"}, 12, 1},
      {"no configuration: marked only", noConfiguration, {}, -1, 0},
      {"inertia measure: marked only", inertia_, {}, 8, 0},
      {"refused by its guard: marked only", broken, {}, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Calls(c.measure), c.calls);
    EXPECT_EQ(StoredLevel(c.measure), c.level);
    EXPECT_EQ(UpToDate(c.measure), c.upToDate);
  }
  EXPECT_EQ(State(inertia_), ZORMeasNotUpToDate);
  // The whole list is compared: one kItemDelete for the run, not one for each of the four
  // measures.
  EXPECT_EQ(Told(), std::vector<std::string>{kItemDelete});
}

TEST_F(UpgradeCmd, AConfigurationThatCannotBeStoredLeavesTheMeasureMarked) {
  zhost::SetStoredModelerLevel(generic_, 8);
  // The failure is tied to generic_ and hits the first step of the upgrade, so neither Update nor
  // Build may follow and the level stays 8.
  zhost::Inject("algoconfig.forceNew", zhost::Fail, static_cast<ZORBaseUnknown*>(generic_));
  Run("UpgradeMeasure", {PathOfMeasure(generic_)});
  EXPECT_TRUE(Calls(generic_).empty());
  EXPECT_EQ(StoredLevel(generic_), 8);
  EXPECT_EQ(UpToDate(generic_), 0);
}

TEST_F(UpgradeCmd, ASelectedContainerIsLeftAlone) {
  zhost::SetStoredModelerLevel(generic_, 8);
  Run("UpgradeMeasure", {PathOfContainer()});
  for (ZORBaseUnknown* object :
       {static_cast<ZORBaseUnknown*>(generic_), static_cast<ZORBaseUnknown*>(inertia_),
        static_cast<ZORBaseUnknown*>(zhost::PartOf(doc_))}) {
    // UpToDate stays 1 here, where a measure selected directly drops to 0: even the marking does
    // not reach the container's contents.
    EXPECT_TRUE(Calls(object).empty());
    EXPECT_EQ(UpToDate(object), 1);
  }
  EXPECT_EQ(StoredLevel(generic_), 8);
}

} // namespace
