#pragma once
#include "object/ZORNativeObject.h"

class ZORNavigController;

// One shown instance of a tree node: the object it shows and the controller
// of its tree (both held).
class ZOR_HOST_EXPORT ZORNavigInstance : public ZORNativeObject {
 public:
  ZORNavigInstance(ZORBaseUnknown* reference, ZORNavigController* controller);
  // The object shown and the controller (borrowed; either may be null).
  ZORBaseUnknown* GetReference() const { return reference_; }
  ZORNavigController* GetController() const { return controller_; }

 protected:
  ~ZORNavigInstance() override;

 private:
  ZORBaseUnknown* reference_;
  ZORNavigController* controller_;
};
