/*
 * Answers whether an object's stored show attribute is no-show, and installs that test as the
 * representations' hidden query during static initialization.
 */
#include "visu/ZORIsStoredHidden.h"

#include "visu/ZORIVisProperties.h"
#include "zhost/Reps.h"

bool ZORIsStoredHidden(ZORBaseUnknown* object) {
  ZORIVisProperties_var properties(object);
  if (!properties) return false;
  ZORVisPropertiesValues values;
  // An object without the interface, or whose read fails, counts as shown.
  if (ZOR_FAILED(properties->GetPropertiesAtt(values, ZORVPShow, 0, 0, 0))) return false;
  ZORShowAttribut show = ZORShowAttr;
  return ZOR_SUCCEEDED(values.GetShowAttr(show)) && show == ZORNoShowAttr;
}

namespace {
// The representations ask the stored show attribute of their elements.
const bool installed = [] {
  zhost::detail::SetRepHiddenQuery(&ZORIsStoredHidden);
  return true;
}();
} // namespace
