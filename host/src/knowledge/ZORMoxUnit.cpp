/*
 * Turns SI values into text in this unit, number before symbol, and reads numbers back.
 */
#include "knowledge/ZORMoxUnit.h"

#include "knowledge/ZORLieUnitsSheetSettingCtrl.h"
#include "knowledge/ZORMoxNumbersDisplay.h"

ZORUnicodeString ZORMoxUnit::ValueToText(double valueSI, int decimals) const {
  int d = decimals;
  // Zero counts as unset too and goes to the settings for this magnitude.
  if (d < 1) ZORLieUnitsSheetSettingCtrl().GetDecimals(magnitude_.c_str(), d);
  return ZORMoxNumbersDisplay::DoubleToUString(FromSI(valueSI), d) + ZORUnicodeString(" ") +
         GetSymbol();
}

ZORResult ZORMoxUnit::TextToValue(const ZORUnicodeString& text, double& valueSI) const {
  // A failed parse therefore leaves 0.0 with the caller.
  valueSI = 0.0;
  double v = 0.0;
  if (text.ConvertToNum(v, "%le") != 1) return E_FAIL;
  valueSI = ToSI(v);
  return S_OK;
}
