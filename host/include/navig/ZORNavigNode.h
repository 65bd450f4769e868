#pragma once
#include <string>

#include "navig/ZORIGraphNode.h"
#include "object/ZORNativeObject.h"

// A node of the model tree: late type "<type of its object>_node".
// It holds one reference to the object it shows, and serves its graph node.
class ZOR_HOST_EXPORT ZORNavigNode : public ZORImplements<ZORNativeObject, ZORIGraphNode> {
 public:
  explicit ZORNavigNode(ZORBaseUnknown* reference);
  // The object shown (borrowed).
  ZORBaseUnknown* GetReference() const { return reference_; }
  void SetIconName(const char* name) override;
  void SetNodeMode(int mode) override;
  // Host side: the icon name and the mode last set (-1 before any).
  const std::string& IconName() const { return icon_; }
  int NodeMode() const { return mode_; }

 protected:
  ~ZORNavigNode() override;

 private:
  ZORBaseUnknown* reference_;
  std::string icon_;
  int mode_ = -1;
};
