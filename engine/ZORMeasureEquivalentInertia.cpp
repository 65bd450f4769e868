/*
 * Handles mass properties that are declared on a product or part instead of measured. Two roads
 * share the record type but do not call each other. The static ComputeIsAnEquivalent searches the
 * published parameter sets, reads a candidate into an array of 14 doubles and writes a complete
 * one into the caller's record, still in the object's own axes. An instance takes values from its
 * caller: Set stores the flag and the product or part, then Place builds an owned record moved
 * into the root axes. Place reads the stored product, so that must be set before it runs.
 */
#include "ZORMeasureEquivalentInertia.h"

#include "ZORMeasureInertia.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORILinkableObject.h"
#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxMagnitude.h"
#include "knowledge/ZORParmDictionary.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProductInSession.h"

namespace {

// Sizes the name table, the value arrays and the found flags; the Index enum below must keep the
// same order as the names.
constexpr int kNbValues = 14;
// The parameters of an equivalent set, in the order of the value array.
const char* const kNames[kNbValues] = {
    "Equivalent_IsSurface", "Equivalent_IsVolume", "Equivalent_Area",   "Equivalent_Volume",
    "Equivalent_Mass",      "Equivalent_COGx",     "Equivalent_COGy",   "Equivalent_COGz",
    "Equivalent_MatGxx",    "Equivalent_MatGyy",   "Equivalent_MatGzz", "Equivalent_MatGxy",
    "Equivalent_MatGxz",    "Equivalent_MatGyz"};
// Positions in kNames and in the value array, from IsSurface = 0 to Yz = 13. The diagonal terms
// come before the off-diagonal ones.
enum Index { IsSurface, IsVolume, Area, Volume, Mass, CogX, CogY, CogZ, Xx, Yy, Zz, Xy, Xz, Yz };
// The entries below this index are Booleans, the others dimensions; ComputeEquivalentParameterSet
// picks its type check by it.
constexpr int kNbFlags = 2;
constexpr double kLengthFactor = 0.001; // storage unit of lengths (mm) -> m

// The absolute position of product in the root axes, its translation in m.
ZORMathTransformation PlacementOf(ZORIProduct_var& product) {
  // Without a product the values stay where they are, which is the case of a part given with no
  // product.
  if (!product) return ZORMathTransformation();
  ZORPathElement* path = new ZORPathElement();
  if (!path) return ZORMathTransformation();
  ZORMathTransformation T;
  // When the path cannot be built, T keeps its default value and no move is taken from the path.
  if (ZORQelPathUtilsIn::GeneratePathElemFromProduct(product, path) == 1)
    T = ZORQelPathUtilsIn::GetTransformationToLeaf(path);
  path->Release();
  // Only the translation carries a length unit, so only it is scaled: (1000, 0, 0) mm becomes (1,
  // 0, 0) m, matching a centre given in metres. The rotation is passed on unchanged.
  return ZORMathTransformation(T.GetMatrix(), T.GetVector() * kLengthFactor);
}

} // namespace

// ---------------------------------------------------------------------------
// Creation

ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia() = default;

// Only stores its arguments: GetMeasureInertia gives null afterwards, even with a non-zero flag,
// until Set is called.
ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia(ZORIProduct_var& product, int equivalent)
    : isInertialEquivalent_(equivalent), product_(product) {}

ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia(ZORIPrtPart_var& part,
                                                         ZORIProduct_var& product, int equivalent)
    : isInertialEquivalent_(equivalent), product_(product), part_(part) {}

ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia(
    ZORIProduct_var& product, double area, double volume, double mass, ZORMathPoint& center,
    ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type, int equivalent) {
  Set(equivalent, product, area, volume, mass, center, matrix, type);
}

// The product goes in through the initialiser list because the part form of Set does not store
// one, and Place needs it for the position.
ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia(
    ZORIPrtPart_var& part, ZORIProduct_var& product, double area, double volume, double mass,
    ZORMathPoint& center, ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type, int equivalent)
    : product_(product) {
  Set(equivalent, part, area, volume, mass, center, matrix, type);
}

// Takes over only the values passed to Set; density, moments and axes are worked out again by
// Place.
ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia(ZORIProduct_var& product,
                                                         ZORMeasureInertia& values,
                                                         int equivalent) {
  // A local copy, because the centre is cleaned in place further down and the source record must
  // stay as it is.
  ZORMathPoint center = values.GetInertiaCenter();
  ZORMath3x3Matrix matrix = values.GetInertiaMatrix();
  Set(equivalent, product, values.GetArea(), values.GetVolume(), values.GetMass(), center, matrix,
      values.GetItemType());
}

ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia(ZORIPrtPart_var& part,
                                                         ZORIProduct_var& product,
                                                         ZORMeasureInertia& values, int equivalent)
    : product_(product) {
  ZORMathPoint center = values.GetInertiaCenter();
  ZORMath3x3Matrix matrix = values.GetInertiaMatrix();
  Set(equivalent, part, values.GetArea(), values.GetVolume(), values.GetMass(), center, matrix,
      values.GetItemType());
}

