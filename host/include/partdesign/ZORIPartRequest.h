#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"
#include "system/ZORUnicodeString.h"

// The bodies of a part, for a view label (views are not modelled: every label
// answers the same).
class ZOR_HOST_EXPORT ZORIPartRequest : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPartRequest)
 public:
  // Slot 1 of ZORIPartRequest. The main body, one reference for the caller.
  virtual ZORResult GetMainBody(const ZORUnicodeString& label, ZORBaseUnknown_var& out) = 0;
  // Slot 4 of ZORIPartRequest. The main body, the other bodies, then the
  // geometrical sets, in tree order (one reference per entry).
  virtual ZORResult GetAllBodies(const ZORUnicodeString& label,
                                 ZORListValZORBaseUnknown_var& out) = 0;
};
using ZORIPartRequest_var = ZORVar<ZORIPartRequest>;
