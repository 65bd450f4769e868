/*
 * Splits one planar face, given as a loop of vertex indices, into triangles by ear clipping. The
 * loop is checked first, then its normal is computed in 3D and the points are projected to 2D,
 * where the crossing test and the clipping are done. Clipping works on a linked ring of loop
 * positions, while the triangles carry the original vertex indices. They gather in a local list
 * that reaches the caller only on success.
 */
#include "ZORPolyTriangulation.h"

#include <algorithm>
#include <cmath>

#include "ZORGeomMath.h"

namespace zhost::geom {
namespace {

struct P2 {
  double u;
  double v;
};

// Twice the signed area of abc, positive for a counter-clockwise turn: (0,0), (1,0), (0,1) gives
// 1.
double Orient(const P2& a, const P2& b, const P2& c) {
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

// Only a bounding box test, so p must already be known to lie on the line through a and b.
bool OnSegment(const P2& a, const P2& b, const P2& p) {
  return std::min(a.u, b.u) <= p.u && p.u <= std::max(a.u, b.u) && std::min(a.v, b.v) <= p.v &&
         p.v <= std::max(a.v, b.v);
}

// Closed segments ab and cd share a point.
bool SegmentsMeet(const P2& a, const P2& b, const P2& c, const P2& d) {
  double o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0)))
    return true;
  return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) ||
         (o3 == 0 && OnSegment(c, d, a)) || (o4 == 0 && OnSegment(c, d, b));
}

// p lies inside or on the boundary of the triangle abc of orientation sign s.
bool InTriangle(const P2& a, const P2& b, const P2& c, const P2& p, double s) {
  // The zero cases count as inside, so a vertex that merely touches a candidate ear blocks it.
  return s * Orient(a, b, p) >= 0 && s * Orient(b, c, p) >= 0 && s * Orient(c, a, p) >= 0;
}

}  // namespace

