/*
 * Flattens the last representation of a path into a list of placed meshes and answers area,
 * volume, vertex and flatness questions over them. The constructor fills the list in three steps
 * whose order matters: gather the meshes, cut them down to the picked sub-elements, drop the
 * hidden ones. Afterwards the const methods read that list. Mesh properties are computed in local
 * axes, moved by the part's placement and merged about a common centroid. The leaf pointer is kept
 * without a reference, so something else must keep that representation alive.
 */
#include "ZORLeafGeometry.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "object/ZORDownCast.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DRep.h"
#include "visu/ZORRep.h"
#include "visu/ZORRepPath.h"

namespace zhost::detail {
namespace {

using geom::Mat3;
using geom::Placement;
using geom::Vec3;

// Deeper trees than this are not walked (a safety net; bags never contain
// themselves).
constexpr int kMaxDepth = 256;

// Rotates first, then translates: with a quarter turn about z and a translation of (10, 0, 0), the
// point (1, 0, 0) goes to (0, 1, 0) and then to (10, 1, 0).
Vec3 Apply(const Placement& p, const Vec3& v) {
  const auto& R = p.rotation.m;
  return {R[0][0] * v.x + R[0][1] * v.y + R[0][2] * v.z + p.translation.x,
          R[1][0] * v.x + R[1][1] * v.y + R[1][2] * v.z + p.translation.y,
          R[2][0] * v.x + R[2][1] * v.y + R[2][2] * v.z + p.translation.z};
}

// R·J·Rᵀ.
Mat3 Rotate(const Mat3& R, const Mat3& J) {
  Mat3 RJ, out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k)
        s += R.m[i][k] * J.m[k][j];
      RJ.m[i][j] = s;
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      // R is read as [j][k], row and column swapped, which gives the product with its transpose
      // without building one.
      for (int k = 0; k < 3; ++k)
        s += RJ.m[i][k] * R.m[j][k];
      out.m[i][j] = s;
    }
  return out;
}

// The comparison is exact on purpose: a placement off by the last bit still has to be applied,
// while a true identity lets Placed return the mesh's own numbers without rounding.
bool IsIdentity(const Placement& p) {
  const Mat3 E = Mat3::Identity();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (p.rotation.m[i][j] != E.m[i][j]) return false;
  return p.translation.x == 0.0 && p.translation.y == 0.0 && p.translation.z == 0.0;
}

// One measured piece: measure, centroid and matrix at the centroid.
struct Piece {
  double measure;
  Vec3 centroid;
  Mat3 inertia;
};

Piece Placed(const Piece& local, const Placement& world) {
  if (IsIdentity(world)) return local;
  // The measure is carried over unchanged because a rigid placement keeps areas and volumes. The
  // matrix is taken about the centroid, so it needs the rotation but not the translation.
  return {local.measure, Apply(world, local.centroid), Rotate(world.rotation, local.inertia)};
}

// The pieces together: Σ measure, the weighted centroid and the sum of the
// matrices moved to it (J + m(|d|²E − ddᵀ), d from the common centroid).
ZORResult Combine(const std::vector<Piece>& pieces, Piece& out) {
  if (pieces.empty()) return E_FAIL;
  // A single piece is copied as it is, since dividing its weighted centroid by its measure again
  // could change the last bits.
  if (pieces.size() == 1) {
    out = pieces.front();
  } else {
    double m = 0.0, g[3] = {0.0, 0.0, 0.0};
    for (const Piece& p : pieces) {
      m += p.measure;
      g[0] += p.measure * p.centroid.x;
      g[1] += p.measure * p.centroid.y;
      g[2] += p.measure * p.centroid.z;
    }
    // Written as a negated test so that a NaN sum fails too; this must come before the divisions
    // by m.
    if (!(m > 0.0) || !std::isfinite(m)) return E_FAIL;
    const Vec3 G{g[0] / m, g[1] / m, g[2] / m};
    Mat3 J;
    for (const Piece& p : pieces) {
      const double d[3] = {p.centroid.x - G.x, p.centroid.y - G.y, p.centroid.z - G.z};
      const double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      // Two pieces of measure 2 at x = 0 and x = 4 have G.x = 2, so d = (-2, 0, 0) and (2, 0, 0),
      // and d2 = 4. Each adds 2·4 = 8 to the yy and zz terms and 2·(4 - 4) = 0 to xx.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          J.m[i][j] += p.inertia.m[i][j] + p.measure * ((i == j ? d2 : 0.0) - d[i] * d[j]);
    }
    out = {m, G, J};
  }
  // Repeated for the single piece, which skipped the check above.
  if (!(out.measure > 0.0) || !std::isfinite(out.measure)) return E_FAIL;
  return S_OK;
}

} // namespace

