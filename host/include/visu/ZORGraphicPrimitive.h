#pragma once
#include "object/ZORNativeObject.h"

// Base of the graphic primitives of custom representations: a
// reference-counted data holder; IsA() answers the class name.
class ZOR_HOST_EXPORT ZORGraphicPrimitive : public ZORNativeObject {
protected:
  explicit ZORGraphicPrimitive(const char* className);
  ~ZORGraphicPrimitive() override;
};
