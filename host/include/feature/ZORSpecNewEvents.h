#pragma once
#include "object/ZORHostExport.h"

// Names of the feature modeler's events, published synchronously on the
// feature (ZORDispatchCallbacks) after each change.
class ZOR_HOST_EXPORT ZORSpecNewEvents {
 public:
  // After every increment of the feature's update stamp.
  static const char* UpdateStampEvent() { return "ZORSpecNewEvents::UpdateStampEvent"; }
  // After every geometry modification of the feature.
  static const char* ModifyEvent() { return "ZORSpecModifyEvent"; }
};
