/*
 * Line representation that copies its two end points; a null pointer leaves that point's initial
 * value.
 */
#include "visu/ZOR3DLineRep.h"

ZOR3DLineRep::ZOR3DLineRep(const float P[3], const float E[3]) : ZOR3DRep("ZOR3DLineRep") {
  for (int k = 0; k < 3; ++k) {
    if (P) start_[k] = P[k];
    if (E) end_[k] = E[k];
  }
}

ZOR3DLineRep::~ZOR3DLineRep() = default;
