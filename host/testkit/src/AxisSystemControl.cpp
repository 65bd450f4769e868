/*
 * Gives an existing axis system a new axis, then passes it to Modify with empty geometry.
 */
#include "zhost/AxisSystems.h"

#include "product/ZORModelObjects.h"
#include "zhost/Features.h"

namespace zhost {

void MoveAxisSystem(ZORFeatureObject* axisSystem, const ZORMathAxis& axis) {
  if (!axisSystem) return;
  axisSystem->SetAxis(axis);
  Modify(axisSystem, ZORPolyGeometry());
}

}  // namespace zhost