LeafGeometry::LeafGeometry(const ZORRepPath* path, bool includeHidden) {
  if (!path || path->Size() == 0) return;
  // Whether a mesh is hidden is asked only when hidden meshes are left out.
  askHidden_ = !includeHidden;
  Placement world;
  bool hidden = false;
  for (int i = 0; i < path->Size(); ++i) {
    ZORRep* rep = path->GetRep(i);
    // Accumulates from the top down, so the parent's placement stays on the left and the result
    // maps the leaf's coordinates to those above the path.
    world = ZORComposePlacements(world, rep->GetLocalPlacement());
    // Hidden is inherited: once one entry is hidden, the entries below it stay hidden. The query
    // is not made at all when hidden meshes are wanted.
    hidden = hidden || (askHidden_ && rep->IsHidden());
  }
  leaf_ = path->GetRep(path->Size() - 1);
  // A picked mesh replaces the walk entirely. When it is empty the leaf has no parts; its own
  // meshes are not used instead.
  if (const auto& picked = path->GetPickedGeometry()) {
    if (!picked->IsEmpty()) {
      parts_.push_back(Part{picked, world, true, {}, {}, hidden});
    }
  } else {
    Collect(leaf_, world, hidden, 0);
  }
  hasSubElements_ = !path->GetSubElementList().empty();
  if (hasSubElements_) Restrict(*path);
  // Hidden parts go last because sub-element indices count them as well; dropping them before
  // Restrict would shift each index that follows a hidden mesh.
  if (!includeHidden)
    parts_.erase(
        std::remove_if(parts_.begin(), parts_.end(), [](const Part& part) { return part.hidden; }),
        parts_.end());
}

// Appends the representation's own mesh and then recurses into its children. This order defines
// the sub-element numbering Restrict relies on, so changing it would make stored indices select
// other cells.
void LeafGeometry::Collect(ZORRep* rep, const Placement& world, bool hidden, int depth) {
  if (!rep || depth > kMaxDepth) return;
  // Representations are host objects of few types: the casts are kept per type.
  ZORBaseUnknown* object = rep;
  if (auto* rep3d = ZORDownCast<ZOR3DRep>(object)) {
    const auto& mesh = rep3d->GetGeometry();
    if (mesh && !mesh->IsEmpty()) {
      parts_.push_back(Part{mesh, world, true, {}, {}, hidden});
    }
  }
  // Tested apart from the mesh cast, so a representation that passes both casts gives its own mesh
  // before those of its children.
  if (auto* bag = ZORDownCast<ZOR3DBagRep>(object))
    for (ZORRep* child : bag->GetChildren())
      Collect(child, ZORComposePlacements(world, child->GetLocalPlacement()),
              hidden || (askHidden_ && child->IsHidden()), depth + 1);
}

