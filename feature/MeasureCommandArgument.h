#pragma once
// Carries a measure to the interactive inertia command while it starts: the
// command reads it with GetMeasure. Made on the stack of the caller that
// starts the command; it answers as a plain ZORBaseUnknown.
#include "ZORQelInertiaExport.h"
#include "measure/ZORISiMeasureInertia.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

class ZOR_QEL_EXPORT MeasureCommandArgument : public ZORBaseUnknown {
 public:
  explicit MeasureCommandArgument(ZORBaseUnknown* measure);
  ~MeasureCommandArgument() override;  // releases the measure
  MeasureCommandArgument(const MeasureCommandArgument&) = delete;
  MeasureCommandArgument& operator=(const MeasureCommandArgument&) = delete;
  // E_FAIL (output untouched) when no inertia measure is held (nothing, or an
  // object that is not one); else the measure in `measure` and S_OK.
  ZORResult GetMeasure(ZORISiMeasureInertia_var& measure);

 private:
  ZORBaseUnknown_var _Measure;
};
