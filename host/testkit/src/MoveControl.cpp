#include "zhost/Moves.h"

#include "product/ZORModelObjects.h"

namespace zhost {

void MoveInstance(ZORProductObject* instance, const ZORMathTransformation& position) {
  if (!instance) return;
  instance->SetLocalPosition(position);
  instance->IncrementStamp();
}

}  // namespace zhost

#include "zhost/Features.h"

namespace zhost {

void MoveAxisSystem(ZORFeatureObject* axisSystem, const ZORMathAxis& axis) {
  if (!axisSystem) return;
  axisSystem->SetAxis(axis);
  Modify(axisSystem, ZORPolyGeometry());
}

}  // namespace zhost
