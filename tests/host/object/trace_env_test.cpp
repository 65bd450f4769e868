// Trace objects and the environment.
#include <cstdlib>
#include <string>
#include <vector>

#include "object/ZORError.h"
#include "system/ZORGetEnv.h"
#include "system/ZORTrace.h"
#include "zhost/Environment.h"
#include "zhost/Session.h"
#include "zhost/Traces.h"

#include <gtest/gtest.h>

namespace {

// Checks how trace objects and environment variables behave with and without a host session. The
// trace tests build ZORTrace objects and read back what was written or listed through the zhost
// helpers. The environment tests change variables through the session, then compare ZORGetEnv
// inside it with std::getenv after it closes. Live traces and the process environment are shared
// across the whole test program, so counts are taken relative to a starting value.
int CountTraces(const std::string& name) {
  int n = 0;
  for (const zhost::TraceObject& t : zhost::TraceObjects()) n += t.name == name;
  return n;
}

TEST(Trace, WritesOnlyWhenTheSessionActivatesItsName) {
  ZORTrace trace("TestTrace", "test traces", 0, "STDERR", 1024);
  ZORTrace other("OtherTrace", "other", 0, "STDERR", 1024);
  EXPECT_EQ(trace.IsActive(), 0);  // no session
  zhost::Session session;
  // An open session is not enough: the name has to be activated too, so this text leaves the list
  // of lines empty.
  trace.Trace("dropped: inactive");
  EXPECT_TRUE(zhost::TraceLines().empty());
  zhost::ActivateTrace("TestTrace");
  EXPECT_EQ(trace.IsActive(), 1);
  EXPECT_EQ(other.IsActive(), 0);
  trace.Trace("In ZORThing::Run");
  other.Trace("not written");
  trace.Trace(std::string("Out ZORThing::Run"));
  // A null text still writes a line, an empty one, which is the third entry expected below.
  trace.Trace(static_cast<const char*>(nullptr));
  EXPECT_EQ(zhost::TraceLines(),
            (std::vector<std::string>{"In ZORThing::Run", "Out ZORThing::Run", ""}));
  zhost::ActivateTrace("TestTrace", false);
  trace.Trace("after");
  // Deactivating stops new lines but keeps the three already written.
  EXPECT_EQ(zhost::TraceLines().size(), 3u);
}

TEST(Trace, LiveTraceObjectsAreListedUntilTheyGo) {
  const int before = CountTraces("ListedTrace");
  {
    ZORTrace trace("ListedTrace", "Brenvost framework traces", 0, "STDERR", 1024);
    EXPECT_EQ(CountTraces("ListedTrace"), before + 1);
    for (const zhost::TraceObject& t : zhost::TraceObjects())
      if (t.name == "ListedTrace") {
        EXPECT_EQ(t.description, "Brenvost framework traces");
        EXPECT_EQ(t.stream, "STDERR");
        EXPECT_EQ(t.size, 1024);
      }
  }
  EXPECT_EQ(CountTraces("ListedTrace"), before);
}

TEST(Environment, SessionChangesAreRestoredAtClose) {
  setenv("ZOR_TEST_CHANGED", "original", 1);
  setenv("ZOR_TEST_REMOVED", "kept", 1);
  unsetenv("ZOR_TEST_ADDED");
  {
    zhost::Session session;
    zhost::Session::SetEnv("ZOR_TEST_CHANGED", "first");
    // The second change must not replace the remembered value: closing has to bring back
    // "original", not "first".
    zhost::Session::SetEnv("ZOR_TEST_CHANGED", "second");
    zhost::Session::UnsetEnv("ZOR_TEST_REMOVED");
    zhost::Session::SetEnv("ZOR_TEST_ADDED", "");
    EXPECT_STREQ(ZORGetEnv("ZOR_TEST_CHANGED"), "second");
    EXPECT_EQ(ZORGetEnv("ZOR_TEST_REMOVED"), nullptr);
    ASSERT_NE(ZORGetEnv("ZOR_TEST_ADDED"), nullptr);  // set, although empty
    EXPECT_STREQ(ZORGetEnv("ZOR_TEST_ADDED"), "");
    for (const char* bad : {"", "A=B"}) {
      try {
        zhost::Session::SetEnv(bad, "x");
        ADD_FAILURE() << "accepted " << bad;
      } catch (ZORError& error) {
        error.Flush();
      }
    }
  }
  EXPECT_STREQ(std::getenv("ZOR_TEST_CHANGED"), "original");
  EXPECT_STREQ(std::getenv("ZOR_TEST_REMOVED"), "kept");
  EXPECT_EQ(std::getenv("ZOR_TEST_ADDED"), nullptr);
  EXPECT_EQ(ZORGetEnv(nullptr), nullptr);
}

TEST(Environment, ReadsWithoutASessionAreRecordedOnce) {
  setenv("ZOR_TEST_LOADTIME", "1", 1);
  ZORGetEnv("ZOR_TEST_LOADTIME");
  unsetenv("ZOR_TEST_LOADTIME");
  ZORGetEnv("ZOR_TEST_LOADTIME");  // the first read is the one kept
  {
    zhost::Session session;
    ZORGetEnv("ZOR_TEST_INSESSION");
  }
  int loadTime = 0;
  for (const zhost::EnvRead& read : zhost::LoadTimeEnvReads()) {
    EXPECT_NE(read.name, "ZOR_TEST_INSESSION");
    if (read.name == "ZOR_TEST_LOADTIME") {
      ++loadTime;
      // The variable was already unset at the second read, so a true flag with a count of one
      // shows that the first read was kept.
      EXPECT_TRUE(read.set);
    }
  }
  EXPECT_EQ(loadTime, 1);
}

}  // namespace
