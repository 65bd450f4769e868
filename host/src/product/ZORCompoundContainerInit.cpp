// The compound container's simulation operations 1 and 2 and its optional
// initialisation interface.
#include <cstring>

#include "product/ZORModelObjects.h"
#include "zhost/Containers.h"
#include "zhost/Log.h"

int ZORCompoundContainerObject::NeedsSimulationUpdate() { return simulationAnswer; }

ZORResult ZORCompoundContainerObject::UpdateSimulation() {
  // The call leaves a log entry and nothing else: simulationAnswer is not reset, so
  // NeedsSimulationUpdate gives the same answer afterwards.
  zhost::detail::AppendLog("product", "SimContainer2", this, "");
  return S_OK;
}

ZORBaseUnknown* ZORCompoundContainerObject::GetRootContainer(const char*) { return nullptr; }

void ZORCompoundContainerObject::Init(unsigned char) {
  zhost::detail::AppendLog("product", "CompoundInit", this, "");
}

void* ZORCompoundContainerObject::BuiltInInterface(const char* ifaceName) {
  // While offersInit is false the interface is hidden by answering null before the base lookup;
  // other names are not affected.
  if (std::strcmp(ifaceName, ZORInit::ClassName()) == 0 && !offersInit) return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}

namespace zhost {

void SetCompoundInit(ZORDocument* document, bool offered) {
  // Null passes through both casts, so a document without a compound container, such as a part, is
  // left alone.
  auto* compound = document ? dynamic_cast<ZORCompoundContainerObject*>(
                                  static_cast<ZORBaseUnknown*>(document->CompoundContainer()))
                            : nullptr;
  if (compound) compound->offersInit = offered;
}

void SetSimulationAnswer(ZORDocument* document, int answer) {
  auto* compound = document ? dynamic_cast<ZORCompoundContainerObject*>(
                                  static_cast<ZORBaseUnknown*>(document->CompoundContainer()))
                            : nullptr;
  // The value stays until the next call and is what NeedsSimulationUpdate returns.
  if (compound) compound->simulationAnswer = answer;
}

}  // namespace zhost
