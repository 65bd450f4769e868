#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The graphical side of a tree node: its icon and its display mode.
class ZOR_HOST_EXPORT ZORIGraphNode : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIGraphNode)
 public:
  // Slot 9 of ZORIGraphNode: the node's icon name
  // (logged "navig", "SetIconName", the node; detail the name).
  virtual void SetIconName(const char* name) = 0;
  // Slot 15 of ZORIGraphNode: the int display mode of
  // the node (logged "navig", "SetNodeMode").
  virtual void SetNodeMode(int mode) = 0;
};
using ZORIGraphNode_var = ZORVar<ZORIGraphNode>;
