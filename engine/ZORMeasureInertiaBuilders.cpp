#include "ZORMeasureInertiaBuilders.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ZORMeasureFindDensity.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "inertia/ZORSiInertiaServices.h"
#include "measure/ZORISiMeasureOperations.h"
#include "object/ZORError.h"
#include "partdesign/ZORIPrtPart.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProduct.h"
#include "system/ZORLists.h"

namespace {

// Collect mode: process-wide, off and empty at load.
int collectMode = 0;
ZORRawCollDouble& CollectedValues() {
  static ZORRawCollDouble values;
  return values;
}

constexpr double kDefaultSurfaceDensity = 10.0;  // kg/m²
constexpr double kDefaultVolumeDensity = 1000.0; // kg/m³
constexpr double kGeometricDensity = 1.0;
constexpr double kMixedDensity = -1.0;
constexpr double kLengthFactor = 0.001;         // mm -> m
constexpr double kAreaFactor = 1e-6;            // mm² -> m²
constexpr double kVolumeFactor = 1e-9;          // mm³ -> m³
constexpr double kSurfaceInertiaFactor = 1e-12; // mm⁴ -> m⁴
constexpr double kVolumeInertiaFactor = 1e-15;  // mm⁵ -> m⁵
constexpr int kSurfaceRequest = 2;
constexpr int kVolumeRequest = 3;

bool OnlyShown() { return ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1; }

// The result arrays of the measurement operations, released with delete[]
// on every way out.
struct OperationResults {
  double* areas = nullptr;
  double* volumes = nullptr;
  ZORMathPoint* centres = nullptr;
  ZORMath3x3Matrix* matrices = nullptr;
  double* densities = nullptr;
  ZORUnicodeString* names = nullptr;
  int count = 0;
  OperationResults() = default;
  OperationResults(const OperationResults&) = delete;
  OperationResults& operator=(const OperationResults&) = delete;
  ~OperationResults() {
    delete[] areas;
    delete[] volumes;
    delete[] centres;
    delete[] matrices;
    delete[] densities;
    delete[] names;
  }
};

// One result of the operations, its density applied.
struct Item {
  double area = 0.0;   // m²
  double volume = 0.0; // m³
  double density = 0.0;
  double mass = 0.0; // kg
  ZORMathPoint centre;
  ZORMath3x3Matrix matrix; // kg·m² at the centre
  int isDefault = 0;
};

// Result i of the operations as an item whose mass is its density times
// `measure` (its area or its volume). The geometric density 1 stands in for
// the real one when `realDensity` is 0; `defaultDensity` is the density that
// marks a default material.
Item ItemOf(const OperationResults& r, int i, double measure, int realDensity,
            double defaultDensity) {
  Item item;
  item.area = r.areas[i];
  item.density = realDensity ? r.densities[i] : kGeometricDensity;
  item.mass = item.density * measure;
  item.centre = r.centres[i];
  item.matrix = r.matrices[i] * item.density;
  item.isDefault = realDensity && r.densities[i] == defaultDensity ? 1 : 0;
  return item;
}

bool IsPartOrProduct(ZORBaseUnknown* leaf) {
  ZORIPrtPart_var part(leaf);
  ZORIProduct_var product(leaf);
  return !!part || !!product;
}

// The density of the fallback: the lookup's answer when accepted, else the
// default (mixed densities: the default, not flagged as the default material).
void FallbackDensity(ZORPathElement* path, int request, int onlyShownArgument, int realDensity,
                     double defaultDensity, double& density, int& isDefault) {
  double found = 0.0;
  const int answered = FindDensityOfPath(path, &found, request, onlyShownArgument, 1);
  const bool accepted = answered == 1 && (std::abs(found) > 1e-27 || found == kMixedDensity);
  density = accepted ? found : defaultDensity;
  isDefault = accepted ? 0 : 1;
  if (density == kMixedDensity) {
    density = defaultDensity;
    isDefault = 0;
  }
  if (!realDensity) {
    density = kGeometricDensity;
    isDefault = 0;
  }
}

// Stores every value into record, with the principal moments and axes of the
// matrix and the inertial bounding box of repPath, then the name and the path
// (which the record takes over).
void Finish(ZORMeasureInertia& record, double area, double volume, double density, double mass,
            ZORMathPoint centre, ZORMath3x3Matrix matrix, ZORSiMeasureItemType itemType,
            int boxItemType, int isDefault, ZORRepPath* repPath, ZORPathElement* path) {
  ZORUnicodeString name = ZORQelPathUtilsIn::GetPathElementName(path, 1);
  double moments[3] = {0.0, 0.0, 0.0};
  ZORMath3x3Matrix axes;
  ZORMeasureInertia::ComputeMomentAndMainAxis(&matrix, moments, &axes);
  double boxOrigin[3] = {0.0, 0.0, 0.0};
  double boxLength[3] = {0.0, 0.0, 0.0};
  ZORMeasureInertia::ComputeInertiaBoundingBox(&centre, &axes, boxItemType, repPath, boxOrigin,
                                               boxLength);
  record.SetMeasureInertia(area, volume, density, mass, centre, matrix, moments, axes, boxOrigin,
                           boxLength, itemType, isDefault,
                           ZORMeasureInertia::DefaultMaterialLabel());
  record.SetProductName(std::move(name));
  // Last: nothing after it can fail, so the path is either taken or left.
  record.SetRepPath(repPath);
}

// The record of the operations' items: one record, or a nested assembly of
// one named record per item summed by `sum`.
template <class Sum>
std::unique_ptr<ZORMeasureInertia> RecordOfItems(const std::vector<Item>& items,
                                                 const ZORUnicodeString* names,
                                                 ZORSiMeasureItemType itemType, Sum sum) {
  if (items.size() == 1) {
    Item one = items.front();
    auto record = std::make_unique<ZORMeasureInertia>();
    record->SetMeasureInertia(one.area, one.volume, one.density, one.mass, one.centre, one.matrix,
                              itemType);
    return record;
  }
  auto assembly = std::make_unique<ZORMeasureInertiaAssembly>();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item item = items[i];
    double moments[3] = {0.0, 0.0, 0.0};
    ZORMath3x3Matrix axes;
    ZORMeasureInertia::ComputeMomentAndMainAxis(&item.matrix, moments, &axes);
    const double zeroBox[3] = {0.0, 0.0, 0.0};
    auto sub = std::make_unique<ZORMeasureInertia>(names[i]);
    sub->SetMeasureInertia(item.area, item.volume, item.density, item.mass, item.centre,
                           item.matrix, moments, axes, zeroBox, zeroBox, itemType, item.isDefault,
                           ZORMeasureInertia::DefaultMaterialLabel());
    assembly->AppendMeasureInertiaToList(sub.release());
  }
  sum(*assembly);
  return assembly;
}

