#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "modeler/ZORGeomTypes.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// The stand-in's one polyhedral geometry model (mm, doubles).
//
// Content:
//  - indexed vertices;
//  - faces: simple planar polygons (one outer loop, no holes), each triangulated
//    by ear clipping; the triangles keep the loop's orientation;
//  - shells: faces connected through shared edges. Two faces running an edge
//    in opposite directions are joined there; at an edge with more faces (a
//    non-manifold edge) the shells that meet are joined only when one of them
//    does not run the edge as often in one direction as in the other. A shell
//    is closed when each of its edges is run equally often in both
//    directions (its directed edges balance: a closed surface, manifold or
//    not), otherwise open. So two closed surfaces sharing an edge or a vertex
//    are two closed shells. Closed shells are oriented outward: a shell whose
//    signed volume is negative has all its faces reversed;
//  - wires: connected sets of free edges (edges that bound no face);
//  - points: free vertices (on no face and no edge).
//
// A geometry is made by a Builder and does not change afterwards; Placed()
// makes a moved copy. Faces are numbered by shell: the faces of shell s are
// the contiguous range [Shell(s).firstFace, +faceCount), shells are ordered by
// their first face as added, and the faces of a shell keep the order in which
// they were added. Triangles are numbered the same way, so every shell, every
// face and the set of all faces is a contiguous range of triangles.
//
// Cells by dimension (what a body wrapper lists): 3 one per closed shell,
// 2 one per face, 1 one per edge (face edges and free edges), 0 one per vertex.
class ZOR_HOST_EXPORT ZORPolyGeometry {
public:
  using Vec3 = zhost::geom::Vec3;
  using Triangle = zhost::geom::Triangle;

  struct ShellInfo {
    std::uint32_t firstFace = 0; // faces [firstFace, firstFace + faceCount)
    std::uint32_t faceCount = 0;
    std::uint32_t firstTriangle = 0; // triangles [firstTriangle, + triangleCount)
    std::uint32_t triangleCount = 0;
    bool closed = false;
  };

  // An edge between two vertex indices, a < b.
  using Edge = std::array<std::uint32_t, 2>;

  // Collects the content of a geometry. Indices refer to the vertices added so
  // far. Each Add* validates its input and answers E_FAIL (adding nothing, the
  // reason in *message when given) for bad input.
  class ZOR_HOST_EXPORT Builder {
  public:
    Builder();
    ~Builder();
    Builder(Builder&&) noexcept;
    Builder& operator=(Builder&&) noexcept;
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // Adds a vertex (mm) and answers its index. Coordinates must be finite.
    ZORResult AddVertex(const Vec3& p, std::uint32_t& index, std::string* message = nullptr);
    // Adds a face bounded by the loop of vertex indices (counter-clockwise seen
    // from the side its normal points to). The polygon must have at least
    // three distinct vertices, be planar (every vertex within 1e-9 of its
    // extent of the mean plane), simple and of positive area.
    ZORResult AddFace(std::span<const std::uint32_t> loop, std::string* message = nullptr);
    // Adds a triangle face without the polygon checks (for meshes). A triangle
    // that repeats a vertex index has no area and no edge and is skipped
    // (answers S_FALSE).
    ZORResult AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                          std::string* message = nullptr);
    // Adds the points as vertices, in order (the first gets index
    // VertexCount()): all of them, or none with E_FAIL when one is not finite
    // or there would be too many.
    ZORResult AddVertices(std::span<const Vec3> points, std::string* message = nullptr);
    // Adds the triangles in order, each as AddTriangle does; stops at the
    // first refused one (E_FAIL), and `*taken` (when given) counts the
    // triangles before it, added or skipped.
    ZORResult AddTriangles(std::span<const Triangle> triangles, std::size_t* taken = nullptr,
                           std::string* message = nullptr);
    // Adds a free edge between two distinct vertices. An edge that is also an
    // edge of a face, or repeats an earlier free edge, is dropped at Finish.
    ZORResult AddEdge(std::uint32_t a, std::uint32_t b, std::string* message = nullptr);

    // Moves every vertex added so far by the placement. E_FAIL when the
    // placement is not rigid or not finite.
    ZORResult Place(const zhost::geom::Placement& placement, std::string* message = nullptr);

    // Makes room for this many vertices and triangles in all (a hint).
    void Reserve(std::size_t vertices, std::size_t triangles);

    std::size_t VertexCount() const;
    std::span<const Vec3> Vertices() const;
    std::size_t FaceCount() const;

