#pragma once
#include "object/ZORHostExport.h"

class ZORBaseUnknown;

// Whether the container is a clip source (a fixture flag, zhost::SetClipSource);
// false for null.
ZOR_HOST_EXPORT bool ZORSpecIsClipSource(ZORBaseUnknown* container);
