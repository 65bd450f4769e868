// Arrays and lists of selection paths: copies, merges, releases, membership
// searches and comparison.
#include "ZORQelPathUtilsIn.h"

#include <vector>

#include "path/ZORModelForSubElement.h"
#include "path/ZORPathElement.h"

namespace {

// A copy of the path positioned at its top, or null (null path, or the copy
// failed).
ZORPathElement* CopyOf(ZORPathElement* path) {
  if (!path) return nullptr;
  path->InitToTopElement();
  ZORPathElement* copy = path->Clone();
  if (copy) copy->InitToTopElement();
  return copy;
}

// Copies one entry of an array into `slot`: a null entry gives a null copy.
// False when the clone of a path failed.
bool CopyEntry(ZORPathElement* source, ZORPathElement*& slot) {
  slot = CopyOf(source);
  return !source || slot;
}

// Releases the copies made so far into `array` (n entries, the others null),
// frees it and answers E_FAIL.
ZORResult Discard(ZORPathElement**& array, int n) {
  for (int i = 0; i < n; ++i)
    if (array[i]) array[i]->Release();
  delete[] array;
  array = nullptr;
  return E_FAIL;
}

// The last element of a path (the first NextFatherElement after
// InitToLeafElement), or null.
ZORBaseUnknown* LastElement(ZORPathElement* path) {
  if (!path) return nullptr;
  path->InitToLeafElement();
  return path->NextFatherElement();
}

// Walks `path` up from the leaf the leaf rule finds (the replacement of a
// bypassed line or plane included) and gives each element's implementation
// to `match`, which answers true when a member matched. S_OK when one did;
// E_FAIL at an element without implementation or at the top.
template <class Match>
ZORResult WalkFromLeaf(ZORPathElement* path, Match match) {
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  if (!leaf) return E_FAIL;
  // Take the elements from the leaf found up to the top first: the members
  // are walked while matching, and one of them may be this very path.
  std::vector<ZORBaseUnknown*> upward;
  path->InitToLeafElement();
  ZORBaseUnknown* element = path->NextFatherElement();
  while (element && !ZORIsSameObject(element, leaf)) element = path->NextFatherElement();
  for (; element; element = path->NextFatherElement()) upward.push_back(element);
  for (ZORBaseUnknown* e : upward) {
    ZORBaseUnknown* impl = e->GetImpl(0);
    if (!impl) return E_FAIL;
    if (match(impl)) return S_OK;
  }
  return E_FAIL;
}

// The visual sub-element the leaf of a path designates, or null.
ZORModelForSubElement* VisualSubElementOf(ZORPathElement* path) {
  ZORBaseUnknown* leaf = LastElement(path);
  ZORBaseUnknown* impl = leaf ? leaf->GetImpl(0) : nullptr;
  if (!impl || !impl->IsAKindOf("ZORModelForSubElement")) return nullptr;
  return dynamic_cast<ZORModelForSubElement*>(impl);
}

// True when the member designates the sub-element `index` of `model`.
bool SameVisualSubElement(ZORPathElement* member, int index, ZORBaseUnknown* model) {
  ZORModelForSubElement* sub = VisualSubElementOf(member);
  if (!sub || sub->GetSubElementIndex() != index) return false;
  ZORBaseUnknown* memberModel = sub->GetModel();
  const bool same = memberModel && ZORIsSameObject(memberModel, model);
  if (memberModel) memberModel->Release();
  return same;
}

// Searches the members got by `member(i)` for i in [first, last] for the
// visual sub-element of `path`; the index of the first that matches, or
// `none`.
template <class Member>
int FindVisualSubElement(ZORPathElement* path, int first, int last, int none, Member member) {
  ZORModelForSubElement* sub = VisualSubElementOf(path);
  if (!sub) return none;
  const int index = sub->GetSubElementIndex();
  ZORBaseUnknown* model = sub->GetModel();
  int found = none;
  for (int i = first; i <= last && found == none; ++i)
    if (SameVisualSubElement(member(i), index, model)) found = i;
  if (model) model->Release();
  return found;
}

bool IsElementOf(ZORPathElement* path, ZORBaseUnknown* object) {
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement())
    if (ZORIsSameObject(element, object)) return true;
  return false;
}

}  // namespace

// ------------------------------------------------------- copies and releases

ZORResult ZORQelPathUtilsIn::CopyPathElem(ZORPathElement* path, ZORPathElement** copy) {
  if (copy) *copy = nullptr;
  if (!path || !copy) return E_FAIL;
  *copy = CopyOf(path);
  return *copy ? S_OK : E_FAIL;
}

ZORResult ZORQelPathUtilsIn::CopyTabPathElem(ZORPathElement** paths, int n,
                                             ZORPathElement**& copy) {
  copy = nullptr;
  if (!paths || n < 1) return E_FAIL;
  copy = new ZORPathElement*[n]();
  for (int i = 0; i < n; ++i)
    if (!CopyEntry(paths[i], copy[i])) return Discard(copy, n);
  return S_OK;
}

ZORResult ZORQelPathUtilsIn::CopyTabPathElemWithout(ZORPathElement** paths, int n, int index,
                                                    ZORPathElement**& copy, int& count) {
  copy = nullptr;
  count = 0;
  if (!paths) return E_FAIL;
  const int remaining = n - 1;
  if (remaining < 1 || index < 0 || index > n - 1) return E_FAIL;
  copy = new ZORPathElement*[remaining]();
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (i != index && !CopyEntry(paths[i], copy[k++])) return Discard(copy, remaining);
  count = remaining;
  return S_OK;
}

