#include "zhost/Moves.h"

#include "product/ZORModelObjects.h"

namespace zhost {

void MoveInstance(ZORProductObject* instance, const ZORMathTransformation& position) {
  if (!instance) return;
  instance->SetLocalPosition(position);
  instance->IncrementStamp();
}

}  // namespace zhost
