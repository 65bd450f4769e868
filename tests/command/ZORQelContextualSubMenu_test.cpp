// The contextual sub-menu of measures and of the measure container, with
// "Measure_Upgrade" set: the update entries that suit the object's kind,
// update state and modeler level, the availability of the upgrade header,
// the headers behind the entries, and the chain of entries it owns.
#include "UpdateCommandFixture.h"
#include <map>

#include "command/ZORCmdAccess.h"
#include "feature/LifeCycleObject.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "zhost/AlgoConfig.h"
#include "zhost/ContextMenu.h"

namespace {

class ContextualSubMenu : public UpdateCommandTest {
protected:
  ContextualSubMenu() { makeHeaders_ = false; }
  void SetUp() override {
    // Read once per process, at the first menu: every test of this program
    // opens its menus with the variable set.
    zhost::Session::SetEnv("Measure_Upgrade", "");
    UpdateCommandTest::SetUp();
  }

  struct Opened {
    std::vector<std::string> entries;
    std::vector<std::string> switches; // availability changes of "UpgradeMeasure"
  };
  static Opened Open(ZORBaseUnknown* object) {
    const size_t mark = zhost::Log().size();
    Opened out;
    out.entries = zhost::ContextMenuEntries(object);
    const std::vector<zhost::LogEntry>& log = zhost::Log();
    for (size_t i = mark; i < log.size(); ++i)
      if (log[i].target == "header:UpgradeMeasure" &&
          (log[i].operation == "BecomeAvailable" || log[i].operation == "BecomeUnavailable"))
        out.switches.push_back(log[i].operation);
    return out;
  }
  // The shown-elements status stored with a generic measure.
  static void SetShown(ZORISiMeasure_var& g, int shown) {
    ZORISpecAttrAccess_var access(g);
    ZORSpecAttrKey* key = ZORKeySetZORSiMuStUpDocument::GetKey(access, "_MeasShownElems");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(access->SetInteger(key, shown, 0), S_OK);
    key->Release();
  }
  static int Headers(const char* id) {
    int n = 0;
    for (int i = 0; i < ZORCommandHeader::GetHeaderCount(); ++i)
      if (ZORCommandHeader::GetHeaderFromList(i)->GetID() == ZORString(id)) ++n;
    return n;
  }
};

const char* const kUpdate = "MeasureUpdate";
const char* const kForce = "MeasureForceUpdate";
const char* const kUpgrade = "UpgradeMeasure";
const char* const kSeparator = "Separator1";
const char* const kAvailable = "BecomeAvailable";
const char* const kUnavailable = "BecomeUnavailable";

TEST_F(ContextualSubMenu, EntriesFollowKindStateVersionAndScene) {
  ZORISiMeasure_var mode1 = Generic(pad2_);
  ZORISiMeasure_var unchecked = Generic(pad2_, false);
  ZORISiMeasureInertia_var outOfDate = Inertia(pad2_);
  zhost::SetMeasureMode(generic_, 0);
  zhost::SetMeasureMode(mode1, 1);
  zhost::SetMeasureMode(unchecked, 0);
  for (ZORBaseUnknown* m :
       {static_cast<ZORBaseUnknown*>(generic_), static_cast<ZORBaseUnknown*>(mode1),
        static_cast<ZORBaseUnknown*>(inertia_), static_cast<ZORBaseUnknown*>(outOfDate)})
    zhost::SetStoredModelerLevel(m, 5); // older than the running 10
  zhost::Modify(pad2_, Box(100, 0, 0, 10, 10, 20));
  ASSERT_EQ(State(outOfDate), ZORMeasNotUpToDate);
  ASSERT_EQ(State(mode1), ZORMeasNotUpToDate);
  ASSERT_EQ(State(unchecked), ZORMeasNoStamps);

  struct Case {
    const char* what;
    ZORBaseUnknown* object;
    std::vector<std::string> entries;
    std::vector<std::string> switches;
  };
  const std::vector<Case> outsideScene = {
      {"inertia, older, up to date", inertia_, {kForce, kUpgrade, kSeparator}, {kUnavailable}},
      {"inertia, older, not up to date",
       outOfDate,
       {kUpdate, kUpgrade, kSeparator},
       {kUnavailable}},
      {"generic mode 0, older, up to date", generic_, {kForce, kUpgrade, kSeparator}, {kAvailable}},
      {"generic mode 1, older, not up to date", mode1, {kUpdate, kSeparator}, {}},
      {"generic, same level, no stamps", unchecked, {kUpdate, kSeparator}, {}},
      {"container", Container(), {kUpdate, kForce, kSeparator}, {}},
  };
  for (const Case& c : outsideScene) {
    SCOPED_TRACE(c.what);
    const Opened opened = Open(c.object);
    EXPECT_EQ(opened.entries, c.entries);
    EXPECT_EQ(opened.switches, c.switches);
  }

  zhost::SetSceneController(true, 1);
  const std::vector<Case> inScene = {
      {"inertia, older", inertia_, {kForce, kUpgrade, kSeparator}, {kAvailable}},
      {"generic mode 0, older", generic_, {kForce, kUpgrade, kSeparator}, {kUnavailable}},
      {"generic mode 1, older", mode1, {kForce, kSeparator}, {}},
      {"container", Container(), {kForce, kSeparator}, {}},
  };
  for (const Case& c : inScene) {
    SCOPED_TRACE(c.what);
    const Opened opened = Open(c.object);
    EXPECT_EQ(opened.entries, c.entries);
    EXPECT_EQ(opened.switches, c.switches);
  }
  zhost::SetSceneController(false);
}

TEST_F(ContextualSubMenu, ABrokenMeasureShowingOnlyShownElementsOffersBothUpdates) {
  zhost::SetMeasureMode(generic_, 0);
  zhost::SetStoredModelerLevel(generic_, 5);
  BreakGeneric(generic_);
  SetShown(generic_, 1);
  BreakInertia(inertia_);
  ASSERT_EQ(State(generic_), ZORMeasBroken);
  ASSERT_EQ(State(inertia_), ZORMeasBroken);

  // Both update entries leave no room for the upgrade; its header is
  // switched all the same.
  Opened opened = Open(generic_);
  EXPECT_EQ(opened.entries, (std::vector<std::string>{kUpdate, kForce, kSeparator}));
  EXPECT_EQ(opened.switches, std::vector<std::string>{kAvailable});
  opened = Open(inertia_);
  EXPECT_EQ(opened.entries, (std::vector<std::string>{kUpdate, kForce, kSeparator}));
  EXPECT_TRUE(opened.switches.empty());

  // Broken without the shown-elements status: the update, and the upgrade.
  SetShown(generic_, 0);
  EXPECT_EQ(Open(generic_).entries, (std::vector<std::string>{kUpdate, kUpgrade, kSeparator}));
}

TEST_F(ContextualSubMenu, EachHeaderIsMadeOnceAndStartsItsCommand) {
  for (int i = 0; i < 10; ++i) {
    Open(inertia_);
    Open(Container());
  }
  const char* const headers[][2] = {{kUpdate, "ZORQelUpdateCmd"},
                                    {kForce, "ZORQelForceUpdateCmd"},
                                    {kUpgrade, "ZORQelUpgradeCmd"}};
  for (const auto& [id, command] : headers) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Headers(id), 1);
    ZORCommandHeader* header = ZORCommandHeader::GetHeaderFromList(ZORString(id), 1);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->IsAKindOf("ZORHeaderForCmdMeasure"));
    EXPECT_EQ(header->GetName(), ZORString("ZORQelInertia"));
    EXPECT_EQ(header->GetClass(), ZORString(command));
    EXPECT_EQ(header->GetArgument(), nullptr);
  }

  // The menu's entry starts the command on what is selected.
  ASSERT_EQ(inertia_->SetVolume(0.0), S_OK);
  Run(kForce, {PathOfMeasure(inertia_)});
  EXPECT_DOUBLE_EQ(Volume(inertia_), kPad1Volume);
}

TEST_F(ContextualSubMenu, TheChainOfAnOpeningLivesUntilTheNextOne) {
  auto entries = [] {
    const std::map<std::string, long> live = zhost::LiveObjectsByClass();
    long n = 0;
    for (const char* c : {"ZORCmdStarter", "ZORCmdSeparator"}) {
      auto it = live.find(c);
      n += it == live.end() ? 0 : it->second;
    }
    return n;
  };
  ZORCmdAccess* first = zhost::ContextMenu(Container());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(entries(), 3);
  EXPECT_EQ(zhost::RefCount(first), 1);
  EXPECT_EQ(zhost::RefCount(first->GetNext()), 2); // its own and its predecessor's
  zhost::ContextMenu(Container());
  zhost::ContextMenu(inertia_);
  EXPECT_EQ(entries(), 5); // the last chain of each object (two for the measure)
  // A measure's chain goes with the measure.
  ZORISpecObject_var feature(inertia_);
  inertia_ = nullptr;
  LifeCycleObject_var(feature)->remove(0);
  feature = nullptr;
  EXPECT_EQ(entries(), 3);
}

} // namespace
