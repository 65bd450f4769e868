#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "navig/ZORIIcon.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIIcon: the icon
// of the measure by kind, with its variant for a measure made of shown
// elements only.
class ZORQelMeasure_Icon_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_Icon_Impl)
 public:
  ZORQelMeasure_Icon_Impl() = default;
  // Writes the icon name ("I_MeasureItem", "I_MeasureBetween",
  // "I_MeasureInertia", or their "_OnlyShown" forms); a generic measure of
  // another kind, or an object of neither kind, leaves `name` as it was.
  // Always S_OK.
  ZORResult GetIconName(ZORString& name);
  // Not served: E_FAIL.
  ZORResult SetIconName(const ZORString& name);

 protected:
  ~ZORQelMeasure_Icon_Impl() override = default;
};
