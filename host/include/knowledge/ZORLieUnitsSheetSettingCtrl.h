#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// The units-sheet settings controller: the user's decimals per magnitude.
class ZOR_HOST_EXPORT ZORLieUnitsSheetSettingCtrl {
public:
  // The decimals for `magnitudeName` (any name, "SCALAR" and "BOOL" included):
  // 3 unless a test set another value. Answers 0, or E_FAIL with 0 for a null
  // name.
  ZORResult GetDecimals(const char* magnitudeName, int& decimals) const;
};
