// zorhost registrations: what the module registered when it was loaded.
// One tab-separated line per item:
//   row          <late type> <interface> <implementation class> <factory name>
//   default-row  (the same, for the stand-in's default rows)
//   conditional  <late type> <interface>
//   command      <command name>
//   trace        <name> <description> <stream> <size>
//   flag         <environment variable> <1 set at load | 0 not set>
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "ZorhostSubcommand.h"
#include "zhost/Environment.h"
#include "zhost/Objects.h"
#include "zhost/Traces.h"

namespace {

// Name of the exported symbol at `address`, or "?" when it has none.
std::string SymbolName(const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) && info.dli_sname) return info.dli_sname;
  return "?";
}

int Run(const ZorhostContext&, int, char**) {
  using Type = zhost::DictionaryRow::Type;
  for (const zhost::DictionaryRow& row : zhost::DictionaryRows()) {
    switch (row.type) {
      case Type::Interface:
        for (const std::string& lateType : row.lateTypes)
          std::printf("%s\t%s\t%s\t%s\t%s\n", row.level == 0 ? "default-row" : "row",
                      lateType.c_str(), row.interface.c_str(), row.className.c_str(),
                      SymbolName(row.factory).c_str());
        break;
      case Type::Conditional:
        std::printf("conditional\t%s\t%s\n", row.lateTypes.front().c_str(), row.interface.c_str());
        break;
      case Type::Command:
        std::printf("command\t%s\n", row.command.c_str());
        break;
    }
  }
  for (const zhost::TraceObject& trace : zhost::TraceObjects())
    std::printf("trace\t%s\t%s\t%s\t%d\n", trace.name.c_str(), trace.description.c_str(),
                trace.stream.c_str(), trace.size);
  for (const zhost::EnvRead& read : zhost::LoadTimeEnvReads())
    std::printf("flag\t%s\t%d\n", read.name.c_str(), read.set ? 1 : 0);
  return 0;
}

const ZorhostSubcommand kRegistrations(
    "registrations", "lists the dictionary rows, commands, traces and load-time flags", &Run);

}  // namespace
