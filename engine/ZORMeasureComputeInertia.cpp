// The computation driver: selection paths resolved into measurable leaves,
// one inertia result per leaf from the per-item builders (or the declared
// values of an inertia equivalent), summed by the highest dimension present.
#include "ZORMeasureComputeInertia.h"

#include <memory>
#include <vector>

#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORMeasureInertiaBuilders.h"
#include "ZORMeasureListEquivalentInertia.h"
#include "ZORQelMessages.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRepPaths.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORIMfLoadMode.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORISiList.h"
#include "measure/ZORISiMeasureOperations.h"
#include "measure/ZORSiInMeasure.h"
#include "object/ZORError.h"
#include "partdesign/ZORIMf3DAxisSystem.h"
#include "partdesign/ZORIPrtPart.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProduct.h"
#include "product/ZORPrdServices.h"
#include "system/ZORString.h"
#include "visu/ZORRepPath.h"

namespace {

// Load mode of the container of a linkable object; 0 (loaded) when the
// object is not linkable or its container tells no load mode.
int ZORMeasureContainerLoadMode(ZORBaseUnknown* object) {
  ZORILinkableObject_var linkable(object);
  if (!linkable) return 0;
  ZORIMfLoadMode_var loadMode(linkable->GetContainer());
  return !loadMode ? 0 : loadMode->GetLoadMode();
}

constexpr unsigned long long kSwitchModeStyle = 0x10000000ULL;

// The driver's flags, as the builders receive them.
struct DriverFlags {
  int granularity;
  int area;
  int volume;
  int center;
  int matrix;
  int planar; // counts only when 1
  int realDensity;
  int repPathRequired; // counts only when 1
};

// Where the outputs go; a caller's null pointer is replaced by a local.
struct Outputs {
  int* status;
  ZORSiMeasureItemType* itemType;
};

// The driver queries the leaf for a product first, then a part, then a list, so an object
// answering to several takes the earliest kind. Single is what remains, and the only kind that may
// be measured with an empty representation path.
enum class Kind { Product, Part, List, Single };

// Releases a path on every exit.
struct PathReleaser {
  void operator()(ZORPathElement* p) const {
    if (p) p->Release();
  }
};
using PathHolder = std::unique_ptr<ZORPathElement, PathReleaser>;

// Only informs the user: it returns nothing, and the driver goes on with the computation after
// either of its two calls.
void NotifySwitchMode() {
  QEL_DlgNotify(ZORString("ZORDlgMeasureInertiaDialog"), ZORString("Information"),
                ZORString("SwitchMode"), kSwitchModeStyle);
}

// A host error raised by a query is flushed; the query then answers 0.
template <class Query> int Guarded(Query&& query) {
  // Only ZORError is caught; any other exception passes through. After the flush the 0 reads as
  // "not of this type", so the caller goes on to its next test instead of ending the whole
  // computation.
  try {
    return query();
  } catch (ZORError& error) {
    error.Flush();
    return 0;
  }
}

// 1 when the object is a measure list (a ZORISiList of class "List").
int IsMeasureList(ZORBaseUnknown* object) {
  if (!object) return 0;
  ZORISiList_var list(object);
  if (!list) return 0;
  ZORBaseUnknown* impl = object->GetImpl(0);
  return impl && impl->IsAKindOf("List") ? 1 : 0;
}

// The category of the path's representation in `mode`, on a rep path of its own.
int CategoryOfPath(ZORPathElement* path, int mode) {
  // The path is local and built again at each call. A leaf that LeafPipeline finds to be a
  // compound by its category has therefore had it built three times here, once per leaf test.
  ZORRepPath rep;
  ZORQelPathUtilsIn::BuildRepPath(path, &rep, 0);
  return ZORSiInMeasure::DetermineCategory(&rep, mode, nullptr, nullptr);
}

// The leaf's measurement operations answer 1 to `query` (guarded).
template <class Query> int OperationsSay(ZORPathElement* path, Query query) {
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  ZORISiMeasureOperations_var ops(leaf);
  // A 0 from here is not final: the leaf tests then decide by the category of the representation.
  if (!ops) return 0;
  return Guarded([&] { return query(ops) == 1 ? 1 : 0; });
}

// The sum of the assembly by its highest item type: S_OK when a sum ran.
ZORResult SumByHighestType(ZORMeasureInertiaAssembly* assembly, ZORSiMeasureItemType highest) {
  // The highest type picks one sum for the whole assembly: with one volume and two surfaces in the
  // list, the 3-D sum runs. A type without a case here, ItemCompound and ItemNone included, gives
  // E_FAIL and no sum.
  switch (highest) {
  case ItemSurface:
    assembly->ComputeSumInertia2D(ItemSurface, nullptr, 1, 1, 1, 1, 1, 1);
    return S_OK;
  case ItemVolume:
    assembly->ComputeSumInertia3D(nullptr, 1, 1, 1, 1, 1, 1, 1);
    return S_OK;
  case ItemPlanar:
    assembly->ComputeSumInertia2D(ItemPlanar, nullptr, 1, 1, 1, 1, 1, 1);
    return S_OK;
  default:
    return E_FAIL;
  }
}

// One measurement of a path into an assembly (the kind-independent steps).
class PathMeasurement {
public:
  PathMeasurement(ZORMeasureInertiaAssembly* assembly, const DriverFlags& flags,
                  const Outputs& outputs)
      : assembly_(assembly), flags_(flags), out_(outputs) {}

