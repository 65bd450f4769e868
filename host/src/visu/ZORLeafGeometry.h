#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "math/ZORMathPoint.h"
#include "modeler/ZORGeomTypes.h"
#include "modeler/ZORPolyGeometry.h"
#include "object/ZORResult.h"

class ZORRep;
class ZORRepPath;

namespace zhost::detail {

// The leaf geometry of a representation path: the meshes of the last
// representation and of its descendants (depth first, children in order),
// each placed by the composition of the local placements from the top of the
// path down to it, restricted to the path's sub-elements when it has any.
// With includeHidden false, the meshes under a hidden representation (an
// entry of the path or a descendant of the leaf) are left out. Sub-element
// indices count the cells of their dimension over all the meshes of the leaf,
// hidden or not, in that order (1-based). A path with a picked geometry (a
// solid feature drawn by its body) has that mesh alone, placed as the leaf.
class LeafGeometry {
public:
  LeafGeometry(const ZORRepPath* path, bool includeHidden);

  // No geometry at all (no path, an empty path, no mesh, nothing selected).
  bool Empty() const { return parts_.empty(); }
  bool HasSubElements() const { return hasSubElements_; }
  // The last representation of the path (null for an empty path).
  ZORRep* Leaf() const { return leaf_; }
  bool HasFaces() const;
  bool HasClosedShells() const;

  // Sum of the face areas (mm²).
  double TotalArea() const;
  // Area, area centroid and J_A of all faces, absolute axes, mm. E_FAIL
  // without faces or with a zero or non-finite area.
  ZORResult Area(zhost::geom::AreaProperties& out) const;
  // Volume, centroid and J_V of the closed shells. E_FAIL without closed
  // shells or with a zero or non-finite volume.
  ZORResult Volume(zhost::geom::VolumeProperties& out) const;
  // Hands to `visit`, a block at a time, the vertices (absolute, mm) of the
  // closed shells (dim 3) or of the faces (dim 2); none for other dimensions.
  // A vertex shared by several meshes comes once per mesh.
  void VisitPoints(int dim, const std::function<void(std::span<const ZORMathPoint>)>& visit) const;
  // The leaf's only mesh and its placement, when the leaf is that whole mesh
  // and the points VisitPoints hands for `dim` are all its vertices, in
  // order (no free edge, no free point, for dim 3 every shell closed); null
  // otherwise.
  const ZORPolyGeometry* WholeMesh(int dim, zhost::geom::Placement& world) const;
  // Hands to `visit` the listed vertices of that mesh, placed as VisitPoints
  // places them.
  void VisitVertices(std::span<const std::uint32_t> vertices,
                     const std::function<void(std::span<const ZORMathPoint>)>& visit) const;
  // True when there are faces and every face vertex lies within 1e-9 of the
  // points' extent of the plane of the first face.
  bool FacesCoplanar() const;

private:
  struct Part {
    std::shared_ptr<const ZORPolyGeometry> mesh;
    zhost::geom::Placement world;
    bool whole = true;                 // no sub-element restriction
    std::vector<std::uint32_t> faces;  // restricted: the faces kept
    std::vector<std::uint32_t> shells; // restricted: the closed shells kept (shell indices)
    bool hidden = false;               // under a hidden representation
  };
  void Collect(ZORRep* rep, const zhost::geom::Placement& world, bool hidden, int depth);
  void Restrict(const ZORRepPath& path);
  // The faces of a part (all, those of its kept shells, or those kept).
  std::vector<std::uint32_t> PartFaces(const Part& part) const;

  std::vector<Part> parts_;
  ZORRep* leaf_ = nullptr;
  bool hasSubElements_ = false;
  bool askHidden_ = false;
};

} // namespace zhost::detail
