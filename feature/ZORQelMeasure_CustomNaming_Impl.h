#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "navig/ZORIVemCustomNaming.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIVemCustomNaming:
// fixed answers, and the root element of the measure's document as the
// object the knowledge layer names the measure from.
class ZORQelMeasure_CustomNaming_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_CustomNaming_Impl)
 public:
  ZORQelMeasure_CustomNaming_Impl() = default;
  bool HasOwnNaming() { return false; }
  bool ShowsPlainName() { return true; }
  bool HidesName() { return false; }
  ZORUnicodeString GetNamePrefix() { return ZORUnicodeString(); }
  // The root element of the measure's document; null without linkable
  // object or document.
  ZORBaseUnknown_var GetNamingRoot();

 protected:
  ~ZORQelMeasure_CustomNaming_Impl() override = default;
};
