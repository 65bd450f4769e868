#pragma once
// The computation driver of the mass-properties engine: a selection path (or
// several) turned into a filled inertia assembly, the tests that classify a
// leaf, and the item-type operations the interactive command uses on a pick.
//
// Flags count as set when non-zero, except `planar` and `repPathRequired`,
// which count only when equal to 1:
//   area, volume, center, matrix  what the per-item builders compute;
//   fifth                         accepted and handed on, nothing reads it;
//   planar                        1: only planar leaves, measured as ItemPlanar;
//   realDensity                   0: every density 1.0 (geometric run);
//   repPathRequired               1: a leaf, or a selection, whose
//                                 representation path is empty is not measured.
// `equivalentMode` goes to the list of equivalents; `granularity` is stored in
// the assembly and handed to the builders (0 also forbids the geometric
// fallback on parts and products).
//
// Outputs: *status starts at 1; a builder sets it to 0 when the host's
// measurement operations gave the values, 1 when the visual representation
// did. *itemType starts at ItemNone and ends at the assembly's highest item
// type. A null status or item-type pointer is allowed (nothing is written).
// Results: S_OK when a sum ran, else E_FAIL.
#include "ZORQelInertiaExport.h"
#include "measure/ZORSiMeasureItemType.h"
#include "object/ZORResult.h"
#include "system/ZORUnicodeString.h"

class ZORBaseUnknown;
class ZORPathElement;
class ZORMeasureInertiaAssembly;

// Empties the assembly, measures what `path` points at (a product with its
// components, a part, a measure list or one geometric leaf) and sums the
// results by the highest dimension present: volumes in 3-D, otherwise
// surfaces, otherwise planar faces in 2-D.
ZOR_QEL_EXPORT ZORResult ComputeInertiaFromPath(ZORPathElement* path,
                                                ZORMeasureInertiaAssembly* assembly, int* status,
                                                ZORSiMeasureItemType* itemType, int equivalentMode,
                                                int granularity, int area, int volume, int center,
                                                int matrix, int fifth, int planar, int realDensity,
                                                int repPathRequired);

// Empties the assembly and merges the sub-results of n paths into it (one
// path: ComputeInertiaFromPath, the name unused). Every path measured must
// have the item type of the one measured before it; the first that differs
// ends the call with E_FAIL, the items copied so far staying in the assembly.
ZOR_QEL_EXPORT ZORResult ComputeInertiaFromPaths(ZORPathElement** paths, int n,
                                                 const ZORUnicodeString& productName,
                                                 ZORMeasureInertiaAssembly* assembly, int* status,
                                                 ZORSiMeasureItemType* itemType, int equivalentMode,
                                                 int granularity, int area, int volume, int center,
                                                 int matrix, int fifth, int planar,
                                                 int realDensity);

// Adds the sub-results of one more path to what the assembly holds and sums
// the whole again.
ZOR_QEL_EXPORT ZORResult ComputeInertiaWithSubComponents(
    ZORPathElement* path, const ZORUnicodeString& productName, ZORMeasureInertiaAssembly* assembly,
    int* status, ZORSiMeasureItemType* itemType, int equivalentMode, int granularity, int area,
    int volume, int center, int matrix, int fifth, int planar, int realDensity);

// Deletes the sub-result at index and sums the rest again. E_FAIL (total
// reset) when the entry holds nothing or no summable type remains.
ZOR_QEL_EXPORT ZORResult RemoveSubComponentAndResum(int index, const ZORUnicodeString& productName,
                                                    ZORMeasureInertiaAssembly* assembly);

// Leaf tests: 1 when the leaf of the path is a surface, volume, third-kind
// (legacy compound) or planar item; first the leaf's measurement operations,
// then the category of its representation.
ZOR_QEL_EXPORT int IsSurfacePathElement(ZORPathElement* path);
ZOR_QEL_EXPORT int IsVolumePathElement(ZORPathElement* path);
ZOR_QEL_EXPORT int IsCompoundPathElement(ZORPathElement* path);
ZOR_QEL_EXPORT int IsPlanarPathElement(ZORPathElement* path);

// Item type of a pick: from the category of its representation (3 surface,
// 5 volume), from the object's measurement operations (surface, volume, then
// compound), or ItemCompound for a measure list; ItemNone otherwise.
ZOR_QEL_EXPORT ZORSiMeasureItemType GetItemTypeFromCategory(ZORPathElement* path);
ZOR_QEL_EXPORT ZORSiMeasureItemType GetItemTypeFromOperations(ZORBaseUnknown* object);
ZOR_QEL_EXPORT ZORSiMeasureItemType GetItemTypeOfList(ZORBaseUnknown* object);
