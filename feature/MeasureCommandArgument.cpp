#include "MeasureCommandArgument.h"

MeasureCommandArgument::MeasureCommandArgument(ZORBaseUnknown* measure) : _Measure(measure) {}

MeasureCommandArgument::~MeasureCommandArgument() = default;

ZORResult MeasureCommandArgument::GetMeasure(ZORISiMeasureInertia_var& measure) {
  if (!_Measure) return E_FAIL;
  // An object that is no inertia measure is no measure to hand out.
  ZORISiMeasureInertia_var held(static_cast<ZORBaseUnknown*>(_Measure));
  if (!held) return E_FAIL;
  measure = held;
  return S_OK;
}
