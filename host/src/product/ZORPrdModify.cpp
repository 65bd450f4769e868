/*
 * Base notification that keeps the changed product alive by its identity; GetModifiedProduct adds
 * a reference, which the caller must release, and may return null.
 */
#include "product/ZORPrdModify.h"

ZORPrdModify::ZORPrdModify(const char* lateType, ZORBaseUnknown* product)
    : ZORNativeObject(lateType), product_(product ? ZORIdentityOf(product) : nullptr) {
  DeclareClassKind("ZORPrdModify");
  if (product_) product_->AddRef();
}

ZORPrdModify::~ZORPrdModify() {
  if (product_) product_->Release();
}

ZORBaseUnknown* ZORPrdModify::GetModifiedProduct() const {
  if (product_) product_->AddRef();
  return product_;
}

