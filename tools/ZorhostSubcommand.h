#pragma once
// Subcommands of the host program. Each lives in a source file of its own and
// registers itself with a file static:
//   static const ZorhostSubcommand kDemo("demo", "runs the demo", &RunDemo);
// The program has loaded the module and opened a session before it runs one,
// and closes the session and unloads the module after it.
#include <vector>

struct ZorhostContext {
  void* module;            // dlopen handle of the module
  const char* modulePath;  // the path it was loaded from
};

// Runs the subcommand with its own arguments (argv[0] is its name); answers
// the exit code of the program.
using ZorhostRun = int (*)(const ZorhostContext& context, int argc, char** argv);

struct ZorhostSubcommand {
  ZorhostSubcommand(const char* name, const char* summary, ZorhostRun run);
  const char* name;
  const char* summary;
  ZorhostRun run;

  static const std::vector<const ZorhostSubcommand*>& All();
  static const ZorhostSubcommand* Find(const char* name);
};