  // Processes one path: the selection (kind single, part) or a generated one.
  // `unit` is the entry of the list of equivalents it comes from, or null.
  void Process(ZORPathElement* path, const ZORMeasureEquivalentInertia* unit, bool kindSingle) {
    if (!path) return;
    // The static must be exactly 1 for hidden elements to be left out. A skipped path adds nothing
    // to the assembly and raises no error, so the driver only fails if nothing summable is left at
    // the end.
    if (ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1 &&
        ZORQelPathUtilsIn::IsHiddenInPathElement(path))
      return;
    auto rep = std::make_unique<ZORRepPath>();
    ZORQelPathUtilsIn::BuildRepPath(path, rep.get(), 0);
    // Declared values replace the measurement altogether: no builder runs, the leaf tests and the
    // planar filter are not applied, and the status stays as the driver set it. A unit that is an
    // equivalent but has no inertia record falls through to the measurement.
    if (unit && unit->IsInertialEquivalent() && unit->GetMeasureInertia()) {
      // The record stays with the unit, whose list dies at the end of the collecting function, so
      // the assembly gets a copy. The copy is named after this path, since the same declared
      // values can serve at several places.
      auto copy = std::make_unique<ZORMeasureInertia>(unit->GetMeasureInertia());
      copy->SetProductName(ZORQelPathUtilsIn::GetPathElementName(path, 1));
      *out_.itemType = copy->GetItemType();
      assembly_->AppendMeasureInertiaToList(copy.release());
      return; // the representation path goes with `rep`
    }
    LeafPipeline(path, std::move(rep), kindSingle);
  }

private:
  void LeafPipeline(ZORPathElement* path, std::unique_ptr<ZORRepPath> rep, bool kindSingle) {
    const bool emptyRep = rep->Size() == 0;
    // An empty representation path is tolerated only for a single selection with repPathRequired
    // other than 1. Paths generated from products, and a part's own path, are dropped without one.
    if (emptyRep && (!kindSingle || flags_.repPathRequired == 1)) return;

    path->InitToLeafElement();
    ZORBaseUnknown* leaf = nullptr;
    ZORQelPathUtilsIn::GetLeafElement(path, leaf);
    if (!leaf) return;
    // An axis system is left out silently; selected alone, it leaves the assembly empty and the
    // driver answers E_FAIL.
    ZORIMf3DAxisSystem_var axisSystem(leaf);
    if (axisSystem) return;
    if (ZORSiInMeasure::DetermineCategory(rep.get(), 0, nullptr, nullptr) == 1) return;

    ZORMeasureInertia* record = nullptr;
    ZORResult rc = E_FAIL;
    // The first matching branch wins. Planar mode excludes the other branches, so a solid is
    // skipped there rather than measured as a volume. Otherwise the order is volume, surface,
    // compound, and a leaf that passes both the volume and the surface test is measured as a
    // volume.
    if (flags_.planar == 1) {
      if (!IsPlanarPathElement(path)) return;
      *out_.itemType = ItemPlanar;
      rc = BuildSurfaceMeasure(path, rep.get(), out_.status, flags_.granularity, flags_.area,
                               flags_.center, flags_.matrix, flags_.realDensity, ItemPlanar,
                               &record);
    } else if (IsVolumePathElement(path)) {
      *out_.itemType = ItemVolume;
      rc = BuildVolumeMeasure(path, rep.get(), out_.status, flags_.granularity, flags_.area,
                              flags_.volume, flags_.center, flags_.matrix, flags_.realDensity,
                              &record);
    } else if (IsSurfacePathElement(path)) {
      *out_.itemType = ItemSurface;
      rc = BuildSurfaceMeasure(path, rep.get(), out_.status, flags_.granularity, flags_.area,
                               flags_.center, flags_.matrix, flags_.realDensity, ItemSurface,
                               &record);
    } else if (IsCompoundPathElement(path)) {
      *out_.itemType = ItemCompound;
      // A compound goes through the volume builder, which is not told the item type; only the
      // output item type set above tells the two cases apart at this point.
      rc = BuildVolumeMeasure(path, rep.get(), out_.status, flags_.granularity, flags_.area,
                              flags_.volume, flags_.center, flags_.matrix, flags_.realDensity,
                              &record);
    } else {
      return;
    }

    // A failed build drops this leaf only. The other leaves are still summed, so the driver can
    // answer S_OK for a product of which one component could not be measured.
    if (ZOR_FAILED(rc)) {
      // The builder may have made a record that took the representation path.
      if (record) {
        // When the record holds the representation path, rep must let go of it before the record
        // is deleted, or the path would be freed twice. When it does not, rep keeps it and frees
        // it on return.
        if (RecordOwns(record, rep.get())) rep.release();
        delete record;
      }
      return;
    }
    // Same hand-over on success: from here the record owns the path and the assembly owns the
    // record. If the builder did not keep the path, rep frees it on return.
    if (record && RecordOwns(record, rep.get())) rep.release();
    assembly_->AppendMeasureInertiaToList(record);
  }

