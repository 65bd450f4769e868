#include <vector>

#include "ZORLeafGeometry.h"
#include "inertia/ZORInertialBoxScan.h"
#include "inertia/ZORSiInertiaServices.h"
#include "visu/ZORRepPath.h"

int ZORSiFindInertialBoundingBox(const ZORRepPath* repPath, const ZORMathPoint& Gmm,
                                 const ZORMathVector& e1, const ZORMathVector& e2,
                                 const ZORMathVector& e3, double corner[3], double w1[3],
                                 double w2[3], double w3[3], double lengths[3], int dim,
                                 int includeHidden) {
  if (!repPath || (dim != 2 && dim != 3)) return 0;
  const zhost::detail::LeafGeometry leaf(repPath, includeHidden != 0);
  // The points are scanned a block at a time: a large mesh is not copied.
  ZORInertialBoxScan scan(Gmm, e1, e2, e3);
  leaf.VisitPoints(dim, [&](std::span<const ZORMathPoint> block) { scan.Add(block); });
  if (scan.Result(corner, lengths) != 1) return 0;
  for (double* w : {w1, w2, w3})
    if (w) w[0] = w[1] = w[2] = 0.0;
  return 1;
}
