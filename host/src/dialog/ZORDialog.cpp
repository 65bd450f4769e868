#include "dialog/ZORDialog.h"

#include <algorithm>

#include "zhost/Objects.h"

ZORDialog::ZORDialog(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORCommand(name, parent), parent_(parent), style_(style) {
  DeclareClassKind("ZORDialog");
  if (parent_) parent_->children_.push_back(this);
  std::string id = GetName();
  for (ZORDialog* p = parent_; p; p = p->parent_)
    id = std::string(p->GetName()) + "/" + id;
  zhost::detail::SetSessionId(this, id);
}

ZORDialog::~ZORDialog() = default;

void ZORDialog::SetVisibility(int visibility) {
  if (visibility == ZORDlgShow || visibility == ZORDlgHide) visibility_ = visibility;
}

void ZORDialog::Discard() {
  while (!children_.empty()) {
    ZORDialog* child = children_.back();
    ZORCommandDeletion(child);
    // A child whose Discard did not run (already destroyed) leaves the list here.
    if (!children_.empty() && children_.back() == child) children_.pop_back();
  }
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  }
  Release();
}
