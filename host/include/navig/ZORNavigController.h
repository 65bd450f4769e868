#pragma once
#include "object/ZORNativeObject.h"

// The navigation controller of a tree: how deep nodes are expanded.
class ZOR_HOST_EXPORT ZORNavigController : public ZORNativeObject {
 public:
  ZORNavigController();
  // Logged ("navig", "SetDepth", the controller; detail the depth).
  void SetDepth(int depth);
  // Host side: the last depth set (-1 before any).
  int Depth() const { return depth_; }

 protected:
  ~ZORNavigController() override;

 private:
  int depth_ = -1;
};
