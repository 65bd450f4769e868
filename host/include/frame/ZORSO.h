#pragma once
#include <vector>

#include "object/ZORNativeObject.h"

class ZORPathElement;

// A set of selected objects of an editor, given as selection paths. Members
// are compared by the identity of their leaf (the last element), so two
// paths to one object are one member. Every operation is logged ("frame",
// operation, the set; detail: the size after it).
class ZOR_HOST_EXPORT ZORSO : public ZORNativeObject {
public:
  // Adds `path` (one reference held) unless a member has the same leaf.
  // Null or empty path: E_FAIL. S_FALSE when already a member.
  ZORResult AddElement(ZORPathElement* path);
  // Removes the member with the same leaf as `path`: S_OK, or E_FAIL when
  // there is none (or for a null or empty path).
  ZORResult RemoveElement(ZORPathElement* path);
  // Removes every member (the argument is not read).
  void Empty(int = 1);
  int GetSize() const { return static_cast<int>(members_.size()); }
  // True when a member has the same leaf as `path`.
  bool Contains(ZORPathElement* path) const;
  // The member at 0-based `index` (no reference added), or null.
  ZORPathElement* GetElement(int index) const;

  // Value-list operations of the dialog agents' lists. Remove takes out the
  // member with the leaf of `path` (S_OK, or E_FAIL when there is none); Add
  // puts `path` back where the member with its leaf was last removed, or
  // appends it (S_FALSE when a member already has its leaf). So a removal
  // followed by the addition of the same path keeps the order. The last
  // argument is not read. Logged as "Remove" and "Add".
  ZORResult Remove(ZORPathElement* path);
  ZORResult Add(ZORPathElement* path, int = 1);

protected:
  explicit ZORSO(const char* className);
  ~ZORSO() override;

private:
  struct Member {
    ZORPathElement* path;
    ZORBaseUnknown* leaf; // identity, not held (the path holds it)
  };
  std::vector<Member> members_;
  // Where the member with that leaf was last removed (Remove), for Add.
  ZORBaseUnknown* removedLeaf_ = nullptr;
  int removedIndex_ = -1;
};

// The current selection set.
class ZOR_HOST_EXPORT ZORCSO : public ZORSO {
public:
  ZORCSO();

protected:
  ~ZORCSO() override;
};

// The highlighted selection set.
class ZOR_HOST_EXPORT ZORHSO : public ZORSO {
public:
  ZORHSO();

protected:
  ~ZORHSO() override;
};

// The preselected selection set.
class ZOR_HOST_EXPORT ZORPSO : public ZORSO {
public:
  ZORPSO();

protected:
  ~ZORPSO() override;
};
