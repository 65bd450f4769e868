#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The units-sheet settings, served by the component "ZORLieUnitsSheetSettingCtrl".
class ZOR_HOST_EXPORT ZORILieUnitsSheetSettingAtt : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORILieUnitsSheetSettingAtt)
public:
  // The decimals shown for the magnitude `magnitudeName` (3 by default);
  // S_OK, or E_FAIL with 0 for a null name.
  virtual ZORResult GetDecimals(const char* magnitudeName, int& decimals) = 0;
};
using ZORILieUnitsSheetSettingAtt_var = ZORVar<ZORILieUnitsSheetSettingAtt>;
