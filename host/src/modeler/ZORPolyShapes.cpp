/*
 * Builds boxes, prisms, cylinders, spheres, plates, wires and single points as polyhedral
 * geometry. Vertices go into a Builder first, faces or edges then refer to them by index, and Done
 * applies the placement and fills the caller's geometry. Box and Cylinder only work out a base
 * polygon and a placement and leave the rest to Prism. A failed vertex is remembered in the ok
 * flag threaded through Add, and Done refuses to finish once it is false.
 */
#include "modeler/ZORPolyShapes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ZORGeomMath.h"

namespace zhost::geom {
namespace {

// Infinity passes x > 0, so isfinite is needed to refuse it.
bool Positive(double x) { return std::isfinite(x) && x > 0.0; }

std::uint32_t Add(ZORPolyGeometry::Builder& b, const Vec3& p, bool& ok) {
  std::uint32_t i = 0;
  // Once ok is false, later calls add nothing and return 0, so the indices may be used only while
  // ok holds.
  ok = ok && ZOR_SUCCEEDED(b.AddVertex(p, i));
  return i;
}

ZORResult Face(ZORPolyGeometry::Builder& b, std::initializer_list<std::uint32_t> loop) {
  return b.AddFace(std::span<const std::uint32_t>(loop.begin(), loop.size()));
}

ZORResult Done(ZORPolyGeometry::Builder& b, bool ok, const Placement& placement,
               ZORPolyGeometry& out) {
  if (!ok || ZOR_FAILED(b.Place(placement))) return E_FAIL;
  return b.Finish(out);
}

}  // namespace

ZORResult Box(const Vec3& origin, double dx, double dy, double dz, ZORPolyGeometry& out,
              const Placement& placement) {
  if (!Positive(dx) || !Positive(dy) || !Positive(dz) || !IsFinite(origin)) return E_FAIL;
  Point2 square[4] = {{0, 0}, {dx, 0}, {dx, dy}, {0, dy}};
  Placement moved = placement;
  // Sending origin through the whole placement turns it along with the box; adding it to the
  // translation directly would ignore any rotation.
  moved.translation = Apply(placement, origin);
  return Prism(square, dz, out, moved);
}

ZORResult Prism(std::span<const Point2> polygon, double height, ZORPolyGeometry& out,
                const Placement& placement) {
  const std::size_t n = polygon.size();
  if (n < 3 || !Positive(height)) return E_FAIL;
  ZORPolyGeometry::Builder b;
  bool ok = true;
  std::vector<std::uint32_t> bottom(n), top(n);
  for (std::size_t i = 0; i < n; ++i) bottom[i] = Add(b, {polygon[i].x, polygon[i].y, 0.0}, ok);
  for (std::size_t i = 0; i < n; ++i) top[i] = Add(b, {polygon[i].x, polygon[i].y, height}, ok);
  if (!ok) return E_FAIL;
  // Wound as given; a clockwise polygon gives an inward shell, reversed by Finish.
  std::vector<std::uint32_t> down(bottom.rbegin(), bottom.rend());
  // The bottom loop is reversed to face away from the top: for a square they run 3, 2, 1, 0 and 0,
  // 1, 2, 3.
  if (ZOR_FAILED(b.AddFace(down)) || ZOR_FAILED(b.AddFace(top))) return E_FAIL;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    // Each side runs along its bottom and top edges against the direction of the two caps, which
    // keeps the shell consistently oriented.
    if (ZOR_FAILED(Face(b, {bottom[i], bottom[j], top[j], top[i]}))) return E_FAIL;
  }
  return Done(b, ok, placement, out);
}

ZORResult Cylinder(const Vec3& baseCentre, double radius, double height, ZORPolyGeometry& out,
                   int segments, const Placement& placement) {
  if (segments < 3 || !Positive(radius) || !IsFinite(baseCentre)) return E_FAIL;
  std::vector<Point2> circle(static_cast<std::size_t>(segments));
  for (int k = 0; k < segments; ++k) {
    const double a = 2.0 * std::numbers::pi * k / segments;
    circle[static_cast<std::size_t>(k)] = {baseCentre.x + radius * std::cos(a),
                                           baseCentre.y + radius * std::sin(a)};
  }
  Placement lifted;
  // The circle's points already hold x and y, so only z is left to add; the height is checked by
  // Prism.
  lifted.translation = {0.0, 0.0, baseCentre.z};
  Placement moved = placement;
  moved.translation = Apply(placement, lifted.translation);
  return Prism(circle, height, out, moved);
}

