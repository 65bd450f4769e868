#pragma once
#include "object/ZORHostExport.h"

// The session's new visualisation mode of products: non-zero when on; 0 by
// default (zhost::SetNewVisuMode).
ZOR_HOST_EXPORT int ZORPrdNewVisuMode();