ZORMeasureEquivalentInertia::ZORMeasureEquivalentInertia(const ZORMeasureEquivalentInertia& other)
    : isInertialEquivalent_(other.isInertialEquivalent_), product_(other.product_),
      part_(other.part_),
      measure_(other.measure_ ? std::make_unique<ZORMeasureInertia>(*other.measure_) : nullptr) {}

ZORMeasureEquivalentInertia&
ZORMeasureEquivalentInertia::operator=(const ZORMeasureEquivalentInertia& other) {
  if (this == &other) return *this;
  isInertialEquivalent_ = other.isInertialEquivalent_;
  product_ = other.product_;
  part_ = other.part_;
  // The new copy is made before the old record is deleted. A pointer obtained earlier from
  // GetMeasureInertia is no longer valid after this.
  measure_ = other.measure_ ? std::make_unique<ZORMeasureInertia>(*other.measure_) : nullptr;
  return *this;
}

// Defined here because the header only forward-declares ZORMeasureInertia, and unique_ptr needs
// the complete type to delete it.
ZORMeasureEquivalentInertia::~ZORMeasureEquivalentInertia() = default;

// ---------------------------------------------------------------------------
// Values placed in the root axes

void ZORMeasureEquivalentInertia::Set(int equivalent, ZORIProduct_var& product, double area,
                                      double volume, double mass, ZORMathPoint& center,
                                      ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type) {
  isInertialEquivalent_ = equivalent;
  product_ = product;
  // Dropped before the flag is tested, so that a zero flag leaves no record of earlier values
  // behind.
  measure_.reset();
  if (equivalent) Place(area, volume, mass, center, matrix, type);
}

// Leaves product_ alone: the placement is that of the product stored earlier.
void ZORMeasureEquivalentInertia::Set(int equivalent, ZORIPrtPart_var& part, double area,
                                      double volume, double mass, ZORMathPoint& center,
                                      ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type) {
  isInertialEquivalent_ = equivalent;
  part_ = part;
  measure_.reset();
  if (equivalent) Place(area, volume, mass, center, matrix, type);
}

void ZORMeasureEquivalentInertia::Place(double area, double volume, double mass,
                                        ZORMathPoint& center, ZORMath3x3Matrix& matrix,
                                        ZORSiMeasureItemType type) {
  const ZORMathTransformation placement = PlacementOf(product_);
  // In the call below, 0 keeps the matrix undivided and 0.0 lets the density follow from the mass:
  // 5.4 kg in 0.002 m³ gives 2700 kg/m³. A size under the minimum makes the record reset itself,
  // so measure_ can be non-null and yet not valid. The reset also restores the default-density
  // flag, which is why that flag is cleared last.
  measure_ = std::make_unique<ZORMeasureInertia>();
  // Moments and axes come from the moved matrix, so they are in root axes too.
  measure_->SetMeasureInertiaAndUpdate(area, volume, mass, center, matrix, type,
                                       isInertialEquivalent_, 0, &placement, 0.0);
  // A declared mass is not one of the default density.
  measure_->SetDefaultDensity(0.0);
}

// ---------------------------------------------------------------------------
// Search of the parameter sets

int ZORMeasureEquivalentInertia::ComputeEquivalentParameterSet(ZORIParmPublisher* set,
                                                               double* values) {
  if (!set || !values) return 0;
  // Marks names already met, so a second parameter with the same name is ignored and cannot be
  // counted twice.
  bool found[kNbValues] = {};
  int count = 0;
  ZORListValZORBaseUnknown_var* parms = nullptr;
  set->GetAllChildren(ZORIMoxParm::ClassName(), parms);
  // Takes ownership of the list, so every return below deletes it.
  std::unique_ptr<ZORListValZORBaseUnknown_var> owned(parms);
  if (!parms) return 0;
  for (int i = 1; i <= parms->Size(); ++i) {
    ZORBaseUnknown_var entry = (*parms)[i];
    ZORIMoxParm_var parm(static_cast<ZORBaseUnknown*>(entry));
    if (!parm) continue;
    const ZORUnicodeString name = parm->GetName();
    int index = -1;
    for (int k = 0; k < kNbValues && index < 0; ++k)
      if (!found[k] && name == ZORUnicodeString(kNames[k])) index = k;
    if (index < 0) continue;
    // Marked before type and value are checked: a first parameter without a value uses up its
    // name, the count stops at 13 and the set is refused.
    found[index] = true;
    const ZORMoxType* type = parm->GetType();
    if (!type) continue;
    ZORIMoxValue_var value = parm->GetValue();
    if (index < kNbFlags) {
      if (type->IsaSortOf(ZORParmDictionary::BooleanType()) != ZORMox::True) return 0;
      if (!value) continue;
      values[index] = value->AsBoolean() == ZORMox::True ? 1.0 : 0.0;
      ++count;
    } else {
      if (type->IsaSortOf(ZORParmDictionary::DimensionType()) != ZORMox::True) return 0;
      const auto* magnitude = dynamic_cast<const ZORMoxMagnitude*>(type);
      const ZORMoxUnit* storage = magnitude ? magnitude->GetStorageUnit() : nullptr;
      if (!value) continue;
      const double si = value->AsReal();
      // A length of 0.25 m with millimetres as storage unit is kept as 250. Without a storage unit
      // the SI value is kept.
      values[index] = storage ? storage->FromSI(si) : si;
      ++count;
    }
  }
  // A refused set may have filled part of the array. That does no harm to the next candidate,
  // since 1 is returned only after all 14 slots were rewritten.
  return count == kNbValues ? 1 : 0;
}

