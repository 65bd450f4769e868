#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORBaseUnknown;

// Makes a new object of the component `componentName` at every call and
// answers its interface `ifaceName` in *out (one reference, owned by the
// caller). Unknown component or null argument: E_FAIL; the component does not
// answer the interface: E_NOINTERFACE; *out is null on failure.
// Injection point "component.instantiate" (target: the component name):
// Fail, Null -> E_FAIL and no object; Code(c) -> the object and c.
ZOR_HOST_EXPORT ZORResult ZORInstantiateComponent(const char* componentName,
                                                  const char* ifaceName, void** out);

// Host areas register their components (process lifetime). `create` answers
// a new object with one reference. A second registration of a name is ignored.
using ZORComponentCreator = ZORBaseUnknown* (*)();
ZOR_HOST_EXPORT void ZORRegisterComponent(const char* componentName, ZORComponentCreator create);
