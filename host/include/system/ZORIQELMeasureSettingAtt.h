#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The measure settings, served by the component "ZORQELMeasureSettingCtrl".
class ZOR_HOST_EXPORT ZORIQELMeasureSettingAtt : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIQELMeasureSettingAtt)
public:
  // The "measure only shown elements" option (1 on, 0 off); S_OK.
  virtual ZORResult GetOnlyShownElements(unsigned char& value) = 0;
};
using ZORIQELMeasureSettingAtt_var = ZORVar<ZORIQELMeasureSettingAtt>;
