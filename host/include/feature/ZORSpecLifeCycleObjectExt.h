#pragma once
#include "feature/LifeCycleObject.h"
#include "object/ZORMetaClass.h"

// The host's life cycle of features, the base of the module's life-cycle
// extensions and the default LifeCycleObject of every feature (a default row
// on "ZORFeature"). remove: the feature leaves its container and its
// document; the container releases its reference. The object lives on while
// others hold references.
class ZOR_HOST_EXPORT ZORSpecLifeCycleObjectExt : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  virtual void remove(int closing = 0);
  ZORSpecLifeCycleObjectExt() = default;

 protected:
  ~ZORSpecLifeCycleObjectExt() override = default;
};
