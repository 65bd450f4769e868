#pragma once
#include "object/ZORNativeObject.h"

// Base of the notifications sent through model events. Made with new; the
// creator owns the first reference. The late type is the class name.
class ZOR_HOST_EXPORT ZORNotification : public ZORNativeObject {
protected:
  explicit ZORNotification(const char* className);
  ~ZORNotification() override;
};
