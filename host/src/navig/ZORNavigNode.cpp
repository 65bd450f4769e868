#include "navig/ZORNavigNode.h"

#include <string>

namespace {
std::string NodeType(ZORBaseUnknown* reference) {
  return std::string(reference ? reference->IsA() : "ZORBaseUnknown") + "_node";
}
}  // namespace

ZORNavigNode::ZORNavigNode(ZORBaseUnknown* reference)
    : ZORImplements(NodeType(reference)), reference_(ZORIdentityOf(reference)) {
  DeclareClassKind("ZORNavigNode");
  if (reference_) reference_->AddRef();
}

ZORNavigNode::~ZORNavigNode() {
  if (reference_) reference_->Release();
}
