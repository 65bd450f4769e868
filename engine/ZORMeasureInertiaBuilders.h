#pragma once
// Per-item builders: one mass-properties result of one measurable leaf, and
// the collect mode through which the exact-inertia services hand the masses
// of the items they measure to the surface builder.
//
// Preferred source: the leaf's measurement operations (exact, SI, with a
// density and a name per result). Fallback, when the leaf has none or they
// fail: the leaf's visual representation (mm, scaled to SI: lengths x 0.001,
// areas x 1e-6, volumes x 1e-9, surface inertia x 1e-12, volume inertia
// x 1e-15) with the density of FindDensityOfPath. Granularity 0 on a part or
// a product forbids the fallback.
//
// Default densities: 10.0 kg/m² (surfaces), 1000.0 kg/m³ (volumes); a
// density exactly equal to the default marks the record as of the default
// material. With realDensity 0 every density is 1.0 (a geometric run).
// Every record made carries the material label "DEFAULT_MATERIAL_LABEL".
#include "measure/ZORSiMeasureItemType.h"
#include "object/ZORResult.h"

class ZORPathElement;
class ZORRepPath;
class ZORMeasureInertia;

// Builds the record of a surface or planar leaf (itemType ItemSurface or
// ItemPlanar): area, density (kg/m²), mass, centre of gravity, matrix at G,
// principal moments and axes and inertial bounding box, in SI; a nested
// ZORMeasureInertiaAssembly when the operations give several results (one
// named record per result, summed in 2-D).
//  - repPath: the leaf's representation path (may be null). It belongs to
//    the record handed out whenever *record is non-null; otherwise it stays
//    the caller's.
//  - *status: 0 when the operations gave the values, 1 when the visual
//    representation did (untouched when neither ran).
//  - flags area, center, matrix (non-zero: on) choose what a nested sum
//    computes; realDensity 0 takes every density as 1.0.
//  - *record (may be null): the new record, owned by the caller, or null.
// Returns 0; 1 when collect mode is on and the number of collected values
// differs from the number of results; E_FAIL when nothing could be measured
// (the fallback's area is 0.0). The collected values are emptied after every
// use of the operations.
ZORResult BuildSurfaceMeasure(ZORPathElement* path, ZORRepPath* repPath, int* status,
                              int granularity, int area, int center, int matrix, int realDensity,
                              ZORSiMeasureItemType itemType, ZORMeasureInertia** record);

// Builds the record of a volume leaf (or a leaf of the compound kind), always
// of type ItemVolume: as above with the volume (m³) and a density in kg/m³;
// a nested assembly is summed in 3-D. The fallback sets *status to 1 first,
// even without a representation path, and leaves hidden elements out under
// the measure-only-shown-elements option. Returns 0, or E_FAIL when nothing
// could be measured; when the representation has no closed volume the
// record made from it is still handed out with E_FAIL, and the caller
// deletes it (and with it repPath).
ZORResult BuildVolumeMeasure(ZORPathElement* path, ZORRepPath* repPath, int* status,
                             int granularity, int area, int volume, int center, int matrix,
                             int realDensity, ZORMeasureInertia** record);

// Collect mode (process-wide; off and empty at load).
// Stores the mode (1 on, 0 off) and empties the collected values.
void SetCollectMode(int mode);
int GetCollectMode();
// Appends a mass (kg) at the end of the collected values.
void AppendCollectedValue(double value);
