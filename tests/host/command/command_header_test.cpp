// Command headers: the session list, lookups, availability, the start of a
// command through its row, injection; menu chains.
#include <string>

#include "command/ZORCmdAccess.h"
#include "command/ZORCommand.h"
#include "command/ZORCommandHeader.h"
#include "frame/ZORIContextualSubMenu.h"
#include "host/testsupport/HostSessionTest.h"
#include "object/ZORFillDictionary.h"
#include "zhost/ContextMenu.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"

namespace {

// Checks that a command header can be listed, looked up, locked and started, and that menu entries
// hold references along their chain. A header carries a class name as text. StartCommand finds the
// dictionary row of that name, runs its factory with the header's argument and then has the
// command build its graph. The factory and BuildGraph leave their traces in two file-level
// variables, which SetUp resets so that no test sees the traces of an earlier one.
int g_built = 0;
void* g_argument = nullptr;

class TestMeasureCmd : public ZORCommand {
public:
  TestMeasureCmd() : ZORCommand("TestMeasureCmd") {}
  void BuildGraph() override { ++g_built; }
};

ZORBaseUnknown* CreateTestMeasureCmd(void* argument) {
  g_argument = argument;
  return new TestMeasureCmd();
}
// Gives back something that is not a ZORCommand, for the start of a row whose product has no graph
// to build.
ZORBaseUnknown* CreatePlainObject(void*) { return new Thing("NotACommand"); }

// No code refers to this object afterwards. Constructing it ties the name to the factory, so its
// text must match the class name given to the headers.
const ZORFillDictionary kCommandRow("TestMeasureCmd", &CreateTestMeasureCmd);
const ZORFillDictionary kPlainRow("TestPlainCmd", &CreatePlainObject);

class CommandHeader : public HostSessionTest {
protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    g_built = 0;
    g_argument = nullptr;
  }
};

TEST_F(CommandHeader, HeadersAreListedInOrderWithDuplicatesAndFoundByIdentifier) {
  // The first and third headers share an identifier but differ in library and class. Both stay in
  // the list, so an identifier is not a unique key.
  auto* a = new ZORCommandHeader("MeasureInertia", "ZORQelInertia", "TestMeasureCmd", nullptr, 1);
  auto* b = new ZORCommandHeader("MeasureInertiaPALDIruVR", "ZORQelInertia", "TestMeasureCmd");
  auto* c = new ZORCommandHeader("MeasureInertia", "OtherLib", "OtherCmd");
  EXPECT_EQ(ZORCommandHeader::GetHeaderCount(0), 3);
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(0), a);
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(2), c);
  // Valid positions are 0 to 2 here; 3 and -1 lie just outside and give null instead of an end
  // element.
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(3), nullptr);
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(-1), nullptr);
  // Two headers match this identifier, and the lookup gives the one created first.
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(ZORString("MeasureInertia"), 1), a);
  EXPECT_EQ(ZORCommandHeader::GetHeaderFromList(ZORString("Missing")), nullptr);
  EXPECT_EQ(b->GetClass(), ZORString("TestMeasureCmd"));
  EXPECT_EQ(b->GetName(), ZORString("ZORQelInertia"));
  EXPECT_EQ(b->GetID(), ZORString("MeasureInertiaPALDIruVR"));
}

TEST_F(CommandHeader, AvailabilityAndTheUnavailableLock) {
  auto* h = new ZORCommandHeader("Update", "ZORQelInertia", "TestMeasureCmd");
  struct Step {
    const char* op;
    int available;
  };
  // The rows form one sequence, each acting on the state left by the row before. "start" matches
  // no branch and so reads the state after construction. While the lock holds, BecomeAvailable
  // leaves 0.
  const Step steps[] = {{"start", 1}, {"unavailable", 0}, {"available", 1},
                        {"lock", 0},  {"available", 0},   {"unlock", 1}};
  for (const Step& s : steps) {
    std::string op = s.op;
    if (op == "unavailable") h->BecomeUnavailable();
    if (op == "available") h->BecomeAvailable();
    if (op == "lock") h->SetLockUnavailable(1);
    if (op == "unlock") h->SetLockUnavailable(0);
    EXPECT_EQ(h->IsAvailable(), s.available) << op;
  }
  EXPECT_EQ(LogOf("command").size(), 6u); // construction and five changes
}

