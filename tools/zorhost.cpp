// The host program: loads the module the way the host does, opens a session
// and runs one subcommand.
#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ZorhostSubcommand.h"
#include "object/ZORError.h"
#include "zhost/Session.h"

namespace {
std::vector<const ZorhostSubcommand*>& Table() {
  static std::vector<const ZorhostSubcommand*> table;
  return table;
}

// A limit on the size of files (ulimit -f) makes a write past it fail with
// EFBIG instead of killing the program: the writers then remove their
// temporary files and report the error.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void Usage() {
  std::fprintf(stderr, "usage: zorhost <subcommand> [arguments]\n");
  for (const ZorhostSubcommand* sub : ZorhostSubcommand::All())
    std::fprintf(stderr, "  %-16s %s\n", sub->name, sub->summary);
}
}  // namespace

ZorhostSubcommand::ZorhostSubcommand(const char* n, const char* s, ZorhostRun r)
    : name(n), summary(s), run(r) {
  Table().push_back(this);
}

const std::vector<const ZorhostSubcommand*>& ZorhostSubcommand::All() { return Table(); }

const ZorhostSubcommand* ZorhostSubcommand::Find(const char* name) {
  for (const ZorhostSubcommand* sub : Table())
    if (std::strcmp(sub->name, name) == 0) return sub;
  return nullptr;
}

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  if (argc < 2) {
    Usage();
    return 2;
  }
  const ZorhostSubcommand* sub = ZorhostSubcommand::Find(argv[1]);
  if (!sub) {
    std::fprintf(stderr, "zorhost: unknown subcommand '%s'\n", argv[1]);
    Usage();
    return 2;
  }
  const char* override = std::getenv("ZOR_MODULE");
  const char* path = override && *override ? override : ZOR_MODULE_PATH;
  void* module = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
  if (!module) {
    std::fprintf(stderr, "zorhost: cannot load the module %s: %s\n", path, dlerror());
    return 2;
  }
  int rc = 0;
  try {
    zhost::Session session;
    rc = sub->run(ZorhostContext{module, path}, argc - 1, argv + 1);
  } catch (ZORError& error) {
    error.Flush();
    std::fprintf(stderr, "zorhost: %s: %s\n", sub->name, error.What());
    rc = 1;
  }
  if (dlclose(module) != 0) {
    std::fprintf(stderr, "zorhost: cannot unload the module %s: %s\n", path, dlerror());
    if (rc == 0) rc = 1;
  }
  std::fflush(stdout);
  return rc;
}
