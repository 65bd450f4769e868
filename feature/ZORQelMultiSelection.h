#pragma once
// The multi-selection held in selection 1 of a generic measure.
#include "ZORQelMeasFeatServices.h"

// The number of paths stored as a multi-selection in selection 1 of a generic
// measure: the end positions stored for it (0 when selection 1 holds a single
// path).
inline int ZORQelMultiSelectionSize(ZORISiMeasure_var& measure) {
  int n = 0, end = 0;
  while (ZOR_SUCCEEDED(ZORQelMeasFeatServices::GetIndexValueInMultiSel_i(1, measure, n + 1, end)))
    ++n;
  return n;
}
