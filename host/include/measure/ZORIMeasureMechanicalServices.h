#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Mechanical services of a measure: of a generic measure made in a part's
// context, and of an inertia measure.
class ZOR_HOST_EXPORT ZORIMeasureMechanicalServices : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMeasureMechanicalServices)
 public:
  // Slot 2 of ZORIMeasureMechanicalServices: brings the objects that depend
  // on the measure up to its new results. Logged ("measure", "MechanicalServices2").
  virtual ZORResult UpdateDependants() = 0;
};
using ZORIMeasureMechanicalServices_var = ZORVar<ZORIMeasureMechanicalServices>;
