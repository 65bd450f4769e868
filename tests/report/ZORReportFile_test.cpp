/*
 * Checks ZORWriteFileAtomically against a real directory: a successful call must leave exactly the
 * given text, and a failed one must leave what was there before. Each test works in the directory
 * that SetUp creates, reads files back through Read and looks for stray entries. TearDown removes
 * the directory even when a test has taken away its write permission.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "ZORReportFile.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing file shows up as a text
// mismatch.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh directory of its own per test, removed at the end.
class ZORReportFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, hence a mutable string that afterwards holds the
    // real path.
    std::string pattern = (fs::temp_directory_path() / "zor_report_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // Write permission has to return first, or remove_all could not unlink the entries of a
    // directory made read-only.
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

TEST_F(ZORReportFileTest, WritesANewFileAndReplacesAnOldOneWhole) {
  const fs::path target = dir_ / "report.txt";
  ASSERT_EQ(ZORWriteFileAtomically(target.c_str(), "first\n"), S_OK);
  EXPECT_EQ(Read(target), "first\n");
  // Mode 0640 differs from mkstemp's 0600, so the check below shows that the old file's bits carry
  // over to its replacement.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(ZORWriteFileAtomically(target.c_str(), "second, longer\n"), S_OK);
  EXPECT_EQ(Read(target), "second, longer\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(OtherEntries("report.txt"), 0); // no temporary file left
}

TEST_F(ZORReportFileTest, BadTargetsFailAndLeaveNothingBehind) {
  std::ofstream(dir_ / "plain") << "old";
  fs::create_directory(dir_ / "sub");
  const std::string missingDir = (dir_ / "missing" / "r.txt").string();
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
  for (const auto& entry : fs::directory_iterator(dir_))
    entries += entry.path().filename() != "plain" && entry.path().filename() != "sub";
  EXPECT_EQ(entries, 0);
}

TEST_F(ZORReportFileTest, ReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind the super-user";
  const fs::path target = dir_ / "report.txt";
  std::ofstream(target) << "old";
  // Mode 0500 forbids creating or renaming entries, yet report.txt itself stays writable: an
  // overwrite in place would succeed and be caught here.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ZORWriteFileAtomically(target.c_str(), "new"), E_FAIL);
  EXPECT_EQ(Read(target), "old");
}

} // namespace
