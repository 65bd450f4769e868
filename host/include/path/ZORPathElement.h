#pragma once
#include <cstddef>
#include <vector>

#include "object/ZORNativeObject.h"
#include "path/ZORISearchObject.h"
#include "path/ZORListPtrZORPathElement.h"

// A selection path: an ordered chain e[0] (top) ... e[n-1] (leaf) of objects,
// with a cursor c running from -1 (before the top) to n (past the leaf).
//
// - Elements are stored as identity objects (ZORIdentityOf), each holding one
//   reference, so that their late type, kind and every comparison agree.
// - After creation and after any change of content (Add..., RemoveElement,
//   Reverse, assignment, Clone) the cursor is past the leaf (c = n).
// - The walks return borrowed pointers (no reference added) and leave the
//   cursor where they end: NextChild* moves c to min(c + 1, n) and answers e[c]
//   or null at n; NextFather* moves c to max(c - 1, -1) and answers e[c] or
//   null at -1.
// - SearchObject, GetSize and the other readers leave the cursor alone.
//
// Reference-counted: a new path holds one reference owned by its creator.
// Creation can fail (injection point "path.create"): `new ZORPathElement`
// then yields null, and a caller checks it.
class ZOR_HOST_EXPORT ZORPathElement : public ZORImplements<ZORNativeObject, ZORISearchObject> {
 public:
  static const char* ClassName() { return "ZORPathElement"; }

  ZORPathElement();
  // A path of one element (none when `element` is null).
  explicit ZORPathElement(ZORBaseUnknown* element);
  // Copies the elements of `other` (each one more reference); cursor past the leaf.
  ZORPathElement& operator=(const ZORPathElement& other);

  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* p) noexcept;

  // Appends below the leaf / above the top. Null: E_FAIL, nothing changes.
  ZORResult AddChildElement(ZORBaseUnknown* element);
  ZORResult AddFatherElement(ZORBaseUnknown* element);

  void InitToTopElement();
  void InitToLeafElement();
  ZORBaseUnknown* NextChildElement();
  ZORBaseUnknown* NextFatherElement();
  ZORBaseUnknown* NextChildObject();
  ZORBaseUnknown* NextFatherObject();

  // From the leaf upward: the first element that answers QueryInterface(name)
  // gives that interface, or the first that IsAKindOf(name) gives the element,
  // as a new reference in *out. E_FAIL with *out null when none does (or for a
  // null argument).
  ZORResult SearchObject(const char* name, void** out);
  ZORResult Search(const char* name, void** out) override { return SearchObject(name, out); }

  int GetSize() const { return static_cast<int>(elements_.size()); }

  // A new path with the same elements (shared objects, one more reference
  // each), owned by the caller; null when the copy fails (injection point
  // "path.clone").
  ZORPathElement* Clone();

  // Removes the occurrence of `element` nearest the leaf (by identity): S_OK,
  // or E_FAIL when it is not on the path.
  ZORResult RemoveElement(ZORBaseUnknown* element);
  void Reverse();

 protected:
  ~ZORPathElement() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  void Clear();
  std::vector<ZORBaseUnknown*> elements_;
  int cursor_ = 0;
};

using ZORPathElement_var = ZORVar<ZORPathElement>;
