#pragma once
// Test API of product moves.
#include "math/ZORMathTransformation.h"
#include "object/ZORHostExport.h"

class ZORProductObject;

namespace zhost {

// Moves a product instance to `position` (mm, relative to its father), as the
// mock-up navigator's move does: the instance's stamp grows by one (with the
// update-stamp event); the stamps of its part and bodies do not change.
ZOR_HOST_EXPORT void MoveInstance(ZORProductObject* instance, const ZORMathTransformation& position);

}  // namespace zhost

class ZORFeatureObject;
class ZORMathAxis;

namespace zhost {

// Moves an axis-system feature to `axis` (mm): a geometry modification of
// the feature (its stamp, its body's and its part's grow by one).
ZOR_HOST_EXPORT void MoveAxisSystem(ZORFeatureObject* axisSystem, const ZORMathAxis& axis);

}  // namespace zhost