// Maps the path's leaf-wide indices to cells of single meshes and drops the parts with no picked
// cell. With dimension 2 and meshes of 6 and 4 faces, index 8 misses the first mesh (1 to 6) and
// falls in the second (7 to 10), as local face 8 - 6 - 1 = 1.
void LeafGeometry::Restrict(const ZORRepPath& path) {
  const int dim = path.GetSubElementDimension();
  // The set removes duplicates, so a cell listed twice is measured once, and its order allows the
  // range search below.
  std::set<long> picked;
  for (int index : path.GetSubElementList())
    if (index >= 1) picked.insert(index);
  std::vector<Part> kept;
  long offset = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Part& part = parts_[i];
    const ZORPolyGeometry& mesh = *part.mesh;
    // A dimension outside 0 to 3 counts no cells, so no part survives and the leaf becomes empty.
    const long count = dim >= 0 && dim <= 3 ? static_cast<long>(mesh.CellCount(dim)) : 0;
    std::vector<std::uint32_t> local;
    for (auto it = picked.lower_bound(offset + 1); it != picked.end() && *it <= offset + count;
         ++it)
      local.push_back(static_cast<std::uint32_t>(*it - offset - 1));
    // Advanced before the skip below, because a mesh without picked cells still uses up its share
    // of the numbering.
    offset += count;
    if (local.empty()) continue;
    part.whole = false;
    if (dim == 3) {
      // The k-th closed shell.
      std::vector<std::uint32_t> closed;
      // Solid indices count closed shells only, so they are translated to shell indices. If shells
      // 0 and 2 are closed, local index 1 means shell 2.
      for (std::uint32_t s = 0; s < mesh.ShellCount(); ++s)
        if (mesh.Shell(s).closed) closed.push_back(s);
      for (std::uint32_t k : local)
        part.shells.push_back(closed[k]);
    } else if (dim == 2) {
      part.faces = std::move(local);
    }
    // Edges and vertices: the part stays, without faces or shells.
    kept.push_back(std::move(part));
  }
  parts_ = std::move(kept);
}

// A restricted part has faces or shells, depending on the dimension picked, and a shell's faces
// form one contiguous range. A part picked by edges or vertices has neither and yields an empty
// list.
std::vector<std::uint32_t> LeafGeometry::PartFaces(const Part& part) const {
  std::vector<std::uint32_t> faces;
  if (part.whole) {
    faces.resize(part.mesh->FaceCount());
    for (std::uint32_t f = 0; f < faces.size(); ++f)
      faces[f] = f;
    return faces;
  }
  faces = part.faces;
  for (std::uint32_t s : part.shells) {
    const auto& shell = part.mesh->Shell(s);
    for (std::uint32_t f = shell.firstFace; f < shell.firstFace + shell.faceCount; ++f)
      faces.push_back(f);
  }
  return faces;
}

bool LeafGeometry::HasFaces() const {
  for (const Part& part : parts_)
    if (part.whole ? part.mesh->FaceCount() > 0 : !part.faces.empty() || !part.shells.empty())
      return true;
  return false;
}

bool LeafGeometry::HasClosedShells() const {
  for (const Part& part : parts_)
    if (part.whole ? part.mesh->ClosedShellCount() > 0 : !part.shells.empty()) return true;
  return false;
}

// Placements are not applied, since a rigid motion leaves areas unchanged. For a restricted part,
// a face whose area can't be computed adds nothing here, whereas Area fails as a whole. An empty
// leaf gives 0.
double LeafGeometry::TotalArea() const {
  double total = 0.0;
  for (const Part& part : parts_) {
    if (part.whole) {
      total += part.mesh->CachedTotalArea();
      continue;
    }
    for (std::uint32_t f : PartFaces(part)) {
      geom::AreaProperties a;
      if (part.mesh->FaceArea(f, a) == S_OK) total += a.area;
    }
  }
  return total;
}

// Whole parts use the mesh's cached result and restricted ones are computed from their face list.
// Parts without faces are skipped, but one failed part fails the call; out is written only on
// success.
ZORResult LeafGeometry::Area(geom::AreaProperties& out) const {
  std::vector<Piece> pieces;
  for (const Part& part : parts_) {
    geom::AreaProperties a;
    ZORResult rc = E_FAIL;
    if (part.whole) {
      if (part.mesh->FaceCount() == 0) continue;
      rc = part.mesh->CachedSkinArea(a);
    } else {
      const std::vector<std::uint32_t> faces = PartFaces(part);
      if (faces.empty()) continue;
      rc = part.mesh->FacesArea(faces, a);
    }
    if (rc != S_OK) return E_FAIL;
    pieces.push_back(Placed({a.area, a.centroid, a.inertia}, part.world));
  }
  Piece total;
  if (Combine(pieces, total) != S_OK) return E_FAIL;
  out = {total.measure, total.centroid, total.inertia};
  return S_OK;
}

