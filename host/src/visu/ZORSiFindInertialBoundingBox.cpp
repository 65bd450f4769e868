#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ZORLeafGeometry.h"
#include "inertia/ZORInertialBoxScan.h"
#include "inertia/ZORSiInertiaServices.h"
#include "visu/ZORRepPath.h"

namespace {

// Meshes of fewer vertices are scanned whole each time.
constexpr std::size_t kKeptFrom = 4096;

// What the kept ends of a mesh hold for: its placement, the axes, the
// dimension.
std::array<double, 22> EndsKey(const zhost::geom::Placement& world, const ZORMathVector& e1,
                               const ZORMathVector& e2, const ZORMathVector& e3, int dim) {
  std::array<double, 22> key{};
  std::size_t k = 0;
  for (const auto& row : world.rotation.m)
    for (double x : row)
      key[k++] = x;
  for (double x : {world.translation.x, world.translation.y, world.translation.z})
    key[k++] = x;
  for (const ZORMathVector* e : {&e1, &e2, &e3})
    for (double x : {e->GetX(), e->GetY(), e->GetZ()})
      key[k++] = x;
  key[k] = dim;
  return key;
}

// What the kept box of a small mesh holds for: the ends' key and the origin.
std::array<double, 25> BoxKey(const std::array<double, 22>& ends, const ZORMathPoint& G) {
  std::array<double, 25> key{};
  std::copy(ends.begin(), ends.begin() + 21, key.begin());
  key[21] = G.GetX();
  key[22] = G.GetY();
  key[23] = G.GetZ();
  key[24] = ends[21];
  return key;
}

} // namespace

int ZORSiFindInertialBoundingBox(const ZORRepPath* repPath, const ZORMathPoint& Gmm,
                                 const ZORMathVector& e1, const ZORMathVector& e2,
                                 const ZORMathVector& e3, double corner[3], double w1[3],
                                 double w2[3], double w3[3], double lengths[3], int dim,
                                 int includeHidden) {
  if (!repPath || (dim != 2 && dim != 3)) return 0;
  const zhost::detail::LeafGeometry leaf(repPath, includeHidden != 0);
  // The points are scanned a block at a time: a large mesh is not copied.
  ZORInertialBoxScan scan(Gmm, e1, e2, e3);
  const auto add = [&](std::span<const ZORMathPoint> block) { scan.Add(block); };
  // A large mesh keeps, for the axes, the vertices that may bound it: a
  // frame with the same axes (the same mesh, placement and dimension) and an
  // origin close enough gives the same box over those alone. The measure of
  // a part and the sums above it ask the same axes about centres that differ
  // in their last bits.
  zhost::geom::Placement world;
  const ZORPolyGeometry* mesh = scan.Refused() ? nullptr : leaf.WholeMesh(dim, world);
  if (!mesh) {
    leaf.VisitPoints(dim, add);
  } else {
    // Every vertex of the mesh, moved as the leaf moves it, in one scan.
    static_assert(sizeof(zhost::geom::Vec3) == 3 * sizeof(double));
    const auto vertices = mesh->Vertices();
    const std::span<const double> xyz(reinterpret_cast<const double*>(vertices.data()),
                                      3 * vertices.size());
    const double t[3] = {world.translation.x, world.translation.y, world.translation.z};
    if (vertices.size() < kKeptFrom) {
      // The same frame asked again (the sums of an assembly ask it more
      // than once) gives the box the scan gave.
      if (!corner || !lengths) return 0;
      ZORPolyGeometry::PlacedBox box;
      box.key = BoxKey(EndsKey(world, e1, e2, e3, dim), Gmm);
      if (!mesh->KeptPlacedBox(box.key, box)) {
        scan.AddPlaced(xyz, world.rotation.m, t);
        box.found = scan.Result(box.corner, box.lengths);
        mesh->KeepPlacedBox(box);
      }
      if (box.found != 1) return 0;
      std::copy(box.corner, box.corner + 3, corner);
      std::copy(box.lengths, box.lengths + 3, lengths);
      for (double* w : {w1, w2, w3})
        if (w) w[0] = w[1] = w[2] = 0.0;
      return 1;
    } else {
      auto ends = std::make_shared<ZORPolyGeometry::BoxEnds>();
      ends->key = EndsKey(world, e1, e2, e3, dim);
      const auto kept = mesh->KeptBoxEnds();
      const double origin =
          std::max({std::fabs(Gmm.GetX()), std::fabs(Gmm.GetY()), std::fabs(Gmm.GetZ())});
      if (kept && !kept->vertices.empty() &&
          std::memcmp(kept->key.data(), ends->key.data(), sizeof(double) * 22) == 0 &&
          origin <= kept->originBound) {
        leaf.VisitVertices(kept->vertices, add);
      } else {
        scan.KeepNearEnds(vertices.size() / 16);
        scan.AddPlaced(xyz, world.rotation.m, t);
        if (scan.NearEnds(ends->vertices, ends->originBound)) mesh->KeepBoxEnds(std::move(ends));
      }
    }
  }
  if (scan.Result(corner, lengths) != 1) return 0;
  for (double* w : {w1, w2, w3})
    if (w) w[0] = w[1] = w[2] = 0.0;
  return 1;
}
