// SEAM of the computation driver (see ZORMeasureComputeInertiaSeams.h):
// weak stand-ins of services that other parts of the module are writing.
// A real definition elsewhere in the module replaces each of them at link
// time. They cover only what the driver's own roads need:
//   - builders: the measurement-operations road (no visual fallback, no
//     collect mode);
//   - representation paths: each element's existing representation, top
//     down, consecutive duplicates collapsed; no sub-elements;
//   - list of equivalents: plain units only (no declared equivalents).
#include "ZORMeasureComputeInertiaSeams.h"

#include <memory>

#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "measure/ZORISiMeasureOperations.h"
#include "object/ZORError.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProductInSession.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRepPath.h"

#define ZOR_SEAM __attribute__((weak))

namespace {

// The arrays of one GetSurfaceResults / GetVolumeResults answer.
struct Results {
  double* areas = nullptr;
  double* volumes = nullptr;
  ZORMathPoint* centres = nullptr;
  ZORMath3x3Matrix* matrices = nullptr;
  double* densities = nullptr;
  ZORUnicodeString* names = nullptr;
  int count = 0;
  ~Results() {
    delete[] areas;
    delete[] volumes;
    delete[] centres;
    delete[] matrices;
    delete[] densities;
    delete[] names;
  }
};

ZORResult BuildFromOperations(ZORPathElement* path, ZORRepPath* repPath, int* status,
                              int granularity, int area, int volume, int center, int matrix,
                              int realDensity, ZORSiMeasureItemType itemType, bool isVolume,
                              ZORMeasureInertia** record) {
  *record = nullptr;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  ZORISiMeasureOperations_var ops(leaf);
  if (!ops) return E_FAIL;
  ops->SetPositioning(ZORQelPathUtilsIn::GetTransformationToLeaf(path));
  ops->SetGranularity(granularity);
  Results r;
  ZORResult rc = E_FAIL;
  try {
    rc = isVolume ? ops->GetVolumeResults(r.areas, r.volumes, r.centres, r.matrices, r.densities,
                                          r.names, r.count)
                  : ops->GetSurfaceResults(r.areas, r.centres, r.matrices, r.densities, r.names,
                                           r.count);
  } catch (ZORError& error) {
    error.Flush();
    return E_FAIL;
  }
  if (ZOR_FAILED(rc) || r.count < 1) return E_FAIL;

  const double defaultDensity = isVolume ? 1000.0 : 10.0;
  auto sizeOf = [&](int i) { return isVolume ? r.volumes[i] : r.areas[i]; };
  auto densityOf = [&](int i) { return realDensity ? r.densities[i] : 1.0; };
  std::unique_ptr<ZORMeasureInertia> made;
  if (r.count == 1) {
    made = std::make_unique<ZORMeasureInertia>();
    const double d = densityOf(0);
    ZORMath3x3Matrix m = r.matrices[0] * d;
    made->SetMeasureInertia(r.areas[0], isVolume ? r.volumes[0] : 0.0, d, d * sizeOf(0),
                            r.centres[0], m, itemType);
  } else {
    auto assembly = std::make_unique<ZORMeasureInertiaAssembly>();
    for (int i = 0; i < r.count; ++i) {
      const double d = densityOf(i);
      ZORMath3x3Matrix m = r.matrices[i] * d;
      double moments[3];
      ZORMath3x3Matrix axes;
      ZORMeasureInertia::ComputeMomentAndMainAxis(&m, moments, &axes);
      const double zero[3] = {0.0, 0.0, 0.0};
      auto* item = new ZORMeasureInertia(r.names[i]);
      item->SetMeasureInertia(r.areas[i], isVolume ? r.volumes[i] : 0.0, d, d * sizeOf(i),
                              r.centres[i], m, moments, axes, zero, zero, itemType,
                              realDensity && r.densities[i] == defaultDensity ? 1 : 0,
                              ZORUnicodeString("DEFAULT_MATERIAL_LABEL"));
      assembly->AppendMeasureInertiaToList(item);
    }
    if (isVolume)
      assembly->ComputeSumInertia3D(nullptr, area, volume, volume || center, center, matrix, 0, 0);
    else
      assembly->ComputeSumInertia2D(itemType, nullptr, area, area || center, center, matrix, 0, 0);
    made = std::move(assembly);
  }

  // Finish: principal frame, box, path and name.
  ZORMathPoint g = made->GetInertiaCenter();
  ZORMath3x3Matrix m = made->GetInertiaMatrix();
  double moments[3];
  ZORMath3x3Matrix axes;
  ZORMeasureInertia::ComputeMomentAndMainAxis(&m, moments, &axes);
  double origin[3] = {0.0, 0.0, 0.0};
  double lengths[3] = {0.0, 0.0, 0.0};
  ZORMeasureInertia::ComputeInertiaBoundingBox(&g, &axes, isVolume ? 3 : 2, repPath, origin,
                                               lengths);
  const double density = made->GetDensity();
  made->SetMeasureInertia(made->GetArea(), isVolume ? made->GetVolume() : 0.0, density,
                          made->GetMass(), g, m, moments, axes, origin, lengths, itemType,
                          density == defaultDensity ? 1 : 0,
                          ZORUnicodeString("DEFAULT_MATERIAL_LABEL"));
  made->SetRepPath(repPath);
  made->SetProductName(ZORQelPathUtilsIn::GetPathElementName(path, 1));
  if (status) *status = 0;
  *record = made.release();
  return S_OK;
}

}  // namespace

