#pragma once
#include "ZORQelRegistration.h"
#include "visu/ZORExtIVisProperties.h"
#include "visu/ZORIVisProperties.h"

// Extension of "MEASURE_INERTIA" serving ZORIVisProperties: the host's
// standard storage of visual properties, except that properties given as
// plain attribute values are accepted and ignored (a measure's look follows
// its update state).
class ZORQelMeasureInertia_VisProperties : public ZORExtIVisProperties {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureInertia_VisProperties)
 public:
  ZORQelMeasureInertia_VisProperties() = default;

  // S_OK; nothing is stored.
  ZORResult SetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                             ZORVisGeomType geom, int a = 0, int b = 0) override;

 protected:
  ~ZORQelMeasureInertia_VisProperties() override = default;
};
