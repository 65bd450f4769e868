#pragma once
#include "knowledge/ZORIMoxParm.h"
#include "object/ZORHostExport.h"

class ZORPathElement;

// Services on parameters imported from other documents.
class ZOR_HOST_EXPORT ZORLieServices {
 public:
  // The parameter already imported from `parameter` into the leaf object of
  // `path` (a part or product: a parameter published below it, at any depth,
  // that follows `parameter`), or null. Null for null arguments.
  static ZORIMoxParm_var IsAlreadyImportedFromZORPathElement(ZORIMoxParm* parameter,
                                                             ZORPathElement* path);
};
