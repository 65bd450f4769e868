#pragma once
#include "object/ZORNativeObject.h"

// A notification of the product structure about one product (late type and
// class kind "ZORPrdModify").
class ZOR_HOST_EXPORT ZORPrdModify : public ZORNativeObject {
 public:
  // The product (a new reference), or null.
  ZORBaseUnknown* GetModifiedProduct() const;

 protected:
  ZORPrdModify(const char* lateType, ZORBaseUnknown* product);
  ~ZORPrdModify() override;

 private:
  ZORBaseUnknown* product_;  // identity, one reference
};
