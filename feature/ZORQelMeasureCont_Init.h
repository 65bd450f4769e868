#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "product/ZORInit.h"

// Extension of "contmeasure" serving ZORInit.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_Init : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_Init)
 public:
  ZORQelMeasureCont_Init() = default;
  // No root container of its own: null.
  ZORBaseUnknown* GetRootContainer(const char* ifaceName);

 protected:
  ~ZORQelMeasureCont_Init() override = default;
};
