#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The mock-up controller of a document: listeners declared per product with
// an event mask. One controller per document, served by the document.
class ZOR_HOST_EXPORT ZORIVYXController : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVYXController)
 public:
  // Declares `listener` for the events of `product` in *mask (read, never
  // written); entries are merged per (listener, product) identity as the OR
  // of the masks. Logged ("vyx", "DeclareListener", the listener; detail
  // "<product id> 0x<mask>"). E_FAIL for a null listener, product or mask.
  virtual ZORResult DeclareListener(ZORBaseUnknown* listener, ZORBaseUnknown* product, int* mask,
                                    int unused) = 0;
  // Clears the bits of `mask` of the listener's entries on `product` (every
  // product when null); an entry whose mask becomes 0 is dropped. Logged.
  virtual ZORResult RemoveListener(ZORBaseUnknown* listener, ZORBaseUnknown* product, int mask) = 0;
};
using ZORIVYXController_var = ZORVar<ZORIVYXController>;
