#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// The root objects of a document.
class ZOR_HOST_EXPORT ZORIDocRoots : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIDocRoots)
 public:
  // A new list (owned by the caller) of the root products (part, product and
  // process documents: one; others: none).
  virtual ZORListValZORBaseUnknown_var* GetRootProducts() = 0;
};
using ZORIDocRoots_var = ZORVar<ZORIDocRoots>;
