/*
 * Gathers meshes and joins them into one, with vertices, faces and free edges renumbered.
 * ZORGeometryUnion collects pieces one at a time and hands them to ZORMergeGeometries only when
 * there are two or more, so a single piece is shared and not copied.
 */
#include "product/ZORModelObjects.h"
#include <utility>

std::shared_ptr<const ZORPolyGeometry> ZORModelGeometry(ZORBaseUnknown* object) {
  auto* model = dynamic_cast<ZORModelObject*>(ZORIdentityOf(object));
  return model ? model->Geometry() : nullptr;
}

void ZORGeometryUnion::Add(std::shared_ptr<const ZORPolyGeometry> geometry) {
  if (!geometry || geometry->IsEmpty()) return;
  if (!first_) {
    first_ = std::move(geometry);
    return;
  }
  // The first piece moves into the list only when a second arrives, so an empty more_ means that
  // first_ is the whole answer, null included.
  if (more_.empty()) more_.push_back(first_);
  more_.push_back(std::move(geometry));
}

std::shared_ptr<const ZORPolyGeometry> ZORGeometryUnion::Merged() const {
  return more_.empty() ? first_ : ZORMergeGeometries(more_);
}

std::shared_ptr<const ZORPolyGeometry> ZORMergeGeometries(
    const std::vector<std::shared_ptr<const ZORPolyGeometry>>& parts) {
  // One geometry alone is answered as it is (most objects have one piece).
  const std::shared_ptr<const ZORPolyGeometry>* sole = nullptr;
  std::size_t count = 0;
  for (const auto& g : parts)
    if (g && !g->IsEmpty() && count++ == 0) sole = &g;
  if (count == 0) return nullptr;
  if (count == 1) return *sole;
  std::vector<const ZORPolyGeometry*> present;
  present.reserve(count);
  for (const auto& g : parts)
    if (g && !g->IsEmpty()) present.push_back(g.get());
  ZORPolyGeometry::Builder builder;
  for (const ZORPolyGeometry* g : present) {
    // Loops and edges count from their own piece, so they shift by the vertices already added:
    // after a piece of 8, loop 0, 1, 2 becomes 8, 9, 10. This needs the builder to number vertices
    // in sequence.
    std::uint32_t offset = static_cast<std::uint32_t>(builder.VertexCount());
    for (const auto& v : g->Vertices()) {
      std::uint32_t index = 0;
      builder.AddVertex(v, index);
    }
    for (std::uint32_t f = 0; f < g->FaceCount(); ++f) {
      auto loop = g->FaceLoop(f);
      if (loop.size() == 3) {
        builder.AddTriangle(loop[0] + offset, loop[1] + offset, loop[2] + offset);
        continue;
      }
      std::vector<std::uint32_t> shifted(loop.begin(), loop.end());
      for (auto& i : shifted) i += offset;
      builder.AddFace(shifted);
    }
    for (const auto& e : g->FreeEdges()) builder.AddEdge(e[0] + offset, e[1] + offset);
  }
  auto merged = std::make_shared<ZORPolyGeometry>();
  builder.Finish(*merged);
  return merged;
}
