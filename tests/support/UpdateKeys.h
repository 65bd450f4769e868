// The measure settings that let every kind of measure be updated.
#pragma once

#include "system/ZORSettingRepository.h"
#include "zhost/Settings.h"

namespace testsupport {

// Turns on the four update keys of "MeasureSettings" (parts and products,
// generic and inertia measures).
inline void EnableEveryUpdateKey() {
  int on = 1;
  ZORSettingRepository* r = zhost::Settings().Create("MeasureSettings");
  for (const char* key :
       {"CheckUpdateProd", "CheckUpdatePart", "CheckUpdateInertiaProd", "CheckUpdateInertiaPart"})
    r->WriteSetting(key, &on, 1, 0);
}

}  // namespace testsupport
