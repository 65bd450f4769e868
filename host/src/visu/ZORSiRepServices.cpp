// The visual-representation services: mass properties of the leaf geometry of
// a representation path.
#include "ZORLeafGeometry.h"
#include "inertia/ZORSiInertiaServices.h"

namespace {

// SetCoef counts rows and columns from 1 while the source array counts from 0, so J.m[0][2] lands
// in row 1, column 3.
void Write(const zhost::geom::Vec3& g, const zhost::geom::Mat3& J, ZORMathPoint& centre,
           ZORMath3x3Matrix& out) {
  centre = ZORMathPoint(g.x, g.y, g.z);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out.SetCoef(i + 1, j + 1, J.m[i][j]);
}

void Clear(double& measure, ZORMathPoint& centre, ZORMath3x3Matrix& J) {
  measure = 0.0;
  centre = ZORMathPoint();
  J = ZORMath3x3Matrix();
}

} // namespace

// A null path gives 0.0, the same answer as a leaf whose total area is zero.
double ZORSiAreaRep(const ZORRepPath* repPath, void*, int, int includeHidden) {
  if (!repPath) return 0.0;
  return zhost::detail::LeafGeometry(repPath, includeHidden != 0).TotalArea();
}

int ZORSiAreaAndInertiaRep(const ZORRepPath* repPath, double& area, ZORMathPoint& centre,
                           ZORMath3x3Matrix& J, void*, int includeHidden) {
  // Clearing comes before the path check, so a call that fails leaves a zero measure and default
  // values, not the caller's old ones.
  Clear(area, centre, J);
  if (!repPath) return 0;
  const zhost::detail::LeafGeometry leaf(repPath, includeHidden != 0);
  zhost::geom::AreaProperties a;
  if (!leaf.HasFaces() || leaf.Area(a) != S_OK) return 0;
  area = a.area;
  Write(a.centroid, a.inertia, centre, J);
  return 1;
}

int ZORSiVolAndInertiaRep(const ZORRepPath* repPath, double& volume, ZORMathPoint& centre,
                          ZORMath3x3Matrix& J, void*, int includeHidden) {
  Clear(volume, centre, J);
  if (!repPath) return 0;
  const zhost::detail::LeafGeometry leaf(repPath, includeHidden != 0);
  if (leaf.Empty()) return 0;
  zhost::geom::VolumeProperties v;
  // An empty leaf has already answered 0. Code -9 is kept for a leaf that has geometry but no
  // closed shell, or whose volume computation fails.
  if (!leaf.HasClosedShells() || leaf.Volume(v) != S_OK) return -9;
  volume = v.volume;
  Write(v.centroid, v.inertia, centre, J);
  return 1;
}
