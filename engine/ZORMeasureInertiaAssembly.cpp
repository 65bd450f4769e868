/*
 * Keeps the total of an inertia measure together with the sub-results it owns, and converts stored
 * quantities to the unit shown to the user. The total's values live in the ZORMeasureInertia base;
 * sub-results are raw pointers in list_, mirrored in listed_ so that none is held twice, and are
 * deleted on removal or destruction. nbOfSubComponent_ bounds the scans but can exceed the list
 * size, so reads go through Entry and the scans skip nulls. ComputeHighestDimension and
 * ComputeIsAllEquivalent store their results, which adding or removing a sub-result does not
 * refresh; run them again after such a change.
 */
#include "ZORMeasureInertiaAssembly.h"

#include <algorithm>
#include <cstring>

#include "ZORQelMessages.h"
#include "knowledge/ZORILieUnitsSheetSettingAtt.h"
#include "knowledge/ZORParmDictionary.h"
#include "object/ZORComponent.h"
#include "object/ZORError.h"
#include "system/ZORGetLoginName.h"
#include "system/ZORTime.h"

namespace {
const char* const kAssemblyCatalog = "ZORMeasureInertiaAssembly";
const char* const kInertiaDialogCatalog = "ZORDlgMeasureInertiaDialog";
const char* const kDateFormat = "%A, %d %B %Y %H:%M:%S";

// The message of key in catalog, read afresh (nothing is cached).
ZORUnicodeString CatalogText(const char* catalog, const char* key) {
  return GetUnicodeStringFromCatalog(ZORString(catalog), ZORString(key));
}
} // namespace

// ---------------------------------------------------------------------------
// Printed quantity

ZORMeasureTypeUnit::ZORMeasureTypeUnit(const ZORUnicodeString& magnitudeName,
                                       const ZORString& labelKey, int keptValue) {
  Init(magnitudeName, labelKey);
  keptValue_ = keptValue;
}

ZORMeasureTypeUnit::~ZORMeasureTypeUnit() = default;

void ZORMeasureTypeUnit::Init(const ZORUnicodeString& magnitudeName, const ZORString& labelKey) {
  const ZORMoxMagnitude* magnitude =
      ZORParmDictionary::FindMagnitude(magnitudeName.ConvertToChar());
  // Defaults come first so that a repeated Init keeps nothing of the former magnitude. When no
  // magnitude is found, both units stay null and the symbol stays empty, but the label is still
  // read.
  shownUnit_ = storageUnit_ = nullptr;
  unitSymbol_ = ZORUnicodeString("");
  decimals_ = 3;
  if (magnitude) {
    shownUnit_ = magnitude->GetCurrentUnit();
    storageUnit_ = magnitude->GetStorageUnit();
    if (shownUnit_) unitSymbol_ = shownUnit_->GetSymbol();
  }
  label_ = CatalogText(kInertiaDialogCatalog, labelKey.CastToCharPtr());
  magnitudeName_ = magnitudeName;
  void* out = nullptr;
  ZORInstantiateComponent("ZORLieUnitsSheetSettingCtrl", ZORILieUnitsSheetSettingAtt::ClassName(),
                          &out);
  // Without the settings controller the default of 3 decimals stands. Otherwise decimals_ is
  // handed over to be filled in, and Release gives back the interface obtained above.
  if (auto* unitsSheet = static_cast<ZORILieUnitsSheetSettingAtt*>(out)) {
    unitsSheet->GetDecimals(magnitudeName_.ConvertToChar(), decimals_);
    unitsSheet->Release();
  }
}

double ZORMeasureInertiaAssembly::ConvertStorageToCurrentValue(const ZORMeasureTypeUnit* quantity,
                                                               double value) const {
  if (!quantity) return 0.0;
  // These two magnitudes are returned as they are, and are tested before the units so that they
  // need none.
  if (quantity->magnitudeName_ == ZORUnicodeString("SCALAR") ||
      quantity->magnitudeName_ == ZORUnicodeString("BOOL"))
    return value;
  // Other magnitudes need both units, so a quantity whose magnitude was not found throws here
  // instead of showing an unconverted number.
  if (!quantity->storageUnit_ || !quantity->shownUnit_) throw ZORError("null handle: ZORIMoxUnit");
  // The conversion goes through SI: with storage in m and display in mm, 2 becomes 2 m, then 2000.
  return quantity->shownUnit_->FromSI(quantity->storageUnit_->ToSI(value));
}

// ---------------------------------------------------------------------------
// Creation, copies

ZORMeasureInertiaAssembly::ZORMeasureInertiaAssembly() { Init(); }

// Init is not run, so the date, login name and labels are those of other, not fresh ones. The list
// must exist before CopyOwnFieldsFrom fills it.
ZORMeasureInertiaAssembly::ZORMeasureInertiaAssembly(const ZORMeasureInertiaAssembly& other)
    : ZORMeasureInertia(other), list_(std::make_unique<std::vector<ZORMeasureInertia*>>()) {
  CopyOwnFieldsFrom(other);
}

