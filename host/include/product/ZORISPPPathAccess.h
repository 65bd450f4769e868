#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

class ZORPathElement;

// Path mapping of a document whose displayed structure differs from its
// model structure: documents switched on by zhost::OfferPathAccess.
class ZOR_HOST_EXPORT ZORISPPPathAccess : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISPPPathAccess)
public:
  // Slot 1: the model path of a displayed path (new, or null).
  virtual ZORPathElement* GetSpecPath(ZORPathElement* displayedPath) = 0;
  // Slot 2: the displayed path of a selection path (new, owned by the
  // caller), or null.
  virtual ZORPathElement* GetDisplayedPath(ZORPathElement* selectionPath) = 0;
};
using ZORISPPPathAccess_var = ZORVar<ZORISPPPathAccess>;
