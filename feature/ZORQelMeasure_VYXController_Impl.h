#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "vyx/ZORIVYXListener.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIVYXListener:
// the measure hears the events of the products it is declared on (work-mode
// changes, elements gone from a part, moves and modifications) and cleans,
// re-roots, marks, updates, recolours and redraws itself accordingly.
class ZORQelMeasure_VYXController_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_VYXController_Impl)
 public:
  ZORQelMeasure_VYXController_Impl() = default;
  // The handling of one event of the controller. S_OK; E_FAIL for a measure
  // without feature interface or of neither kind, and for an inertia measure
  // whose update state cannot be read (it is removed from the controller).
  ZORResult ReceiveEvent(int mask, ZORVYXEventRecord* record);
  // Not served: E_FAIL.
  ZORResult ReceiveRequest(void* request);

 protected:
  ~ZORQelMeasure_VYXController_Impl() override = default;
};
