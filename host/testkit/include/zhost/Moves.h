#pragma once
// Test API of product moves and of the life-cycle facts of measures.
#include "math/ZORMathTransformation.h"
#include "object/ZORHostExport.h"

class ZORBaseUnknown;
class ZORProductObject;

namespace zhost {

// Moves a product instance: its local position becomes `position` (mm,
// relative to its father), its representation (when built) takes that
// placement, and its stamp grows by one (UpdateStampEvent).
// Then every measure of the open documents' measure containers that serves
// ZORIVYXUpdateObj and watches the product, or a product above it, hears
// ProductMoved once. Last, every open document's mock-up controller sends the
// event 0x80 (no record) to the listeners declared on the moved product.
// Answers the number of measures told ProductMoved; 0, with nothing changed,
// for a position that is not rigid (a mirror, a scale).
ZOR_HOST_EXPORT int MoveProduct(ZORProductObject* product, const ZORMathTransformation& position);
// Fixture flag read by ZORSpecIsClipSource.
ZOR_HOST_EXPORT void SetClipSource(ZORBaseUnknown* container, bool clipSource = true);

}  // namespace zhost
