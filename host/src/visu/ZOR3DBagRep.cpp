#include "visu/ZOR3DBagRep.h"

#include <algorithm>
#include <vector>

#include "object/ZORDownCast.h"

ZOR3DBagRep::ZOR3DBagRep() : ZOR3DRep("ZOR3DBagRep") {}

ZOR3DBagRep::~ZOR3DBagRep() { ReleaseContent(); }

void ZOR3DBagRep::ReleaseContent() {
  std::vector<ZORRep*> children;
  children.swap(children_);
  for (ZORRep* child : children)
    child->Release();
}

namespace {
// The bag a representation is, if it is one (the cast is kept per type).
const ZOR3DBagRep* AsBag(const ZORRep* rep) {
  ZORBaseUnknown* object = const_cast<ZORRep*>(rep);
  return ZORDownCast<ZOR3DBagRep>(object);
}
} // namespace

bool ZOR3DBagRep::Contains(const ZORRep* rep) const {
  // Bags never contain themselves (AddChild refuses it), so the walk ends.
  if (rep == this) return true;
  // The children first: a list of bags to walk is made only below a bag.
  bool deeper = false;
  for (const ZORRep* child : children_) {
    if (child == rep) return true;
    deeper = deeper || AsBag(child) != nullptr;
  }
  if (!deeper) return false;
  std::vector<const ZOR3DBagRep*> pending{this};
  while (!pending.empty()) {
    const ZOR3DBagRep* bag = pending.back();
    pending.pop_back();
    for (const ZORRep* child : bag->children_) {
      if (child == rep) return true;
      if (const ZOR3DBagRep* sub = AsBag(child)) pending.push_back(sub);
    }
  }
  return false;
}

ZORResult ZOR3DBagRep::AddChild(ZORRep* child) {
  if (!child) return E_FAIL;
  if (auto* bag = dynamic_cast<ZOR3DBagRep*>(child); bag && bag->Contains(this)) return E_FAIL;
  child->AddRef();
  children_.push_back(child);
  return S_OK;
}

ZORResult ZOR3DBagRep::RemoveChild(ZORRep* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return E_FAIL;
  children_.erase(it);
  child->Release();
  return S_OK;
}

ZORRep* ZOR3DBagRep::GetChild(int index) const {
  return index >= 0 && index < GetChildrenCount() ? children_[index] : nullptr;
}
