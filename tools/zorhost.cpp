// The host program: loads the module the way the host does and runs one job.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  const char* path = std::getenv("ZOR_MODULE") ? std::getenv("ZOR_MODULE") : ZOR_MODULE_PATH;
  void* module = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
  if (!module) {
    std::fprintf(stderr, "zorhost: cannot load the module %s: %s\n", path, dlerror());
    return 2;
  }
  std::string job = argc > 1 ? argv[1] : "registrations";
  std::printf("zorhost: module loaded (%s)\n", job.c_str());
  dlclose(module);
  return 0;
}
