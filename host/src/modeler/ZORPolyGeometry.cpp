/*
 * Answers queries on a mesh that the builder has already sorted into shells, wires and free
 * points, and keeps its costly measures. Faces are read through start arrays, or straight from the
 * triangles when those arrays are empty, so code that walks faces goes through FaceLoop and
 * FaceTriangles. The measures sit in a memo guarded by its own lock, which lets const methods fill
 * it from several threads. Whatever moves the vertices has to clear that memo, as Placed does.
 */
#include "modeler/ZORPolyGeometry.h"

#include <algorithm>
#include <cstring>

#include "ZORGeomMath.h"

using zhost::geom::Triangle;
using zhost::geom::Vec3;

ZORPolyGeometry::ZORPolyGeometry() = default;
ZORPolyGeometry::~ZORPolyGeometry() = default;
ZORPolyGeometry::ZORPolyGeometry(const ZORPolyGeometry&) = default;
ZORPolyGeometry& ZORPolyGeometry::operator=(const ZORPolyGeometry&) = default;
ZORPolyGeometry::ZORPolyGeometry(ZORPolyGeometry&&) noexcept = default;
ZORPolyGeometry& ZORPolyGeometry::operator=(ZORPolyGeometry&&) noexcept = default;

ZORResult ZORPolyGeometry::Placed(const zhost::geom::Placement& placement,
                                  ZORPolyGeometry& out) const {
  // A refused placement leaves out as it was.
  if (!zhost::geom::IsRigid(placement)) return E_FAIL;
  // The work is done on a copy, so out may be this very object. Only the vertices change: a proper
  // rotation keeps faces, shells and their outward sense valid.
  ZORPolyGeometry copy(*this);
  for (Vec3& p : copy.vertices_)
    p = zhost::geom::Apply(placement, p);
  copy.memo_.Clear(); // moved: the kept measures are no longer its own
  out = std::move(copy);
  return S_OK;
}

// The highest kind of cell present decides: a closed cube gives 3, the same cube with one face
// missing gives 2, and an empty geometry -1.
int ZORPolyGeometry::Dimension() const {
  if (ClosedShellCount() > 0) return 3;
  if (!triangles_.empty()) return 2;
  if (!freeEdges_.empty()) return 1;
  if (!vertices_.empty()) return 0;
  return -1;
}

std::size_t ZORPolyGeometry::CellCount(int dim) const {
  switch (dim) {
  case 3:
    return ClosedShellCount();
  case 2:
    return FaceCount();
  case 1:
    // Builds and sorts the whole edge list just to count it, so a caller in a loop should keep the
    // answer.
    return Edges().size();
  case 0:
    return vertices_.size();
  default:
    return 0;
  }
}

std::size_t ZORPolyGeometry::FaceCount() const {
  // The start array holds one entry more than there are faces: loops of 4 and 3 corners give {0,
  // 4, 7}, two faces. When it is empty, face and triangle numbers are the same.
  return faceLoopStart_.empty() ? triangles_.size() : faceLoopStart_.size() - 1;
}

std::uint32_t ZORPolyGeometry::FaceTriangleBegin(std::uint32_t face) const {
  // No range check here. A face equal to FaceCount() is allowed and gives the end of the last
  // face, which the builder uses to size the last shell.
  return faceTriangleStart_.empty() ? face : faceTriangleStart_[face];
}

std::uint32_t ZORPolyGeometry::FaceTriangleEnd(std::uint32_t face) const {
  return faceTriangleStart_.empty() ? face + 1 : faceTriangleStart_[face + 1];
}

// The span points into this object's arrays and lasts only as long as they stay unchanged.
std::span<const std::uint32_t> ZORPolyGeometry::FaceLoop(std::uint32_t face) const {
  if (face >= FaceCount()) return {};
  if (faceLoopStart_.empty()) return {triangles_[face].v, 3};
  return {loops_.data() + faceLoopStart_[face], faceLoopStart_[face + 1] - faceLoopStart_[face]};
}

std::span<const Triangle> ZORPolyGeometry::FaceTriangles(std::uint32_t face) const {
  if (face >= FaceCount()) return {};
  return {triangles_.data() + FaceTriangleBegin(face),
          FaceTriangleEnd(face) - FaceTriangleBegin(face)};
}

std::size_t ZORPolyGeometry::ClosedShellCount() const {
  return static_cast<std::size_t>(
      std::count_if(shells_.begin(), shells_.end(), [](const ShellInfo& s) { return s.closed; }));
}

