/*
 * Tests how message and resource catalogs are read from text files and looked up. The fixture
 * writes the files into a fresh directory, opens a session and points it there; each test then
 * loads a catalog by name and asks for keys. A message that is not found comes back as the marker
 * "catalog:key", while a resource lookup fails and empties its output. Entries set through zhost
 * take precedence over the files, and they are set before the load that should see them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "system/ZORMsgCatalog.h"
#include "system/ZORRscCatalog.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

namespace fs = std::filesystem;

// A session whose catalog directory is a fresh folder holding Cat.zcat and
// Icons.zrsc.
class CatalogTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Naming the directory after the test keeps the tests' files apart. It is not removed
    // afterwards, so leftovers of an earlier run are cleared first.
    dir_ = fs::path(ZOR_TEST_BINARY_DIR) / "catalogs" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Each line covers one parsing rule: comments, trimmed blanks, escapes, a repeated key, a
    // second equals sign, a CRLF ending, a line without an equals sign, UTF-8 text and an invalid
    // byte.
    Write("Cat.zcat", "# a comment = not an entry\n"
                      "Title = Inertia  \n"
                      "Escapes = line1\\nline2\\ttab\\\\end\\q\n"
                      "Dup = first\n"
                      "Dup = second\n"
                      "   Spaced   =   value with = sign\r\n"
                      "NoEquals line\n"
                      "Euro = Masse \xE2\x82\xAC\n"
                      "Bad = x\xFFy\n");
    Write("Icons.zrsc", "Measure = I_Measure\n");
    session_ = std::make_unique<zhost::Session>();
    // The directory is set on an open session, so this has to follow its creation.
    zhost::SetCatalogDirectory(dir_.string());
  }
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(dir_ / file, std::ios::binary) << text;
  }
  static std::string Text(const ZORMsgCatalog& c, const char* key) {
    // The result is copied into a std::string within this expression, while the temporary message
    // is still alive.
    return c.GetCatalogMsg(key).BuildMessage().ConvertToChar();
  }
  fs::path dir_;
  std::unique_ptr<zhost::Session> session_;
};

TEST_F(CatalogTest, MessagesComeFromTheFile) {
  ZORMsgCatalog c;
  ASSERT_EQ(c.LoadMsgCatalog("Cat", nullptr), S_OK);
  struct Case {
    const char* key;
    std::string text;
  };
  // The last entry for a repeated key wins, the unknown escape \q keeps its backslash, and the
  // invalid byte FF becomes U+FFFD, which is EF BF BD in UTF-8.
  const Case cases[] = {
      {"Title", "Inertia"},
      {"Escapes", "line1\nline2\ttab\\end\\q"},
      {"Dup", "second"},
      {"Spaced", "value with = sign"},
      {"Euro", "Masse \xE2\x82\xAC"},
      {"Bad", "x\xEF\xBF\xBDy"},
      {"NoEquals line", "Cat:NoEquals line"},
      {"Missing", "Cat:Missing"},
      {"#", "Cat:#"},
      {"", ""},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Text(c, k.key), k.text) << k.key;
  EXPECT_EQ(Text(c, nullptr), "");
}

TEST_F(CatalogTest, MissingAndBadlyNamedCatalogsGiveTheMarker) {
  fs::create_directories(dir_ / "sub");
  Write("sub/Inner.zcat", "Title = Inner\n");
  Write("Cat..x.zcat", "Title = Dots\n");
  // "sub/Inner" and "Cat..x" have files behind them, so these two fail because of their names and
  // not for want of a file.
  for (const char* name :
       {"Nope", "sub/Inner", "../catalogs/Cat", "Cat..x", "Cat/", "Cat name", ""}) {
    ZORMsgCatalog c;
    EXPECT_EQ(c.LoadMsgCatalog(name, nullptr), E_FAIL) << name;
    // The marker uses the requested name even though the load failed; an empty name gives
    // ":Title", as does a catalog that was never loaded.
    EXPECT_EQ(Text(c, "Title"), std::string(name) + ":Title") << name;
    EXPECT_EQ(Text(c, ""), "") << name;
  }
  ZORMsgCatalog never;
  EXPECT_EQ(Text(never, "Title"), ":Title");
}

// A pipe named like a catalog is no catalog (and does not block the load);
// keys holding NUL or control bytes are skipped, their neighbours kept.
TEST_F(CatalogTest, PipesAndControlKeysAreRefused) {
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
  // open would hang the test.
  ASSERT_EQ(::mkfifo((dir_ / "Pipe.zcat").c_str(), 0644), 0);
  ZORMsgCatalog pipe;
  EXPECT_EQ(pipe.LoadMsgCatalog("Pipe", nullptr), E_FAIL);
  // The length is given because the text holds a NUL, where a plain C string would end; the three
  // lines have 14, 14 and 12 bytes, 40 in all. The literal is split after \x01 because the b would
  // otherwise be read as another hex digit.
  Write("Keys.zcat", std::string("Be\0fore = nul\nA\x01"
                                 "b = control\nGood = kept\n",
                                 40));
  ZORMsgCatalog keys;
  ASSERT_EQ(keys.LoadMsgCatalog("Keys", nullptr), S_OK);
  EXPECT_EQ(Text(keys, "Good"), "kept");
  // Shows that the key with the NUL was skipped as a whole and not cut down to "Be".
  EXPECT_EQ(Text(keys, "Be"), "Keys:Be");
  EXPECT_EQ(Text(keys, "A\x01"
                       "b"),
            "Keys:A\x01"
            "b");
}

TEST_F(CatalogTest, TestEntriesWinAndEveryLoadRereads) {
  zhost::SetCatalogEntry("Cat", "Title", "Override");
  zhost::SetCatalogEntry("Virtual", "Only", "From the test");
  ZORMsgCatalog c;
  ASSERT_EQ(c.LoadMsgCatalog("Cat", nullptr), S_OK);
  EXPECT_EQ(Text(c, "Title"), "Override");
  EXPECT_EQ(Text(c, "Dup"), "second");
  ZORMsgCatalog v;
  // No Virtual.zcat exists; an entry set by the test is enough for the load to succeed.
  EXPECT_EQ(v.LoadMsgCatalog("Virtual", nullptr), S_OK);
  EXPECT_EQ(Text(v, "Only"), "From the test");

  Write("Cat.zcat", "Dup = rewritten\n");
  ASSERT_EQ(c.LoadMsgCatalog("Cat", nullptr), S_OK);
  EXPECT_EQ(Text(c, "Dup"), "rewritten");
  // The second load replaced the file's earlier entries instead of merging with them, so Euro is
  // gone.
  EXPECT_EQ(Text(c, "Euro"), "Cat:Euro");
  EXPECT_EQ(zhost::CatalogLoads("Cat"), 2);
  EXPECT_EQ(zhost::CatalogLoads("Virtual"), 1);
}

TEST_F(CatalogTest, ResourcesAnswerTextOrEmptyWithFailure) {
  ZORRscCatalog r;
  ASSERT_EQ(r.LoadRscCatalog("Icons"), S_OK);
  // The old content makes the later failure check meaningful: a failed lookup must clear the text,
  // not leave it.
  ZORUnicodeString text("previous");
  EXPECT_EQ(r.GetCatalogRsc("Measure", text), S_OK);
  EXPECT_EQ(std::string(text.ConvertToChar()), "I_Measure");
  EXPECT_EQ(r.GetCatalogRsc("Missing", text), E_FAIL);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(r.GetCatalogRsc(nullptr, text), E_FAIL);

  zhost::SetResourceEntry("Icons", "Measure", "I_Other");
  // Loaded again so that the entry set above takes effect; the count of 2 below includes this
  // load.
  ASSERT_EQ(r.LoadRscCatalog("Icons"), S_OK);
  EXPECT_EQ(r.GetCatalogRsc("Measure", text), S_OK);
  EXPECT_EQ(std::string(text.ConvertToChar()), "I_Other");
  EXPECT_EQ(zhost::ResourceLoads("Icons"), 2);

  ZORRscCatalog missing;
  EXPECT_EQ(missing.LoadRscCatalog("Nope"), E_FAIL);
  EXPECT_EQ(missing.GetCatalogRsc("Measure", text), E_FAIL);
  EXPECT_EQ(missing.LoadRscCatalog("../Icons"), E_FAIL);
}

// Uses no fixture, because the fixture would replace the default directory that is checked here.
TEST(CatalogDirectory, DefaultsToTheProjectResources) {
  zhost::Session session;
  EXPECT_EQ(fs::path(zhost::CatalogDirectory()), fs::path(ZOR_RESOURCES_DIR));
}

} // namespace
