/*
 * Attaches display data to an object through the extension mechanism and answers show state and
 * redraw counts from it. Queries look the data up without creating it, so reading an object leaves
 * no trace on it.
 */
#include "visu/ZORVisObjectData.h"

#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "visu/ZORExtIVisProperties.h"
#include "visu/ZORIVisProperties.h"
#include "visu/ZORIsStoredHidden.h"
#include "zhost/Visu.h"

namespace zorhost {

namespace {
const ZORMetaClass* Meta() {
  static ZORMetaClass* meta = fct_RetrieveMetaObject("ZORVisObjectData", ZORDataExtension, nullptr,
                                                     nullptr, "ZORHost", sizeof(VisObjectData));
  return meta;
}
ZORBaseUnknown* Make() { return new VisObjectData(); }
ZORBaseUnknown* Refuse() { return nullptr; }
} // namespace

VisObjectData* VisData(ZORBaseUnknown* object, bool make) {
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  if (!identity) return nullptr;
  // The factory decides what happens when no data exists yet: Make supplies a new instance, Refuse
  // returns null and the lookup ends empty.
  return dynamic_cast<VisObjectData*>(
      ZORExtensionImplementation(identity, Meta(), make ? &Make : &Refuse));
}

} // namespace zorhost

namespace zhost {

int DisplayedShow(ZORBaseUnknown* object) {
  zorhost::VisObjectData* data = zorhost::VisData(object, false);
  // A value of 0 or more overrides the stored attribute; -1 or missing data falls through to it,
  // giving 1 for hidden and 0 otherwise.
  if (data && data->displayedShow >= 0) return data->displayedShow;
  return ZORIsStoredHidden(object) ? 1 : 0;
}

bool SetStoredShow(ZORBaseUnknown* object, bool hidden) {
  ZORIVisProperties_var properties(object);
  if (!properties) return false;
  // The store call is not on the public interface, so the implementation behind it is needed;
  // another implementation type gives false.
  auto* storage = dynamic_cast<ZORExtIVisProperties*>(properties->GetImpl(0));
  if (!storage) return false;
  storage->StoreShow(hidden ? ZORNoShowAttr : ZORShowAttr);
  return true;
}

int Redraws(ZORBaseUnknown* object) {
  zorhost::VisObjectData* data = zorhost::VisData(object, false);
  return data ? data->redraws : 0;
}

} // namespace zhost