  static bool RecordOwns(const ZORMeasureInertia* record, const ZORRepPath* rep) {
    return record->GetRepPath() == rep;
  }

  // Borrowed from the driver's caller, and must outlive this object; records appended to it become
  // its property.
  ZORMeasureInertiaAssembly* assembly_;
  DriverFlags flags_;
  // Both pointers can be written without a test, since the driver puts its own locals in place of
  // null ones.
  Outputs out_;
};

// Kind product: the units of the tree below the selected product.
ZORResult CollectProduct(ZORPathElement* path, ZORIProduct* product, int equivalentMode,
                         PathMeasurement& measurement) {
  // A product with no children and shape status 0 has nothing to measure and fails the call before
  // any sum. With no children but another status, such as 1, it is measured through its units.
  if (product->GetChildrenCount() == 0 && product->GetShapeStatus(-1) == 0) return E_FAIL;
  ZORMeasureListEquivalentInertia units(path, equivalentMode);
  // This list counts from 0, while the host lists in CollectList count from 1.
  for (int i = 0; i < units.GetNb(); ++i) {
    const ZORMeasureEquivalentInertia* unit = units.GetEquivalent(i);
    if (!unit) continue;
    ZORIProduct_var unitProduct;
    unit->GetProduct(unitProduct);
    if (!unitProduct) continue;
    PathHolder generated(new ZORPathElement());
    if (!generated) continue;
    // Each unit is measured on a path of its own, generated from its product, not on the selected
    // path. The holder releases that path at the end of the turn.
    ZORQelPathUtilsIn::GeneratePathElemFromProduct(unitProduct, generated.get());
    measurement.Process(generated.get(), unit, false);
  }
  return S_OK;
}

// Kind part: the first unit alone, on the selection itself.
void CollectPart(ZORPathElement* path, int equivalentMode, PathMeasurement& measurement) {
  ZORMeasureListEquivalentInertia units(path, equivalentMode);
  // No unit, or a first unit without a part, is not an error here: nothing is appended, and the
  // driver's sum step then answers E_FAIL.
  if (units.GetNb() < 1) return;
  const ZORMeasureEquivalentInertia* first = units.GetEquivalent(0);
  if (!first) return;
  ZORIPrtPart_var part;
  first->GetPart(part);
  if (!part) return;
  // The unit is handed on so that declared equivalent values can replace the measurement of the
  // part.
  measurement.Process(path, first, false);
}

// Kind list: products among the members, or their loaded children.
void CollectList(ZORBaseUnknown* leaf, PathMeasurement& measurement) {
  ZORISiList_var list(leaf);
  if (!list) return;
  std::unique_ptr<ZORListValZORBaseUnknown_var> members(list->GetMembers());
  if (!members) return;
  for (int i = 1; i <= members->Size(); ++i) {
    ZORIProduct_var member((*members)[i]);
    // Members that are not products are passed over, so a list of plain geometry yields no
    // results.
    if (!member) continue;
    std::unique_ptr<ZORListValZORBaseUnknown_var> children(member->GetChildren("ZORIProduct"));
    // Null and empty differ: a null list of children means the member itself is measured, while an
    // empty one makes the loop below run zero times and the member adds nothing.
    if (!children) {
      PathHolder generated(new ZORPathElement());
      if (!generated) continue;
      ZORQelPathUtilsIn::GeneratePathElemFromProduct(member, generated.get());
      // No unit is passed for list members or their children, so they are measured from their
      // geometry even when equivalentMode is set.
      measurement.Process(generated.get(), nullptr, false);
      continue;
    }
    for (int j = 1; j <= children->Size(); ++j) {
      ZORIProduct_var child((*children)[j]);
      // Only shape status 1 is accepted, stricter than CollectProduct, which refuses just status
      // 0. Only direct children are visited; there is no descent below them.
      if (!child || child->GetShapeStatus(-1) != 1) continue;
      PathHolder generated(new ZORPathElement());
      if (!generated) continue;
      ZORQelPathUtilsIn::GeneratePathElemFromProduct(child, generated.get());
      measurement.Process(generated.get(), nullptr, false);
    }
  }
}

// The representation path of the whole selection; it is emptied before it is
// deleted when it was generated from the product.
struct SelectionRepPath {
  std::unique_ptr<ZORRepPath> rep = std::make_unique<ZORRepPath>();
  bool fromProduct = false;
  ~SelectionRepPath() {
    // The destructor body runs before the members are destroyed, so the representation path is
    // still alive while it is emptied.
    if (fromProduct) MEAS_CleanRepPathFromRep(rep.get());
  }
};

// The sub-results of `from` appended to `to` as plain copies.
void CopySubResults(const ZORMeasureInertiaAssembly& from, ZORMeasureInertiaAssembly* to) {
  for (int i = 0; i < from.GetNbOfSubComponent(); ++i) {
    const ZORMeasureInertia* item = from.GetMeasureInertiaOfList(i);
    // The source keeps and later deletes its own items. Appending its pointers directly would
    // leave the target with dangling ones once the source, a temporary in both callers, is
    // destroyed.
    if (item) to->AppendMeasureInertiaToList(new ZORMeasureInertia(item));
  }
}

} // namespace

