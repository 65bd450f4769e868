/*
 * Keeps an ordered list of element identities, top element first and leaf last, with a cursor that
 * walks it in either direction. The list owns one reference per entry, taken when an element is
 * added or a path is copied and given back on removal or Clear. Successful edits leave the cursor
 * just past the leaf, ready for a walk towards the top. The walking methods return pointers
 * without adding a reference.
 */
#include "path/ZORPathElement.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "zhost/Inject.h"

void* ZORPathElement::operator new(std::size_t size) noexcept {
  // A Null or Fail fault makes the allocation yield null; because this operator is noexcept, the
  // new expression then skips the constructor, and Clone tests for that null.
  zhost::Fault fault = zhost::detail::Injected("path.create");
  if (fault.kind == zhost::Fault::Kind::Null || fault.kind == zhost::Fault::Kind::Fail)
    return nullptr;
  return ::operator new(size, std::nothrow);
}

void ZORPathElement::operator delete(void* p) noexcept { ::operator delete(p); }

ZORPathElement::ZORPathElement() : ZORImplements("ZORPathElement") {
  DeclareClassKind("ZORPathElement");
}

ZORPathElement::ZORPathElement(ZORBaseUnknown* element) : ZORPathElement() {
  AddChildElement(element);
}

ZORPathElement::~ZORPathElement() { Clear(); }

void* ZORPathElement::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, ClassName()) == 0) return this;
  return ZORImplements::BuiltInInterface(ifaceName);
}

void ZORPathElement::Clear() {
  std::vector<ZORBaseUnknown*> old;
  // The list is emptied before the first Release, so code that an element's destruction runs finds
  // no entries here.
  old.swap(elements_);
  for (ZORBaseUnknown* e : old) e->Release();
  cursor_ = 0;
}

ZORPathElement& ZORPathElement::operator=(const ZORPathElement& other) {
  if (this == &other) {
    cursor_ = GetSize();
    return *this;
  }
  std::vector<ZORBaseUnknown*> copy = other.elements_;
  // References are taken before Clear drops the old ones, so an element held by both paths cannot
  // reach zero in between.
  for (ZORBaseUnknown* e : copy) e->AddRef();
  Clear();
  elements_ = std::move(copy);
  cursor_ = GetSize();
  return *this;
}

ZORResult ZORPathElement::AddChildElement(ZORBaseUnknown* element) {
  ZORBaseUnknown* id = ZORIdentityOf(element);
  if (!id) return E_FAIL;
  id->AddRef();
  elements_.push_back(id);
  cursor_ = GetSize();
  return S_OK;
}

ZORResult ZORPathElement::AddFatherElement(ZORBaseUnknown* element) {
  ZORBaseUnknown* id = ZORIdentityOf(element);
  if (!id) return E_FAIL;
  id->AddRef();
  elements_.insert(elements_.begin(), id);
  cursor_ = GetSize();
  return S_OK;
}

void ZORPathElement::InitToTopElement() { cursor_ = -1; }
void ZORPathElement::InitToLeafElement() { cursor_ = GetSize(); }

ZORBaseUnknown* ZORPathElement::NextChildElement() {
  // The cursor stops at the size: with two elements and a start at -1, calls give index 0, index
  // 1, then null with the cursor staying at 2.
  cursor_ = std::min(cursor_ + 1, GetSize());
  return cursor_ < GetSize() ? elements_[cursor_] : nullptr;
}

ZORBaseUnknown* ZORPathElement::NextFatherElement() {
  cursor_ = std::max(cursor_ - 1, -1);
  return cursor_ >= 0 ? elements_[cursor_] : nullptr;
}

ZORBaseUnknown* ZORPathElement::NextChildObject() { return NextChildElement(); }
ZORBaseUnknown* ZORPathElement::NextFatherObject() { return NextFatherElement(); }

ZORResult ZORPathElement::SearchObject(const char* name, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  if (!name) return E_FAIL;
  // The search runs from leaf to top, so the match nearest the leaf wins; on each element the
  // interface query comes before the kind test.
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    ZORBaseUnknown* e = *it;
    if (ZOR_SUCCEEDED(e->QueryInterface(name, out)) && *out) return S_OK;
    *out = nullptr;
    if (e->IsAKindOf(name)) {
      e->AddRef();
      *out = e;
      return S_OK;
    }
  }
  return E_FAIL;
}

ZORPathElement* ZORPathElement::Clone() {
  zhost::Fault fault = zhost::detail::Injected("path.clone", this);
  if (fault.kind == zhost::Fault::Kind::Null || fault.kind == zhost::Fault::Kind::Fail)
    return nullptr;
  auto* copy = new ZORPathElement();
  if (!copy) return nullptr;
  *copy = *this;
  return copy;
}

ZORResult ZORPathElement::RemoveElement(ZORBaseUnknown* element) {
  ZORBaseUnknown* id = ZORIdentityOf(element);
  if (!id) return E_FAIL;
  // An element added twice loses just the entry nearest the leaf.
  for (int i = GetSize() - 1; i >= 0; --i) {
    if (elements_[i] != id) continue;
    elements_.erase(elements_.begin() + i);
    cursor_ = GetSize();
    id->Release();
    return S_OK;
  }
  return E_FAIL;
}

void ZORPathElement::Reverse() {
  std::reverse(elements_.begin(), elements_.end());
  cursor_ = GetSize();
}
