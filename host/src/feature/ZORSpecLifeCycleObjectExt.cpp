/*
 * Gives features their default removal behaviour, offered as LifeCycleObject through a tie. A
 * static dictionary row registers the tie's creation function, and remove then takes the feature
 * out of its container and its document.
 */
#include "feature/ZORSpecLifeCycleObjectExt.h"

#include "feature/ZORSpecFeatureObject.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZORFillDictionary.h"
#include "zhost/Log.h"

ZORMetaClass* ZORSpecLifeCycleObjectExt::MetaObject() {
  // The function-local static is set on first use, so the dictionary row below can call this
  // during static initialisation.
  static ZORMetaClass* meta = fct_RetrieveMetaObject(
      "ZORSpecLifeCycleObjectExt", ZORCodeExtension, ZORBaseUnknown::MetaObject(), "ZORFeature",
      "ZORHost", sizeof(ZORSpecLifeCycleObjectExt));
  return meta;
}

void ZORSpecLifeCycleObjectExt::remove(int closing) {
  auto* feature = dynamic_cast<ZORSpecFeatureObject*>(ZORIdentityOf(this));
  // Logged before the type check, so a call on an object that is not a feature leaves a trace too.
  zhost::detail::AppendLog("feature", "remove", ZORIdentityOf(this), std::to_string(closing));
  if (!feature) return;
  // The container or the document may hold the last reference; this one keeps the feature alive
  // until both steps are done.
  feature->AddRef();
  if (auto* container = feature->Container()) {
    // The back pointer is cleared first, so the feature no longer names the container while
    // RemoveMember runs.
    feature->SetContainer(nullptr);
    container->RemoveMember(feature);
  }
  feature->LeaveDocument();
  feature->Release();
}

namespace {
ZORBaseUnknown* CreateLifeCycleDefaultTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_LifeCycleObject<ZORSpecLifeCycleObjectExt>, ZORSpecLifeCycleObjectExt>(
      extended, ZORSpecLifeCycleObjectExt::MetaObject(), LifeCycleObject::ClassName());
}
ZORFillDictionary lifeCycleDefaultRow(ZORSpecLifeCycleObjectExt::MetaObject(),
                                      LifeCycleObject::MetaObject(), CreateLifeCycleDefaultTie,
                                      nullptr, ZORDefaultRowLevel);
}  // namespace
