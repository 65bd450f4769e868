#pragma once
// Test API of axis-system features.
#include "object/ZORHostExport.h"

class ZORFeatureObject;
class ZORMathAxis;

namespace zhost {

// Moves an axis-system feature to `axis` (mm): a geometry modification of
// the feature (its stamp, its body's and its part's grow by one).
ZOR_HOST_EXPORT void MoveAxisSystem(ZORFeatureObject* axisSystem, const ZORMathAxis& axis);

}  // namespace zhost
