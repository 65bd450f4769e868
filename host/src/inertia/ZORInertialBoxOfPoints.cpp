/*
 * Computes the box enclosing a point set along three given axes in a single scan, returning 0 with
 * the outputs untouched on failure.
 */
#include "inertia/ZORInertialBoxOfPoints.h"

#include "inertia/ZORInertialBoxScan.h"

int ZORInertialBoxOfPoints(std::span<const ZORMathPoint> points, const ZORMathPoint& G,
                           const ZORMathVector& e1, const ZORMathVector& e2,
                           const ZORMathVector& e3, double corner[3], double lengths[3]) {
  if (!corner || !lengths || points.empty()) return 0;
  ZORInertialBoxScan scan(G, e1, e2, e3);
  scan.Add(points);
  return scan.Result(corner, lengths);
}
