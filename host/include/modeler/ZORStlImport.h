#pragma once
#include <string>

#include "modeler/ZORPolyGeometry.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

namespace zhost::geom {

// Reads a triangle-mesh file (binary or ASCII STL, told apart by its content)
// into `out` (mm). Binary when the size is exactly 84 + 50 n for the
// triangle count n of the header; else text when, after an optional UTF-8
// byte order mark and blanks, it starts with "solid"; else refused, naming
// both reasons. Vertices with equal coordinates are merged; every triangle
// is a face; each closed component (its directed edges balance, manifold or
// not) becomes a closed shell and the rest open shells, so an open mesh is a
// surface, not a solid. Triangles that repeat a merged vertex have no area
// and are skipped; an exact repeat of a triangle counts once, and on S_OK
// `message` then says how many were repeated (else it is empty). The file is
// streamed.
//
// The input is untrusted. Refused, with E_FAIL, the reason in `message` and
// `out` untouched: a missing or unreadable file, an empty file, a binary file
// whose size is not 84 + 50 * count, an ASCII line longer than 1 MiB, a
// malformed or truncated ASCII file, a coordinate that is not finite, a file
// with no triangle of positive extent. Answers S_OK otherwise.
ZOR_HOST_EXPORT ZORResult ImportStl(const std::string& path, ZORPolyGeometry& out,
                                    std::string& message);

} // namespace zhost::geom
