#include "visu/ZORIsStoredHidden.h"

#include "visu/ZORIVisProperties.h"

bool ZORIsStoredHidden(ZORBaseUnknown* object) {
  ZORIVisProperties_var properties(object);
  if (!properties) return false;
  ZORVisPropertiesValues values;
  if (ZOR_FAILED(properties->GetPropertiesAtt(values, ZORVPShow, 0, 0, 0))) return false;
  ZORShowAttribut show = ZORShowAttr;
  return ZOR_SUCCEEDED(values.GetShowAttr(show)) && show == ZORNoShowAttr;
}
