#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// A container of the objects of a document.
class ZOR_HOST_EXPORT ZORIContainer : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIContainer)
 public:
  // A new list (owned by the caller) of the members answering `ifaceName`, in
  // insertion order, as identity objects. S_OK, or E_FAIL with null for a null name.
  virtual ZORResult ListMembers(const char* ifaceName, ZORListValZORBaseUnknown_var*& out) = 0;
};
using ZORIContainer_var = ZORVar<ZORIContainer>;
