/*
 * Pairs a model pointer with an index and holds one reference on the model throughout its life;
 * GetModel gives callers their own.
 */
#include "path/ZORModelForSubElement.h"

ZORModelForSubElement::ZORModelForSubElement(ZORBaseUnknown* model, int index)
    : ZORNativeObject("ZORModelForSubElement"), model_(model), index_(index) {
  DeclareClassKind("ZORModelForSubElement");
  if (model_) model_->AddRef();
}

ZORModelForSubElement::~ZORModelForSubElement() {
  if (model_) model_->Release();
}

ZORBaseUnknown* ZORModelForSubElement::GetModel() const {
  if (model_) model_->AddRef();
  return model_;
}
