#pragma once
// The placement kept by the associative geometry that a measure drives in
// parts placed in its product: the translation ("TransfoMaT1".."TransfoMaT3")
// and matrix ("A11".."A33") parameters read by the formulas that carry the
// measure's parameters into each part's own frame.
#include "ZORQelInertiaExport.h"
#include "object/ZORBaseUnknown.h"

class ZORPathElement;

class ZOR_QEL_EXPORT ZORQelMeasureGeomPlacement {
public:
  // For every part reached by one of `paths` (the first path into a part
  // counts) and kept in another document than `measure`, the placement
  // parameters of the formulas made from the measure's parameters take the
  // current transformation from the measure's frame into the part's frame;
  // so do those of every other part placed exactly once in the measure's
  // document. Answers the number of formulas whose parameters were brought up to date.
  static int Refresh(ZORBaseUnknown* measure, ZORPathElement** paths, int count);
};