ZORMeasureInertiaAssembly&
ZORMeasureInertiaAssembly::operator=(const ZORMeasureInertiaAssembly& other) {
  // Without this test, self-assignment would delete the sub-results before they could be cloned.
  if (this == &other) return *this;
  ZORMeasureInertia::operator=(other);
  RemoveListOfMeasureInertia();
  // The list is absent after Remove, and CopyOwnFieldsFrom dereferences it.
  if (!list_) list_ = std::make_unique<std::vector<ZORMeasureInertia*>>();
  CopyOwnFieldsFrom(other);
  return *this;
}

ZORMeasureInertiaAssembly::~ZORMeasureInertiaAssembly() { Remove(); }

ZORMeasureInertia* ZORMeasureInertiaAssembly::Clone() const {
  return new ZORMeasureInertiaAssembly(*this);
}

// The list of this assembly is empty when this runs.
void ZORMeasureInertiaAssembly::CopyOwnFieldsFrom(const ZORMeasureInertiaAssembly& other) {
  productLabel_ = other.productLabel_;
  dateLabel_ = other.dateLabel_;
  authorLabel_ = other.authorLabel_;
  granularityLabel_ = other.granularityLabel_;
  granularityUnsetLabel_ = other.granularityUnsetLabel_;
  granularitySetLabel_ = other.granularitySetLabel_;
  productName_ = other.productName_;
  date_ = other.date_;
  std::memcpy(loginName_, other.loginName_, sizeof(loginName_));
  granularityMode_ = other.granularityMode_;
  if (other.list_)
    for (const ZORMeasureInertia* item : *other.list_) {
      // Clone is virtual, so a nested assembly is duplicated with its own sub-results, and the two
      // assemblies never share a pointer that both would delete.
      list_->push_back(item->Clone());
      listed_.insert(list_->back());
    }
  // Copied rather than taken from the list size, because the two can differ.
  nbOfSubComponent_ = other.nbOfSubComponent_;
  highestItemType_ = other.highestItemType_;
  isAllEquivalent_ = other.isAllEquivalent_;
  isSubEquivalent_ = other.isSubEquivalent_;
  nbOfEquivalent_ = other.nbOfEquivalent_;
}

// Leaves the base values alone; InitSelectedMeasure resets those. The new list replaces the old
// one without deleting its entries, so call this only while no sub-results are held.
void ZORMeasureInertiaAssembly::Init() {
  SetDate();
  SetLoginName();
  SetNLSProductLabel();
  SetNLSDateLabel();
  SetNLSAuthorLabel();
  SetGranularityModeLabel();
  SetGranularityModeUnsetLabel();
  SetGranularityModeSetLabel();
  list_ = std::make_unique<std::vector<ZORMeasureInertia*>>();
  nbOfSubComponent_ = 0;
  highestItemType_ = ItemNone;
  isAllEquivalent_ = isSubEquivalent_ = nbOfEquivalent_ = 0;
}

// list_ owns only the vector, so the entries are deleted before it is released. Later appends
// store nothing until a list exists again.
void ZORMeasureInertiaAssembly::Remove() {
  RemoveListOfMeasureInertia();
  list_.reset();
  nbOfSubComponent_ = 0;
}

// ---------------------------------------------------------------------------
// Sub-results

void ZORMeasureInertiaAssembly::AppendMeasureInertiaToList(ZORMeasureInertia* item) {
  ++nbOfSubComponent_;
  // The assembly itself is refused because it would otherwise delete itself with its list and be
  // cloned without end.
  if (!item || item == this || !list_) return;
  // A pointer already held is not stored again, since each stored entry is deleted once per
  // position. A stored item belongs to the assembly from here on.
  if (!listed_.insert(item).second) return;
  list_->push_back(item);
}

int ZORMeasureInertiaAssembly::RemoveMeasureInertiaToList(int index) {
  // Gives 0 and changes nothing for an index that has no stored entry. Later entries move down by
  // one, so indexes held by callers shift.
  if (!Entry(index)) return 0;
  ZORMeasureInertia* item = (*list_)[index];
  list_->erase(list_->begin() + index);
  listed_.erase(item);
  --nbOfSubComponent_;
  delete item;
  return 1;
}

void ZORMeasureInertiaAssembly::RemoveListOfMeasureInertia() {
  if (!list_) return;
  std::vector<ZORMeasureInertia*> items;
  // The members are emptied before the deletions, so list_ and listed_ never hold a pointer to a
  // deleted item.
  items.swap(*list_);
  listed_.clear();
  for (ZORMeasureInertia* item : items)
    delete item;
  nbOfSubComponent_ = 0;
}

// Resets the total's own values only; the sub-results, their count and the labels stay.
void ZORMeasureInertiaAssembly::InitSelectedMeasure() { ZORMeasureInertia::Init(); }

const ZORMeasureInertia* ZORMeasureInertiaAssembly::GetMeasureInertiaOfList(int index) const {
  return Entry(index);
}

