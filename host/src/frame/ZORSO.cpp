/*
 * Keeps an ordered set of paths in which two paths count as the same member when they end at the
 * same leaf object. Adding takes a reference on the path, and removing or destroying gives it
 * back. AddElement and RemoveElement are the plain pair; Remove also records the position, so that
 * a later Add of the same leaf can restore the order. The three derived classes differ in their
 * class name alone.
 */
#include "frame/ZORSO.h"

#include <string>

#include "path/ZORPathElement.h"
#include "zhost/Log.h"

namespace {

// Identity of the leaf of `path` (not held), or null for a null or empty
// path. SearchObject leaves the path's cursor alone.
ZORBaseUnknown* LeafOf(ZORPathElement* path) {
  if (!path) return nullptr;
  void* found = nullptr;
  if (ZOR_FAILED(path->SearchObject(ZORBaseUnknown::ClassName(), &found)) || !found) return nullptr;
  auto* leaf = static_cast<ZORBaseUnknown*>(found);
  // The reference from the search is dropped at once because the pointer serves for identity
  // comparison.
  leaf->Release();
  return leaf;
}

} // namespace

ZORSO::ZORSO(const char* className) : ZORNativeObject(className) {
  DeclareClassKind("ZORSO");
  DeclareClassKind(className);
}

ZORSO::~ZORSO() {
  for (Member& m : members_)
    m.path->Release();
}

// Returns S_OK when added, S_FALSE when the leaf is already present, and E_FAIL for a path without
// a leaf. The log line is written in all three cases.
ZORResult ZORSO::AddElement(ZORPathElement* path) {
  ZORBaseUnknown* leaf = LeafOf(path);
  ZORResult rc = E_FAIL;
  if (leaf) {
    rc = S_FALSE;
    if (!Contains(path)) {
      path->AddRef();
      members_.push_back({path, leaf});
      rc = S_OK;
    }
  }
  zhost::detail::AppendLog("frame", "AddElement", this, "size=" + std::to_string(members_.size()));
  return rc;
}

ZORResult ZORSO::RemoveElement(ZORPathElement* path) {
  ZORBaseUnknown* leaf = LeafOf(path);
  ZORResult rc = E_FAIL;
  for (auto it = members_.begin(); leaf && it != members_.end(); ++it) {
    if (it->leaf != leaf) continue;
    ZORPathElement* held = it->path;
    // Erasing destroys the entry, so its path is saved first and released once the list is
    // consistent again.
    members_.erase(it);
    held->Release();
    rc = S_OK;
    break;
  }
  zhost::detail::AppendLog("frame", "RemoveElement", this,
                           "size=" + std::to_string(members_.size()));
  return rc;
}

void ZORSO::Empty(int) {
  std::vector<Member> gone;
  // Swapping first means the set is already empty while the paths are being released.
  gone.swap(members_);
  for (Member& m : gone)
    m.path->Release();
  zhost::detail::AppendLog("frame", "Empty", this, "size=0");
}

bool ZORSO::Contains(ZORPathElement* path) const {
  ZORBaseUnknown* leaf = LeafOf(path);
  if (!leaf) return false;
  for (const Member& m : members_)
    if (m.leaf == leaf) return true;
  return false;
}

ZORPathElement* ZORSO::GetElement(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  // Borrowed pointer: the set keeps the reference, and the caller must add one to outlive the
  // member.
  return members_[index].path;
}

ZORResult ZORSO::Remove(ZORPathElement* path) {
  ZORBaseUnknown* leaf = LeafOf(path);
  ZORResult rc = E_FAIL;
  for (std::size_t i = 0; leaf && i < members_.size(); ++i) {
    if (members_[i].leaf != leaf) continue;
    ZORPathElement* held = members_[i].path;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
    removedLeaf_ = leaf;
    removedIndex_ = static_cast<int>(i);
    held->Release();
    rc = S_OK;
    break;
  }
  zhost::detail::AppendLog("frame", "Remove", this, "size=" + std::to_string(members_.size()));
  return rc;
}

ZORResult ZORSO::Add(ZORPathElement* path, int) {
  ZORBaseUnknown* leaf = LeafOf(path);
  ZORResult rc = E_FAIL;
  if (leaf) {
    rc = S_FALSE;
    if (!Contains(path)) {
      path->AddRef();
      std::size_t at = members_.size();
      // With A, B, C, removing B records index 1, and adding B again inserts it there, before C.
      // Removing C records 2, which equals the remaining size, so C is appended, the same place.
      if (leaf == removedLeaf_ && removedIndex_ >= 0 &&
          static_cast<std::size_t>(removedIndex_) < members_.size())
        at = static_cast<std::size_t>(removedIndex_);
      members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(at), {path, leaf});
      rc = S_OK;
    }
    // The record is used once, and is cleared even if the leaf was already back in the set.
    if (leaf == removedLeaf_) {
      removedLeaf_ = nullptr;
      removedIndex_ = -1;
    }
  }
  zhost::detail::AppendLog("frame", "Add", this, "size=" + std::to_string(members_.size()));
  return rc;
}

ZORCSO::ZORCSO() : ZORSO("ZORCSO") {}
ZORCSO::~ZORCSO() = default;
ZORHSO::ZORHSO() : ZORSO("ZORHSO") {}
ZORHSO::~ZORHSO() = default;
ZORPSO::ZORPSO() : ZORSO("ZORPSO") {}
ZORPSO::~ZORPSO() = default;
