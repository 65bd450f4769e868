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
  return members_[index].path;
}

ZORCSO::ZORCSO() : ZORSO("ZORCSO") {}
ZORCSO::~ZORCSO() = default;
ZORHSO::ZORHSO() : ZORSO("ZORHSO") {}
ZORHSO::~ZORHSO() = default;
ZORPSO::ZORPSO() : ZORSO("ZORPSO") {}
ZORPSO::~ZORPSO() = default;
