#include "product/ZORModelObjects.h"

std::shared_ptr<const ZORPolyGeometry> ZORModelGeometry(ZORBaseUnknown* object) {
  auto* model = dynamic_cast<ZORModelObject*>(ZORIdentityOf(object));
  return model ? model->Geometry() : nullptr;
}

std::shared_ptr<const ZORPolyGeometry> ZORMergeGeometries(
    const std::vector<std::shared_ptr<const ZORPolyGeometry>>& parts) {
  std::vector<const ZORPolyGeometry*> present;
  for (const auto& g : parts)
    if (g && !g->IsEmpty()) present.push_back(g.get());
  if (present.empty()) return nullptr;
  if (present.size() == 1) {
    for (const auto& g : parts)
      if (g.get() == present.front()) return g;
  }
  ZORPolyGeometry::Builder builder;
  for (const ZORPolyGeometry* g : present) {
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
