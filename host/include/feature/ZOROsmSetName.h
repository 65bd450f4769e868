#pragma once
#include "feature/ZORISpecObject.h"
#include "system/ZORUnicodeString.h"

// Renames a feature: its name (GetName, the alias) becomes `name`. Logged
// ("feature", "SetName", the feature; detail the name). E_FAIL for a null
// feature or an object the host cannot rename.
ZOR_HOST_EXPORT ZORResult ZOROsmSetName(ZORISpecObject* feature, const ZORUnicodeString& name);
