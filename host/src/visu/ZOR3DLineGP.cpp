/*
 * Line primitive that copies its vertices, three floats each; null vertices or a count below one
 * leave it empty.
 */
#include "visu/ZOR3DLineGP.h"

ZOR3DLineGP::ZOR3DLineGP(const float* vertices, int count, int lineType, int flags)
    : ZORGraphicPrimitive("ZOR3DLineGP"), lineType_(lineType), flags_(flags) {
  if (vertices && count > 0) vertices_.assign(vertices, vertices + 3 * static_cast<long>(count));
}

ZOR3DLineGP::~ZOR3DLineGP() = default;