// Measures through ops, the operations of the leaf, positioned by path and at
// the granularity. ask(results, made) fetches the results, builds the record
// into made and gives the host's answer; a host error it raises is flushed
// and counts as a failure. after() runs once the operations are done, whatever
// came of them. True when the builder ends here: after a success (status 0,
// the record handed over), or after a failure on a part or product measured
// as a whole (no fallback). False: on to the visual representation.
template <class Ask, class After>
bool EndsWithOperations(ZORISiMeasureOperations_var& ops, ZORBaseUnknown* leaf,
                        ZORPathElement* path, int granularity, int* status,
                        ZORMeasureInertia** record, Ask ask, After after) {
  ops->SetPositioning(ZORQelPathUtilsIn::GetTransformationToLeaf(path));
  ops->SetGranularity(granularity);
  std::unique_ptr<ZORMeasureInertia> made;
  ZORResult hostResult = E_FAIL;
  try {
    OperationResults r;
    hostResult = ask(r, made);
  } catch (ZORError& error) {
    error.Flush();
    hostResult = E_FAIL;
    made.reset();
  }
  after();
  if (ZOR_SUCCEEDED(hostResult)) {
    if (status) *status = 0;
    if (record) *record = made.release();
    return true;
  }
  made.reset();
  return granularity == 0 && IsPartOrProduct(leaf);
}

} // namespace

void SetCollectMode(int mode) {
  collectMode = mode;
  CollectedValues().RemoveAll();
}

int GetCollectMode() { return collectMode; }

void AppendCollectedValue(double value) { CollectedValues().Append(value); }

