// The module's load-time flags: read once when the module's code is loaded
// (here, when the program starts), not when they are asked for.
#include <gtest/gtest.h>

#include "LoadFlagsRuns.h"
#include "ZORQelLoadFlags.h"
#include "zhost/Session.h"

TEST(ZORQelLoadFlags, FollowTheEnvironmentAtLoadOnly) {
  const int expected = loadflags::Expected();
  EXPECT_EQ(ZORQelLoadFlags::AutomaticUpdateOptionsMI(), expected);
  EXPECT_EQ(ZORQelLoadFlags::MeasureWithGeometryType(), expected);
  zhost::Session session;
  loadflags::TurnVariablesRound(expected);
  EXPECT_EQ(ZORQelLoadFlags::AutomaticUpdateOptionsMI(), expected);
  EXPECT_EQ(ZORQelLoadFlags::MeasureWithGeometryType(), expected);
}