ZORResult Sphere(const Vec3& centre, double radius, ZORPolyGeometry& out, int lat, int lon,
                 const Placement& placement) {
  // At least two latitude bands are needed to leave a ring between the poles, since rings.front()
  // and rings.back() are used below.
  if (lat < 2 || lon < 3 || !Positive(radius) || !IsFinite(centre)) return E_FAIL;
  ZORPolyGeometry::Builder b;
  bool ok = true;
  const std::uint32_t north = Add(b, {centre.x, centre.y, centre.z + radius}, ok);
  std::vector<std::vector<std::uint32_t>> rings(static_cast<std::size_t>(lat - 1));
  for (int i = 1; i < lat; ++i) {
    // The poles are left out, as a ring there would shrink to a point: lat 4 gives rings at 45, 90
    // and 135 degrees.
    const double theta = std::numbers::pi * i / lat;
    const double rho = radius * std::sin(theta), z = radius * std::cos(theta);
    auto& ring = rings[static_cast<std::size_t>(i - 1)];
    for (int j = 0; j < lon; ++j) {
      const double phi = 2.0 * std::numbers::pi * j / lon;
      ring.push_back(
          Add(b, {centre.x + rho * std::cos(phi), centre.y + rho * std::sin(phi), centre.z + z}, ok));
    }
  }
  const std::uint32_t south = Add(b, {centre.x, centre.y, centre.z - radius}, ok);
  if (!ok) return E_FAIL;
  const std::size_t m = static_cast<std::size_t>(lon);
  for (std::size_t j = 0; j < m; ++j) {
    const std::size_t k = (j + 1) % m;
    if (ZOR_FAILED(b.AddTriangle(north, rings.front()[j], rings.front()[k]))) return E_FAIL;
    // Skipped for a single ring: lat 2 and lon 3 give just the two fans, six triangles on five
    // vertices.
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
      const auto& up = rings[i];
      const auto& dn = rings[i + 1];
      if (ZOR_FAILED(Face(b, {up[j], dn[j], dn[k], up[k]}))) return E_FAIL;
    }
    // Takes k before j, the reverse of the north fan, so that the southern triangles also face
    // outward.
    if (ZOR_FAILED(b.AddTriangle(south, rings.back()[k], rings.back()[j]))) return E_FAIL;
  }
  return Done(b, ok, placement, out);
}

ZORResult Plate(std::span<const Vec3> polygon, ZORPolyGeometry& out, const Placement& placement) {
  ZORPolyGeometry::Builder b;
  bool ok = true;
  std::vector<std::uint32_t> loop;
  for (const Vec3& p : polygon) loop.push_back(Add(b, p, ok));
  if (!ok || ZOR_FAILED(b.AddFace(loop))) return E_FAIL;
  return Done(b, ok, placement, out);
}

ZORResult Wire(std::span<const Vec3> polyline, ZORPolyGeometry& out, const Placement& placement) {
  if (polyline.size() < 2) return E_FAIL;
  ZORPolyGeometry::Builder b;
  bool ok = true;
  std::uint32_t prev = Add(b, polyline[0], ok);
  for (std::size_t i = 1; i < polyline.size() && ok; ++i) {
    const Vec3 d = polyline[i] - polyline[i - 1];
    // Equal consecutive points would make an edge of no length.
    if (d.x == 0.0 && d.y == 0.0 && d.z == 0.0) return E_FAIL;
    const std::uint32_t cur = Add(b, polyline[i], ok);
    ok = ok && ZOR_SUCCEEDED(b.AddEdge(prev, cur));
    prev = cur;
  }
  return Done(b, ok, placement, out);
}

ZORResult PointAt(const Vec3& p, ZORPolyGeometry& out, const Placement& placement) {
  ZORPolyGeometry::Builder b;
  bool ok = true;
  Add(b, p, ok);
  return Done(b, ok, placement, out);
}

}  // namespace zhost::geom
