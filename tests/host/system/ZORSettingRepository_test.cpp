/*
 * Exercises named setting repositories in memory and through the text files that back them. Each
 * test gets its own folder and an open session; values go in through WriteSetting, reach a ".zset"
 * file through SaveRepository and come back through ReadSetting. Reopening the session between
 * save and read makes the file the only source of the values. Other tests write files by hand to
 * show which lines and names are refused.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "system/ZORSettingRepository.h"
#include "zhost/Session.h"
#include "zhost/Settings.h"

namespace {

namespace fs = std::filesystem;

// A session whose settings directory is a fresh folder of its own.
class SettingsTest : public ::testing::Test {
protected:
  // The folder carries the test's name, so tests do not see each other's files. It is wiped first
  // because files left by an earlier run would make absent repositories appear to exist.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(ZOR_TEST_BINARY_DIR) / "settings" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Open();
  }
  // The directory has to be set again after every new session, so both steps stay together here.
  void Open() {
    session_ = std::make_unique<zhost::Session>();
    zhost::Settings().SetDirectory(dir_.string());
  }
  // The old session is destroyed before the new one is built. Assigning in Open alone would
  // construct the new one first, and two sessions would be alive together.
  void Reopen() {
    session_.reset();
    Open();
  }
  // Binary mode keeps "\r\n" and NUL bytes as given. The temporary stream closes at the end of the
  // statement, so the file is complete before a repository is looked up.
  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / (name + ".zset"), std::ios::binary) << text;
  }
  fs::path dir_;
  std::unique_ptr<zhost::Session> session_;
};

// Asking for an unknown name must not create it: the lookup answers null until Create is called,
// and from then on lookup and a second Create both return the same pointer.
TEST_F(SettingsTest, RepositoryExistsOnlyWhenCreatedOrFiled) {
  EXPECT_EQ(ZORSettingRepository::GetRepository("MeasureSettings"), nullptr);
  EXPECT_EQ(ZORSettingRepository::GetRepository(nullptr), nullptr);
  ZORSettingRepository* created = zhost::Settings().Create("MeasureSettings");
  EXPECT_EQ(ZORSettingRepository::GetRepository("MeasureSettings", 0, 1, nullptr), created);
  EXPECT_EQ(zhost::Settings().Create("MeasureSettings"), created);

  // The session is already open when this file appears, so the lookup has to consult the directory
  // at the time of the call.
  WriteFile("Wendrix", "Flag int 1 1\n");
  EXPECT_NE(ZORSettingRepository::GetRepository("Wendrix"), nullptr);
  // A name that would leave the settings directory is never a file.
  fs::create_directories(dir_ / "sub");
  // The file really exists, so the null answer for "sub/x" comes from the form of the name and not
  // from a missing file.
  std::ofstream(dir_ / "sub" / "x.zset") << "Flag int 1 1\n";
  EXPECT_EQ(ZORSettingRepository::GetRepository("sub/x"), nullptr);
  EXPECT_EQ(ZORSettingRepository::GetRepository("../settings"), nullptr);
}

TEST_F(SettingsTest, SavedValuesReadBackThroughTheFile) {
  ZORSettingRepository* r = zhost::Settings().Create("MeasureSettings");
  // The values sit at the edges of 32-bit integers: 4294967295 would not fit if unsigned values
  // were stored as int.
  const int ints[] = {1, -2, 2147483647};
  const unsigned int uints[] = {4294967295u};
  // 0.1 and 1/3 have no exact binary form, so they come back equal only if the file keeps enough
  // digits, up to 17 significant ones.
  const double doubles[] = {0.1, -1e-300, 1.0 / 3.0};
  // Spaces, quotes, backslashes and line breaks also structure the file, so these strings survive
  // only if they are escaped on saving and restored on loading.
  const ZORUnicodeString strings[] = {"a b", "quote\" back\\", "Masse \xE2\x82\xAC", "two\nlines",
                                      ""};
  EXPECT_EQ(r->WriteSetting("Ints", ints, 3, 0), S_OK);
  EXPECT_EQ(r->WriteSetting("UInts", uints, 1, 0), S_OK);
  EXPECT_EQ(r->WriteSetting("Doubles", doubles, 3, 0), S_OK);
  EXPECT_EQ(r->WriteSetting("Strings", strings, 5, 0), S_OK);
  EXPECT_EQ(r->SaveRepository(), S_OK);
  EXPECT_EQ(zhost::Settings().Saves("MeasureSettings"), 1);
  EXPECT_TRUE(fs::exists(dir_ / "MeasureSettings.zset"));

  Reopen();
  r = ZORSettingRepository::GetRepository("MeasureSettings");
  ASSERT_NE(r, nullptr);
  int i[4] = {};
  // The answer is the number of values delivered: three here although the buffer holds four, and
  // two below when only two are asked for.
  EXPECT_EQ(r->ReadSetting("Ints", i, 4), 3);
  EXPECT_EQ(i[0], 1);
  EXPECT_EQ(i[1], -2);
  EXPECT_EQ(i[2], 2147483647);
  EXPECT_EQ(r->ReadSetting("Ints", i, 2), 2); // at most n
  unsigned int u = 0;
  EXPECT_EQ(r->ReadSetting("UInts", &u, 1), 1);
  EXPECT_EQ(u, 4294967295u);
  double d[3] = {};
  EXPECT_EQ(r->ReadSetting("Doubles", d, 3), 3);
  EXPECT_EQ(d[0], 0.1); // exact round trip
  EXPECT_EQ(d[1], -1e-300);
  EXPECT_EQ(d[2], 1.0 / 3.0);
  ZORUnicodeString s[5];
  EXPECT_EQ(r->ReadSetting("Strings", s, 5), 5);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(s[k], strings[k]) << k;
  // Values written as ZORUnicodeString can also be read as ZORString; strings do not count as
  // another type.
  ZORString bytes;
  EXPECT_EQ(r->ReadSetting("Strings", &bytes, 1), 1);
  EXPECT_EQ(bytes, ZORString("a b"));
  EXPECT_EQ(zhost::Settings().Saves("MeasureSettings"), 0); // counts are per session
}

TEST_F(SettingsTest, BadLinesAreSkippedAndMissingKeysAnswerNegative) {
  // A line is key, type, count, then exactly that many values. "Good int 2 5 6" fits, while a
  // count of 3 or 1 before two values spoils the line. A "\r" before the line break and a last
  // line without a break are both accepted.
  WriteFile("Wendrix", "Good int 2 5 6\n"
                       "CountTooBig int 3 1 2\n"
                       "CountTooSmall int 1 1 2\n"
                       "NotANumber double 1 abc\n"
                       "Unterminated string 1 \"abc\n"
                       "TooLarge int 1 99999999999\n"
                       "NegativeUInt uint 1 -4\n"
                       "OtherKind float 1 2\n"
                       "NoValues\n"
                       "Float double 1 2.5\r\n"
                       "Text string 1 \"x y\"\n");
  ZORSettingRepository* r = ZORSettingRepository::GetRepository("Wendrix");
  ASSERT_NE(r, nullptr);
  int i[2] = {};
  EXPECT_EQ(r->ReadSetting("Good", i, 2), 2);
  EXPECT_EQ(i[1], 6);
  double f = 0.0;
  EXPECT_EQ(r->ReadSetting("Float", &f, 1), 1);
  EXPECT_EQ(f, 2.5);
  ZORString t;
  EXPECT_EQ(r->ReadSetting("Text", &t, 1), 1);
  EXPECT_EQ(t, ZORString("x y"));
  for (const char* key :
       {"CountTooBig", "CountTooSmall", "TooLarge", "OtherKind", "NoValues", "Missing"})
    EXPECT_EQ(r->ReadSetting(key, i, 2), ZORSettingRepository::kMissingKey) << key;
  // Each damaged line is read with the type it claims, so kMissingKey shows that the line was
  // dropped and not that the types differ.
  EXPECT_EQ(r->ReadSetting("NotANumber", &f, 1), ZORSettingRepository::kMissingKey);
  EXPECT_EQ(r->ReadSetting("Unterminated", &t, 1), ZORSettingRepository::kMissingKey);
  unsigned int u = 0;
  EXPECT_EQ(r->ReadSetting("NegativeUInt", &u, 1), ZORSettingRepository::kMissingKey);
  EXPECT_EQ(r->ReadSetting("Good", &f, 1), ZORSettingRepository::kOtherType);
  // The cast selects the int form of the call, which must refuse a null buffer even though the key
  // exists.
  EXPECT_EQ(r->ReadSetting("Good", static_cast<int*>(nullptr), 1),
            ZORSettingRepository::kBadArgument);
}

// A pipe named like a settings file is no repository and does not block the
// caller; keys holding NUL or control bytes are skipped, and what loads saves
// back to a file that loads the same.
TEST_F(SettingsTest, PipesAndControlKeysAreRefused) {
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a lookup
  // that opened it plainly would hang the test.
  ASSERT_EQ(::mkfifo((dir_ / "Piped.zset").c_str(), 0644), 0);
  EXPECT_EQ(ZORSettingRepository::GetRepository("Piped"), nullptr);
  // The explicit length is needed because the text holds a NUL, at which a plain C string would
  // end: 16 + 16 + 13 = 45 bytes. Changing a line means changing the count.
  WriteFile("Keys", std::string("Nul\0Key int 1 5\nTab\x01Key int 1 6\nGood int 1 7\n", 45));
  ZORSettingRepository* r = ZORSettingRepository::GetRepository("Keys");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->SaveRepository(), S_OK);
  std::ifstream in(dir_ / "Keys.zset", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "Good int 1 7\n");
}

TEST_F(SettingsTest, BadWritesFailAndAreNotStored) {
  ZORSettingRepository* r = zhost::Settings().Create("MeasureSettings");
  const int one[] = {1};
  // A key with a space could not be told from the type that follows it in the file.
  EXPECT_EQ(r->WriteSetting("two words", one, 1, 0), E_FAIL);
  EXPECT_EQ(r->WriteSetting("", one, 1, 0), E_FAIL);
  EXPECT_EQ(r->WriteSetting(nullptr, one, 1, 0), E_FAIL);
  EXPECT_EQ(r->WriteSetting("Key", one, -1, 0), E_FAIL);
  EXPECT_EQ(r->WriteSetting("Key", static_cast<const int*>(nullptr), 1, 0), E_FAIL);
  int v = 0;
  // Both failed writes used "Key", so its absence shows that nothing was stored on the way to
  // failure.
  EXPECT_EQ(r->ReadSetting("Key", &v, 1), ZORSettingRepository::kMissingKey);
  // A rewrite replaces the values and the type.
  const double half[] = {0.5};
  EXPECT_EQ(r->WriteSetting("Key", one, 1, 0), S_OK);
  EXPECT_EQ(r->WriteSetting("Key", half, 1, 0), S_OK);
  EXPECT_EQ(r->ReadSetting("Key", &v, 1), ZORSettingRepository::kOtherType);
}

// A save without a directory still answers S_OK and is counted, so callers need no special case,
// but no file lands in the test's folder.
TEST_F(SettingsTest, WithoutDirectorySavesWriteNothing) {
  zhost::Settings().SetDirectory("");
  ZORSettingRepository* r = zhost::Settings().Create("MeasureSettings");
  const int one[] = {1};
  EXPECT_EQ(r->WriteSetting("Key", one, 1, 0), S_OK);
  EXPECT_EQ(r->SaveRepository(), S_OK);
  EXPECT_EQ(zhost::Settings().Saves("MeasureSettings"), 1);
  EXPECT_TRUE(fs::is_empty(dir_));
}

// The parent folders do not exist and saving does not make them. The failed save is counted too:
// Saves counts attempts, not files written.
TEST_F(SettingsTest, UnwritableDirectoryFailsTheSave) {
  zhost::Settings().SetDirectory((dir_ / "missing" / "deeper").string());
  ZORSettingRepository* r = zhost::Settings().Create("MeasureSettings");
  EXPECT_EQ(r->SaveRepository(), E_FAIL);
  EXPECT_EQ(zhost::Settings().Saves("MeasureSettings"), 1);
}

} // namespace
