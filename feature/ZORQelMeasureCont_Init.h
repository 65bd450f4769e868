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

// Idle record of the container initialisation, read by the mock-up listener
// of measures: 1 once the application has been idle since the last
// initialisation object was constructed, else 0.
extern int _IdleReached;