// ------------------------------------------------------------------ driver

ZORResult ComputeInertiaFromPath(ZORPathElement* path, ZORMeasureInertiaAssembly* assembly,
                                 int* status, ZORSiMeasureItemType* itemType, int equivalentMode,
                                 int granularity, int area, int volume, int center, int matrix,
                                 int /*fifth*/, int planar, int realDensity, int repPathRequired) {
  ZORQelPathUtilsIn::InitMeasureOnlyShownElementStatus();
  int localStatus = 1;
  ZORSiMeasureItemType localType = ItemNone;
  Outputs out{status ? status : &localStatus, itemType ? itemType : &localType};
  *out.status = 1;
  *out.itemType = ItemNone;
  // A failure here has already written status 1 and ItemNone but leaves the assembly untouched.
  // Past this point the assembly is emptied first, so a later failure does not bring back its
  // former content.
  if (!path || !assembly) return E_FAIL;

  assembly->RemoveListOfMeasureInertia();
  assembly->InitSelectedMeasure();
  assembly->SetProductName(ZORQelPathUtilsIn::GetPathElementName(path, 1));
  assembly->SetGranularityMode(granularity);

  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  if (!leaf) return E_FAIL;

  Kind kind = Kind::Single;
  bool root = false;
  ZORIProduct_var product(leaf);
  ZORIPrtPart_var part(leaf);
  if (product) {
    kind = Kind::Product;
    ZORString mode;
    // A failed mode query counts as any other mode: no notice, and the computation goes on.
    if (ZOR_SUCCEEDED(ZORPrdWorkModeServices::CurrentWorkMode(mode, leaf)) &&
        mode == ZORString("BRepMode"))
      NotifySwitchMode();
    root = ZORPrdIsItARootProduct(leaf) != 0;
  } else if (part) {
    kind = Kind::Part;
  } else {
    if (ZORMeasureContainerLoadMode(leaf) == 2) NotifySwitchMode();
    kind = IsMeasureList(leaf) ? Kind::List : Kind::Single;
  }

  SelectionRepPath selection;
  if (kind == Kind::Product && root && product->GetChildrenCount() >= 1) {
    // Set before the generation, so that a path filled only in part by a failing generation is
    // emptied too.
    selection.fromProduct = true;
    if (!MEAS_GenerateRepPathFromProductWithOutRoot(product, *selection.rep)) return E_FAIL;
  } else {
    const int built = ZORQelPathUtilsIn::BuildRepPath(path, selection.rep.get(), 0);
    // For a root product with children a failed generation always ends the call. In the other
    // cases a missing or empty path matters only when repPathRequired is 1; otherwise the decision
    // is left to each leaf.
    if (repPathRequired == 1 && (!built || selection.rep->Size() == 0)) return E_FAIL;
  }

  const DriverFlags flags{granularity, area,   volume,      center,
                          matrix,      planar, realDensity, repPathRequired};
  PathMeasurement measurement(assembly, flags, out);
  switch (kind) {
  case Kind::Product:
    if (ZOR_FAILED(CollectProduct(path, product, equivalentMode, measurement))) return E_FAIL;
    break;
  case Kind::Part:
    CollectPart(path, equivalentMode, measurement);
    break;
  case Kind::List:
    CollectList(leaf, measurement);
    break;
  case Kind::Single:
    measurement.Process(path, nullptr, true);
    break;
  }

  // Replaces the type that Process stored for its last leaf. With a volume measured first and a
  // surface last, that type is ItemSurface, while the caller must get ItemVolume, the type the sum
  // is based on.
  const ZORSiMeasureItemType highest = assembly->ComputeHighestDimension();
  const ZORResult rc = SumByHighestType(assembly, highest);
  *out.itemType = highest;
  return rc;
}