TEST_F(CommandHeader, StartCommandCallsTheRowOfTheClassWithTheArgumentThenBuildsTheGraph) {
  auto* h = new ZORCommandHeader("MeasureInertia", "ZORQelInertia", "TestMeasureCmd");
  int argument = 7;
  h->SetArgument(&argument);
  ZORBaseUnknown* command = h->StartCommand();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsAKindOf("ZORCommand"));
  EXPECT_EQ(g_argument, &argument);
  EXPECT_EQ(g_built, 1);
  h->SetArgument(nullptr);
  EXPECT_EQ(h->GetArgument(), nullptr);
  dynamic_cast<ZORCommand*>(command)->RequestDelayedDestruction();
  EXPECT_EQ(zhost::RunIdle(), 1);

  // A header whose class has no row starts nothing; an object that is not a
  // command is kept by the session.
  auto* none = new ZORCommandHeader("Nothing", "ZORQelInertia", "NoSuchCmd");
  EXPECT_EQ(none->StartCommand(), nullptr);
  auto* plain = new ZORCommandHeader("Plain", "ZORQelInertia", "TestPlainCmd");
  EXPECT_NE(plain->StartCommand(), nullptr);

  // The whole log is compared, so an extra line fails too. NoSuchCmd has its StartCommand line
  // although that start returned null.
  EXPECT_EQ(LogOf("command"),
            (std::vector<std::string>{
                "ZORCommandHeader header:MeasureInertia library=ZORQelInertia class=TestMeasureCmd",
                "SetArgument header:MeasureInertia set",
                "StartCommand header:MeasureInertia TestMeasureCmd",
                "SetArgument header:MeasureInertia null",
                "ZORCommandHeader header:Nothing library=ZORQelInertia class=NoSuchCmd",
                "StartCommand header:Nothing NoSuchCmd",
                "ZORCommandHeader header:Plain library=ZORQelInertia class=TestPlainCmd",
                "StartCommand header:Plain TestPlainCmd"}));
}

TEST_F(CommandHeader, InjectedStartsMakeNoCommand) {
  auto* h = new ZORCommandHeader("MeasureInertia", "ZORQelInertia", "TestMeasureCmd");
  // Each injection spoils one start. The third start succeeds without any call that clears them.
  zhost::Inject("header.startCommand", zhost::Null, h, 0, 1);
  EXPECT_EQ(h->StartCommand(), nullptr);
  zhost::Inject("command.create", zhost::Null, "TestMeasureCmd", 0, 1);
  EXPECT_EQ(h->StartCommand(), nullptr);
  EXPECT_EQ(g_built, 0);
  EXPECT_EQ(g_argument, nullptr);
  ZORBaseUnknown* command = h->StartCommand();
  ASSERT_NE(command, nullptr);
  dynamic_cast<ZORCommand*>(command)->RequestDelayedDestruction();
}

TEST_F(CommandHeader, MenuEntriesChainWithOneReferenceOnTheNext) {
  auto* starter = new ZORCmdStarter("MeasureUpdate", 0);
  auto* separator = new ZORCmdSeparator("Sep1", 0);
  auto* last = new ZORCmdStarter("MeasureForceUpdate", 0);
  starter->SetNext(separator);
  separator->SetNext(last);
  // One reference comes from creation and one from the starter's link, hence 2.
  EXPECT_EQ(zhost::RefCount(separator), 2);
  EXPECT_STREQ(starter->GetNext()->GetName(), "Sep1");
  EXPECT_TRUE(starter->GetNext()->IsAKindOf("ZORCmdSeparator"));
  EXPECT_TRUE(starter->GetNext()->IsAKindOf("ZORCmdAccess"));
  EXPECT_EQ(separator->GetNext(), last);
  // The test gives up its own references first; the links keep both entries alive until the
  // starter goes.
  separator->Release();
  last->Release();
  starter->Release(); // takes the chain with it
}

TEST_F(CommandHeader, ObjectsHaveNoContextualSubMenuByDefault) {
  auto* object = new Thing("AnyLateType");
  ZORIContextualSubMenu_var menu(static_cast<ZORBaseUnknown*>(object));
  ASSERT_FALSE(!menu);
  EXPECT_EQ(menu->GetContextualSubMenu(), nullptr);
  EXPECT_EQ(zhost::ContextMenu(object), nullptr);
  EXPECT_TRUE(zhost::ContextMenuEntries(object).empty());
  EXPECT_EQ(zhost::ContextMenu(nullptr), nullptr);
  // Cleared before the object is released, so that the handle does not outlive what it refers to.
  menu = nullptr;
  object->Release();
}

} // namespace
