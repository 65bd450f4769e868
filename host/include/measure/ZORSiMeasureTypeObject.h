#pragma once
#include "object/ZORNativeObject.h"

// The type object of a generic measure (late type "ZORSiMeasureTypeObject"):
// its type code, 0 for a measure between two items, 1 for a measure of one
// item, other values for the other kinds. Made with new; the creator owns
// the first reference.
class ZOR_HOST_EXPORT ZORSiMeasureTypeObject : public ZORNativeObject {
public:
  explicit ZORSiMeasureTypeObject(int typeCode);
  int GetTypeCode() const { return typeCode_; }

protected:
  ~ZORSiMeasureTypeObject() override;

private:
  int typeCode_;
};
