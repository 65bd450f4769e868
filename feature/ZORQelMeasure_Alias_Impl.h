#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIAlias.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIAlias: the name
// the user gave a measure, or else the text of its kind in the current
// language followed by the numbering suffix of its feature name.
class ZORQelMeasure_Alias_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_Alias_Impl)
 public:
  ZORQelMeasure_Alias_Impl() = default;
  // The display name; empty for an object of another type or without
  // feature interface.
  ZORUnicodeString GetAlias();
  // Renames the measure: the name the user gave ("FeatureName", when the
  // measure has it) and the feature's own name.
  void SetAlias(const ZORUnicodeString& alias);

 protected:
  ~ZORQelMeasure_Alias_Impl() override = default;
};
