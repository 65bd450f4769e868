#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// A specification object of a document (feature, body, part, product).
class ZOR_HOST_EXPORT ZORISpecObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISpecObject)
 public:
  // A new list (owned by the caller) of the objects of kind `kind` related to
  // this one. "ZORBody": the geometric body of the object (one entry, or none
  // when it has no geometry). Any other kind: an empty list. Null kind: null.
  virtual ZORListValZORBaseUnknown_var* GetRelatedObjects(const char* kind) = 0;
};
using ZORISpecObject_var = ZORVar<ZORISpecObject>;
