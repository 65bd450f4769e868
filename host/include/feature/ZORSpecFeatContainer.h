#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"

// ZORISpecObject::GetFeatContainer of any object: the feature container of a feature (by identity: any interface of the
// feature will do), borrowed: null for null, for an object that is no
// model object, and for a feature that left its container.
ZOR_HOST_EXPORT ZORBaseUnknown* ZORGetFeatContainer(ZORBaseUnknown* feature);
