#include "MeasureCommandArgument.h"

MeasureCommandArgument::MeasureCommandArgument(ZORBaseUnknown* measure) : _Measure(measure) {}

MeasureCommandArgument::~MeasureCommandArgument() = default;

ZORResult MeasureCommandArgument::GetMeasure(ZORISiMeasureInertia_var& measure) {
  if (!_Measure) return E_FAIL;
  measure = ZORISiMeasureInertia_var(static_cast<ZORBaseUnknown*>(_Measure));
  return S_OK;
}
