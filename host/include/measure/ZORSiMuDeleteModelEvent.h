#pragma once
#include "object/ZORHostExport.h"

class ZORBaseUnknown;

// Announces the deletion of a measure feature to the object it belongs to
// (its father result or its container). Logged ("measure",
// "ZORSiMuDeleteModelEvent", the feature; detail "target=<session id>").
ZOR_HOST_EXPORT void ZORSiMuDeleteModelEvent(ZORBaseUnknown* feature, ZORBaseUnknown* target);