int ZORMeasureEquivalentInertia::SearchDirectSets(ZORIParmPublisher* publisher, double* values) {
  if (!publisher) return 0;
  ZORListValZORBaseUnknown_var* sets = nullptr;
  publisher->GetDirectChildren(ZORIMoxParameterSet::ClassName(), sets);
  std::unique_ptr<ZORListValZORBaseUnknown_var> owned(sets);
  if (!sets) return 0;
  for (int i = 1; i <= sets->Size(); ++i) {
    ZORBaseUnknown_var entry = (*sets)[i];
    // The parameters are children of the set, so the set is itself queried as a publisher.
    ZORIParmPublisher_var set(static_cast<ZORBaseUnknown*>(entry));
    if (!!set && ComputeEquivalentParameterSet(set, values) == 1) return 1;
  }
  return 0;
}

int ZORMeasureEquivalentInertia::SetEquivalentToMeasureInertia(const double* values,
                                                               ZORMeasureInertia* measure) {
  if (!values || !measure) return 0;
  // Reset before the flags are checked, so a contradictory set leaves no old values in the record.
  measure->Init();
  const int isSurface = static_cast<int>(values[IsSurface]);
  const int isVolume = static_cast<int>(values[IsVolume]);
  // Exactly one of the two kinds: a set that says both, or neither, declares
  // nothing the sums could count.
  if ((isSurface != 0) == (isVolume != 0)) return 0;
  measure->SetArea(values[Area]);
  measure->SetVolume(values[Volume]);
  measure->SetMass(values[Mass]);
  // The centre arrives in the storage unit: 250 mm becomes 0.25 m.
  ZORMathPoint center(values[CogX] * kLengthFactor, values[CogY] * kLengthFactor,
                      values[CogZ] * kLengthFactor);
  measure->SetInertiaCenter(center);
  // Six declared terms fill nine places. The result is symmetric, so reading it by rows or by
  // columns gives the same matrix.
  const double coef[9] = {values[Xx], values[Xy], values[Xz], values[Xy], values[Yy],
                          values[Yz], values[Xz], values[Yz], values[Zz]};
  ZORMath3x3Matrix matrix(coef);
  measure->SetInertiaMatrix(matrix);
  measure->SetItemType(isSurface ? ItemSurface : ItemVolume);
  return 1;
}

int ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(ZORIProduct_var& product,
                                                       ZORMeasureInertia* measure) {
  if (!product) return 0;
  double values[kNbValues] = {};
  ZORIProduct* reference = product->GetReferenceProduct();
  // Falls back to the product itself when it has no reference.
  ZORIParmPublisher_var publisher(reference ? reference : static_cast<ZORIProduct*>(product));
  int complete = SearchDirectSets(publisher, values);
  // The geometry part is consulted only when the first search found no complete set. A complete
  // set with contradictory flags counts as found and ends the search.
  if (!complete) {
    ZORIProductInSession_var inSession(static_cast<ZORIProduct*>(product));
    if (!!inSession) {
      ZORILinkableObject_var shape(inSession->GetShapeObject());
      ZORIPrtPart_var part(static_cast<ZORILinkableObject*>(shape));
      ZORIParmPublisher_var partPublisher(static_cast<ZORILinkableObject*>(shape));
      if (!!part && !!partPublisher) complete = SearchDirectSets(partPublisher, values);
    }
  }
  // The caller's record is not touched when no complete set exists; the reset happens only in
  // SetEquivalentToMeasureInertia.
  if (!complete || !measure) return 0;
  return SetEquivalentToMeasureInertia(values, measure);
}

int ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(ZORIPrtPart_var& part,
                                                       ZORMeasureInertia* measure) {
  if (!part) return 0;
  double values[kNbValues] = {};
  ZORIParmPublisher_var publisher(static_cast<ZORIPrtPart*>(part));
  if (!SearchDirectSets(publisher, values) || !measure) return 0;
  return SetEquivalentToMeasureInertia(values, measure);
}
