/*
 * Leaves the storing of visual properties to the base class and answers by itself only which
 * sub-type and geometry types the container has.
 */
#include "ZORQelMeasureCont_VisProperties.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_VisProperties, ZORExtIVisProperties, ZORDataExtension, "contmeasure")
ZOR_QEL_TIE(ZORIVisProperties, ZORQelMeasureCont_VisProperties)

namespace {
constexpr int kContainerSubType = 3;
constexpr ZORVisPropertyType kRefusedPropertyType = 5;
}  // namespace

ZORResult ZORQelMeasureCont_VisProperties::SetPropertiesAtt(ZORVisPropertiesValues& values,
                                                           ZORVisPropertyType type,
                                                           ZORVisGeomType geom, int a, int b) {
  return ZORExtIVisProperties::SetPropertiesAtt(values, type, geom, a, b);
}

ZORResult ZORQelMeasureCont_VisProperties::GetSubTypeFromPath(ZORPathElement*,
                                                             ZORVisPropertyType type, int& subType,
                                                             unsigned int&) {
  // The sub-type is written before the property type is tested, so it is 3 even when the answer is
  // E_FAIL.
  subType = kContainerSubType;
  return type == kRefusedPropertyType ? E_FAIL : S_OK;
}

ZORResult ZORQelMeasureCont_VisProperties::IsGeomTypeDefined(ZORVisGeomType& geom) {
  // `geom` is only read. The sub-type's value doubles as a geometry type: 0 and 3 pass, 1 and 2 do
  // not.
  return geom == 0 || geom == kContainerSubType ? S_OK : E_FAIL;
}
