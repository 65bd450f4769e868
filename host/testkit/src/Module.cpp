/*
 * Loads one module for the whole process: after a success every call returns that handle, whatever
 * the path, while a failed load can be tried again.
 */
#include "zhost/Module.h"

#include <dlfcn.h>

#include <cstdio>

namespace zhost {

void* LoadModule(const char* path) {
  static void* handle = nullptr;
  if (handle || !path) return handle;
  // RTLD_NOW makes unresolved functions fail here and not at their first call; RTLD_GLOBAL offers
  // the module's symbols to libraries loaded later.
  handle = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
  if (!handle) std::fprintf(stderr, "zhost: cannot load the module %s: %s\n", path, dlerror());
  return handle;
}

}  // namespace zhost
