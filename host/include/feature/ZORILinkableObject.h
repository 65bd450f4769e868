#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

class ZORDocument;

// An object of a document that other objects can point to.
class ZOR_HOST_EXPORT ZORILinkableObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORILinkableObject)
 public:
  // The same text as ZORIAlias::GetAlias.
  virtual ZORUnicodeString GetAlias() = 0;
  // The document of the object (no reference added), null once the object has
  // left it (removed, or its document closed).
  virtual ZORDocument* GetDocument() = 0;
  // The container the object is a member of (no reference added): a measure's
  // measure container, a part's root container; null when it has none.
  virtual ZORBaseUnknown* GetContainer() { return nullptr; }
};
using ZORILinkableObject_var = ZORVar<ZORILinkableObject>;
