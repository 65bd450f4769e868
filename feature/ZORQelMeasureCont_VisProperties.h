#pragma once
#include "ZORQelRegistration.h"
#include "visu/ZORExtIVisProperties.h"
#include "visu/ZORIVisProperties.h"

// Extension of "contmeasure" serving ZORIVisProperties: the host's standard
// storage of visual properties, with the container's own sub-type (3) and
// geometry types (0 and 3).
class ZORQelMeasureCont_VisProperties : public ZORExtIVisProperties {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_VisProperties)
 public:
  ZORQelMeasureCont_VisProperties() = default;

  // The standard storage.
  ZORResult SetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                             ZORVisGeomType geom, int a = 0, int b = 0) override;
  // Sub-type 3 for every path (geomTypes untouched); E_FAIL for property type 5.
  ZORResult GetSubTypeFromPath(ZORPathElement* path, ZORVisPropertyType type, int& subType,
                               unsigned int& geomTypes) override;
  // S_OK for geometry types 0 and 3, E_FAIL for the others.
  ZORResult IsGeomTypeDefined(ZORVisGeomType& geom) override;

 protected:
  ~ZORQelMeasureCont_VisProperties() override = default;
};
