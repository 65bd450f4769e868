#include <vector>

#include "ZORLeafGeometry.h"
#include "inertia/ZORInertialBoxOfPoints.h"
#include "inertia/ZORSiInertiaServices.h"
#include "visu/ZORRepPath.h"

int ZORSiFindInertialBoundingBox(const ZORRepPath* repPath, const ZORMathPoint& Gmm,
                                 const ZORMathVector& e1, const ZORMathVector& e2,
                                 const ZORMathVector& e3, double corner[3], double w1[3],
                                 double w2[3], double w3[3], double lengths[3], int dim,
                                 int includeHidden) {
  if (!repPath || (dim != 2 && dim != 3)) return 0;
  const zhost::detail::LeafGeometry leaf(repPath, includeHidden != 0);
  const std::vector<ZORMathPoint> points = leaf.Points(dim);
  if (points.empty()) return 0;
  if (ZORInertialBoxOfPoints(points, Gmm, e1, e2, e3, corner, lengths) != 1) return 0;
  for (double* w : {w1, w2, w3})
    if (w) w[0] = w[1] = w[2] = 0.0;
  return 1;
}