std::vector<ZORPolyGeometry::Edge> ZORPolyGeometry::Edges() const {
  std::vector<Edge> edges;
  const std::uint32_t nf = static_cast<std::uint32_t>(FaceCount());
  for (std::uint32_t f = 0; f < nf; ++f) {
    auto loop = FaceLoop(f);
    for (std::size_t i = 0; i < loop.size(); ++i) {
      std::uint32_t a = loop[i], b = loop[(i + 1) % loop.size()];
      // Stored lower vertex first, so an edge run 5 to 2 by one face and 2 to 5 by its neighbour
      // becomes {2, 5} twice and can be merged. A cube of six quads collects 24 entries and keeps
      // 12.
      edges.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  // Free edges need no merging, as the builder dropped those that bound a face. They follow in
  // wire order, so the list as a whole is not sorted.
  edges.insert(edges.end(), freeEdges_.begin(), freeEdges_.end());
  return edges;
}

std::span<const ZORPolyGeometry::Edge> ZORPolyGeometry::WireEdges(std::uint32_t wire) const {
  if (wire >= WireCount()) return {};
  // With wireStart_ {0, 3, 5}, wire 1 is the two edges from place 3.
  return {freeEdges_.data() + wireStart_[wire], wireStart_[wire + 1] - wireStart_[wire]};
}

namespace {

std::vector<std::uint32_t> MarkedVertices(const std::vector<bool>& used) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t v = 0; v < used.size(); ++v)
    if (used[v]) out.push_back(v);
  return out;
}

} // namespace

// Every vertex but the free points: the vertices of the faces when there are
// no free edges.
std::vector<std::uint32_t> ZORPolyGeometry::VerticesButPoints() const {
  std::vector<std::uint32_t> out;
  out.reserve(vertices_.size() - points_.size());
  std::size_t next = 0; // points_ ascend
  for (std::uint32_t v = 0; v < vertices_.size(); ++v) {
    // One pass over both lists: six vertices with points_ {1, 4} give 0, 2, 3, 5.
    if (next < points_.size() && points_[next] == v) {
      ++next;
      continue;
    }
    out.push_back(v);
  }
  return out;
}

std::vector<std::uint32_t> ZORPolyGeometry::ClosedShellVertices() const {
  // The shortcut holds only when no vertex can belong solely to a wire or an open shell; otherwise
  // the faces of the closed shells are marked one by one.
  if (freeEdges_.empty() && ClosedShellCount() == shells_.size()) return VerticesButPoints();
  std::vector<bool> used(vertices_.size(), false);
  for (const ShellInfo& s : shells_) {
    if (!s.closed) continue;
    for (std::uint32_t f = s.firstFace; f < s.firstFace + s.faceCount; ++f)
      for (std::uint32_t v : FaceLoop(f))
        used[v] = true;
  }
  return MarkedVertices(used);
}

std::vector<std::uint32_t> ZORPolyGeometry::FaceVertices() const {
  // Open shells count here too, so free edges alone rule out the shortcut.
  if (freeEdges_.empty()) return VerticesButPoints();
  std::vector<bool> used(vertices_.size(), false);
  const std::uint32_t nf = static_cast<std::uint32_t>(FaceCount());
  for (std::uint32_t f = 0; f < nf; ++f)
    for (std::uint32_t v : FaceLoop(f))
      used[v] = true;
  return MarkedVertices(used);
}

// Goes through a local copy so that the two locks are never held together: threads copying a to b
// and b to a cannot block each other, and copying onto itself does not lock twice. A new field
// must be added to both lists.
void ZORPolyGeometry::Memo::CopyFrom(const Memo& other) {
  Memo values;
  {
    std::lock_guard<std::mutex> guard(other.lock);
    values.haveVolume = other.haveVolume;
    values.haveArea = other.haveArea;
    values.haveTotal = other.haveTotal;
    values.volumeResult = other.volumeResult;
    values.areaResult = other.areaResult;
    values.volume = other.volume;
    values.area = other.area;
    values.total = other.total;
    values.boxEnds = other.boxEnds;
    values.havePlacedBox = other.havePlacedBox;
    values.placedBox = other.placedBox;
  }
  std::lock_guard<std::mutex> guard(lock);
  haveVolume = values.haveVolume;
  haveArea = values.haveArea;
  haveTotal = values.haveTotal;
  volumeResult = values.volumeResult;
  areaResult = values.areaResult;
  volume = values.volume;
  area = values.area;
  total = values.total;
  boxEnds = std::move(values.boxEnds);
  havePlacedBox = values.havePlacedBox;
  placedBox = values.placedBox;
}

