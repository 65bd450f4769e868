// Triangle-mesh files: any file is read or refused with a reason; what reads
// writes out as an ASCII mesh (every coordinate exact) that reads back to the
// same used vertices, triangles and shells.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "modeler/ZORStlImport.h"

namespace {

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

std::string AsciiMesh(const ZORPolyGeometry& g) {
  std::string out = "solid again\n";
  for (const auto& t : g.Triangles()) {
    out += "facet normal 0 0 0\nouter loop\n";
    for (std::uint32_t i : t.v) {
      const auto& p = g.Vertex(i);
      out += "vertex " + Number(p.x) + " " + Number(p.y) + " " + Number(p.z) + "\n";
    }
    out += "endloop\nendfacet\n";
  }
  return out + "endsolid again\n";
}

// The vertices the triangles use (a skipped degenerate triangle may leave
// vertices no triangle uses).
std::size_t UsedVertices(const ZORPolyGeometry& g) {
  std::set<std::uint32_t> used;
  for (const auto& t : g.Triangles())
    used.insert(t.v, t.v + 3);
  return used.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr const char* kTarget = "mesh";
  const std::string in = fuzz::Scratch("in.stl");
  fuzz::WriteBytes(in, data, size);
  ZORPolyGeometry g;
  std::string message;
  if (zhost::geom::ImportStl(in, g, message) != S_OK) {
    fuzz::Check(!message.empty(), kTarget, "a refusal without a message");
    return 0;
  }
  const std::string text = AsciiMesh(g);
  const std::string again = fuzz::Scratch("again.stl");
  fuzz::WriteBytes(again, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  ZORPolyGeometry h;
  fuzz::Check(zhost::geom::ImportStl(again, h, message) == S_OK, kTarget,
              "the mesh written back is refused: " + message);
  fuzz::Check(UsedVertices(h) == UsedVertices(g) && h.TriangleCount() == g.TriangleCount() &&
                  h.ShellCount() == g.ShellCount() && h.ClosedShellCount() == g.ClosedShellCount(),
              kTarget, "the mesh written back reads differently");
  return 0;
}
