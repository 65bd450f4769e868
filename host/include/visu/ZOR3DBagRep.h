#pragma once
#include <vector>

#include "visu/ZOR3DRep.h"

// A representation that groups others. Each child is held by one reference,
// taken by AddChild and given back when the bag goes or is destroyed.
class ZOR_HOST_EXPORT ZOR3DBagRep : public ZOR3DRep {
public:
  ZOR3DBagRep();

  // Appends child and takes a reference to it. E_FAIL (nothing added) for a
  // null child and for a child that is the bag itself or holds the bag among
  // its descendants (a bag never contains itself).
  ZORResult AddChild(ZORRep* child);
  // Removes the first occurrence of child and gives its reference back;
  // E_FAIL when it is not a child.
  ZORResult RemoveChild(ZORRep* child);
  int GetChildrenCount() const { return static_cast<int>(children_.size()); }
  // The child at index 0..count−1 (no reference added), null outside.
  ZORRep* GetChild(int index) const;
  const std::vector<ZORRep*>& GetChildren() const { return children_; }
  // True when rep is this bag or one of its descendants.
  bool Contains(const ZORRep* rep) const;

protected:
  ~ZOR3DBagRep() override;
  void ReleaseContent() override;

private:
  std::vector<ZORRep*> children_;
};