    // Groups shells, orients closed shells, finds wires and points, and moves
    // the content into `out` (replacing what it held). When every face is a
    // triangle (meshes), an exact repeat of an earlier triangle (the same
    // vertices in the same cyclic order) is dropped first, so it counts once.
    // The builder is left empty. Answers S_OK.
    ZORResult Finish(ZORPolyGeometry& out, std::string* message = nullptr);
    // The number of repeated triangles the last Finish dropped.
    std::size_t RepeatedTriangles() const;

  private:
    friend class ZORPolyGeometry;
    struct Data;
    std::unique_ptr<Data> data_;
  };

  ZORPolyGeometry();
  ~ZORPolyGeometry();
  ZORPolyGeometry(const ZORPolyGeometry&);
  ZORPolyGeometry& operator=(const ZORPolyGeometry&);
  ZORPolyGeometry(ZORPolyGeometry&&) noexcept;
  ZORPolyGeometry& operator=(ZORPolyGeometry&&) noexcept;

  // --- Placement -----------------------------------------------------------
  // Writes into `out` a copy moved by the rigid placement. E_FAIL (out
  // untouched) when the placement is not rigid (|R^T R - E| > 1e-9 per entry,
  // det R <= 0) or not finite.
  ZORResult Placed(const zhost::geom::Placement& placement, ZORPolyGeometry& out) const;

  // --- Content -------------------------------------------------------------
  bool IsEmpty() const { return vertices_.empty(); }
  // 3 with a closed shell, 2 with faces, 1 with edges, 0 with vertices only,
  // -1 when empty.
  int Dimension() const;
  // Number of cells of a dimension 0..3 (see the class comment); 0 otherwise.
  std::size_t CellCount(int dim) const;

  std::size_t VertexCount() const { return vertices_.size(); }
  const Vec3& Vertex(std::uint32_t i) const { return vertices_[i]; }
  std::span<const Vec3> Vertices() const { return vertices_; }

  std::size_t FaceCount() const;
  // The face's loop of vertex indices, oriented like its triangles.
  std::span<const std::uint32_t> FaceLoop(std::uint32_t face) const;
  std::span<const Triangle> FaceTriangles(std::uint32_t face) const;
  std::size_t TriangleCount() const { return triangles_.size(); }
  std::span<const Triangle> Triangles() const { return triangles_; }

  std::size_t ShellCount() const { return shells_.size(); }
  const ShellInfo& Shell(std::uint32_t s) const { return shells_[s]; }
  std::size_t ClosedShellCount() const;

  // Every edge of a face (each once, a < b), sorted, then the free edges.
  std::vector<Edge> Edges() const;
  std::size_t WireCount() const { return wireStart_.empty() ? 0 : wireStart_.size() - 1; }
  // The free edges of a wire.
  std::span<const Edge> WireEdges(std::uint32_t wire) const;
  std::span<const Edge> FreeEdges() const { return freeEdges_; }
  // Free vertices, ascending.
  std::span<const std::uint32_t> Points() const { return points_; }

  // --- Mass properties (unit density, mm, absolute axes) -------------------
  // Each is integrated about a vertex of the measured set and moved to the
  // centroid; sums run in blocks. E_FAIL (out untouched) when there is nothing
  // to measure (no such shell or face, index out of range, zero measure).
  ZORResult ShellVolume(std::uint32_t shell, zhost::geom::VolumeProperties& out) const;
  // All closed shells together.
  ZORResult SolidVolume(zhost::geom::VolumeProperties& out) const;
  // All faces of all shells.
  ZORResult SkinArea(zhost::geom::AreaProperties& out) const;
  ZORResult FaceArea(std::uint32_t face, zhost::geom::AreaProperties& out) const;
  // A subset of faces (each index counted as often as it is listed).
  ZORResult FacesArea(std::span<const std::uint32_t> faces, zhost::geom::AreaProperties& out) const;
  // Sum of the face areas (mm2); 0 without faces.
  double TotalArea() const;

  // SolidVolume, SkinArea and TotalArea of the whole geometry, each computed
  // on its first call and then kept with the geometry (its content does not
  // change once made; a copy keeps them, Placed() drops them). Safe to call
  // from several threads.
  ZORResult CachedSolidVolume(zhost::geom::VolumeProperties& out) const;
  ZORResult CachedSkinArea(zhost::geom::AreaProperties& out) const;
  double CachedTotalArea() const;
  // Computes now what measuring the mesh asks first: the volume of a mesh
  // with a closed shell, else the area properties, and the total area (a
  // reader thread does it, so that the thread measuring later finds them
  // kept). A mesh of one shell, or without a closed shell, gets both in one
  // pass over its triangles; what is kept already is not computed again.
  void WarmCache() const;

  // The vertices that bound the geometry (placed by a placement) along the
  // axes of a frame, and the bound on the frame's origin within which they
  // do (see ZORInertialBoxScan::NearEnds): what the inertial box keeps. Kept
  // like the measures (the last one kept), dropped by Placed().
  struct BoxEnds {
    // The placement (rotation by rows, translation), the axes, the dimension.
    std::array<double, 22> key{};
    double originBound = 0.0;
    std::vector<std::uint32_t> vertices; // ascending
  };
  std::shared_ptr<const BoxEnds> KeptBoxEnds() const;
  void KeepBoxEnds(std::shared_ptr<const BoxEnds> ends) const;

  // The inertial box of every vertex (placed by a placement) about a frame,
  // as a scan of them all found it: what a small mesh keeps, since the
  // measure of an assembly asks the same frame more than once. Kept like the
  // measures (the last one kept), dropped by Placed().
  struct PlacedBox {
    // The placement (rotation by rows, translation), the axes, the frame's
    // origin, the dimension.
    std::array<double, 25> key{};
    int found = 0; // the answer of the scan; the box when 1
    double corner[3] = {};
    double lengths[3] = {};
  };
  // True, with the kept box in `out`, when one is kept for exactly `key`.
  bool KeptPlacedBox(const std::array<double, 25>& key, PlacedBox& out) const;
  void KeepPlacedBox(const PlacedBox& box) const;

  // Vertex indices (ascending, each once) of the closed shells, or of all faces.
  std::vector<std::uint32_t> ClosedShellVertices() const;
  std::vector<std::uint32_t> FaceVertices() const;

  // The raw kernels over a list of triangles of `vertices`, about `reference`
  // (mm). They answer the sums without moving them: volume and first and
  // second moments (P0). Exposed for the benchmark and the wrappers.
  struct Moments {
    double measure = 0.0;  // volume (mm3) or area (mm2)
    double first[3] = {};  // integral of r (mm4 or mm3), r from the reference
    double second[6] = {}; // integral of r r^T: xx, yy, zz, xy, xz, yz
  };
  static Moments VolumeMoments(std::span<const Vec3> vertices, std::span<const Triangle> triangles,
                               const Vec3& reference);
  static Moments AreaMoments(std::span<const Vec3> vertices, std::span<const Triangle> triangles,
                             const Vec3& reference);