ZORResult BuildSurfaceMeasure(ZORPathElement* path, ZORRepPath* repPath, int* status,
                              int granularity, int area, int center, int matrix, int realDensity,
                              ZORSiMeasureItemType itemType, ZORMeasureInertia** record) {
  if (record) *record = nullptr;
  ZORResult result = S_OK;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);

  ZORISiMeasureOperations_var ops(leaf);
  const auto ask = [&](OperationResults& r, std::unique_ptr<ZORMeasureInertia>& made) {
    const ZORResult hostResult =
        ops->GetSurfaceResults(r.areas, r.centres, r.matrices, r.densities, r.names, r.count);
    // Nothing measured fails the builder; a failure after counted results
    // keeps its result. Either way no record is built.
    if (r.count < 1) {
      result = E_FAIL;
      return E_FAIL;
    }
    if (ZOR_FAILED(hostResult)) return hostResult;
    ZORRawCollDouble& collected = CollectedValues();
    const bool collectMatch = collectMode == 1 && r.count == collected.Size();
    if (collectMode == 1 && !collectMatch) result = 1;
    std::vector<Item> items(r.count);
    for (int i = 0; i < r.count; ++i) {
      items[i] = ItemOf(r, i, r.areas[i], realDensity, kDefaultSurfaceDensity);
      if (collectMatch && collected[i + 1] > 0.0) items[i].mass = collected[i + 1];
    }
    // A planar sum shows its results in the principal frame of their total:
    // it needs those axes.
    const int axes = itemType == ItemPlanar ? 1 : 0;
    made = RecordOfItems(items, r.names, itemType, [&](ZORMeasureInertiaAssembly& a) {
      a.ComputeSumInertia2D(itemType, nullptr, area, area || center, center, matrix, axes, 0);
    });
    Finish(*made, made->GetArea(), 0.0, made->GetDensity(), made->GetMass(),
           made->GetInertiaCenter(), made->GetAbsoluteInertiaMatrix(), itemType, kSurfaceRequest,
           made->GetDensity() == kDefaultSurfaceDensity ? 1 : 0, repPath, path);
    return hostResult;
  };
  // The collected values are emptied after every use of the operations.
  const auto emptyCollected = [] { CollectedValues().RemoveAll(); };
  if (!!ops &&
      EndsWithOperations(ops, leaf, path, granularity, status, record, ask, emptyCollected))
    return result;

  // The visual representation.
  if (!repPath) return result;
  double repArea = ZORSiAreaRep(repPath, nullptr, kSurfaceRequest, 1);
  ZORMathPoint centre;
  ZORMath3x3Matrix inertia;
  ZORSiAreaAndInertiaRep(repPath, repArea, centre, inertia, nullptr, 1);
  if (repArea == 0.0) return E_FAIL;
  if (status) *status = 1;
  result = S_OK;
  repArea *= kAreaFactor;
  centre = centre * kLengthFactor;
  inertia = inertia * kSurfaceInertiaFactor;
  double density = 0.0;
  int isDefault = 0;
  FallbackDensity(path, kSurfaceRequest, 0, realDensity, kDefaultSurfaceDensity, density,
                  isDefault);
  inertia = inertia * density;
  auto made = std::make_unique<ZORMeasureInertia>();
  Finish(*made, repArea, 0.0, density, density * repArea, centre, inertia, itemType,
         kSurfaceRequest, isDefault, repPath, path);
  if (record) *record = made.release();
  return result;
}

ZORResult BuildVolumeMeasure(ZORPathElement* path, ZORRepPath* repPath, int* status,
                             int granularity, int area, int volume, int center, int matrix,
                             int realDensity, ZORMeasureInertia** record) {
  if (record) *record = nullptr;
  ZORResult result = S_OK;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);

  ZORISiMeasureOperations_var ops(leaf);
  const auto ask = [&](OperationResults& r, std::unique_ptr<ZORMeasureInertia>& made) {
    const ZORResult hostResult = ops->GetVolumeResults(r.areas, r.volumes, r.centres, r.matrices,
                                                       r.densities, r.names, r.count);
    // Nothing measured, also after a success with no result, fails the
    // builder, as in the surface builder; a failure after counted results
    // keeps its result. Either way no record is built.
    if (r.count < 1) {
      result = E_FAIL;
      return E_FAIL;
    }
    if (ZOR_FAILED(hostResult)) return hostResult;
    std::vector<Item> items(r.count);
    for (int i = 0; i < r.count; ++i) {
      items[i] = ItemOf(r, i, r.volumes[i], realDensity, kDefaultVolumeDensity);
      items[i].volume = r.volumes[i];
    }
    made = RecordOfItems(items, r.names, ItemVolume, [&](ZORMeasureInertiaAssembly& a) {
      a.ComputeSumInertia3D(nullptr, area, volume, volume || center, center, matrix, 0, 0);
    });
    Finish(*made, made->GetArea(), made->GetVolume(), made->GetDensity(), made->GetMass(),
           made->GetInertiaCenter(), made->GetAbsoluteInertiaMatrix(), ItemVolume, kVolumeRequest,
           made->GetDensity() == kDefaultVolumeDensity ? 1 : 0, repPath, path);
    return hostResult;
  };
  if (!!ops && EndsWithOperations(ops, leaf, path, granularity, status, record, ask, [] {}))
    return result;

  // The visual representation.
  if (status) *status = 1;
  if (!repPath) return result;
  const int onlyShown = OnlyShown() ? 1 : 0;
  const int includeHidden = onlyShown ? 0 : 1;
  double repArea = ZORSiAreaRep(repPath, nullptr, kVolumeRequest, includeHidden);
  double repVolume = 0.0;
  ZORMathPoint centre;
  ZORMath3x3Matrix inertia;
  const int answer =
      ZORSiVolAndInertiaRep(repPath, repVolume, centre, inertia, nullptr, includeHidden);
  result = answer == 0 || answer == -9 ? E_FAIL : S_OK;
  repArea *= kAreaFactor;
  repVolume *= kVolumeFactor;
  centre = centre * kLengthFactor;
  inertia = inertia * kVolumeInertiaFactor;
  double density = 0.0;
  int isDefault = 0;
  FallbackDensity(path, kVolumeRequest, onlyShown, realDensity, kDefaultVolumeDensity, density,
                  isDefault);
  inertia = inertia * density;
  auto made = std::make_unique<ZORMeasureInertia>();
  Finish(*made, repArea, repVolume, density, density * repVolume, centre, inertia, ItemVolume,
         kVolumeRequest, isDefault, repPath, path);
  if (record) *record = made.release();
  return result;
}