// The result code is kept with the value, so a failure is remembered as well.
void ZORPolyGeometry::Memo::KeepVolume(ZORResult rc, const zhost::geom::VolumeProperties& v) {
  std::lock_guard<std::mutex> guard(lock);
  haveVolume = true;
  volumeResult = rc;
  volume = v;
}

void ZORPolyGeometry::Memo::KeepArea(ZORResult rc, const zhost::geom::AreaProperties& a) {
  std::lock_guard<std::mutex> guard(lock);
  haveArea = true;
  areaResult = rc;
  area = a;
}

void ZORPolyGeometry::Memo::KeepTotal(double t) {
  std::lock_guard<std::mutex> guard(lock);
  haveTotal = true;
  total = t;
}

// Tells that both were computed, not that the volume succeeded.
bool ZORPolyGeometry::Memo::HasVolumeAndTotal() const {
  std::lock_guard<std::mutex> guard(lock);
  return haveVolume && haveTotal;
}

bool ZORPolyGeometry::Memo::HasAreaAndTotal() const {
  std::lock_guard<std::mutex> guard(lock);
  return haveArea && haveTotal;
}

void ZORPolyGeometry::Memo::Clear() {
  std::lock_guard<std::mutex> guard(lock);
  // The old numbers stay but are not read while their flags are false. The box ends have no flag:
  // null means none.
  haveVolume = haveArea = haveTotal = havePlacedBox = false;
  boxEnds.reset();
}

namespace {

// The kept measure `kept` (with its result) when there is one, else the one
// `compute` gives, kept. It is computed outside the lock (a large mesh takes
// a while); two threads asking at once both compute the same value.
template <class Properties, class Compute>
ZORResult Remembered(std::mutex& lock, bool& have, ZORResult& result, Properties& kept,
                     Properties& out, Compute compute) {
  {
    std::lock_guard<std::mutex> guard(lock);
    if (have) {
      // On a kept failure out is left untouched and nothing is computed again.
      if (result == S_OK) out = kept;
      return result;
    }
  }
  // Computed into a local, so a failing compute cannot leave half a result in out.
  Properties fresh;
  const ZORResult rc = compute(fresh);
  std::lock_guard<std::mutex> guard(lock);
  have = true;
  result = rc;
  kept = fresh;
  if (rc == S_OK) out = fresh;
  return rc;
}

} // namespace

ZORResult ZORPolyGeometry::CachedSolidVolume(zhost::geom::VolumeProperties& out) const {
  return Remembered(memo_.lock, memo_.haveVolume, memo_.volumeResult, memo_.volume, out,
                    [this](zhost::geom::VolumeProperties& v) { return SolidVolume(v); });
}

ZORResult ZORPolyGeometry::CachedSkinArea(zhost::geom::AreaProperties& out) const {
  return Remembered(memo_.lock, memo_.haveArea, memo_.areaResult, memo_.area, out,
                    [this](zhost::geom::AreaProperties& a) { return SkinArea(a); });
}

double ZORPolyGeometry::CachedTotalArea() const {
  {
    std::lock_guard<std::mutex> guard(memo_.lock);
    if (memo_.haveTotal) return memo_.total;
  }
  // Same pattern as Remembered, without a result code: the lock is released while the area is
  // summed.
  const double total = TotalArea();
  std::lock_guard<std::mutex> guard(memo_.lock);
  memo_.haveTotal = true;
  memo_.total = total;
  return total;
}

std::shared_ptr<const ZORPolyGeometry::BoxEnds> ZORPolyGeometry::KeptBoxEnds() const {
  std::lock_guard<std::mutex> guard(memo_.lock);
  // The caller gets its own share, which stays valid after a later Clear or replacement.
  return memo_.boxEnds;
}

void ZORPolyGeometry::KeepBoxEnds(std::shared_ptr<const BoxEnds> ends) const {
  std::lock_guard<std::mutex> guard(memo_.lock);
  memo_.boxEnds = std::move(ends);
}

bool ZORPolyGeometry::KeptPlacedBox(const std::array<double, 25>& key, PlacedBox& out) const {
  std::lock_guard<std::mutex> guard(memo_.lock);
  // Bit for bit: a key that differs only by the sign of a zero is another.
  if (!memo_.havePlacedBox ||
      std::memcmp(memo_.placedBox.key.data(), key.data(), sizeof(double) * key.size()) != 0)
    return false;
  out = memo_.placedBox;
  return true;
}

void ZORPolyGeometry::KeepPlacedBox(const PlacedBox& box) const {
  std::lock_guard<std::mutex> guard(memo_.lock);
  // There is a single slot: a box for another key replaces the former one.
  memo_.havePlacedBox = true;
  memo_.placedBox = box;
}
