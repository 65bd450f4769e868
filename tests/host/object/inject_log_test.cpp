// Failure injection, hidden interfaces, the call log and session ids.
#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

using Kind = zhost::Fault::Kind;
using Injection = ObjectTest;

// Kinds of the faults answered by successive calls of "test.point" on `call`.
std::vector<Kind> Sequence(int n, const zhost::Target& call) {
  std::vector<Kind> kinds;
  for (int i = 0; i < n; ++i) kinds.push_back(zhost::detail::Injected("test.point", call).kind);
  return kinds;
}

TEST_F(Injection, SkipTimesAndTargets) {
  auto* object = new TestNative("Pad");
  auto* other = new TestNative("Pad");
  // By identity: a call through an interface of the object matches.
  zhost::Inject("test.point", zhost::Fail, object, 1, 2);
  ZORITestName* name = Query<ZORITestName>(object);
  EXPECT_EQ(Sequence(4, name),
            (std::vector<Kind>{Kind::None, Kind::Fail, Kind::Fail, Kind::None}));
  EXPECT_EQ(Sequence(1, other), std::vector<Kind>{Kind::None});
  EXPECT_EQ(Sequence(1, "byname"), std::vector<Kind>{Kind::None});
  name->Release();

  zhost::Inject("test.point", zhost::Code(E_NOTIMPL), "file.txt");
  zhost::Fault fault = zhost::detail::Injected("test.point", "file.txt");
  EXPECT_EQ(fault.kind, Kind::Code);
  EXPECT_EQ(fault.code, E_NOTIMPL);
  EXPECT_EQ(Sequence(1, "other.txt"), std::vector<Kind>{Kind::None});

  zhost::Inject("test.point", zhost::Null);  // any target, unlimited
  EXPECT_EQ(Sequence(2, other), (std::vector<Kind>{Kind::Null, Kind::Null}));
  EXPECT_EQ(zhost::Calls("test.point"), 4 + 1 + 1 + 1 + 1 + 2);
  EXPECT_EQ(zhost::Calls("never.called"), 0);
  other->Release();
  object->Release();
}

TEST_F(Injection, ThrowRaisesBeforeAnyEffect) {
  zhost::Inject("test.point", zhost::Throw, nullptr, 0, 1);
  try {
    zhost::detail::Injected("test.point");
    ADD_FAILURE() << "no error raised";
  } catch (ZORError& error) {
    EXPECT_STREQ(error.What(), "injected fault at test.point");
    error.Flush();
  }
  EXPECT_EQ(zhost::detail::Injected("test.point").kind, Kind::None);
}

TEST_F(Injection, ATargetThatDiesTakesItsInjectionsWithIt) {
  auto* object = new TestNative("Pad");
  zhost::Inject("test.point", zhost::Fail, object);
  object->Release();
  // Whatever object is made next (perhaps at the same address) is not targeted.
  auto* next = new TestNative("Pad");
  EXPECT_EQ(zhost::detail::Injected("test.point", next).kind, Kind::None);
  next->Release();
}

// Cleared injections leave the ones made afterwards in place: a target
// that dies later still takes its own with it.
TEST_F(Injection, ATargetThatDiesAfterAClearTakesItsInjectionsWithIt) {
  auto* cleared = new TestNative("Pad");
  zhost::Inject("test.point", zhost::Fail, cleared);
  zhost::ClearInjections();
  auto* targeted = new TestNative("Pad");
  zhost::Inject("test.point", zhost::Fail, targeted);
  cleared->Release();
  targeted->Release();
  auto* next = new TestNative("Pad"); // likely where the last one was
  EXPECT_EQ(zhost::detail::Injected("test.point", next).kind, Kind::None);
  next->Release();
}

TEST(InjectionSession, InjectionsAndCountsEndWithTheSession) {
  {
    zhost::Session session;
    zhost::Inject("test.point", zhost::Fail);
    EXPECT_EQ(zhost::detail::Injected("test.point").kind, Kind::Fail);
  }
  EXPECT_EQ(zhost::detail::Injected("test.point").kind, Kind::None);  // no session: no fault
  EXPECT_THROW(zhost::Inject("test.point", zhost::Fail), ZORError);
  zhost::Session session;
  EXPECT_EQ(zhost::detail::Injected("test.point").kind, Kind::None);
  EXPECT_EQ(zhost::Calls("test.point"), 1);
}

using HiddenInterfaces = ObjectTest;

