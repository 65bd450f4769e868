#pragma once
#include "object/ZORHostExport.h"

class ZORBaseUnknown;

// Host-internal: true when the object's stored show attribute is 1 (hidden),
// read through its ZORIVisProperties (property type 7). An object without the
// interface, or whose read fails, counts as shown; null counts as shown. The
// displayed state that show notifications change is not read here.
ZOR_HOST_EXPORT bool ZORIsStoredHidden(ZORBaseUnknown* object);
