// The host program's registrations listing, run as a separate process.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/RunCommand.h"

namespace {

// What zorhost printed, stdout and stderr together.
using Outcome = testsupport::CommandRun;

// Runs zorhost with `args`, ZOR_MODULE set to `module` (or left unset when empty).
Outcome Zorhost(const std::string& args, const std::string& module) {
  // With no module, env -u strips any ZOR_MODULE inherited from the caller's environment, so the
  // run doesn't depend on the shell that started the tests. The single quotes keep a path with
  // spaces in one piece; the path itself must hold no single quote.
  std::string command = module.empty() ? "env -u ZOR_MODULE " : "env ZOR_MODULE='" + module + "' ";
  // `args` stays unquoted so that the shell splits it into words, and an empty string passes no
  // argument at all. 2>&1 puts error messages into the same text the tests search.
  command += std::string("'") + ZORHOST_PATH + "' " + args + " 2>&1";
  return testsupport::RunCommand(command);
}

// The added line break pins the end of the line but not its start: "command\tA" is not found in
// "command\tAB\n", yet it is found in "xcommand\tA\n". A last line without a line break does not
// match.
bool Has(const std::string& out, const std::string& line) {
  return out.find(line + "\n") != std::string::npos;
}

TEST(ZorhostRegistrations, ListsTheModulesLoadTimeRegistrations) {
  Outcome run = Zorhost("registrations", "");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Has(run.out, "conditional\tZORRSurImpl\tZORIInertia2D")) << run.out;
  // The inertia interfaces, with their exported factories.
  for (const char* line : {
           "row\tASMPRODUCT\tZORIInertia\tZORInertia\tCreateTIEZORIInertiaZORInertia",
           "row\tHybridBody\tZORIInertia\tZORInertia\tCreateTIEZORIInertiaZORInertia",
           "row\tMechanicalPart\tZORIInertiaMode\tZORInertia\tCreateTIEZORIInertiaModeZORInertia",
           "row\tZORRSurImpl\tZORIInertia2D\tZORInertia2D\tCreateTIEZORIInertia2DZORInertia2D",
           // The contextual menu of measures and of their container, and the
           // commands its entries start.
           "row\tMEASURE\tZORIContextualSubMenu\tZORQelContextualSubMenu\t"
           "CreateTIEZORIContextualSubMenuZORQelContextualSubMenu",
           "row\tMEASURE_INERTIA\tZORIContextualSubMenu\tZORQelContextualSubMenu\t"
           "CreateTIEZORIContextualSubMenuZORQelContextualSubMenu",
           "row\tcontmeasure\tZORIContextualSubMenu\tZORQelContextualSubMenu\t"
           "CreateTIEZORIContextualSubMenuZORQelContextualSubMenu",
           "command\tZORQelForceUpdateCmd",
           "command\tZORQelUpdateCmd",
           "command\tZORQelUpgradeCmd",
       })
    EXPECT_TRUE(Has(run.out, line)) << line << "\n" << run.out;
  // Searched without Has, since text follows the last tab: only the flag's name is checked, and
  // what comes after it may vary.
  EXPECT_NE(run.out.find("flag\tAutomatic_update_options_MI\t"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("flag\tMEASURE_WITH_GEOMETRY_TYPE\t"), std::string::npos) << run.out;
}

TEST(ZorhostRegistrations, ListsRowsFactoriesCommandsAndTraces) {
  Outcome run = Zorhost("registrations", ZOR_OBJ_TEST_LIB);
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* line : {
           "row\tObjTestLate\tZORIObjTestGreeting\tObjTestGreeter\t"
           "CreateTIEZORIObjTestGreetingObjTestGreeter",
           "row\tObjTestLate2\tZORIObjTestGreeting\tObjTestGreeter\t"
           "CreateTIEZORIObjTestGreetingObjTestGreeter",
           "row\tObjTestSurface\tZORIObjTestGated\tObjTestGated\tCreateTIEZORIObjTestGatedObjTestGa"
           "ted",
           "conditional\tObjTestSurface\tZORIObjTestGated",
           "command\tObjTestCommand",
           "trace\tQELNTrace\tBrenvost framework traces\tSTDERR\t1024",
       })
    EXPECT_TRUE(Has(run.out, line)) << line << "\n" << run.out;
}

// Covers two ways to fail: a path where no file exists, and a file that exists but holds plain
// text.
TEST(ZorhostRegistrations, AMissingOrBrokenModuleFailsClearly) {
  const std::string broken = std::string(ZOR_TEST_BINARY_DIR) + "/zorhost_broken_module.so";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // zorhost opens the file.
  std::ofstream(broken) << "not a library\n";
  for (const std::string& module : {std::string("/nonexistent/libZORQelInertia.so"), broken}) {
    Outcome run = Zorhost("registrations", module);
    EXPECT_NE(run.status, 0) << module;
    // The message must name the module path; any reason printed after it is not compared.
    EXPECT_NE(run.out.find("zorhost: cannot load the module " + module), std::string::npos)
        << run.out;
  }
  // Reached even after a failed check, because EXPECT macros, unlike ASSERT ones, let the test run
  // on.
  std::remove(broken.c_str());
}

TEST(ZorhostRegistrations, UnknownOrMissingSubcommandIsRefused) {
  for (const char* args : {"", "no-such-subcommand"}) {
    Outcome run = Zorhost(args, "");
    EXPECT_NE(run.status, 0) << args;
    EXPECT_NE(run.out.find("usage: zorhost"), std::string::npos) << run.out;
  }
}

} // namespace
