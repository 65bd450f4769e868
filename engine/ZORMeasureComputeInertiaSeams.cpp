// SEAM of the computation driver (see ZORMeasureComputeInertiaSeams.h):
// weak stand-ins of services that other parts of the module are writing.
// A real definition elsewhere in the module replaces each of them at link
// time. They cover only what the driver's own roads need:
//   - representation paths: each element's existing representation, top
//     down, consecutive duplicates collapsed; no sub-elements;
//   - the load mode of a container: none (the host's containers do not
//     carry it yet).
#include "ZORMeasureComputeInertiaSeams.h"

#include <memory>

#include "ZORQelPathUtilsIn.h"
#include "path/ZORPathElement.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRepPath.h"

#define ZOR_SEAM __attribute__((weak))

ZOR_SEAM int ZORQelPathUtilsIn::BuildRepPath(ZORPathElement* path, ZORRepPath* repPath, int) {
  if (!path || !repPath) return 0;
  ZORRep* last = nullptr;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    ZORI3DGeoVisu_var visu(element);
    if (!visu) continue;
    ZORRep* rep = visu->GiveRep();
    if (!rep || rep == last) continue;
    repPath->AddRep(rep, 0);
    last = rep;
  }
  return repPath->Size() > 0 ? 1 : 0;
}

ZOR_SEAM int MEAS_GenerateRepPathFromProductWithOutRoot(ZORIProduct_var& product,
                                                        ZORRepPath& repPath) {
  if (!product) return 0;
  std::unique_ptr<ZORListValZORBaseUnknown_var> children(product->GetChildren("ZORIProduct"));
  if (!children) return 0;
  auto* bag = new ZOR3DBagRep();
  for (int i = 1; i <= children->Size(); ++i) {
    ZORI3DGeoVisu_var visu((*children)[i]);
    if (!visu) continue;
    if (ZORRep* rep = visu->GiveRep()) bag->AddChild(rep);
  }
  repPath.AddRep(bag, 0);
  bag->Release();
  return 1;
}

ZOR_SEAM int MEAS_CleanRepPathFromRep(ZORRepPath* repPath) {
  if (!repPath) return 0;
  while (repPath->Size() > 0)
    repPath->RemoveRep(repPath->GetRep(repPath->Size() - 1));
  return 1;
}

ZOR_SEAM int ZORMeasureContainerLoadMode(ZORBaseUnknown*) { return 0; }
