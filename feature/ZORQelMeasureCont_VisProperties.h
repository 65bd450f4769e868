#pragma once
#include "ZORQelRegistration.h"
#include "visu/ZORExtIVisProperties.h"
#include "visu/ZORIVisProperties.h"

// Extension of "contmeasure" serving ZORIVisProperties.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_VisProperties : public ZORExtIVisProperties {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_VisProperties)
 public:
  ZORQelMeasureCont_VisProperties() = default;

 protected:
  ~ZORQelMeasureCont_VisProperties() override = default;
};
