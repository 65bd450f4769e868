#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"

// Base of the module's visual-properties extensions.
class ZOR_HOST_EXPORT ZORExtIVisProperties : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORExtIVisProperties() = default;

 protected:
  ~ZORExtIVisProperties() override = default;
};
