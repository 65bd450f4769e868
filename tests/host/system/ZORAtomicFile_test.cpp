/*
 * Tests that an atomic write either replaces the whole target or fails and leaves everything as it
 * was. Each test works in its own temporary directory, calls ZORWriteFileAtomically, then checks
 * the result, the content read back and the directory's entries, since a leftover temporary file
 * would show up there. The failure cases use real file-system conditions: odd targets, a file-size
 * limit and permission bits. Where errno is checked, it is cleared before the call and read before
 * other calls can change it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/ZORAtomicFile.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh directory of its own per test, removed at the end.
class ZORAtomicFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zor_atomic_XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern holds the real directory name
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // A test may have taken write permission from the directory, and its entries could not be
    // removed without it. Errors are ignored so that cleanup never throws.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }
  // Entries of the directory other than `keep`.
  int OtherEntries(const std::string& keep) const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
      n += entry.path().filename() != keep ? 1 : 0;
    return n;
  }
  fs::path dir_;
};

TEST_F(ZORAtomicFileTest, WritesANewFileAndReplacesAnOldOneWhole) {
  const fs::path target = dir_ / "report.txt";
  ASSERT_EQ(ZORWriteFileAtomically(target.c_str(), "first\n"), S_OK);
  EXPECT_EQ(Read(target), "first\n");
  // Mode 0640 is set by hand so that the check after the second write shows the replacement keeps
  // the old file's mode, not a default one.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(ZORWriteFileAtomically(target.c_str(), "second, longer\n"), S_OK);
  EXPECT_EQ(Read(target), "second, longer\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(OtherEntries("report.txt"), 0); // no temporary file left
}

TEST_F(ZORAtomicFileTest, BadTargetsFailAndLeaveNothingBehind) {
  std::ofstream(dir_ / "plain") << "old";
  fs::create_directory(dir_ / "sub");
  const std::string missingDir = (dir_ / "missing" / "r.txt").string();
  // A path that goes through a regular file cannot be resolved, and "plain" must keep its content.
  const std::string underAFile = (dir_ / "plain" / "r.txt").string();
  const std::string aDirectory = (dir_ / "sub").string();
  const std::string endsInSlash = (dir_ / "sub").string() + "/";
  EXPECT_EQ(ZORWriteFileAtomically(nullptr, "x"), E_FAIL);
  EXPECT_EQ(ZORWriteFileAtomically("", "x"), E_FAIL);
  EXPECT_EQ(ZORWriteFileAtomically(missingDir.c_str(), "x"), E_FAIL);
  EXPECT_EQ(ZORWriteFileAtomically(underAFile.c_str(), "x"), E_FAIL);
  EXPECT_EQ(ZORWriteFileAtomically(aDirectory.c_str(), "x"), E_FAIL);
  EXPECT_EQ(ZORWriteFileAtomically(endsInSlash.c_str(), "x"), E_FAIL);
  EXPECT_EQ(Read(dir_ / "plain"), "old");
  EXPECT_TRUE(fs::is_directory(dir_ / "sub"));
  EXPECT_TRUE(fs::is_empty(dir_ / "sub"));
  int entries = 0;
  // Counts whatever is neither "plain" nor "sub"; the failed calls must not have added an entry.
  for (const auto& entry : fs::directory_iterator(dir_))
    entries += entry.path().filename() != "plain" && entry.path().filename() != "sub";
  EXPECT_EQ(entries, 0);
}

TEST_F(ZORAtomicFileTest, ALinkIsFollowedAndStays) {
  const fs::path real = dir_ / "real.txt";
  const fs::path link = dir_ / "link.txt";
  std::ofstream(real) << "old";
  // The relative link text resolves against the link's own directory, not the working directory,
  // so the writer has to follow it from there.
  fs::create_symlink(real.filename(), link); // relative, as users make them
  ASSERT_EQ(ZORWriteFileAtomically(link.c_str(), "new\n"), S_OK);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new\n");
  EXPECT_EQ(OtherEntries("real.txt"), 1); // the link, no temporary file
}

TEST_F(ZORAtomicFileTest, TargetsThatAreNoRegularFileAreRefusedAndKept) {
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path dangling = dir_ / "dangling";
  // The directory "nowhere" does not exist, so the link dangles and its target could not be
  // created either.
  fs::create_symlink(dir_ / "nowhere" / "r.txt", dangling);
  const fs::path toDirectory = dir_ / "todir";
  fs::create_directory(dir_ / "sub");
  fs::create_symlink(dir_ / "sub", toDirectory);
  struct Case {
    fs::path path;
    int error;
  };
  const Case cases[] = {{pipe, EINVAL}, {dangling, ENOENT}, {toDirectory, EISDIR}};
  for (const Case& c : cases) {
    // Cleared for each case so that a code left by the previous one cannot satisfy the check.
    errno = 0;
    EXPECT_EQ(ZORWriteFileAtomically(c.path.c_str(), "x"), E_FAIL) << c.path;
    EXPECT_EQ(errno, c.error) << c.path;
  }
  EXPECT_TRUE(fs::is_fifo(pipe)); // not replaced by a regular file
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  EXPECT_TRUE(fs::is_empty(dir_ / "sub"));
  EXPECT_EQ(OtherEntries("pipe"), 3); // dangling, todir, sub: no temporary file
}

TEST_F(ZORAtomicFileTest, TheLongestFileNameIsWritten) {
  // The name already has the full 255 bytes, so a temporary name made by adding a suffix to it
  // would be too long to create.
  const fs::path target = dir_ / std::string(255, 'r'); // NAME_MAX
  ASSERT_EQ(ZORWriteFileAtomically(target.c_str(), "long"), S_OK);
  EXPECT_EQ(Read(target), "long");
  EXPECT_EQ(OtherEntries(target.filename().string()), 0);
}

TEST_F(ZORAtomicFileTest, AWriteCutShortKeepsTheOldFile) {
  // A file-size limit of 4 bytes makes the write of 10 fail part-way, as a
  // full disk would (EFBIG instead of the signal, which is ignored here).
  const fs::path target = dir_ / "report.txt";
  std::ofstream(target) << "old";
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; when it is ignored, the write returns an error instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, because an unprivileged process could not raise a lowered hard
  // limit again. Of the 10 bytes, 4 fit and the rest fail with EFBIG.
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  errno = 0;
  const ZORResult rc = ZORWriteFileAtomically(target.c_str(), "0123456789");
  // Saved at once, since the calls that restore the limit and the signal may change errno. Both
  // are restored before the checks, so that the test's own output is not limited.
  const int error = errno;
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(rc, E_FAIL);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(OtherEntries("report.txt"), 0); // the temporary file is removed
}

TEST_F(ZORAtomicFileTest, ReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind the super-user";
  const fs::path target = dir_ / "report.txt";
  std::ofstream(target) << "old";
  // The directory stays writable, so a plain rename over the file would succeed; the refusal has
  // to come from the file's own mode.
  fs::permissions(target, fs::perms::owner_read);
  errno = 0;
  EXPECT_EQ(ZORWriteFileAtomically(target.c_str(), "new"), E_FAIL);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read);
}

TEST_F(ZORAtomicFileTest, ReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind the super-user";
  const fs::path target = dir_ / "report.txt";
  std::ofstream(target) << "old";
  // With read and search permission only, no temporary file can be created here. The target itself
  // is still writable, so the failure also shows that there is no fallback to writing in place.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ZORWriteFileAtomically(target.c_str(), "new"), E_FAIL);
  EXPECT_EQ(Read(target), "old");
}

} // namespace
