/*
 * Looks up a magnitude's decimals in the session's sheet settings: 3 when none are set, E_FAIL
 * with 0 for a null name.
 */
#include "knowledge/ZORLieUnitsSheetSettingCtrl.h"

#include "knowledge/ZORKnowledgeState.h"

ZORResult ZORLieUnitsSheetSettingCtrl::GetDecimals(const char* magnitudeName, int& decimals) const {
  decimals = 0;
  if (!magnitudeName) return E_FAIL;
  const auto& sheet = zorhost::Knowledge().sheetDecimals;
  auto it = sheet.find(magnitudeName);
  decimals = it == sheet.end() ? 3 : it->second;
  return S_OK;
}
