// The load-time flags of the path utilities follow the environment the
// module was loaded in, not the one it is asked in.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZORQelPathUtilsIn.h"
#include "zhost/Session.h"

TEST(ZORQelPathUtilsInFlags, SetAtLoadOnly) {
  // Runs once with both variables set before start (one empty) and once
  // without; ZOR_EXPECT_LOAD_FLAGS says which.
  const int expected = std::getenv("ZOR_EXPECT_LOAD_FLAGS") ? 1 : 0;
  EXPECT_EQ(ZORQelPathUtilsIn::_Automatic_update_options_MI, expected);
  EXPECT_EQ(ZORQelPathUtilsIn::_Measure_With_Geomtry_Type, expected);
  zhost::Session session;
  if (expected) {
    zhost::Session::UnsetEnv("Automatic_update_options_MI");
    zhost::Session::UnsetEnv("MEASURE_WITH_GEOMETRY_TYPE");
  } else {
    zhost::Session::SetEnv("Automatic_update_options_MI", "1");
    zhost::Session::SetEnv("MEASURE_WITH_GEOMETRY_TYPE", "1");
  }
  EXPECT_EQ(ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable(), expected);
  EXPECT_EQ(ZORQelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable(), expected);
}
