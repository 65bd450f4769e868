#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "system/ZORListsOfObjects.h"

class ZOR_HOST_EXPORT ZORPrdServicesUI {
public:
  // Appends to `instances` every instance of `product`'s reference product
  // in the products of the open documents (document order, then depth
  // first in instance order), unloaded instances left out. S_OK, or E_FAIL
  // for an object that is not a product (list untouched).
  static ZORResult GetAllVisualizableInstances(ZORBaseUnknown* product,
                                               ZORListValZORBaseUnknown_var& instances);
};
