#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"
#include "system/ZORUnicodeString.h"

#include <vector>

// A list of texts (the identifiers of a tree node), owned by whoever asked for it.
using ZORListOfZORUnicodeString = std::vector<ZORUnicodeString>;

// The children of an object in the model tree.
class ZOR_HOST_EXPORT ZORINavigateObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORINavigateObject)
 public:
  // A new list (owned by the caller) of the object's children in tree
  // order, or null when it has none to give.
  virtual ZORListValZORBaseUnknown_var* GetChildren() = 0;
  // Identifiers of the node: a new list (owned by the caller) of the texts the
  // tree shows for the object, the first one being its name.
  virtual ZORListOfZORUnicodeString* GetIdentifiers() = 0;
};
using ZORINavigateObject_var = ZORVar<ZORINavigateObject>;

template <class T>
class TIE_ZORINavigateObject : public ZORTie<ZORINavigateObject, T> {
 public:
  using ZORTie<ZORINavigateObject, T>::ZORTie;
  ZORListValZORBaseUnknown_var* GetChildren() override { return this->Impl()->GetChildren(); }
  ZORListOfZORUnicodeString* GetIdentifiers() override { return this->Impl()->GetIdentifiers(); }
};
