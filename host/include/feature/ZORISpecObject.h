#pragma once
#include "feature/ZORSpecAttrKey.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"
#include "system/ZORUnicodeString.h"

// A model object of a document (feature, body, part, product).
class ZOR_HOST_EXPORT ZORISpecObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISpecObject)
 public:
  // A new list (owned by the caller) of the objects of kind `kind` related to
  // this one. "ZORBody": the geometric body of the object (one entry, or none
  // when it has no geometry). Any other kind: an empty list. Null kind: null.
  virtual ZORListValZORBaseUnknown_var* GetRelatedObjects(const char* kind) = 0;

  // Update stamp: 1 at creation, never 0 or -1; it grows by one at every
  // successful attribute write and every geometry modification of the object
  // (and of what lies below it within its part).
  virtual int GetUpdateStamp() = 0;
  // 1 when up to date. The argument is not read.
  virtual int IsUpToDate(void* unused = nullptr) = 0;
  virtual void SetUpToDate(int upToDate) = 0;
  // Up to date: nothing. Otherwise the object's ZORIBuild::Build runs (when it
  // has one); a result >= 0 sets the flag. A host error of Build goes to the
  // caller with the flag cleared. Injection point spec.update.
  virtual ZORResult Update(void* unused = nullptr) = 0;
  // Name of the object (its alias) and its late type.
  virtual ZORUnicodeString GetName() = 0;
  virtual const char* GetType() = 0;
  // Adds an attribute definition: kind code 18 is a string starting empty,
  // 1 an integer, 2 a real; the quality is kept. A new key (one reference)
  // of the attribute, or null for a null name or an unknown kind code. A name
  // already defined answers its key.
  virtual ZORSpecAttrKey* AddAttribute(const char* name, int kindCode, int quality) = 0;
  // The container that holds the feature (no reference added), or null.
  virtual ZORBaseUnknown* GetFeatContainer() = 0;
  // Receives the root object of its document (logged "feature",
  // "SetDocumentRoot", detail the root's session id). E_FAIL for null.
  virtual ZORResult SetDocumentRoot(ZORISpecObject* root) = 0;

  // Father and pre-update.
  // The father of the object in its part (a body, set or part; products:
  // the father product), with one reference the caller releases; null
  // without one.
  virtual ZORISpecObject* GetFather() = 0;
  // Pre-update: only logged ("feature", "PreUpdate"). Injection point
  // spec.preUpdate (Fail/Null: E_FAIL; Code(c): c; Throw: ZORError).
  virtual ZORResult PreUpdate(void* unused = nullptr) = 0;
};
using ZORISpecObject_var = ZORVar<ZORISpecObject>;

// One reference held per entry.
using ZORListValZORISpecObject_var = ZORListVal<ZORISpecObject_var>;
