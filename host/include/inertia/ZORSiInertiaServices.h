#pragma once
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORHostExport.h"

// The host's inertia arithmetic. Matrices follow ZORInertiaConventions.h
// (I = ∫(|r|²E − rrᵀ) dm, off-diagonals the negated products of inertia). The
// functions take any consistent units: SI in (kg, m, kg·m²), or mm and unit
// density; each result is in the units of its inputs.

// Parallel-axis transfer: out = M − s·(|d|²·E − d·dᵀ). Returns 1.
// With d = G − P and s = −m it moves a matrix taken at the centre of gravity G
// to the point P; with the same d and s = +m it moves the matrix at P back to
// G. M and out may be the same matrix.
ZOR_HOST_EXPORT int ZORSiTransformInertia(const ZORMath3x3Matrix& M, const ZORMathVector& d,
                                          double s, ZORMath3x3Matrix& out);

// Principal moments and axes of the symmetric part (M + Mᵀ)/2 of M.
// - moments: the three eigenvalues in ascending order (the normal of a lamina
//   comes third).
// - v1, v2, v3: unit eigenvectors of moments[0..2], right-handed
//   (v3 = v1 × v2). In v1 and in v2 the component of largest magnitude is
//   positive; when magnitudes tie (within 1e-9) the first of x, y, z decides.
// - Equal moments (within 1e-9·max|λ| of their neighbour in the sorted order)
//   share one eigenspace, whose basis is the Gram–Schmidt orthonormalisation of
//   the projections of x, y, z onto it, in that order, skipping those shorter
//   than 1e-6. A diagonal M therefore gives the absolute axes in sorted order,
//   and a spherical one x, y, z.
// Returns 1; 0 with the moments and the three vectors all zero when moments is
// null or a coefficient of M is not finite.
ZOR_HOST_EXPORT int ZORSiMainInertia(const ZORMath3x3Matrix& M, double moments[3],
                                     ZORMathVector& v1, ZORMathVector& v2, ZORMathVector& v3);

// Moment of inertia about a line, from the principal values at the centre G:
//     out = Σk λk·(u·ek)² + w·|(G − Q) × u|²   (parallel-axis theorem)
// where λk = moments[k], ek the principal axes, Q the line's origin and u its
// normalised direction. w is the weight of the transfer term (the mass, or the
// area / volume for a unit-density moment). G and the line in one length unit.
// Returns 1; 0 with out untouched when moments is null, |direction| < 1e-12,
// or an input (and so the result) is not finite.
ZOR_HOST_EXPORT int ZORSiInertiaMomentAtAxes(const ZORMathPoint& G, const double moments[3],
                                             const ZORMathVector& e1, const ZORMathVector& e2,
                                             const ZORMathVector& e3, double w,
                                             const ZORMathLine& line, double& out);

class ZORRepPath;

// Inertial bounding box of the leaf geometry of a representation path in a
// principal frame, in mm.
// - repPath: the measured item's representations; its leaf geometry (the last
//   representation with its descendants, placed along the path, restricted to
//   its sub-elements) gives the points: the vertices of closed shells for
//   dim 3, the vertices of faces for dim 2. includeHidden 0 skips the
//   representations of hidden elements.
// - Gmm: the frame's origin (the centre of gravity, mm); e1, e2, e3: the
//   frame's axes, orthonormal.
// - corner: the box corner of smallest principal coordinates, mm, absolute;
//   lengths: the edge lengths along e1, e2, e3 (mm, >= 0); w1, w2, w3 are
//   work arrays, zeroed.
// Returns exactly 1; 0 with every output untouched when there is no geometry
// of that dimension, an input is not finite, or the axes are not orthonormal.
ZOR_HOST_EXPORT int ZORSiFindInertialBoundingBox(const ZORRepPath* repPath, const ZORMathPoint& Gmm,
                                                 const ZORMathVector& e1, const ZORMathVector& e2,
                                                 const ZORMathVector& e3, double corner[3],
                                                 double w1[3], double w2[3], double w3[3],
                                                 double lengths[3], int dim, int includeHidden);

// The visual-representation services: unit density, mm, absolute axes, over
// the leaf geometry of repPath (see ZORSiFindInertialBoundingBox). With
// includeHidden 0 the representations of hidden elements and everything below
// them are left out. `reserved` is not read (pass null).

// Sum of the face areas (mm²); 0 without faces or without a path. dim is not
// read.
ZOR_HOST_EXPORT double ZORSiAreaRep(const ZORRepPath* repPath, void* reserved, int dim,
                                    int includeHidden);

// Area (mm²), area centroid (mm) and J_A = ∫(|r|²E − rrᵀ) dA about it (mm⁴)
// of all faces. Returns 1; 0 without faces, with the outputs set to 0.
ZOR_HOST_EXPORT int ZORSiAreaAndInertiaRep(const ZORRepPath* repPath, double& area,
                                           ZORMathPoint& centre, ZORMath3x3Matrix& J,
                                           void* reserved, int includeHidden);

// Volume (mm³), centroid (mm) and J_V = ∫(|r|²E − rrᵀ) dV about it (mm⁵) of
// the closed shells. Returns 1; 0 when there is no geometry; −9 when the
// geometry has no closed shell (or its closed shells enclose no volume). The
// outputs are set to 0 unless the answer is 1.
ZOR_HOST_EXPORT int ZORSiVolAndInertiaRep(const ZORRepPath* repPath, double& volume,
                                          ZORMathPoint& centre, ZORMath3x3Matrix& J,
                                          void* reserved, int includeHidden);
