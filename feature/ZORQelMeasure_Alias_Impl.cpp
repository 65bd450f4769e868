/*
 * Computes the text shown for a measure: the stored user name if there is one, otherwise a catalog
 * text for its kind joined to the suffix of its feature name. GetAlias falls back in that order,
 * and returns the bare feature name when the attribute is missing or the name has no dot. SetAlias
 * writes the attribute that GetAlias reads first, so a non-empty alias wins at the next read.
 */
#include "ZORQelMeasure_Alias_Impl.h"

#include <cstring>
#include <string>

#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "feature/ZOROsmSetName.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "system/ZORMsgCatalog.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_Alias_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_Alias_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIAlias, ZORQelMeasure_Alias_Impl)

namespace {

constexpr const char* kGenericCatalog = "ZORDlgMeasureEdgeDialog";
constexpr const char* kInertiaCatalog = "ZORDlgMeasureInertiaDialog";
constexpr const char* kUserNameAttribute = "FeatureName";

// The key of the user's name (held), or null when the measure lacks it.
ZORSpecAttrKey_var UserNameKey(ZORISpecAttrAccess_var& access) {
  if (!access) return nullptr;
  ZORSpecAttrKey* key = ZORKeySetZORSiMuStUpDocument::GetKey(access, kUserNameAttribute);
  // The handle takes its own reference before the one from GetKey is given back; in the other
  // order the key could be gone before it is held.
  ZORSpecAttrKey_var held(key);
  if (key) key->Release();
  return held;
}

// Catalog key of a generic measure's kind.
std::string GenericKindKey(ZORISiMeasure_var& generic) {
  // 4 matches none of the tests below, so a kind left unwritten ends with the empty key.
  int kind = 4;
  generic->GetMeasureKind(kind);
  if (kind == 1) return "MeasureBetween";
  if (kind == 3) return "MeasureArcs";
  if (kind != 0) return "";
  int type = 5;
  generic->GetSelectionType(1, type);
  // A single item is told apart by the type of its first selection: 2 and 8 share one text, and
  // the starting value 5 falls to the default.
  switch (type) {
    case 0: return "MeasurePoint";
    case 1: return "MeasureEdge";
    case 2:
    case 8: return "MeasureSurface";
    case 3: return "MeasureVolume";
    case 7: return "MeasureThickness";
    default: return "MeasureItem";
  }
}

// Catalog key of an inertia measure's item type.
std::string InertiaItemKey(ZORISiMeasureInertia_var& inertia) {
  int itemType = 5;
  inertia->GetItemType(itemType);
  switch (itemType) {
    case 3: return "InertiaVolume";
    case 2: return "InertiaSurface";
    case 8: return "Inertia2DSurface";
    default: return "MEASURE_INERTIA";
  }
}

}  // namespace

ZORUnicodeString ZORQelMeasure_Alias_Impl::GetAlias() {
  ZORBaseUnknown* measure = GetImpl(0);
  const char* type = measure ? measure->IsA() : nullptr;
  if (!type || (std::strcmp(type, "MEASURE") != 0 && std::strcmp(type, "MEASURE_INERTIA") != 0))
    return ZORUnicodeString();
  ZORISpecObject_var feature(measure);
  if (!feature) return ZORUnicodeString();
  const ZORUnicodeString name = feature->GetName();

  ZORISpecAttrAccess_var access(measure);
  ZORSpecAttrKey_var userName = UserNameKey(access);
  if (!userName) return name;
  ZORUnicodeString given;
  access->GetString(userName, given, 0);
  // An empty stored name counts as no name given, and the text is then built from the kind.
  if (!given.IsEmpty()) return given;

  // The numbering suffix starts at the last "." of the name.
  const int dot = name.SearchSubString(ZORUnicodeString("."), -1, ZORUnicodeString::Backward);
  if (dot < 0) return name;
  // The dot stays in the suffix: "Inertia.3" gives ".3", so an inertia measure with item type 3
  // shows the "InertiaVolume" text followed by ".3".
  const ZORUnicodeString suffix(name.CodePoints().substr(static_cast<std::size_t>(dot)));

  const char* catalog = nullptr;
  std::string key;
  ZORISiMeasure_var generic(measure);
  ZORISiMeasureInertia_var inertia(measure);
  if (!!generic) {
    catalog = kGenericCatalog;
    key = GenericKindKey(generic);
  } else if (!!inertia) {
    catalog = kInertiaCatalog;
    key = InertiaItemKey(inertia);
  }
  ZORUnicodeString kindText;
  if (catalog) {
    ZORMsgCatalog messages;
    messages.LoadMsgCatalog(catalog);
    kindText = messages.GetCatalogMsg(key.c_str()).BuildMessage();
  }
  // An object with neither measure interface has an empty kind text and shows the suffix alone.
  return kindText + suffix;
}

void ZORQelMeasure_Alias_Impl::SetAlias(const ZORUnicodeString& alias) {
  ZORBaseUnknown* measure = GetImpl(0);
  ZORISpecObject_var feature(measure);
  if (!feature) return;
  ZORISpecAttrAccess_var access(measure);
  ZORSpecAttrKey_var userName = UserNameKey(access);
  if (!!userName) access->SetString(userName, alias, 0);
  // The feature is renamed even when the measure has no attribute for the user's name.
  ZOROsmSetName(feature, alias);
}