ZORResult ComputeInertiaFromPaths(ZORPathElement** paths, int n,
                                  const ZORUnicodeString& productName,
                                  ZORMeasureInertiaAssembly* assembly, int* status,
                                  ZORSiMeasureItemType* itemType, int equivalentMode,
                                  int granularity, int area, int volume, int center, int matrix,
                                  int fifth, int planar, int realDensity) {
  if (status) *status = 1;
  if (itemType) *itemType = ItemNone;
  if (!paths || !assembly) return E_FAIL;
  if (n == 1)
    return ComputeInertiaFromPath(paths[0], assembly, status, itemType, equivalentMode, granularity,
                                  area, volume, center, matrix, fifth, planar, realDensity, 1);

  assembly->RemoveListOfMeasureInertia();
  assembly->InitSelectedMeasure();
  assembly->SetProductName(productName);
  assembly->SetGranularityMode(granularity);
  // With n of 0 or less the call fails, but only after the assembly has been emptied and renamed.
  if (n < 1) return E_FAIL;

  bool measured = false;
  int lastStatus = 1;
  ZORSiMeasureItemType lastType = ItemNone;
  for (int i = 0; i < n; ++i) {
    if (!paths[i]) continue;
    // ComputeInertiaFromPath empties the assembly it is given, so each path needs a temporary one;
    // passing the caller's would keep the last path's results alone.
    ZORMeasureInertiaAssembly temporary;
    int pathStatus = 1;
    ZORSiMeasureItemType pathType = ItemNone;
    const ZORResult rc = ComputeInertiaFromPath(paths[i], &temporary, &pathStatus, &pathType,
                                                equivalentMode, granularity, area, volume, center,
                                                matrix, fifth, planar, realDensity, 1);
    // A path that cannot be measured is skipped like a null entry, so S_OK does not mean that
    // every path contributed.
    if (ZOR_FAILED(rc)) continue;
    if (i > 0 && pathType != lastType) return E_FAIL;
    CopySubResults(temporary, assembly);
    measured = true;
    // The status kept is that of the last path measured, not a summary: after statuses 0 and then
    // 1 the caller reads 1.
    lastStatus = pathStatus;
    lastType = pathType;
  }
  if (!measured) return E_FAIL;

  const ZORSiMeasureItemType highest = assembly->ComputeHighestDimension();
  const ZORResult rc = SumByHighestType(assembly, highest);
  // The outputs are written only here. The earlier failures leave them at 1 and ItemNone, because
  // the per-path results go to locals.
  if (status) *status = lastStatus;
  if (itemType) *itemType = highest;
  return rc;
}

