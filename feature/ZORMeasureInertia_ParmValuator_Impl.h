#pragma once
#include "ZORQelRegistration.h"
#include "knowledge/ZORIParmValuator.h"
#include "object/ZORBaseUnknown.h"

// Extension of "MEASURE_INERTIA" serving ZORIParmValuator: the measure is
// the valuator of its published parameters.
class ZORMeasureInertia_ParmValuator_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_ParmValuator_Impl)
 public:
  ZORMeasureInertia_ParmValuator_Impl() = default;

  // "Valuated by MeasureInertia".
  ZORUnicodeString GetValuationText();

 protected:
  ~ZORMeasureInertia_ParmValuator_Impl() override = default;
};
