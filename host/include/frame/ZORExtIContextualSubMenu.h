#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"

class ZORCmdAccess;

// Base of the module's extensions serving ZORIContextualSubMenu. The host's
// own answer is no sub-menu; it is also the default of every object (a
// default row on "ZORBaseUnknown").
class ZOR_HOST_EXPORT ZORExtIContextualSubMenu : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORExtIContextualSubMenu() = default;
  // No sub-menu: null. A module's extension answers its own chain.
  virtual ZORCmdAccess* GetContextualSubMenu() { return nullptr; }

 protected:
  ~ZORExtIContextualSubMenu() override = default;
};
