/*
 * Computes area, centre and inertia for a whole body or for a list of faces, and volume for the
 * body. The 3D operation copies the geometry's cached properties; the 2D one combines the
 * properties of several groups of faces about their common centroid. Values stay in the geometry's
 * units, and a failure gives null instead of a partial result.
 */
#include "modeler/ZORDynMassProperties.h"

#include <map>
#include <vector>

#include "zhost/Inject.h"

namespace {

ZORMath3x3Matrix ToMatrix(const zhost::geom::Mat3& m) {
  ZORMath3x3Matrix out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.SetCoef(i + 1, j + 1, m.m[i][j]);
  return out;
}

// NaN fails the first test; infinity fails the second, because infinity minus itself is NaN.
bool Finite(double v) { return v == v && v - v == 0.0; }

}  // namespace

ZORDynMassProperties3D::~ZORDynMassProperties3D() = default;
ZORDynMassProperties2D::~ZORDynMassProperties2D() = default;

ZORDynMassProperties3D* ZORDynCreateMassProperties3D(ZORTopData*, ZORBody* body) {
  zhost::Fault f = zhost::detail::Injected("modeler.create3D", body);
  // Any injected fault, a code included, ends in null.
  if (f.kind != zhost::Fault::Kind::None) return nullptr;
  if (!body || !body->Geometry() || body->Geometry()->FaceCount() == 0) return nullptr;
  const ZORPolyGeometry& g = *body->Geometry();
  auto* op = new ZORDynMassProperties3D();
  // The total area is set for closed and open bodies alike; only volume, centre and inertia depend
  // on the branch below.
  op->area_ = g.CachedTotalArea();
  if (g.ClosedShellCount() > 0) {
    zhost::geom::VolumeProperties v;
    if (ZOR_FAILED(g.CachedSolidVolume(v))) {
      delete op;
      return nullptr;
    }
    op->volume_ = v.volume;
    op->centre_ = ZORMathPoint(v.centroid.x, v.centroid.y, v.centroid.z);
    op->inertia_ = ToMatrix(v.inertia);
  } else {
    zhost::geom::AreaProperties a;
    if (ZOR_FAILED(g.CachedSkinArea(a))) {
      delete op;
      return nullptr;
    }
    // An open skin encloses nothing, so its volume is 0 and its centre and inertia are those of
    // the surface.
    op->volume_ = 0.0;
    op->centre_ = ZORMathPoint(a.centroid.x, a.centroid.y, a.centroid.z);
    op->inertia_ = ToMatrix(a.inertia);
  }
  return op;
}

ZORDynMassProperties2D* ZORDynCreateMassProperties2D(ZORTopData*, ZORListPtrZORFace* faces) {
  zhost::Fault f = zhost::detail::Injected("modeler.create2D");
  if (f.kind != zhost::Fault::Kind::None) return nullptr;
  if (!faces || faces->Size() == 0) return nullptr;
  // Faces grouped by geometry, each group measured by the kernel.
  std::map<const ZORPolyGeometry*, std::vector<std::uint32_t>> groups;
  // Remembers the geometries as first met. The map sorts by address, which can differ between
  // runs, and summing in that order could change the last digits of the result.
  std::vector<const ZORPolyGeometry*> order;
  for (int i = 1; i <= faces->Size(); ++i) {
    ZORFace* face = (*faces)[i];
    // One missing face rejects the whole list.
    if (!face || !face->Geometry()) return nullptr;
    const ZORPolyGeometry* g = face->Geometry().get();
    if (!groups.count(g)) order.push_back(g);
    groups[g].push_back(face->Index());
  }
  std::vector<zhost::geom::AreaProperties> parts;
  double area = 0.0;
  double c[3] = {0.0, 0.0, 0.0};
  for (const ZORPolyGeometry* g : order) {
    zhost::geom::AreaProperties a;
    if (ZOR_FAILED(g->FacesArea(groups[g], a))) return nullptr;
    parts.push_back(a);
    area += a.area;
    // Sums centroids weighted by area. Areas 2 and 6 with x at 0 and 4 give 24, which divided by 8
    // puts the common centroid at x = 3.
    c[0] += a.area * a.centroid.x;
    c[1] += a.area * a.centroid.y;
    c[2] += a.area * a.centroid.z;
  }
  // Guards the division below: zero, negative, NaN and infinite areas all end here.
  if (!(area > 0.0) || !Finite(area)) return nullptr;
  for (double& x : c) x /= area;
  // Parallel-axis transfer of each group to the common centroid.
  double J[3][3] = {};
  // Needs the final centroid, hence a second pass over the groups. In the example the offsets are
  // -3 and 1, so the transfer adds 2·9 + 6·1 = 24 about y and about z, and nothing about x.
  for (const auto& a : parts) {
    double d[3] = {a.centroid.x - c[0], a.centroid.y - c[1], a.centroid.z - c[2]};
    double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        J[i][j] += a.inertia.m[i][j] + a.area * ((i == j ? d2 : 0.0) - d[i] * d[j]);
  }
  auto* op = new ZORDynMassProperties2D();
  op->area_ = area;
  op->centre_ = ZORMathPoint(c[0], c[1], c[2]);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) op->inertia_.SetCoef(i + 1, j + 1, J[i][j]);
  return op;
}
