#pragma once

// How a generic measure computes its results; the host's measure commands
// pass it through, only the value is kept.
enum ZORSiCalculationType : int {
  ZORSiCalculationExact = 0,
  ZORSiCalculationApproximate = 1,
};
