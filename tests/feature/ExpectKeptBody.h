// The kept values of an inertia measure against the closed form of a body:
// mass (within `massTolerance`), centre of gravity and matrix at G.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "measure/ZORISiMeasureInertia.h"
#include "support/PlacedBodies.h"

inline void ExpectKeptBody(ZORISiMeasureInertia* m, const testsupport::Body& b,
                           double massTolerance) {
  double mass = 0, g[3], six[6];
  m->GetMass(mass);
  m->GetCoFG(g[0], g[1], g[2]);
  m->GetInertiaMat(six[0], six[1], six[2], six[3], six[4], six[5]);
  EXPECT_NEAR(mass, b.mass, massTolerance);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(g[k], b.g[k], 1e-12) << k;
  const std::array<double, 6> want = testsupport::Six(b.I);
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(six[k], want[k], 1e-9 * b.I[0][0]) << k;
}
