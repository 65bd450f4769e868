#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIAlias.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIAlias.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_Alias_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_Alias_Impl)
 public:
  ZORQelMeasure_Alias_Impl() = default;
  // The measure's name as the host gives it, until the naming of measures comes.
  ZORUnicodeString GetAlias();

 protected:
  ~ZORQelMeasure_Alias_Impl() override = default;
};
