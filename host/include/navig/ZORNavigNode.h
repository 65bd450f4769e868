#pragma once
#include <string>

#include "object/ZORNativeObject.h"

// A node of the specification tree: late type "<type of its object>_node".
// It holds one reference to the object it shows.
class ZOR_HOST_EXPORT ZORNavigNode : public ZORImplements<ZORNativeObject> {
 public:
  explicit ZORNavigNode(ZORBaseUnknown* reference);
  // The object shown (borrowed).
  ZORBaseUnknown* GetReference() const { return reference_; }

 protected:
  ~ZORNavigNode() override;

 private:
  ZORBaseUnknown* reference_;
};
