#pragma once
#include "object/ZORHostExport.h"

namespace zhost {
// Objects of the component `componentName` made in this session
// ("ZORQELMeasureSettingCtrl", "ZORLieUnitsSheetSettingCtrl").
ZOR_HOST_EXPORT int ComponentInstances(const char* componentName);
} // namespace zhost
