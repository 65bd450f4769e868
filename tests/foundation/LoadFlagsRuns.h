#pragma once
// The two runs of a program on the module's load-time flags (its .cmake
// includes LoadFlagsRuns.cmake): one started with both variables set, one
// with neither.
#include <cstdlib>

#include "zhost/Session.h"

namespace loadflags {

// 1 in the run started with both variables set, 0 in the other
// (ZOR_EXPECT_LOAD_FLAGS says which).
inline int Expected() { return std::getenv("ZOR_EXPECT_LOAD_FLAGS") ? 1 : 0; }

// Turns both variables the other way from the start: unset when they were
// set, "1" when they were not. Needs an open session.
inline void TurnVariablesRound(int setAtStart) {
  if (setAtStart) {
    zhost::Session::UnsetEnv("Automatic_update_options_MI");
    zhost::Session::UnsetEnv("MEASURE_WITH_GEOMETRY_TYPE");
  } else {
    zhost::Session::SetEnv("Automatic_update_options_MI", "1");
    zhost::Session::SetEnv("MEASURE_WITH_GEOMETRY_TYPE", "1");
  }
}

} // namespace loadflags
