#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// An inertia measure feature (served by the measure module).
// Its operations come with the features that serve it.
class ZOR_HOST_EXPORT ZORISiMeasureInertia : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureInertia)
};
using ZORISiMeasureInertia_var = ZORVar<ZORISiMeasureInertia>;
