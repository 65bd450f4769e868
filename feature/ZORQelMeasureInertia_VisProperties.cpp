/*
 * Registers the visual properties extension of "MEASURE_INERTIA" and answers plain attribute
 * values with S_OK without storing them, while the other property calls stay with the inherited
 * base class.
 */
#include "ZORQelMeasureInertia_VisProperties.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureInertia_VisProperties, ZORBaseUnknown, ZORDataExtension,
                        "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIVisProperties, ZORQelMeasureInertia_VisProperties)

ZORResult ZORQelMeasureInertia_VisProperties::SetPropertiesAtt(ZORVisPropertiesValues&,
                                                              ZORVisPropertyType, ZORVisGeomType,
                                                              int, int) {
  return S_OK;
}
