#pragma once
#include "ZORQelRegistration.h"
#include "feature/ZORSpecReplaceExt.h"
#include "feature/ZORIReplace.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIReplace: checks
// that a new element is of a kind the measure can measure, then rewrites the
// selections that pointed at the old element and marks the measure not up to
// date. A generic measure accepts every element at the check; one found
// unsuitable at the replacement shows the measure broken instead.
class ZORQelMeasure_Replace_Impl : public ZORSpecReplaceExt {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_Replace_Impl)
 public:
  ZORQelMeasure_Replace_Impl() = default;
  ZORResult CheckElement(const char* role, ZORBaseUnknown_var& newElement,
                         ZORUnicodeString& message, int& validity,
                         ZORBaseUnknown_var& oldElement);
  ZORResult ReplaceElement(const char* role, ZORBaseUnknown_var& newElement,
                           ZORBaseUnknown_var& oldElement);
  // S_OK when `first` may replace `second` in the generic measure `measure`
  // (any pair for a measure that is not of one item).
  ZORResult IsCompatibleReplacement(ZORBaseUnknown_var& measure, ZORBaseUnknown_var& first,
                                    ZORBaseUnknown_var& second);
  // 1 after a check that accepted an unsuitable element for a generic measure.
  int RecheckOnReplace() const { return _RecheckOnReplace; }

 protected:
  ~ZORQelMeasure_Replace_Impl() override = default;

 private:
  int _RecheckOnReplace = 0;
};
