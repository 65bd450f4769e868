#pragma once
#include "ZORQelRegistration.h"
#include "visu/ZORExtIVisProperties.h"
#include "visu/ZORIVisProperties.h"

// Extension of "MEASURE_INERTIA" serving ZORIVisProperties.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureInertia_VisProperties : public ZORExtIVisProperties {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureInertia_VisProperties)
 public:
  ZORQelMeasureInertia_VisProperties() = default;

 protected:
  ~ZORQelMeasureInertia_VisProperties() override = default;
};
