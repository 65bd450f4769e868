// The module's load-time flags: read once when the module's code is loaded
// (here, when the program starts), not when they are asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZORQelLoadFlags.h"
#include "zhost/Session.h"

TEST(ZORQelLoadFlags, FollowTheEnvironmentAtLoadOnly) {
  // This program runs once with both variables set before start and once
  // without; ZOR_EXPECT_LOAD_FLAGS says which.
  const int expected = std::getenv("ZOR_EXPECT_LOAD_FLAGS") ? 1 : 0;
  EXPECT_EQ(ZORQelLoadFlags::AutomaticUpdateOptionsMI(), expected);
  EXPECT_EQ(ZORQelLoadFlags::MeasureWithGeometryType(), expected);
  zhost::Session session;
  if (expected) {
    zhost::Session::UnsetEnv("Automatic_update_options_MI");
    zhost::Session::UnsetEnv("MEASURE_WITH_GEOMETRY_TYPE");
  } else {
    zhost::Session::SetEnv("Automatic_update_options_MI", "1");
    zhost::Session::SetEnv("MEASURE_WITH_GEOMETRY_TYPE", "1");
  }
  EXPECT_EQ(ZORQelLoadFlags::AutomaticUpdateOptionsMI(), expected);
  EXPECT_EQ(ZORQelLoadFlags::MeasureWithGeometryType(), expected);
}
