#pragma once
#include "object/ZORNativeObject.h"

// A visual sub-element: the sub-element of index k of a visualised model
// (late type and class kind "ZORModelForSubElement"). A fixture object; it
// holds one reference to its model.
class ZOR_HOST_EXPORT ZORModelForSubElement : public ZORNativeObject {
 public:
  // A new object (one reference owned by the caller); the model may be null.
  ZORModelForSubElement(ZORBaseUnknown* model, int index);
  int GetSubElementIndex() const { return index_; }
  // The model, with one new reference for the caller (null when none).
  ZORBaseUnknown* GetModel() const;

 protected:
  ~ZORModelForSubElement() override;

 private:
  ZORBaseUnknown* model_;
  int index_;
};
