/*
 * Presents a measure container to the navigation tree: its children are the measures it holds, and
 * its label comes from a message catalog. GetChildren passes the extended object to MeasuresOf,
 * which filters the members by implementation type, while GetIdentifiers is built on GetAlias, so
 * both give the same text.
 */
#include "ZORQelMeasureCont_NavigateObject_Impl.h"

#include <cstring>

#include "feature/ZORISpecObject.h"
#include "product/ZORIContainer.h"
#include "system/ZORMsgCatalog.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_NavigateObject_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORIAlias, ZORQelMeasureCont_NavigateObject_Impl)
ZOR_QEL_TIE(ZORINavigateObject, ZORQelMeasureCont_NavigateObject_Impl)
ZOR_QEL_TIE(ZORINavigateObjectPPR, ZORQelMeasureCont_NavigateObject_Impl)

namespace {
constexpr const char* kTypesCatalog = "ZORQelTypes";
constexpr const char* kContainerType = "contmeasure";

bool IsMeasureType(const char* type) {
  return type && (std::strcmp(type, "MEASURE_INERTIA") == 0 || std::strcmp(type, "MEASURE") == 0);
}
}  // namespace

// The list is made at the first match, so the result is null both for an object that is no
// container and for one without measures. A non-null result is a new list in member order and is
// never empty.
ZORListValZORBaseUnknown_var* ZORQelMeasureCont_NavigateObject_Impl::MeasuresOf(
    ZORBaseUnknown* object) {
  ZORIContainer_var container(object);
  if (!container) return nullptr;
  ZORListValZORBaseUnknown_var* members = nullptr;
  if (ZOR_FAILED(container->ListMembers(ZORISpecObject::ClassName(), members)) || !members) {
    // A failed call may still have set the list, so it is deleted here; deleting null is harmless.
    delete members;
    return nullptr;
  }
  ZORListValZORBaseUnknown_var* measures = nullptr;
  for (int i = 1; i <= members->Size(); ++i) {
    ZORBaseUnknown_var member = (*members)[i];
    ZORISpecObject_var feature(member);
    if (!feature) continue;
    ZORBaseUnknown* impl = feature->GetImpl(0);
    if (!impl || !IsMeasureType(impl->IsA())) continue;
    if (!measures) measures = new ZORListValZORBaseUnknown_var;
    measures->Append(member);
  }
  delete members;
  return measures;
}

ZORUnicodeString ZORQelMeasureCont_NavigateObject_Impl::GetAlias() {
  ZORMsgCatalog catalog;
  catalog.LoadMsgCatalog(kTypesCatalog);
  ZORBaseUnknown* extended = GetImpl(0);
  const char* type = extended ? extended->IsA() : nullptr;
  if (type && std::strcmp(type, kContainerType) == 0)
    return catalog.GetCatalogMsg("MEASURE.TypeName").BuildMessage();
  // Another type gives its own type name as alias, and no type gives an empty string.
  return ZORUnicodeString(type ? type : "");
}

// The alias is derived from the type, so a given text is ignored.
void ZORQelMeasureCont_NavigateObject_Impl::SetAlias(const ZORUnicodeString&) {}

ZORListOfZORUnicodeString* ZORQelMeasureCont_NavigateObject_Impl::GetIdentifiers() {
  return new ZORListOfZORUnicodeString{GetAlias()};
}

ZORListValZORBaseUnknown_var* ZORQelMeasureCont_NavigateObject_Impl::GetChildren() {
  return MeasuresOf(GetImpl(0));
}
