#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIPathAccess.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIPathAccess: the
// path from the document's compound container, through the UI-active part
// and the measure's container, down to the measure.
class ZORQelMeasure_PathAccess_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_PathAccess_Impl)
 public:
  ZORQelMeasure_PathAccess_Impl() = default;
  // A new path, owned by the caller; the elements missing are left out.
  ZORPathElement* GetPath();

 protected:
  ~ZORQelMeasure_PathAccess_Impl() override = default;
};
