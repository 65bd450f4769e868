#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Lifecycle compound management of a document (a document fixture switch,
// zhost::OfferCompoundManager).
class ZOR_HOST_EXPORT ZORIWUDManager : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIWUDManager)
 public:
  // The document's lifecycle container (no reference added); E_FAIL and null
  // when it has none.
  virtual ZORResult GetContainer(ZORBaseUnknown*& container) = 0;
};
using ZORIWUDManager_var = ZORVar<ZORIWUDManager>;
