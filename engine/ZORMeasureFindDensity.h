#pragma once
// Density of what a selection path points at, for the builders that measure
// a leaf from its visual representation.
//
// Densities are those of the host's density interface (ZORIDensity), in
// kg/m³; for a surface request (item type 2) they are multiplied by 0.001
// (kg/m² of a 1 mm skin). -1.0 means that the bodies (or parts) consulted
// have different densities.
#include "object/ZORVar.h"

class ZORPathElement;
class ZORIPartRequest;
class ZORIProduct;
using ZORIPartRequest_var = ZORVar<ZORIPartRequest>;
using ZORIProduct_var = ZORVar<ZORIProduct>;

// Asks, first answer wins: a density found through the path's search object;
// with descend non-zero, the common density of the bodies of a part leaf or
// of the parts of a product leaf; the density of the leaf product's geometry
// object; the legacy model behind it (x 1000.0); then the same questions, with
// descend 0, for the leaf's father. itemType 2 is a surface request, anything
// else a volume request; onlyShownArgument is passed on and has no effect.
// The path's cursor is left at its leaf. Returns 1 when a density was found
// (a value above 1e-27, or -1.0 from the descent), else 0; *density holds the
// last value looked at (0 at the start). A null path or density gives 0.
int FindDensityOfPath(ZORPathElement* path, double* density, int itemType, int onlyShownArgument,
                      unsigned char descend);

// The common density (kg/m³) of the bodies of a part: the first non-zero
// density; -1.0 as soon as a later body has a different one. Under the
// measure-only-shown-elements option hidden bodies are not consulted.
// Returns 1 when at least one body has a density, else 0 (also for a null
// part or density).
int FindDensityOfBodies(ZORIPartRequest_var& part, double* density);

// The common density (kg/m³) of the parts of a product: its own geometry
// part, then its children in order, nested products walked. The first
// non-zero density is kept; a different later one gives -1.0 and ends the
// walk. Always returns 0; the answer is in *density (0 when none).
int FindDensityOfProduct(ZORIProduct_var& product, double* density);