bool TriangulatePolygon(std::span<const Vec3> vertices, std::span<const std::uint32_t> loop,
                        std::vector<Triangle>& out, std::string& why) {
  const std::size_t n = loop.size();
  if (n < 3) {
    why = "a face needs at least three vertices";
    return false;
  }
  for (std::uint32_t i : loop) {
    if (i >= vertices.size()) {
      why = "a face refers to a vertex that does not exist";
      return false;
    }
  }
  // Sorts a copy, as the loop's own order is still needed. Only indices are compared; distinct
  // vertices at the same position are left to the area and crossing tests.
  std::vector<std::uint32_t> sorted(loop.begin(), loop.end());
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    why = "a face repeats a vertex";
    return false;
  }

  // Newell normal and extent, relative to the first vertex.
  const Vec3 origin = vertices[loop[0]];
  std::vector<Vec3> local(n);
  // Zero is a valid start for both bounds because local[0] is the zero vector.
  Vec3 lo{}, hi{};
  for (std::size_t i = 0; i < n; ++i) {
    local[i] = vertices[loop[i]] - origin;
    lo = {std::min(lo.x, local[i].x), std::min(lo.y, local[i].y), std::min(lo.z, local[i].z)};
    hi = {std::max(hi.x, local[i].x), std::max(hi.y, local[i].y), std::max(hi.z, local[i].z)};
  }
  Vec3 normal{};
  Vec3 mean{};
  for (std::size_t i = 0; i < n; ++i) {
    // The sum is the normal scaled to twice the area: a unit square gives length 2.
    normal = normal + Cross(local[i], local[(i + 1) % n]);
    mean = mean + local[i];
  }
  mean = (1.0 / static_cast<double>(n)) * mean;
  const double extent = Norm(hi - lo);
  const double twiceArea = Norm(normal);
  // The negated comparisons also refuse NaN, and scaling by the extent squared makes the limit
  // independent of the model's size.
  if (!(extent > 0.0) || !(twiceArea > 1e-14 * extent * extent)) {
    why = "a face has no area";
    return false;
  }
  const Vec3 unit = (1.0 / twiceArea) * normal;
  for (const Vec3& p : local) {
    if (std::fabs(Dot(p - mean, unit)) > 1e-9 * extent) {
      why = "a face is not planar";
      return false;
    }
  }

  // Project on the coordinate plane most nearly parallel to the face.
  int drop = 2;
  // Dropping the axis of the largest normal component keeps the projection from collapsing to a
  // line.
  if (std::fabs(unit.x) >= std::fabs(unit.y) && std::fabs(unit.x) >= std::fabs(unit.z))
    drop = 0;
  else if (std::fabs(unit.y) >= std::fabs(unit.z))
    drop = 1;
  std::vector<P2> q(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3& p = local[i];
    q[i] = drop == 0 ? P2{p.y, p.z} : drop == 1 ? P2{p.z, p.x} : P2{p.x, p.y};
  }
  double area2 = 0.0;
  for (std::size_t i = 0; i < n; ++i) area2 += q[i].u * q[(i + 1) % n].v - q[(i + 1) % n].u * q[i].v;
  // Multiplying by this sign makes convex corners positive whichever way the projected loop runs.
  const double sign = area2 > 0 ? 1.0 : -1.0;

  // Simple: no two non-neighbouring edges meet.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      // Neighbouring edges share a vertex and would count as meeting; the first and last edges are
      // neighbours too.
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      if (SegmentsMeet(q[i], q[(i + 1) % n], q[j], q[(j + 1) % n])) {
        why = "a face boundary crosses itself";
        return false;
      }
    }
  }

  std::vector<std::size_t> prev(n), next(n);
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  std::vector<bool> removed(n, false);
  std::vector<Triangle> result;
  result.reserve(n - 2);
  std::size_t remaining = n;
  // Example: in (0,0), (1,0), (2,0), (2,2), (0,2), numbered 0 to 4, vertex 0 is clipped first as
  // 4, 0, 1. Vertex 1, flat until then, becomes an ear, 4, 1, 2, and 2, 3, 4 remains.
  while (remaining > 3) {
    std::size_t start = n;
    for (std::size_t i = 0; i < n; ++i)
      if (!removed[i] && (start == n || loop[i] < loop[start])) start = i;
    std::size_t ear = n;
    std::size_t flat = n;
    std::size_t i = start;
    for (std::size_t k = 0; k < remaining; ++k, i = next[i]) {
      const std::size_t a = prev[i], c = next[i];
      const double o = sign * Orient(q[a], q[i], q[c]);
      if (o == 0.0) {
        // A flat vertex is only noted, since it is dropped only if the whole ring offers no ear.
        if (flat == n) flat = i;
        continue;
      }
      if (o < 0.0) continue;
      bool empty = true;
      // Walks the remaining vertices other than the ear's own three corners.
      for (std::size_t j = next[c]; j != a; j = next[j]) {
        if (InTriangle(q[a], q[i], q[c], q[j], sign)) {
          empty = false;
          break;
        }
      }
      if (empty) {
        ear = i;
        break;
      }
    }
    if (ear != n) {
      result.push_back({{loop[prev[ear]], loop[ear], loop[next[ear]]}});
    } else if (flat != n) {
      ear = flat;  // a vertex on a straight run: drop it, it bounds no area
    } else {
      why = "a face could not be triangulated";
      return false;
    }
    removed[ear] = true;
    next[prev[ear]] = next[ear];
    prev[next[ear]] = prev[ear];
    --remaining;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (removed[i]) continue;
    // The first vertex left and its two neighbours are the final triangle, omitted when it has no
    // area, so there may be fewer than n - 2 triangles.
    if (sign * Orient(q[prev[i]], q[i], q[next[i]]) != 0.0)
      result.push_back({{loop[prev[i]], loop[i], loop[next[i]]}});
    break;
  }
  out.insert(out.end(), result.begin(), result.end());
  return true;
}

}  // namespace zhost::geom
