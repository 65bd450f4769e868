/*
 * Makes components by name from a process-wide table of creators, handing out the interface asked
 * for.
 */
#include "object/ZORComponent.h"

#include <map>
#include <string>

#include "object/ZORBaseUnknown.h"
#include "zhost/Inject.h"

namespace {
std::map<std::string, ZORComponentCreator>& Components() {
  static auto* components = new std::map<std::string, ZORComponentCreator>;  // process lifetime
  return *components;
}
}  // namespace

void ZORRegisterComponent(const char* componentName, ZORComponentCreator create) {
  if (!componentName || !create) return;
  // The first creator registered under a name stays; a later one is ignored.
  Components().emplace(componentName, create);
}

ZORResult ZORInstantiateComponent(const char* componentName, const char* ifaceName, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  if (!componentName || !ifaceName) return E_FAIL;
  zhost::Fault fault = zhost::detail::Injected("component.instantiate", componentName);
  if (fault.kind == zhost::Fault::Kind::Fail || fault.kind == zhost::Fault::Kind::Null)
    return E_FAIL;
  auto it = Components().find(componentName);
  if (it == Components().end()) return E_FAIL;
  ZORBaseUnknown* object = it->second();
  if (!object) return E_FAIL;
  ZORResult rc = object->QueryInterface(ifaceName, out);
  // Gives back the creation reference. With a count of 1 from the creator, a successful query
  // makes it 2 and this leaves 1 for the caller; after a failed query it drops to 0 and the object
  // goes.
  object->Release();
  if (ZOR_FAILED(rc)) return rc;
  // An injected code replaces only the result: *out is already filled and holds its reference.
  return fault.kind == zhost::Fault::Kind::Code ? fault.code : S_OK;
}
