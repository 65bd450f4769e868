/*
 * Reads the setting from the shared system state and reports success.
 */
#include "system/ZORQELMeasureSettingCtrl.h"

#include "system/ZORSystemState.h"

ZORResult ZORQELMeasureSettingCtrl::GetOnlyShownElements(unsigned char& value) const {
  value = 0;
  value = zorhost::System().onlyShownElements;
  return S_OK;
}
