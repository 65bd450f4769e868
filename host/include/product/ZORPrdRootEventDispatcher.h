#pragma once
#include "object/ZORBaseUnknown.h"

// The host's root event dispatcher of products: the publisher on which
// subscribers hear the product events of every document. One object for the
// process (like the dictionary), not counted among the live objects; no
// reference is added for the caller.
ZOR_HOST_EXPORT ZORBaseUnknown* ZORPrdGetRootEventDispatcher();
