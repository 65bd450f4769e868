#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "visu/ZORI3DVisuProvider.h"

// Extension of "contmeasure" serving ZORI3DVisuProvider.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_VisuProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_VisuProvider_Impl)
 public:
  ZORQelMeasureCont_VisuProvider_Impl() = default;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelMeasureCont_VisuProvider_Impl() override = default;
};
