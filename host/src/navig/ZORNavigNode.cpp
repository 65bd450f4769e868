/*
 * Implements the tree's node, controller and instance objects, which hold state for the navigation
 * code and write each setter call to the "navig" log. Nodes and instances reduce the object they
 * stand for to its identity and keep a counted reference from constructor to destructor; an
 * instance holds its controller the same way.
 */
#include "navig/ZORNavigNode.h"

#include <string>

#include "navig/ZORNavigController.h"
#include "navig/ZORNavigInstance.h"
#include "zhost/Log.h"

namespace {
// Builds the late type name from the object as passed in: one whose IsA is "HybridBody" gives
// "HybridBody_node", and null gives "ZORBaseUnknown_node".
std::string NodeType(ZORBaseUnknown* reference) {
  return std::string(reference ? reference->IsA() : "ZORBaseUnknown") + "_node";
}
}  // namespace

ZORNavigNode::ZORNavigNode(ZORBaseUnknown* reference)
    : ZORImplements(NodeType(reference)), reference_(ZORIdentityOf(reference)) {
  DeclareClassKind("ZORNavigNode");
  // Counts the stored identity pointer, not the argument, so the destructor releases the same
  // object.
  if (reference_) reference_->AddRef();
}

ZORNavigNode::~ZORNavigNode() {
  if (reference_) reference_->Release();
}

void ZORNavigNode::SetIconName(const char* name) {
  // Null clears the icon to an empty string.
  icon_ = name ? name : "";
  zhost::detail::AppendLog("navig", "SetIconName", this, icon_);
}

void ZORNavigNode::SetNodeMode(int mode) {
  mode_ = mode;
  zhost::detail::AppendLog("navig", "SetNodeMode", this, std::to_string(mode));
}

ZORNavigController::ZORNavigController() : ZORNativeObject("ZORNavigController") {
  DeclareClassKind("ZORNavigController");
}
ZORNavigController::~ZORNavigController() = default;

void ZORNavigController::SetDepth(int depth) {
  depth_ = depth;
  zhost::detail::AppendLog("navig", "SetDepth", this, std::to_string(depth));
}

ZORNavigInstance::ZORNavigInstance(ZORBaseUnknown* reference, ZORNavigController* controller)
    : ZORNativeObject("ZORNavigInstance"),
      reference_(reference ? ZORIdentityOf(reference) : nullptr),
      controller_(controller) {
  DeclareClassKind("ZORNavigInstance");
  if (reference_) reference_->AddRef();
  if (controller_) controller_->AddRef();
}

ZORNavigInstance::~ZORNavigInstance() {
  if (reference_) reference_->Release();
  if (controller_) controller_->Release();
}
