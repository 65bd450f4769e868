/*
 * Sets or clears a product object's absent-reference flag; a null object is ignored.
 */
#include "product/ZORModelObjects.h"
#include "zhost/ProductModes.h"

namespace zhost {

void SetReferenceAbsent(ZORProductObject* instance, bool absent) {
  if (instance) instance->referenceAbsent = absent;
}

} // namespace zhost
