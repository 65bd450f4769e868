#pragma once
#include "object/ZORHostExport.h"

namespace zhost {

// Loads the module library once per process (dlopen RTLD_NOW | RTLD_GLOBAL)
// and answers its handle; it stays loaded. `path` is used at the first call
// only. Null when it cannot be loaded (the reason goes to stderr).
ZOR_HOST_EXPORT void* LoadModule(const char* path);

}  // namespace zhost
