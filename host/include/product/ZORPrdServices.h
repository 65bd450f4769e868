#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "system/ZORString.h"

// 1 when `product` is the root product of its document, else 0.
ZOR_HOST_EXPORT int ZORPrdIsItARootProduct(ZORBaseUnknown* product);
// 1 when `product` is the root product of a part document, else 0.
ZOR_HOST_EXPORT int ZORPrdIsAProductFromZORPart(ZORBaseUnknown* product);

class ZOR_HOST_EXPORT ZORPrdWorkModeServices {
 public:
  // The work mode of the product ("EditMode" by default, zhost::SetWorkMode).
  // S_OK, or E_FAIL with "" for an object that is not a product. Injection
  // point product.workMode.
  static ZORResult CurrentWorkMode(ZORString& mode, ZORBaseUnknown* product);
};