ZOR_SEAM ZORResult BuildSurfaceMeasure(ZORPathElement* path, ZORRepPath* repPath, int* status,
                                       int granularity, int area, int center, int matrix,
                                       int realDensity, ZORSiMeasureItemType itemType,
                                       ZORMeasureInertia** record) {
  if (!record) return E_FAIL;
  return BuildFromOperations(path, repPath, status, granularity, area, 0, center, matrix,
                             realDensity, itemType, false, record);
}

ZOR_SEAM ZORResult BuildVolumeMeasure(ZORPathElement* path, ZORRepPath* repPath, int* status,
                                      int granularity, int area, int volume, int center,
                                      int matrix, int realDensity, ZORMeasureInertia** record) {
  if (!record) return E_FAIL;
  return BuildFromOperations(path, repPath, status, granularity, area, volume, center, matrix,
                             realDensity, ItemVolume, true, record);
}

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
  while (repPath->Size() > 0) repPath->RemoveRep(repPath->GetRep(repPath->Size() - 1));
  return 1;
}

ZOR_SEAM int ZORMeasureContainerLoadMode(ZORBaseUnknown*) { return 0; }

// ------------------------------------------------------ units of a product

ZORMeasureUnits::ZORMeasureUnits(ZORPathElement* path, int) {
  if (!path) return;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  ZORIProduct_var product(leaf);
  if (product) {
    Walk(product);
    return;
  }
  path->InitToLeafElement();
  ZORIPrtPart_var part(path->NextFatherElement());
  if (!part) return;
  ZORIProduct_var father(path->NextFatherElement());
  if (!father) return;
  units_.push_back(std::make_unique<ZORMeasureUnit>(father, part));
}

void ZORMeasureUnits::Walk(ZORIProduct* product) {
  if (!product) return;
  std::unique_ptr<ZORListValZORBaseUnknown_var> children(product->GetChildren("ZORIProduct"));
  auto loaded = [](ZORIProduct* p) { return p && p->GetReferenceProduct() ? 1 : 0; };
  if (children) {
    ZORIProductInSession_var session(product);
    ZORUnicodeString name;
    if (session && session->GetShapeRepresentationName(name, nullptr, 1) == 0 &&
        !(name == ZORUnicodeString("")))
      units_.push_back(std::make_unique<ZORMeasureUnit>(product, nullptr));
    for (int i = 1; i <= children->Size(); ++i) {
      ZORIProduct_var child((*children)[i]);
      if (child && loaded(child)) Walk(child);
    }
  } else if (loaded(product)) {
    units_.push_back(std::make_unique<ZORMeasureUnit>(product, nullptr));
  }
}
