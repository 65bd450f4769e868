/*
 * Stores a sight direction as three floats, written and read back unchanged, without normalising.
 */
#include "visu/ZOR3DViewpoint.h"

ZORViewpoint::ZORViewpoint() : ZORNativeObject("ZORViewpoint") { DeclareClassKind("ZORViewpoint"); }

ZORViewpoint::~ZORViewpoint() = default;

ZOR3DViewpoint::ZOR3DViewpoint() { DeclareClassKind("ZOR3DViewpoint"); }

// The bases are built afresh, not copied from the other viewpoint: the copy is a new object that
// takes over only the sight direction.
ZOR3DViewpoint::ZOR3DViewpoint(const ZOR3DViewpoint& other) : ZORBaseUnknown(), ZORViewpoint() {
  DeclareClassKind("ZOR3DViewpoint");
  for (int i = 0; i < 3; ++i)
    sight_[i] = other.sight_[i];
}

ZOR3DViewpoint::~ZOR3DViewpoint() = default;

void ZOR3DViewpoint::GetSightDirection(float& x, float& y, float& z) const {
  x = sight_[0];
  y = sight_[1];
  z = sight_[2];
}

void ZOR3DViewpoint::SetSightDirection(float x, float y, float z) {
  sight_[0] = x;
  sight_[1] = y;
  sight_[2] = z;
}
