#include "path/ZORPathElement.h"
#include "visu/ZORIVisProperties.h"
#include "zhost/PropertyEdits.h"

namespace zhost {

namespace {

// The visual properties of the leaf of the path and the sub-type it gives
// for `type`; E_FAIL without leaf or properties, else the sub-type's answer.
ZORResult SubTypeOf(ZORPathElement* path, ZORVisPropertyType type, ZORIVisProperties_var& out,
                    int& subType) {
  subType = 0;
  if (!path || path->GetSize() == 0) return E_FAIL;
  path->InitToLeafElement();
  ZORBaseUnknown* leaf = path->NextFatherElement();
  out = ZORIVisProperties_var(leaf);
  if (!out) return E_FAIL;
  unsigned int geomTypes = 0;
  return out->GetSubTypeFromPath(path, type, subType, geomTypes);
}

}  // namespace

ZORResult EditProperty(ZORPathElement* path, ZORVisPropertyType type,
                       ZORVisPropertiesValues& values, int* subType) {
  ZORIVisProperties_var properties;
  int sub = 0;
  ZORResult rc = SubTypeOf(path, type, properties, sub);
  if (subType) *subType = sub;
  if (ZOR_FAILED(rc)) return rc;
  ZORVisGeomType geom = sub;
  rc = properties->IsGeomTypeDefined(geom);
  if (ZOR_FAILED(rc)) return rc;
  return properties->SetPropertiesAtt(values, type, geom, 0, 0);
}

ZORResult ReadProperty(ZORPathElement* path, ZORVisPropertyType type,
                       ZORVisPropertiesValues& values) {
  ZORIVisProperties_var properties;
  int sub = 0;
  ZORResult rc = SubTypeOf(path, type, properties, sub);
  if (ZOR_FAILED(rc)) return rc;
  return properties->GetPropertiesAtt(values, type, sub, 0, 0);
}

}  // namespace zhost
