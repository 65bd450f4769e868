#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The scene controller of an editor (present only when the session says so).
class ZOR_HOST_EXPORT ZORINewSceneController : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINewSceneController)
public:
  // Non-zero while a scene is active (a fixture fact, 0 by default).
  virtual int IsSceneActive() = 0;
};
using ZORINewSceneController_var = ZORVar<ZORINewSceneController>;
