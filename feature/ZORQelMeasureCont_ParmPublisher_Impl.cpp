/*
 * Publishes the measures of a container to parameter searches and visits. Searches and visits
 * alike start from the list that the container's own tree object returns, so the set of measures
 * and their order are those of the tree. That list is deleted here after each loop, and a null
 * list counts as a container without measures.
 */
#include "ZORQelMeasureCont_ParmPublisher_Impl.h"

#include "feature/ZORISpecObject.h"
#include "navig/ZORINavigateObject.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_ParmPublisher_Impl, ZORBaseUnknown, ZORDataExtension,
                        "contmeasure")
ZOR_QEL_TIE(ZORIParmPublisher, ZORQelMeasureCont_ParmPublisher_Impl)

namespace {

// The container's measures as its tree gives them (null without).
ZORListValZORBaseUnknown_var* Measures(ZORBaseUnknown* container) {
  ZORINavigateObject_var navigate(container);
  return !navigate ? nullptr : navigate->GetChildren();
}

bool Answers(ZORBaseUnknown* object, const char* ifaceName) {
  void* out = nullptr;
  if (ZOR_FAILED(object->QueryInterface(ifaceName, &out)) || !out) return false;
  // The reference of the query goes back through the object it designates.
  ZORIdentityOf(object)->Release();
  return true;
}

}  // namespace

ZORResult ZORQelMeasureCont_ParmPublisher_Impl::GetDirectChildren(
    const char* typeName, ZORListValZORBaseUnknown_var*& list) {
  if (!typeName) return E_FAIL;
  // The list is made before the measures are looked up, so a container without measures yields an
  // empty list rather than null.
  if (!list) list = new ZORListValZORBaseUnknown_var;
  ZORListValZORBaseUnknown_var* measures = Measures(GetImpl(0));
  for (int i = 1; measures && i <= measures->Size(); ++i) {
    ZORBaseUnknown_var measure = (*measures)[i];
    if (!measure || !Answers(measure, typeName)) continue;
    // The entry is the measure's feature interface, so a measure that answers `typeName` but is no
    // feature is left out.
    ZORISpecObject_var feature(measure);
    if (!!feature) list->Append(ZORBaseUnknown_var(static_cast<ZORISpecObject*>(feature)));
  }
  delete measures;
  return S_OK;
}

ZORResult ZORQelMeasureCont_ParmPublisher_Impl::GetAllChildren(
    const char* typeName, ZORListValZORBaseUnknown_var*& list) {
  return GetDirectChildren(typeName, list);
}

void ZORQelMeasureCont_ParmPublisher_Impl::VisitParameters(ZORIParmVisitor* visitor,
                                                          int recursive) {
  if (!visitor) return;
  ZORListValZORBaseUnknown_var* measures = Measures(GetImpl(0));
  for (int i = 1; measures && i <= measures->Size(); ++i) {
    ZORBaseUnknown_var measure = (*measures)[i];
    ZORINavigateObject_var navigate(measure);
    if (!navigate) continue;
    visitor->VisitObject(navigate);
    // The measure itself comes before anything it publishes. `recursive` is handed down unchanged,
    // so the measure's own publisher receives the same setting.
    if (recursive == 0) continue;
    ZORIParmPublisher_var publisher(measure);
    if (!!publisher) publisher->VisitParameters(visitor, recursive);
  }
  delete measures;
}
