/*
 * Exercises the small system services against a host session: login name, file access, captured
 * standard output and a measure option. The tests set state through the zhost setters, environment
 * variables or real files, then read it back through the ZOR calls. A session is opened before the
 * ZOR calls, while the capture test runs without one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "system/ZORFileAccess.h"
#include "system/ZORGetLoginName.h"
#include "system/ZORQELMeasureSettingCtrl.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

namespace fs = std::filesystem;

TEST(ZORGetLoginName, CopiesTheSessionNameCutToTheBuffer) {
  zhost::Session session;
  zhost::SetLoginName("averylongname");
  struct Case {
    int size;
    const char* expected;
  };
  // The size includes the terminator: 14 just holds the 13 letters, 5 leaves room for "aver", and
  // 1 holds only the terminator.
  const Case cases[] = {{64, "averylongname"}, {14, "averylongname"}, {5, "aver"}, {1, ""}};
  for (const Case& c : cases) {
    char buffer[64];
    // Filling with a non-zero byte makes a missing terminator show up in the string comparison.
    std::fill(buffer, buffer + sizeof buffer, 'x');
    EXPECT_EQ(ZORGetLoginName(buffer, c.size), S_OK);
    EXPECT_STREQ(buffer, c.expected) << c.size;
  }
  char buffer[4];
  // A size of 0 has no room even for the terminator, so it fails instead of giving an empty name.
  EXPECT_EQ(ZORGetLoginName(buffer, 0), E_FAIL);
  EXPECT_EQ(ZORGetLoginName(nullptr, 4), E_FAIL);
}

// Sets an environment variable for the scope of the guard.
class EnvGuard {
public:
  EnvGuard(const char* name, const char* value) : name_(name) {
    // The old value is copied because the setenv below may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value means the variable is unset for the scope.
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvGuard() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ZORGetLoginName, DefaultsToUserThenLognameThenUser) {
  struct Case {
    const char* user;
    const char* logname;
    const char* expected;
  };
  const Case cases[] = {
      {"alice", "bob", "alice"}, {nullptr, "bob", "bob"}, {nullptr, nullptr, "user"}};
  for (const Case& c : cases) {
    // The variables are in place before the session opens, and the session closes before the
    // guards restore them.
    EnvGuard user("USER", c.user);
    EnvGuard logname("LOGNAME", c.logname);
    zhost::Session session;
    char buffer[32];
    ASSERT_EQ(ZORGetLoginName(buffer, sizeof buffer), S_OK);
    EXPECT_STREQ(buffer, c.expected);
  }
}

TEST(ZORFileAccess, TestsExistenceAndWritability) {
  zhost::Session session;
  fs::path dir = fs::path(ZOR_TEST_BINARY_DIR) / "fileaccess";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / "report.txt";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // tested.
  std::ofstream(file) << "x";
  EXPECT_EQ(ZORFileAccess(file.c_str(), 0), 0);
  EXPECT_EQ(ZORFileAccess(file.c_str(), 2), 0);
  EXPECT_EQ(ZORFileAccess(dir.c_str(), 0), 0);
  EXPECT_EQ(ZORFileAccess(dir.c_str(), 2), 0);
  EXPECT_EQ(ZORFileAccess((dir / "absent.txt").c_str(), 0), -1);
  EXPECT_EQ(ZORFileAccess((dir / "absent.txt").c_str(), 2), -1);
  // Mode 4 fails even on a file that exists and can be read; only modes 0 and 2 succeed here.
  EXPECT_EQ(ZORFileAccess(file.c_str(), 4), -1);
  EXPECT_EQ(ZORFileAccess(nullptr, 0), -1);
  EXPECT_EQ(ZORFileAccess("", 0), -1);
  if (geteuid() != 0) { // root writes whatever the mode bits say
    chmod(file.c_str(), 0444);
    EXPECT_EQ(ZORFileAccess(file.c_str(), 2), -1);
  }
}

TEST(CaptureStdout, ReturnsWhatDescriptorOneReceived) {
  std::string text = zhost::CaptureStdout([] {
    std::printf("printf %d\n", 1);
    std::cout << "cout " << 2 << '\n';
    // Without this flush the raw write below could overtake text still waiting in the stdio
    // buffer, and the order would differ.
    std::fflush(stdout);
    ssize_t n = write(1, "raw\n", 4);
    (void)n;
  });
  EXPECT_EQ(text, "printf 1\ncout 2\nraw\n");
  EXPECT_EQ(zhost::CaptureStdout([] {}), "");
  EXPECT_THROW(zhost::CaptureStdout([] { throw std::runtime_error("out"); }), std::runtime_error);
  // Nothing flushes this text inside the callback, so the capture must collect buffered output
  // itself.
  EXPECT_EQ(zhost::CaptureStdout([] { std::printf("after"); }), "after"); // restored and reusable
}

TEST(ZORQELMeasureSettingCtrl, AnswersTheSessionOption) {
  zhost::Session session;
  ZORQELMeasureSettingCtrl ctrl;
  // Starts at neither 0 nor 1, so the first check proves that the call stored a value.
  unsigned char value = 7;
  EXPECT_EQ(ctrl.GetOnlyShownElements(value), S_OK);
  EXPECT_EQ(value, 0);
  zhost::SetOnlyShownElements(1);
  EXPECT_EQ(ctrl.GetOnlyShownElements(value), S_OK);
  EXPECT_EQ(value, 1);
}

} // namespace