// Follows the same scheme as Area, with one piece per kept shell for a restricted part. A part
// picked by faces has no shells and so adds no volume.
ZORResult LeafGeometry::Volume(geom::VolumeProperties& out) const {
  std::vector<Piece> pieces;
  for (const Part& part : parts_) {
    if (part.whole) {
      if (part.mesh->ClosedShellCount() == 0) continue;
      geom::VolumeProperties v;
      if (part.mesh->CachedSolidVolume(v) != S_OK) return E_FAIL;
      pieces.push_back(Placed({v.volume, v.centroid, v.inertia}, part.world));
      continue;
    }
    for (std::uint32_t s : part.shells) {
      geom::VolumeProperties v;
      if (part.mesh->ShellVolume(s, v) != S_OK) return E_FAIL;
      pieces.push_back(Placed({v.volume, v.centroid, v.inertia}, part.world));
    }
  }
  Piece total;
  if (Combine(pieces, total) != S_OK) return E_FAIL;
  out = {total.measure, total.centroid, total.inertia};
  return S_OK;
}

void LeafGeometry::VisitPoints(
    int dim, const std::function<void(std::span<const ZORMathPoint>)>& visit) const {
  if (dim != 2 && dim != 3) return;
  // Blocks of at most 4,096 points, no larger than the leaf's vertices need
  // (small meshes are measured by the thousand).
  std::size_t vertexCount = 0;
  for (const Part& part : parts_)
    vertexCount += part.mesh->Vertices().size();
  // A leaf of 24 vertices gets a block of 24 and one of 10,000 gets 4,096. The lower bound of 1
  // keeps the block from being empty.
  const std::size_t kBlock = std::clamp<std::size_t>(vertexCount, 1, 4096);
  std::vector<ZORMathPoint> block(kBlock);
  std::size_t filled = 0;
  // The buffer is reused after each call, so the visitor must finish with the span before it
  // returns.
  auto flush = [&] {
    visit({block.data(), filled});
    filled = 0;
  };
  // Places the vertices [first, last) of a mesh into the blocks.
  auto putRange = [&](const Placement& world, const Vec3* first, const Vec3* last) {
    while (first != last) {
      const std::size_t n = std::min<std::size_t>(kBlock - filled, last - first);
      ZORMathPoint* out = block.data() + filled;
      for (std::size_t i = 0; i < n; ++i) {
        const Vec3 p = Apply(world, first[i]);
        out[i] = ZORMathPoint(p.x, p.y, p.z);
      }
      first += n;
      filled += n;
      if (filled == kBlock) flush();
    }
  };
  for (const Part& part : parts_) {
    const ZORPolyGeometry& mesh = *part.mesh;
    // Without free edges, a vertex that is not a free point belongs to a face, so the face
    // vertices need no search. For dimension 3 every shell must also be closed, or vertices of
    // open shells would slip in.
    if (part.whole && mesh.FreeEdges().empty() &&
        (dim == 2 || mesh.ClosedShellCount() == mesh.ShellCount())) {
      // Every vertex but the free points (ascending), without listing them.
      const auto free = mesh.Points();
      const auto all = mesh.Vertices();
      std::size_t from = 0;
      // Each free point ends one range and starts the next: with 6 vertices and free point 2, the
      // ranges are [0, 2) and [3, 6).
      for (std::uint32_t v : free) {
        putRange(part.world, all.data() + from, all.data() + v);
        from = v + 1;
      }
      putRange(part.world, all.data() + from, all.data() + all.size());
      continue;
    }
    std::vector<std::uint32_t> vertices;
    if (part.whole) {
      vertices = dim == 3 ? mesh.ClosedShellVertices() : mesh.FaceVertices();
    } else {
      std::vector<std::uint32_t> faces;
      if (dim == 3) {
        for (std::uint32_t s : part.shells) {
          const auto& shell = mesh.Shell(s);
          for (std::uint32_t f = shell.firstFace; f < shell.firstFace + shell.faceCount; ++f)
            faces.push_back(f);
        }
      } else {
        faces = PartFaces(part);
      }
      // Neighbouring faces share vertices; the set hands each out once per part, in ascending
      // order.
      std::set<std::uint32_t> unique;
      for (std::uint32_t f : faces)
        for (std::uint32_t v : mesh.FaceLoop(f))
          unique.insert(v);
      vertices.assign(unique.begin(), unique.end());
    }
    for (std::uint32_t v : vertices) {
      const Vec3 p = Apply(part.world, mesh.Vertex(v));
      block[filled++] = ZORMathPoint(p.x, p.y, p.z);
      if (filled == kBlock) flush();
    }
  }
  if (filled != 0) flush();
}

