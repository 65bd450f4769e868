#include "measure/ZORSiInMeasure.h"

#include "../visu/ZORLeafGeometry.h"
#include "visu/ZORRep.h"
#include "visu/ZORRepPath.h"
#include "zhost/Inject.h"

int ZORSiInMeasure::DetermineCategory(const ZORRepPath* repPath, int mode, void*, void*) {
  ZORRep* leafRep = repPath ? repPath->GetRep(repPath->Size() - 1) : nullptr;
  const zhost::Fault fault = zhost::detail::Injected(
      "ops.category",
      leafRep && leafRep->GetElement() ? zhost::Target(leafRep->GetElement()) : zhost::Target());
  if (fault.kind == zhost::Fault::Kind::Code) return fault.code;
  if (fault) return 0;
  if (!leafRep) return 0;
  const zhost::detail::LeafGeometry leaf(repPath, true);
  if (mode == 0) {
    // Picked faces are a surface that only a planar measurement takes: not
    // 1, which every measurement skips, nor 3, which would measure them as a
    // surface in 3-D instead of climbing to their body.
    if (leaf.HasSubElements())
      return repPath->GetSubElementDimension() == 2 && leaf.HasFaces() ? 2 : 1;
    if (leafRep->GetElement() && leafRep->GetElement()->IsAKindOf("ZOR_28_1")) return 4;
    if (leaf.HasClosedShells()) return 5;
    if (leaf.HasFaces()) return 3;
    return 1;
  }
  if (mode == 1) return leaf.FacesCoplanar() ? 6 : 0;
  return 0;
}
