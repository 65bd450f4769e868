#pragma once
#include "object/ZORHostExport.h"

class ZORRepPath;

// The host's measure classification of representations.
class ZOR_HOST_EXPORT ZORSiInMeasure {
public:
  // The category of the leaf geometry of repPath (visibility is not looked at;
  // the two reserved arguments are not read, pass null).
  // mode 0:
  //   0 no path or an empty path;
  //   2 the path carries picked faces (sub-elements of dimension 2) and
  //     some of them exist;
  //   1 the path carries other sub-elements, or the geometry has no face
  //     (points, wires, axes, sketches, an empty bag);
  //   4 the leaf represents a legacy compound;
  //   5 the geometry holds a closed shell;
  //   3 faces without a closed shell.
  // mode 1: 6 when the geometry has faces and all of them are coplanar (within
  //   1e-9 of the geometry's extent; one picked face is), else 0.
  // Any other mode: 0.
  // Injection point ops.category (target: the leaf's element; Code(c) answers
  // c, Fail and Null answer 0).
  static int DetermineCategory(const ZORRepPath* repPath, int mode, void* reserved1,
                               void* reserved2);
};