ZORResult ComputeInertiaWithSubComponents(ZORPathElement* path, const ZORUnicodeString& productName,
                                          ZORMeasureInertiaAssembly* assembly, int* status,
                                          ZORSiMeasureItemType* itemType, int equivalentMode,
                                          int granularity, int area, int volume, int center,
                                          int matrix, int fifth, int planar, int realDensity) {
  if (status) *status = 1;
  if (itemType) *itemType = ItemNone;
  if (!path || !assembly) return E_FAIL;

  // The sub-results already held are kept; this prepares only the new total. The name and
  // granularity given here replace the old ones even when the new path then fails.
  assembly->InitSelectedMeasure();
  assembly->SetProductName(productName);
  assembly->SetGranularityMode(granularity);

  int pathStatus = 1;
  {
    ZORMeasureInertiaAssembly temporary;
    ZORSiMeasureItemType pathType = ItemNone;
    const ZORResult rc = ComputeInertiaFromPath(path, &temporary, &pathStatus, &pathType,
                                                equivalentMode, granularity, area, volume, center,
                                                matrix, fifth, planar, realDensity, 1);
    // The total has been reset by now and is not summed again, although the former sub-results are
    // still in the list.
    if (ZOR_FAILED(rc)) return E_FAIL;
    CopySubResults(temporary, assembly);
  }

  // The type is taken over old and new items together: adding a volume to an assembly of surfaces
  // turns the sum into a 3-D one.
  const ZORSiMeasureItemType highest = assembly->ComputeHighestDimension();
  const ZORResult rc = SumByHighestType(assembly, highest);
  if (status) *status = pathStatus;
  if (itemType) *itemType = highest;
  return rc;
}

