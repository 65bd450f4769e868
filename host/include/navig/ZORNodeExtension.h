#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"

// Base of the module's extensions of tree nodes ("<type>_node" objects).
class ZOR_HOST_EXPORT ZORNodeExtension : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORNodeExtension() = default;

 protected:
  ~ZORNodeExtension() override = default;
};