ZORResult ZORQelPathUtilsIn::MergeTabPathElem(ZORPathElement** a, int na, ZORPathElement** b,
                                              int nb, ZORPathElement**& merged, int& count) {
  merged = nullptr;
  count = 0;
  // A negative count would place b's copies outside the array.
  if (na < 0 || nb < 0 || na + nb < 1) return E_FAIL;
  const int total = na + nb;
  merged = new ZORPathElement*[total]();
  if (a)
    for (int i = 0; i < na; ++i)
      if (!CopyEntry(a[i], merged[i])) return Discard(merged, total);
  if (b)
    for (int i = 0; i < nb; ++i)
      if (!CopyEntry(b[i], merged[na + i])) return Discard(merged, total);
  count = total;
  return S_OK;
}

ZORResult ZORQelPathUtilsIn::DeletePathElem(ZORPathElement** path) {
  if (!path || !*path) return E_FAIL;
  (*path)->Release();
  *path = nullptr;
  return S_OK;
}

ZORResult ZORQelPathUtilsIn::DeleteTabPathElem(ZORPathElement**& paths, int n) {
  if (!paths) return E_FAIL;
  if (n < 1) {
    delete[] paths;
    paths = nullptr;
    return E_FAIL;
  }
  for (int i = 0; i < n; ++i) {
    if (!paths[i]) continue;
    paths[i]->Release();
    paths[i] = nullptr;
  }
  delete[] paths;
  paths = nullptr;
  return S_OK;
}

ZORResult ZORQelPathUtilsIn::DeleteptrListPathElem(ZORListPtrZORPathElement& list) {
  if (list.Size() == 0) return E_FAIL;
  for (int i = list.Size(); i >= 1; --i)
    if (ZORPathElement* path = list[i]) path->Release();
  return S_OK;
}

// ------------------------------------------------------ membership searches

ZORResult ZORQelPathUtilsIn::ObjLeafIsMemberOfTabPathElem(ZORListPtrZORPathElement& list,
                                                          ZORPathElement* path, int& position) {
  position = 0;
  if (!path || list.Size() == 0) return E_FAIL;
  return WalkFromLeaf(path, [&](ZORBaseUnknown* impl) {
    for (int i = 1; i <= list.Size(); ++i) {
      ZORBaseUnknown* leaf = LastElement(list[i]);
      if (leaf && ZORIsSameObject(leaf->GetImpl(0), impl)) {
        position = i;
        return true;
      }
    }
    return false;
  });
}

ZORResult ZORQelPathUtilsIn::ObjLeafModelIsMemberOfTabPathElem(ZORPathElement** paths, int n,
                                                               ZORPathElement* path, int* index) {
  if (index) *index = -1;
  if (!paths || !path) return E_FAIL;
  return WalkFromLeaf(path, [&](ZORBaseUnknown* impl) {
    for (int i = 0; i < n; ++i) {
      ZORBaseUnknown* leaf = LastElement(paths[i]);
      if (leaf && ZORIsSameObject(leaf->GetImpl(0), impl)) {
        if (index) *index = i;
        return true;
      }
    }
    return false;
  });
}

ZORResult ZORQelPathUtilsIn::ObjVisuLeafIsMemberOfTabPathElem(ZORListPtrZORPathElement& list,
                                                              ZORPathElement* path,
                                                              int& position) {
  position = -1;
  if (!path || list.Size() == 0) return E_FAIL;
  position = FindVisualSubElement(path, 1, list.Size(), -1, [&](int i) { return list[i]; });
  return position == -1 ? E_FAIL : S_OK;
}

ZORResult ZORQelPathUtilsIn::ObjVisuSubElementIsMemberOfTabPathElem(ZORPathElement** paths,
                                                                    int n, ZORPathElement* path,
                                                                    int* index) {
  if (index) *index = -1;
  if (!paths || !path) return E_FAIL;
  const int found = FindVisualSubElement(path, 0, n - 1, -1, [&](int i) { return paths[i]; });
  if (index) *index = found;
  return found == -1 ? E_FAIL : S_OK;
}

// -------------------------------------------------------------- comparison

int ZORQelPathUtilsIn::ComparePathElements(ZORPathElement* a, ZORPathElement* b) {
  if (!a || !b) return 0;
  if (a == b) return 1;  // one cursor cannot walk both
  a->InitToTopElement();
  b->InitToTopElement();
  for (;;) {
    ZORBaseUnknown* ea = a->NextChildElement();
    ZORBaseUnknown* eb = b->NextChildElement();
    if (!ea && !eb) return 1;
    if (!ea || !eb) return 2;
    if (!ZORIsSameObject(ea, eb)) return 0;
  }
}

unsigned char ZORQelPathUtilsIn::ChkForSelectedElemetsOfActivePart(ZORPathElement* path1,
                                                                   ZORPathElement* path2,
                                                                   ZORBaseUnknown* object) {
  if (!path1 || !path2 || !object) return 0;
  if (!IsElementOf(path1, object)) return 0;
  return IsElementOf(path2, object) ? 1 : 0;
}
