#pragma once
#include <span>

#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// The box of a point set in a principal frame, the arithmetic of the host's
// inertial bounding box (the service gathers the vertices, this measures them).
// All lengths in mm.
// - points: the vertices; G: the frame's origin (the centre of gravity);
//   e1, e2, e3: the frame's axes, which must be orthonormal (|‖ek‖ − 1| and
//   |ei·ej| at most 1e-6; right- or left-handed).
// - With ck = (p − G)·ek over the points: corner = G + Σk min(ck)·ek (the corner
//   of smallest principal coordinates) and lengths[k] = max(ck) − min(ck) ≥ 0.
// Returns 1; 0 with corner and lengths untouched when there is no point, an
// output is null, an input is not finite, or the axes are not orthonormal (the
// all-zero axes of an invalid result included).
ZOR_HOST_EXPORT int ZORInertialBoxOfPoints(std::span<const ZORMathPoint> points,
                                           const ZORMathPoint& G, const ZORMathVector& e1,
                                           const ZORMathVector& e2, const ZORMathVector& e3,
                                           double corner[3], double lengths[3]);