TEST_F(HiddenInterfaces, OneObjectStopsAnsweringOneInterface) {
  auto* hidden = new TestWhoNative("ZORShapeFeature");
  auto* shown = new TestWhoNative("ZORShapeFeature");
  zhost::HideInterface(hidden, "ZORITestName");     // built in
  zhost::HideInterface(hidden, "ZORITestCounter");  // from the dictionary
  EXPECT_EQ(Query<ZORITestName>(hidden), nullptr);
  EXPECT_EQ(Query<ZORITestCounter>(hidden), nullptr);
  ZORITestWho* who = Query<ZORITestWho>(hidden);  // the others still answer
  ASSERT_NE(who, nullptr);
  who->Release();
  ZORITestName* name = Query<ZORITestName>(shown);
  ASSERT_NE(name, nullptr);
  name->Release();
  EXPECT_EQ(zhost::RefCount(hidden), 1);
  hidden->Release();
  shown->Release();
}

// Hidden interfaces are counted across the session: a repeated hide and the
// destruction of one hidden object leave the others hidden, and a session
// started afterwards starts with none.
TEST_F(HiddenInterfaces, StayHiddenWhileOtherHiddenObjectsGo) {
  auto* first = new TestWhoNative("ZORShapeFeature");
  auto* second = new TestWhoNative("ZORShapeFeature");
  zhost::HideInterface(first, "ZORITestName");
  zhost::HideInterface(first, "ZORITestName"); // once more: still one entry
  zhost::HideInterface(second, "ZORITestName");
  first->Release();
  EXPECT_EQ(Query<ZORITestName>(second), nullptr);
  auto* third = new TestWhoNative("ZORShapeFeature");
  zhost::HideInterface(third, "ZORITestCounter");
  second->Release();
  EXPECT_EQ(Query<ZORITestCounter>(third), nullptr);
  ZORITestName* name = Query<ZORITestName>(third);
  ASSERT_NE(name, nullptr);
  name->Release();
  third->Release();
}

using CallLog = ObjectTest;

TEST_F(CallLog, EntriesInOrderWithSessionIds) {
  auto* pad = new TestNative("Pad");
  auto* body = new TestNative("ZORBody");
  zhost::detail::SetSessionId(pad, "Part1/PartBody/Pad.1");
  const std::string bodyId = zhost::SessionId(body);
  EXPECT_EQ(bodyId.rfind("ZORBody#", 0), 0u);
  EXPECT_EQ(zhost::SessionId(body), bodyId);  // stable
  ZORITestName* padName = Query<ZORITestName>(pad);
  zhost::detail::AppendLog("feature", "Update", padName, "first");
  zhost::detail::AppendLog("modeler", "GetCells", body);
  zhost::detail::AppendLog("frame", "Redraw", "Editor1");
  ASSERT_EQ(zhost::Log().size(), 3u);
  const zhost::LogEntry& first = zhost::Log()[0];
  EXPECT_EQ(first.area, "feature");
  EXPECT_EQ(first.operation, "Update");
  EXPECT_EQ(first.target, "Part1/PartBody/Pad.1");  // the id of the object behind the interface
  EXPECT_EQ(first.detail, "first");
  EXPECT_EQ(zhost::Log()[1].target, bodyId);
  EXPECT_EQ(zhost::Log()[2].target, "Editor1");
  EXPECT_EQ(zhost::SessionId(nullptr), "null");
  zhost::ClearLog();
  EXPECT_TRUE(zhost::Log().empty());
  padName->Release();
  pad->Release();
  body->Release();
}

// An id lives with its object and its session: an object made where a
// destroyed one was gets an id of its own, and an object kept from an
// earlier session does not carry that session's id into the next one.
TEST(SessionIds, GoWithTheirObjectAndTheirSession) {
  auto* kept = new TestNative("Kept");
  std::string firstId;
  {
    zhost::Session session;
    const long live = zhost::LiveObjects();
    zhost::detail::SetSessionId(kept, "Part1/Kept");
    EXPECT_EQ(zhost::SessionId(kept), "Part1/Kept");
    auto* gone = new TestNative("Gone");
    firstId = zhost::SessionId(gone);
    EXPECT_EQ(firstId, "Gone#1");
    gone->Release();
    // Several objects, made one after another where the destroyed one was or
    // not: none answers the id of the destroyed one.
    std::vector<TestNative*> made;
    for (int k = 0; k < 4; ++k)
      made.push_back(new TestNative("Gone"));
    for (TestNative* o : made) {
      EXPECT_NE(zhost::SessionId(o), firstId);
      EXPECT_EQ(zhost::SessionId(o).rfind("Gone#", 0), 0u);
    }
    for (TestNative* o : made)
      o->Release();
    EXPECT_EQ(zhost::LiveObjects(), live);
  }
  EXPECT_EQ(zhost::SessionId(kept), "Kept"); // no session: the late type
  {
    zhost::Session session;
    EXPECT_EQ(zhost::SessionId(kept), "Kept#1"); // numbered afresh, not "Part1/Kept"
  }
  kept->Release();
}

}  // namespace
