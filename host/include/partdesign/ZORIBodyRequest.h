#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"
#include "system/ZORUnicodeString.h"

// The results of a body or geometrical set, for a view label.
class ZOR_HOST_EXPORT ZORIBodyRequest : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIBodyRequest)
 public:
  // Slot 1 of ZORIBodyRequest. Direct results only: a solid body answers
  // itself, a set its direct features in order (one reference per entry).
  virtual ZORResult GetResults(const ZORUnicodeString& label,
                               ZORListValZORBaseUnknown_var& out) = 0;
};
using ZORIBodyRequest_var = ZORVar<ZORIBodyRequest>;
