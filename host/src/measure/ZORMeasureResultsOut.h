/*
 * Gives the output arguments of the surface and volume measurements a defined empty state: null
 * arrays and a count of 0. Both result functions clear their own arrays and leave the shared
 * columns to ClearColumns. A measurement calls them first, so its early failure returns hand back
 * nothing stale.
 */
#pragma once
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "system/ZORUnicodeString.h"

// The outputs of the measurement operations' results, empty before anything
// is asked (internal).
namespace zhost::measure {

// Overwrites the pointers without freeing them, so arrays the caller still owns must be deleted
// beforehand.
inline void ClearColumns(ZORMathPoint*& centres, ZORMath3x3Matrix*& matrices, double*& densities,
                         ZORUnicodeString*& names, int& count) {
  centres = nullptr;
  matrices = nullptr;
  densities = nullptr;
  names = nullptr;
  count = 0;
}

inline void ClearSurfaceResults(double*& areas, ZORMathPoint*& centres, ZORMath3x3Matrix*& matrices,
                                double*& densities, ZORUnicodeString*& names, int& count) {
  areas = nullptr;
  ClearColumns(centres, matrices, densities, names, count);
}

inline void ClearVolumeResults(double*& areas, double*& volumes, ZORMathPoint*& centres,
                               ZORMath3x3Matrix*& matrices, double*& densities,
                               ZORUnicodeString*& names, int& count) {
  areas = nullptr;
  volumes = nullptr;
  ClearColumns(centres, matrices, densities, names, count);
}

} // namespace zhost::measure