ZORMeasureInertia* ZORMeasureInertiaAssembly::Entry(int index) const {
  // Both bounds are needed, as an append counts even when nothing is stored. After appending A,
  // null and B the count is 3 and the list holds 2, so index 1 gives B and index 2 gives null.
  if (!list_ || index < 0 || index >= nbOfSubComponent_ || index >= static_cast<int>(list_->size()))
    return nullptr;
  return (*list_)[index];
}

// ---------------------------------------------------------------------------
// Scans

ZORSiMeasureItemType ZORMeasureInertiaAssembly::ComputeHighestDimension() {
  ZORSiMeasureItemType current = ItemNone;
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    const ZORMeasureInertia* item = GetMeasureInertiaOfList(i);
    if (!item) continue;
    switch (item->GetItemType()) {
    case ItemVolume:
      highestItemType_ = ItemVolume;
      // Volume ranks highest, so the scan can stop at the first one.
      return ItemVolume;
    case ItemSurface:
      current = ItemSurface;
      break;
    case ItemPlanar:
      // Surface outranks planar whatever the order: planar, surface, planar gives surface.
      if (current != ItemSurface) current = ItemPlanar;
      break;
    default:
      break;
    }
  }
  highestItemType_ = current;
  return current;
}

void ZORMeasureInertiaAssembly::ComputeIsAllEquivalent() {
  // Starts true and is cleared by the first non-equivalent item, so an empty assembly counts as
  // all equivalent. Flags 1, 0, 1 give all 0, sub 1 and a count of 2.
  isAllEquivalent_ = 1;
  isSubEquivalent_ = 0;
  nbOfEquivalent_ = 0;
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    const ZORMeasureInertia* item = GetMeasureInertiaOfList(i);
    if (!item) continue;
    if (item->IsEquivalent()) {
      ++nbOfEquivalent_;
      isSubEquivalent_ = 1;
    } else {
      isAllEquivalent_ = 0;
    }
  }
}

int ZORMeasureInertiaAssembly::IsAllSubComponentOfType(ZORSiMeasureItemType t) const {
  // An empty assembly matches any type, but a positive count with no stored first entry gives 0.
  if (nbOfSubComponent_ <= 0) return 1;
  if (!GetMeasureInertiaOfList(0)) return 0;
  for (int i = 0; i < nbOfSubComponent_; ++i) {
    const ZORMeasureInertia* item = GetMeasureInertiaOfList(i);
    if (item && item->GetItemType() != t) return 0;
  }
  return 1;
}

int ZORMeasureInertiaAssembly::ValidItemType(const ZORMeasureInertia* item,
                                             ZORSiMeasureItemType t) const {
  if (!item) return 0;
  // ItemNone stands for the highest type found, so ComputeHighestDimension must have run on the
  // current list.
  if (t == ItemNone) return item->GetItemType() == highestItemType_ ? 1 : 0;
  return item->GetItemType() == t ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Labels, names, counters

void ZORMeasureInertiaAssembly::SetProductName(const ZORUnicodeString& name) {
  productName_ = name;
  // The name is held both here and in the base, whose getter reads its own field. The base setter
  // is not virtual, so a call through a base pointer updates the base field alone.
  ZORMeasureInertia::SetProductName(name);
}

void ZORMeasureInertiaAssembly::SetDate() {
  date_ = ZORTime::GetCurrentLocalTime().ConvertToString(ZORUnicodeString(kDateFormat), 0);
}

void ZORMeasureInertiaAssembly::SetLoginName() {
  if (ZOR_FAILED(ZORGetLoginName(loginName_, static_cast<int>(sizeof(loginName_)))))
    loginName_[0] = '\0';
  // Guarantees termination even if the name fills the whole buffer.
  loginName_[sizeof(loginName_) - 1] = '\0';
}

void ZORMeasureInertiaAssembly::SetGranularityMode(const int& mode) {
  granularityMode_ = mode;
  // Keeps the base's separate field equal, as for the product name.
  ZORMeasureInertia::SetGranularityMode(mode);
}

void ZORMeasureInertiaAssembly::SetNLSProductLabel() {
  productLabel_ = CatalogText(kAssemblyCatalog, "ProductLabel");
}
void ZORMeasureInertiaAssembly::SetNLSDateLabel() {
  dateLabel_ = CatalogText(kAssemblyCatalog, "DateLabel");
}
void ZORMeasureInertiaAssembly::SetNLSAuthorLabel() {
  authorLabel_ = CatalogText(kAssemblyCatalog, "AuthorLabel");
}
void ZORMeasureInertiaAssembly::SetGranularityModeLabel() {
  granularityLabel_ = CatalogText(kAssemblyCatalog, "GranularityLabel");
}
void ZORMeasureInertiaAssembly::SetGranularityModeUnsetLabel() {
  granularityUnsetLabel_ = CatalogText(kAssemblyCatalog, "GranularityUnsetLabel");
}
void ZORMeasureInertiaAssembly::SetGranularityModeSetLabel() {
  granularitySetLabel_ = CatalogText(kAssemblyCatalog, "GranularitySetLabel");
}