private:
  friend class Builder;
  // VolumeMoments(...).measure, bit for bit, without the moments.
  static double SignedVolume(std::span<const Vec3> vertices, std::span<const Triangle> triangles,
                             const Vec3& reference);
  // True when `info` is the geometry's only shell, holding every triangle.
  bool OneShell(const ShellInfo& info) const;
  // The signed volume of a closed shell about its first vertex, as
  // SignedVolume gives it (what orients the shell). When the shell is the
  // whole geometry, the same pass keeps its total area and, when the volume
  // is not negative (the shell keeps its orientation), its solid volume.
  double OrientationVolume(const ShellInfo& info) const;
  std::vector<std::uint32_t> VerticesButPoints() const;
  std::uint32_t FaceTriangleBegin(std::uint32_t face) const;
  std::uint32_t FaceTriangleEnd(std::uint32_t face) const;

  std::vector<Vec3> vertices_;
  std::vector<Triangle> triangles_;
  // Faces. When every face is one triangle (meshes), the three offset and loop
  // arrays stay empty: face f is triangle f and its loop is that triangle.
  std::vector<std::uint32_t> faceLoopStart_; // size faces + 1
  std::vector<std::uint32_t> loops_;
  std::vector<std::uint32_t> faceTriangleStart_; // size faces + 1
  std::vector<ShellInfo> shells_;
  std::vector<Edge> freeEdges_;
  std::vector<std::uint32_t> wireStart_; // size wires + 1, into freeEdges_
  std::vector<std::uint32_t> points_;

  // The kept whole-geometry measures. Copies take the values, never the lock.
  struct Memo {
    Memo() = default;
    Memo(const Memo& other) { CopyFrom(other); }
    Memo& operator=(const Memo& other) {
      if (this != &other) CopyFrom(other);
      return *this;
    }
    void CopyFrom(const Memo& other);
    void Clear();
    void KeepVolume(ZORResult rc, const zhost::geom::VolumeProperties& v);
    void KeepArea(ZORResult rc, const zhost::geom::AreaProperties& a);
    void KeepTotal(double total);
    bool HasVolumeAndTotal() const;
    bool HasAreaAndTotal() const;

    mutable std::mutex lock;
    bool haveVolume = false;
    bool haveArea = false;
    bool haveTotal = false;
    ZORResult volumeResult = 0;
    ZORResult areaResult = 0;
    zhost::geom::VolumeProperties volume;
    zhost::geom::AreaProperties area;
    double total = 0.0;
    std::shared_ptr<const BoxEnds> boxEnds;
    bool havePlacedBox = false;
    PlacedBox placedBox;
  };
  mutable Memo memo_;
};
