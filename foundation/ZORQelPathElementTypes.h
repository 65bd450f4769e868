#pragma once
// The two type tests the path utilities apply to the elements of a path.
#include <cstring>

#include "object/ZORBaseUnknown.h"
#include "path/ZORPathElement.h"

namespace ZORQelPathElementTypes {

// Late type: the type name of the element's implementation object, compared
// exactly.
inline bool LateTypeIs(ZORBaseUnknown* element, const char* name) {
  if (!element) return false;
  ZORBaseUnknown* impl = element->GetImpl(0);
  if (!impl) return false;
  const char* type = impl->IsA();
  return type && std::strcmp(type, name) == 0;
}

// Whether an element of the path has the late type `name` (the walk moves
// the path's cursor).
inline bool PathHoldsLateType(ZORPathElement* path, const char* name) {
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement())
    if (LateTypeIs(element, name)) return true;
  return false;
}

// Kind of the element's implementation object.
inline bool ImplIsKindOf(ZORBaseUnknown* element, const char* name) {
  if (!element) return false;
  ZORBaseUnknown* impl = element->GetImpl(0);
  return impl && impl->IsAKindOf(name);
}

// Class name of an element, as the traces print it.
inline const char* ClassNameOf(ZORBaseUnknown* element) {
  const char* type = element ? element->IsA() : nullptr;
  return type ? type : "";
}

}  // namespace ZORQelPathElementTypes
