#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"

class ZORDocument;

// Persistency services of the mock-up navigator: where an object is stored
// and which document the user edits.
class ZOR_HOST_EXPORT ZORVYXPersistencyServices {
 public:
  // The persistency support of `object` (a new reference): its document.
  // E_FAIL with null for a null
  // object or one without document. Injection point vyx.persistency (target:
  // the object).
  static ZORResult GetPersistencySupport(ZORBaseUnknown* object, ZORBaseUnknown*& support);
  // The document that owns `support` (no reference added): the support itself
  // when it is a document. E_FAIL with null otherwise. Injection point
  // vyx.persistency (target: the support).
  static ZORResult GetOwnerDocument(ZORBaseUnknown* support, ZORDocument*& document);
  // The document of the current editor (no reference added). E_FAIL with null
  // without editor. Injection point vyx.persistency (target: none).
  static ZORResult GetEditedDocument(ZORDocument*& document, ZORBaseUnknown* object = nullptr);
};
