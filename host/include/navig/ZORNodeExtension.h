#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"

class ZORNavigInstance;

// Base of the module's extensions of tree nodes ("<type>_node" objects).
class ZOR_HOST_EXPORT ZORNodeExtension : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORNodeExtension() = default;
  // The host's own node modification: the node is left as it is. Extensions
  // that adapt their node define their own.
  void ModifyNode(ZORNavigInstance*) {}

 protected:
  ~ZORNodeExtension() override = default;
};
