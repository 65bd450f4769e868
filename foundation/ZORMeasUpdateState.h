#pragma once
// Update state of a measure: whether its stored stamps still match the
// geometry it measures.
enum ZORMeasUpdateState {
  ZORMeasUpToDate = 0,
  ZORMeasNotUpToDate = 1,
  ZORMeasBroken = 2,
  ZORMeasNoStamps = 3,
  // An input only: asks to refresh the stored stamps.
  ZORMeasRefreshStamps = 4,
};
