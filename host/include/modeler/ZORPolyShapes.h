#pragma once
#include <span>

#include "modeler/ZORGeomTypes.h"
#include "modeler/ZORPolyGeometry.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// Builders of polyhedral shapes (mm). Each builds the shape in its local axes,
// moves it by the optional rigid placement, and writes it into `out`. They
// answer S_OK, or E_FAIL with `out` untouched for bad input (a non-positive or
// non-finite size, too few segments, a degenerate polygon, a placement that is
// not rigid). Faces of solids point outward.
namespace zhost::geom {

// Solid box [origin, origin + (dx, dy, dz)]: six quadrilateral faces.
ZOR_HOST_EXPORT ZORResult Box(const Vec3& origin, double dx, double dy, double dz,
                              ZORPolyGeometry& out, const Placement& placement = Placement{});

// Solid prism on a simple polygon of the xy plane (either winding), from z = 0
// to z = height: two polygon caps and one quadrilateral per polygon edge.
struct Point2 {
  double x = 0.0;
  double y = 0.0;
};
ZOR_HOST_EXPORT ZORResult Prism(std::span<const Point2> polygon, double height,
                                ZORPolyGeometry& out, const Placement& placement = Placement{});

// Solid cylinder faceted as a regular prism: the base circle has its centre at
// `baseCentre`, the axis runs along +z up to baseCentre.z + height, and the
// `segments` vertices of each circle lie on it at angles 2 pi k / segments
// from +x (segments >= 3).
ZOR_HOST_EXPORT ZORResult Cylinder(const Vec3& baseCentre, double radius, double height,
                                   ZORPolyGeometry& out, int segments = 64,
                                   const Placement& placement = Placement{});

// Solid sphere faceted by latitude and longitude: two poles on the z axis,
// lat - 1 rings at polar angles pi i / lat, each of lon vertices on the sphere
// at longitudes 2 pi j / lon from +x; triangles at the poles, planar
// quadrilaterals between rings (lat >= 2, lon >= 3).
ZOR_HOST_EXPORT ZORResult Sphere(const Vec3& centre, double radius, ZORPolyGeometry& out,
                                 int lat = 16, int lon = 32,
                                 const Placement& placement = Placement{});

// Skin made of one planar polygon face (an open shell).
ZOR_HOST_EXPORT ZORResult Plate(std::span<const Vec3> polygon, ZORPolyGeometry& out,
                                const Placement& placement = Placement{});

// Wire through the points (at least two; consecutive points distinct).
ZOR_HOST_EXPORT ZORResult Wire(std::span<const Vec3> polyline, ZORPolyGeometry& out,
                               const Placement& placement = Placement{});

// One free vertex.
ZOR_HOST_EXPORT ZORResult PointAt(const Vec3& p, ZORPolyGeometry& out,
                                  const Placement& placement = Placement{});

}  // namespace zhost::geom
