#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "modeler/ZORGeomTypes.h"

namespace zhost::geom {

// Checks that the loop of vertex indices bounds a simple planar polygon of
// positive area (at least three distinct vertices, each within 1e-9 of the
// polygon's extent of its mean plane, no two edges meeting except neighbours
// at their common vertex) and appends its triangulation to `out`, oriented like
// the loop. Ear clipping: each ear is searched from the remaining vertex with
// the lowest vertex index onwards along the loop, so the result depends only on
// the loop. Answers false with the reason in `why` (and `out` unchanged).
bool TriangulatePolygon(std::span<const Vec3> vertices, std::span<const std::uint32_t> loop,
                        std::vector<Triangle>& out, std::string& why);

}  // namespace zhost::geom
