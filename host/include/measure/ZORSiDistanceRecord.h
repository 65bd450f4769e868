#pragma once

// What a generic measure between two items asks of its distance: two flags,
// not 0 when the maximum distance is wanted instead of the minimum.
struct ZORSiDistanceRecord {
  int maximumFirst = 0;
  int maximumSecond = 0;
};
