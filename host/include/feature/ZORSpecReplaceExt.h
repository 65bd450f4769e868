#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"

// Base of the module's replace extensions.
class ZOR_HOST_EXPORT ZORSpecReplaceExt : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // The behaviour asked of a replacement: 0.
  virtual int GetRequestedBehavior() { return 0; }
  ZORSpecReplaceExt() = default;

 protected:
  ~ZORSpecReplaceExt() override = default;
};