// The parts are counted after restriction and hiding, so a lone visible mesh qualifies even if
// hidden ones were dropped. The placement is written only when a mesh is returned.
const ZORPolyGeometry* LeafGeometry::WholeMesh(int dim, Placement& world) const {
  if (parts_.size() != 1 || (dim != 2 && dim != 3)) return nullptr;
  const Part& part = parts_.front();
  const ZORPolyGeometry& mesh = *part.mesh;
  if (!part.whole || !mesh.FreeEdges().empty() || !mesh.Points().empty() ||
      (dim == 3 && mesh.ClosedShellCount() != mesh.ShellCount()))
    return nullptr;
  world = part.world;
  return &mesh;
}

// Makes a single call with the whole list, not blocks. The indices are those of the only part's
// mesh and are not range-checked here.
void LeafGeometry::VisitVertices(
    std::span<const std::uint32_t> vertices,
    const std::function<void(std::span<const ZORMathPoint>)>& visit) const {
  if (parts_.size() != 1 || vertices.empty()) return;
  const Part& part = parts_.front();
  std::vector<ZORMathPoint> points(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 p = Apply(part.world, part.mesh->Vertex(vertices[i]));
    points[i] = ZORMathPoint(p.x, p.y, p.z);
  }
  visit(points);
}

// Fixes a plane from the first face, then measures the loop vertices of all faces against it in
// absolute coordinates, so parts with different placements compare correctly.
bool LeafGeometry::FacesCoplanar() const {
  bool havePlane = false;
  double n[3] = {0.0, 0.0, 0.0};
  Vec3 origin;
  std::vector<Vec3> points;
  for (const Part& part : parts_) {
    const ZORPolyGeometry& mesh = *part.mesh;
    for (std::uint32_t f : PartFaces(part)) {
      if (!havePlane) {
        // The face's normal: the sum of its triangles' area vectors.
        for (const auto& t : mesh.FaceTriangles(f)) {
          const Vec3 a = Apply(part.world, mesh.Vertex(t.v[0]));
          const Vec3 b = Apply(part.world, mesh.Vertex(t.v[1]));
          const Vec3 c = Apply(part.world, mesh.Vertex(t.v[2]));
          const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
          const double w[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
          // Each cross product is twice the triangle's area vector; (0,0,0), (2,0,0), (0,2,0)
          // gives (0, 0, 4). Summing weights large triangles more than slivers.
          n[0] += u[1] * w[2] - u[2] * w[1];
          n[1] += u[2] * w[0] - u[0] * w[2];
          n[2] += u[0] * w[1] - u[1] * w[0];
          origin = a;
        }
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // A first face without area gives no direction, and the answer is false even if later
        // faces are flat.
        if (!(len > 0.0) || !std::isfinite(len)) return false;
        for (double& c : n)
          c /= len;
        havePlane = true;
      }
      for (std::uint32_t v : mesh.FaceLoop(f))
        points.push_back(Apply(part.world, mesh.Vertex(v)));
    }
  }
  if (!havePlane) return false;
  Vec3 lo = points.front(), hi = points.front();
  for (const Vec3& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const double extent = std::sqrt((hi.x - lo.x) * (hi.x - lo.x) + (hi.y - lo.y) * (hi.y - lo.y) +
                                  (hi.z - lo.z) * (hi.z - lo.z));
  // The tolerance scales with the size of the points' box: a diagonal of 1000 allows a distance of
  // 1e-6.
  const double tol = 1e-9 * extent;
  for (const Vec3& p : points) {
    const double d = n[0] * (p.x - origin.x) + n[1] * (p.y - origin.y) + n[2] * (p.z - origin.z);
    if (!(std::fabs(d) <= tol)) return false;
  }
  return true;
}

} // namespace zhost::detail