ZORResult RemoveSubComponentAndResum(int index, const ZORUnicodeString& productName,
                                     ZORMeasureInertiaAssembly* assembly) {
  if (!assembly) return E_FAIL;
  assembly->InitSelectedMeasure();
  assembly->SetProductName(productName);
  const int removed = assembly->RemoveMeasureInertiaToList(index);
  // Taken after the removal, so the kind of sum can change: removing the only volume from a list
  // that also holds surfaces leads to a surface sum. It also runs when nothing was removed, before
  // the failure is reported.
  const ZORSiMeasureItemType highest = assembly->ComputeHighestDimension();
  if (removed != 1) return E_FAIL;
  return SumByHighestType(assembly, highest);
}

// -------------------------------------------------------------- leaf tests

int IsSurfacePathElement(ZORPathElement* path) {
  if (!path) return 0;
  if (OperationsSay(path, [](ZORISiMeasureOperations* ops) { return ops->IsSurface(); })) return 1;
  return CategoryOfPath(path, 0) == 3 ? 1 : 0;
}

int IsVolumePathElement(ZORPathElement* path) {
  if (!path) return 0;
  if (OperationsSay(path, [](ZORISiMeasureOperations* ops) { return ops->IsVolume(); })) return 1;
  return CategoryOfPath(path, 0) == 5 ? 1 : 0;
}

int IsCompoundPathElement(ZORPathElement* path) {
  if (!path) return 0;
  if (OperationsSay(path, [](ZORISiMeasureOperations* ops) { return ops->IsCompound(); })) return 1;
  return CategoryOfPath(path, 0) == 4 ? 1 : 0;
}

int IsPlanarPathElement(ZORPathElement* path) {
  if (!path) return 0;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  // The plane interface alone is enough to accept the leaf, without building a representation
  // path.
  ZORIMeasurablePlane_var plane(leaf);
  if (plane) return 1;
  // Asked in mode 1, unlike the other leaf tests, which use mode 0; a category obtained in one
  // mode must not be reused for the other.
  const int category = CategoryOfPath(path, 1);
  return category == 3 || category == 6 ? 1 : 0;
}

// ----------------------------------------------------- item-type operations

ZORSiMeasureItemType GetItemTypeFromCategory(ZORPathElement* path) {
  if (!path) return ItemNone;
  // Compounds are not told apart here: category 4, which IsCompoundPathElement accepts, falls to
  // ItemNone.
  switch (CategoryOfPath(path, 0)) {
  case 3:
    return ItemSurface;
  case 5:
    return ItemVolume;
  default:
    return ItemNone;
  }
}

ZORSiMeasureItemType GetItemTypeFromOperations(ZORBaseUnknown* object) {
  ZORISiMeasureOperations_var ops(object);
  if (!ops) return ItemNone;
  // Surface is asked before volume, the reverse of LeafPipeline: an object answering to both is
  // ItemSurface here but measured as a volume there. Any non-zero answer counts, whereas
  // OperationsSay wants exactly 1.
  if (Guarded([&] { return ops->IsSurface(); })) return ItemSurface;
  if (Guarded([&] { return ops->IsVolume(); })) return ItemVolume;
  if (Guarded([&] { return ops->IsCompound(); })) return ItemCompound;
  return ItemNone;
}

ZORSiMeasureItemType GetItemTypeOfList(ZORBaseUnknown* object) {
  return IsMeasureList(object) ? ItemCompound : ItemNone;
}
