#pragma once
// Representation paths of selections and products, and the current
// viewpoint and viewer. The path utilities' BuildRepPath is in
// ZORQelPathUtilsIn.h.
#include "ZORQelInertiaExport.h"
#include "product/ZORIProduct.h"

class ZORPathElement;
class ZORRepPath;
class ZORViewpoint;
class ZORViewer;
class ZOR3DBagRep;

// Fills `repPath` with the representations that match `path` in the current
// navigation viewpoint (or, without one, in a viewpoint of its own attached
// for the call). 1 when the generation succeeded and the rep path is not
// empty, else 0. The caller owns the rep path; each entry holds its own
// reference.
ZOR_QEL_EXPORT int MEAS_GenerateRepPathFromPathElement(ZORPathElement& path, ZORRepPath& repPath);

// Appends to `repPath` one new bag grouping the representations of the
// product's direct children (the product's own representation left out):
// their existing representations, or, when none of them has one yet, the
// representations built for them. 1 when the bag was added, else 0.
ZOR_QEL_EXPORT int MEAS_GenerateRepPathFromProductWithOutRoot(ZORIProduct_var& product,
                                                              ZORRepPath& repPath);

// Removes every representation from `repPath` and destroys it (the host's
// Destroy). Meant for the rep path of the previous operation: destroying a
// bag there leaves the representations it grouped alone, but a rep path of
// elements' own representations would detach them. 1, or 0 for null.
ZOR_QEL_EXPORT int MEAS_CleanRepPathFromRep(ZORRepPath* repPath);

// The main 3-D viewpoint of the current navigation window (borrowed), or null.
ZOR_QEL_EXPORT ZORViewpoint* MEAS_GetViewPoint();

// The viewer of the active document window (borrowed), or null.
ZOR_QEL_EXPORT ZORViewer* MEAS_GetViewer();

// Writes the trace of a bag representation, nested bags included (only
// while the trace of the representation paths is active).
void Trace3DBagRep(ZOR3DBagRep* bag);
