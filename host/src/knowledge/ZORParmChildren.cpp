/*
 * Filters, walks and edits a caller's list of published children. The direct listing looks at one
 * level, while the full listing also asks each child that is itself a publisher for its own
 * children and merges the answers. Since such a child may come back into this code through its
 * interface, the nesting level travels in a shared counter, not in an argument. Append and remove
 * work on identity objects, so one object reached through two interfaces counts as one child.
 */
#include "ZORParmChildren.h"

#include "knowledge/ZORIMoxParm.h"

namespace zorhost {

namespace {

// Sets nested deeper than this are not walked (a set published in itself
// through another set would otherwise never end).
constexpr int kMaxDepth = 64;
// Depth of the walk in progress (the host runs on one thread).
int walkDepth = 0;

void Collect(const ZORListValZORBaseUnknown_var& children, const char* typeName,
             ZORListValZORBaseUnknown_var& out) {
  // The outermost call reads 0 and a set inside it reads 1. At 64 children are still matched but
  // no longer entered.
  const int depth = walkDepth;
  for (int i = 1; i <= children.Size(); ++i) {
    ZORBaseUnknown_var child = children[i];
    if (IsOfParmType(child, typeName)) out.Append(child);
    if (depth >= kMaxDepth) continue;
    ZORIParmPublisher_var sub(static_cast<ZORBaseUnknown*>(child));
    if (!sub) continue;
    ZORListValZORBaseUnknown_var* below = nullptr;
    walkDepth = depth + 1;
    ZORResult rc = sub->GetAllChildren(typeName, below);
    // Restored at once so that the next sibling starts from this level, not from a deeper one.
    walkDepth = depth;
    if (rc == S_OK && below) {
      for (int k = 1; k <= below->Size(); ++k)
        out.Append((*below)[k]);
    }
    // The callee hands over the list, so it is deleted even when the call failed; appended entries
    // keep their own references.
    delete below;
  }
}

} // namespace

bool IsOfParmType(ZORBaseUnknown* object, const char* typeName) {
  if (!object || !typeName) return false;
  void* out = nullptr;
  if (object->QueryInterface(typeName, &out) == S_OK && out) {
    // Interfaces share the object's count: give the reference back on it.
    ZORIdentityOf(object)->Release();
    return true;
  }
  return object->IsAKindOf(typeName);
}

ZORResult ParmDirectChildren(const ZORListValZORBaseUnknown_var& children, const char* typeName,
                             ZORListValZORBaseUnknown_var*& list) {
  // Null after a failure; after S_OK the caller owns the list, which may be empty.
  list = nullptr;
  if (!typeName) return E_FAIL;
  list = new ZORListValZORBaseUnknown_var;
  for (int i = 1; i <= children.Size(); ++i) {
    ZORBaseUnknown_var child = children[i];
    if (IsOfParmType(child, typeName)) list->Append(child);
  }
  return S_OK;
}

ZORResult ParmAllChildren(const ZORListValZORBaseUnknown_var& children, const char* typeName,
                          ZORListValZORBaseUnknown_var*& list) {
  list = nullptr;
  if (!typeName) return E_FAIL;
  list = new ZORListValZORBaseUnknown_var;
  Collect(children, typeName, *list);
  return S_OK;
}

ZORResult ParmAppend(ZORListValZORBaseUnknown_var& children, ZORBaseUnknown* owner,
                     ZORBaseUnknown* child) {
  if (!child || ZORIsSameObject(owner, child)) return E_FAIL;
  ZORBaseUnknown_var identity(ZORIdentityOf(child));
  // Locate counts from 1, so 0 means absent; a second append of the same object is refused.
  if (children.Locate(identity) != 0) return E_FAIL;
  children.Append(identity);
  return S_OK;
}

ZORResult ParmRemove(ZORListValZORBaseUnknown_var& children, ZORBaseUnknown* child) {
  if (!child) return E_FAIL;
  ZORBaseUnknown_var identity(ZORIdentityOf(child));
  return children.RemoveValue(identity) != 0 ? S_OK : E_FAIL;
}

void ParmVisit(const ZORListValZORBaseUnknown_var& children, ZORIParmVisitor* visitor) {
  if (!visitor) return;
  for (int i = 1; i <= children.Size(); ++i) {
    ZORIMoxParm_var parm(static_cast<ZORBaseUnknown*>(children[i]));
    if (!!parm) visitor->VisitParameter(parm);
  }
}

} // namespace zorhost
