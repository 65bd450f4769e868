// The load-time flags of the path utilities follow the environment the
// module was loaded in, not the one it is asked in.
#include <gtest/gtest.h>

#include "LoadFlagsRuns.h"
#include "ZORQelPathUtilsIn.h"
#include "zhost/Session.h"

TEST(ZORQelPathUtilsInFlags, SetAtLoadOnly) {
  const int expected = loadflags::Expected();
  EXPECT_EQ(ZORQelPathUtilsIn::_Automatic_update_options_MI, expected);
  EXPECT_EQ(ZORQelPathUtilsIn::_Measure_With_Geomtry_Type, expected);
  zhost::Session session;
  loadflags::TurnVariablesRound(expected);
  EXPECT_EQ(ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable(), expected);
  EXPECT_EQ(ZORQelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable(), expected);
}
