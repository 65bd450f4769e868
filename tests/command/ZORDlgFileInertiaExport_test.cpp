// The export file dialog of the inertia command, used as a user would: the
// report written into the chosen file, the directory remembered, and the
// user's existing files never lost, whatever goes wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ZORDlgFileInertiaExport.h"
#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORInertiaReportWriter.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "dialog/ZORDlgNotify.h"
#include "frame/ZORApplicationFrame.h"
#include "math/ZORMathPoint.h"
#include "system/ZORFileAccess.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Errors.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"

namespace {

namespace Ui = zhost::Ui;
namespace fs = std::filesystem;

// This text is expected in three places: the dialog's title, and both the title and the name of
// the question about replacing a file.
constexpr const char* kTitle = "Export the inertia results";
constexpr const char* kQuestion = "The file already exists. Replace it?";
constexpr const char* kDirectoryError = "The chosen directory cannot be written to.";
constexpr const char* kWriteError = "The export file could not be written.";

// Binary mode keeps line ends and control bytes as they are on disk, so comparisons are exact. A
// file that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
// Replaces the whole content. The unnamed stream closes at the end of the statement, so the bytes
// are in the file before the dialog looks at it.
void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Each test runs in its own session and its own empty directory, with a small two-part result to
// export. The fixture holds a reference on each dialog listed in opened_, so tests can still query
// a dialog after OK or Cancel has closed it.
class ExportDialog : public ::testing::Test {
protected:
  void SetUp() override {
    // Counted before the session starts, so the comparison in TearDown also covers what the
    // session itself creates.
    live_ = zhost::LiveObjects();
    session_.emplace();
    // The dialog's file and the text from Report() are generated at different moments; without a
    // date they can be compared byte for byte.
    zhost::Session::SetEnv("VYX_INERTIA_EXPORT_SPECIAL", "1"); // no date line
    window_ = ZORApplicationFrame::GetFrame()->GetMainWindow();
    settings_ = zhost::Settings().Create("MeasureSettings");
    // The process id and the test name keep tests that run at the same time out of each other's
    // directory.
    dir_ = fs::temp_directory_path() /
           ("zor_export_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers would upset the tests that count the directory's entries.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    dir_ = fs::canonical(dir_); // the paths the dialog writes are resolved ones
    assembly_ = std::make_unique<ZORMeasureInertiaAssembly>();
    assembly_->SetProductName(ZORUnicodeString("Bracket"));
    for (const char* name : {"Plate", "Rib"}) {
      auto* r = new ZORMeasureInertia(ZORUnicodeString(name));
      ZORMathPoint g(0.01, 0.02, 0.03);
      ZORMath3x3Matrix m;
      // The numbers agree with each other: 0.001 x 7800 = 7.8.
      r->SetMeasureInertia(0.02, 0.001, 7800.0, 7.8, g, m, ZORSiMeasureItemType::ItemVolume);
      assembly_->AppendMeasureInertiaToList(r);
    }
    // Comes after both parts are appended, so that the whole list is there to be measured.
    assembly_->ComputeHighestDimension();
  }
  void TearDown() override {
    // Injected failures end first, so none of them can disturb the closing steps below.
    zhost::ClearInjections();
    // Some tests leave dialogs open, for instance those opened just to read their start directory.
    // A dialog already discarded is not asked a second time.
    for (ZORDlgFileInertiaExport* d : opened_)
      if (!d->IsDiscarded()) d->RequestDelayedDestruction();
    // The destructions asked for are carried out at idle, so this must come after the requests and
    // before the fixture gives up its references.
    zhost::RunIdle();
    for (ZORDlgFileInertiaExport* d : opened_)
      d->Release();
    // The dialogs were lent a plain pointer to this result, so it goes after them.
    assembly_.reset();
    EXPECT_EQ(zhost::Errors().escaped, 0);
    // The session has to end before the count: objects it still holds would otherwise show up as a
    // difference from live_.
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), live_);
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up cannot fail the test.
    fs::remove_all(dir_, ignored);
  }

  // An export dialog as the main dialog opens it (kept alive until the end
  // of the test so that its state can be checked after it closed).
  ZORDlgFileInertiaExport* Open(const int* flags = nullptr, ZORMathPoint* point = nullptr,
                                int twoD = 0, ZORMeasureInertiaAssembly* assembly = nullptr) {
    // A null assembly stands for the fixture's own, so a dialog without any result cannot be made
    // through this method.
    auto* d =
        new ZORDlgFileInertiaExport(window_, nullptr, assembly ? assembly : assembly_.get(),
                                    ZORString("FileFather"), flags, nullptr, point, nullptr, twoD);
    d->SetVisibility(ZORDlgShow);
    d->AddRef();
    opened_.push_back(d);
    return d;
  }
  // Runs the report writer directly with the options given to the dialog. The tests thus check
  // that the dialog passes its options on and stores the text unchanged, not what the report says.
  std::string Report(const int* flags = nullptr, ZORMathPoint* point = nullptr, int twoD = 0) {
    ZORInertiaReportWriter writer(assembly_.get(), flags, nullptr, point, nullptr, twoD);
    ZORUnicodeString text;
    writer.GenerateReport(text, nullptr);
    return text.ConvertToChar();
  }
  // "LastPathUsed", or "<none>".
  std::string LastPath() {
    ZORUnicodeString value;
    // A result of 1 means that one value was read. Anything else becomes a marker, which keeps a
    // missing setting distinct from a stored empty path.
    return settings_->ReadSetting("LastPathUsed", &value, 1) == 1 ? value.ConvertToChar()
                                                                  : "<none>";
  }
  static std::string StartDirectory(ZORDlgFileInertiaExport* d) {
    ZORUnicodeString directory;
    d->GetDirectory(directory);
    return directory.ConvertToChar();
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const zhost::Notification& n : Ui::Notifications())
      out.push_back(n.text);
    return out;
  }

  fs::path dir_;
  ZORDialog* window_ = nullptr;
  ZORSettingRepository* settings_ = nullptr;
  std::unique_ptr<ZORMeasureInertiaAssembly> assembly_;
  // Each entry owns one reference, released in TearDown.
  std::vector<ZORDlgFileInertiaExport*> opened_;

private:
  // Optional, so that the session can start after the first object count and end before the last
  // one.
  std::optional<zhost::Session> session_;
  long live_ = 0;
};

TEST_F(ExportDialog, OpensWithItsTitleFiltersAndTheLastDirectory) {
  auto* first = Open();
  EXPECT_EQ(first->GetTitle(), kTitle);
  ASSERT_EQ(first->GetFilters().size(), 2u);
  EXPECT_STREQ(first->GetFilters()[0].first.ConvertToChar(), "Report files (*.txt) ");
  EXPECT_STREQ(first->GetFilters()[0].second.ConvertToChar(), "*.txt");
  EXPECT_STREQ(first->GetFilters()[1].first.ConvertToChar(), "All files ");
  EXPECT_STREQ(first->GetFilters()[1].second.ConvertToChar(), "*.*");
  EXPECT_EQ(StartDirectory(first), ""); // nothing remembered yet
  EXPECT_EQ(first->GetVisibility(), ZORDlgShow);
  ASSERT_NE(first->GetOKButton(), nullptr);
  ASSERT_NE(first->GetCancelButton(), nullptr);

  // The accented name checks that the path survives the conversions both ways. This directory is
  // never created, so the stored path has to come back even though it does not exist.
  const std::string remembered = (dir_ / "été").string();
  const ZORUnicodeString stored(remembered.c_str());
  settings_->WriteSetting("LastPathUsed", &stored, 1, 0);
  EXPECT_EQ(StartDirectory(Open()), remembered);
}

TEST_F(ExportDialog, WritesTheReportAsTypedWithOneMoreLineEnd) {
  int flags[40] = {};
  // The same array goes to the dialog and to Report(), so a flag lost on the way would show as a
  // difference between the two texts.
  flags[0] = flags[1] = flags[3] = flags[11] = 1;
  ZORMathPoint point(1, 2, 3);
  struct Case {
    const char* name;
    int twoD;
    bool withPoint;
  };
  // The names cover no extension, an accent with a space, and an extension other than the
  // filter's; the options vary along with them.
  const Case cases[] = {{"report", 0, true}, {"résumé 2.txt", 1, false}, {"plain.csv", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORMathPoint* p = c.withPoint ? &point : nullptr;
    auto* d = Open(flags, p, c.twoD);
    Ui::PickFile(d, c.name, dir_.string());
    Ui::Ok(d);
    EXPECT_TRUE(d->IsDestructionPending());
    // No extension is added, nothing else is written.
    EXPECT_EQ(Read(dir_ / c.name), Report(flags, p, c.twoD) + "\n");
    EXPECT_FALSE(fs::exists(dir_ / (std::string(c.name) + ".txt")));
    EXPECT_TRUE(Texts().empty());
  }
  // One entry for each case: no temporary or additional file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
  // The directory is remembered (without a save of the repository).
  EXPECT_EQ(LastPath(), dir_.string());
  EXPECT_EQ(zhost::Settings().Saves("MeasureSettings"), 0);
  EXPECT_EQ(StartDirectory(Open()), dir_.string());
}

TEST_F(ExportDialog, CancelAndCloseWriteNothingAndKeepTheLastDirectory) {
  // A first successful export stores dir_, so the loop has a remembered directory that a cancelled
  // dialog could wrongly overwrite with "other".
  auto* first = Open();
  Ui::PickFile(first, "a.txt", dir_.string());
  Ui::Ok(first);
  const fs::path other = dir_ / "other";
  fs::create_directory(other);
  for (bool close : {false, true}) {
    auto* d = Open();
    EXPECT_EQ(StartDirectory(d), dir_.string());
    Ui::PickFile(d, "b.txt", other.string());
    close ? Ui::Close(d) : Ui::Cancel(d);
    EXPECT_TRUE(d->IsDestructionPending());
    EXPECT_FALSE(fs::exists(other / "b.txt"));
    EXPECT_EQ(LastPath(), dir_.string());
  }
}

TEST_F(ExportDialog, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  struct Case {
    int answer;
    bool replaced;
  };
  // 4 no, 0 the question window closed, 3 yes, 1 OK.
  const Case cases[] = {{4, false}, {0, false}, {3, true}, {1, true}};
  // The CR LF pair and the control byte would reveal a file that was rewritten or converted when
  // the user refused.
  const std::string old = "old content\r\nkept \x01 as is";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const fs::path file = dir_ / "existing.txt";
    Write(file, old);
    // Writes no value at all, so that the LastPath() check at the end of the pass depends on this
    // pass and not on the one before.
    settings_->WriteSetting("LastPathUsed", static_cast<const ZORUnicodeString*>(nullptr), 0, 0);
    Ui::ClearNotifications();
    // Queued before OK, because the question is asked and answered while OK is being handled.
    Ui::AnswerNext({c.answer});
    auto* d = Open();
    Ui::PickFile(d, "existing.txt", dir_.string());
    Ui::Ok(d);
    ASSERT_EQ(Ui::Notifications().size(), 1u);
    const zhost::Notification& q = Ui::Notifications()[0];
    EXPECT_EQ(q.title, kTitle);
    EXPECT_EQ(q.text, kQuestion);
    EXPECT_EQ(q.setText, kQuestion);
    EXPECT_EQ(q.name, kTitle);
    EXPECT_EQ(q.style, 0x800000u);
    EXPECT_EQ(q.visibility, ZORDlgShow);
    EXPECT_EQ(Read(file), c.replaced ? Report() + "\n" : old);
    // The question window goes whatever the answer.
    int questions = 0;
    // Idle has not run yet, so the question is still among the dialog's children, already marked
    // for destruction.
    for (ZORDialog* child : d->GetChildren())
      if (dynamic_cast<ZORDlgNotify*>(child)) {
        ++questions;
        EXPECT_TRUE(child->IsDestructionPending());
      }
    EXPECT_EQ(questions, 1);
    // The directory is remembered either way.
    EXPECT_EQ(LastPath(), dir_.string());
    zhost::RunIdle(); // the question window goes with the dialog
  }
}

TEST_F(ExportDialog, WhatCannotBeWrittenIsReportedAndTouchesNothing) {
  const fs::path kept = dir_ / "kept.txt";
  const fs::path sub = dir_ / "sub";
  fs::create_directory(sub);
  ::mkfifo((dir_ / "pipe").c_str(), 0600);
  fs::create_directory(dir_ / "folder.txt");
  struct Case {
    const char* what;
    std::string name; // picked in dir_
    std::string message;
    std::string title;
    const char* refused; // below dir_: its writability test fails...
    int skip;            // ...after that many calls on it
  };
  // The skip count matters for kept.txt: its first access test, for existence, passes, and the
  // second, for writing, fails. With 0 the file would seem to be absent.
  const Case cases[] = {
      {"missing directory", "missing/r.txt", kDirectoryError, "Error", nullptr, 0},
      {"directory not writable", "sub/r.txt", kDirectoryError, "Error", "sub", 0},
      // The existence test of the file comes first.
      {"read-only file", "kept.txt", kWriteError, "Export error", "kept.txt", 1},
      {"a directory", "folder.txt", kWriteError, "Export error", nullptr, 0},
      {"a pipe", "pipe", kWriteError, "Export error", nullptr, 0},
      {"nothing picked", "", kWriteError, "Export error", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(kept, "mine");
    zhost::ClearInjections();
    // The refusal is injected rather than set through file permissions, so it does not depend on
    // the account that runs the tests.
    if (c.refused) zhost::Inject("file.access", zhost::Fail, (dir_ / c.refused).string(), c.skip);
    Ui::ClearNotifications();
    auto* d = Open();
    if (!c.name.empty()) Ui::PickFile(d, c.name, dir_.string());
    Ui::Ok(d);
    EXPECT_TRUE(d->IsDestructionPending()); // OK closes whatever happened
    // Exactly one message, the error: for kept.txt, which exists, the user is not first asked
    // whether to replace it.
    ASSERT_EQ(Ui::Notifications().size(), 1u);
    EXPECT_EQ(Ui::Notifications()[0].text, c.message);
    EXPECT_EQ(Ui::Notifications()[0].title, c.title);
    EXPECT_EQ(Ui::Notifications()[0].style, 0x10000000u);
    EXPECT_EQ(Read(kept), "mine");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_FALSE(fs::exists(sub / "r.txt"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.txt"));
    // The setting is not reset between passes, so a directory stored by any earlier case would
    // show here too.
    EXPECT_EQ(LastPath(), "<none>");
  }
  // Nothing was left behind (no temporary file).
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

TEST_F(ExportDialog, AWriteThatFailsAfterTheChecksIsReported) {
  // A directory that passes the writability test but takes no new file.
  const std::string refusing = "/proc";
  // A result of 0 means writable. Ordinary accounts usually have no write permission there, and
  // the test is then skipped.
  if (ZORFileAccess(refusing.c_str(), 2) != 0)
    GTEST_SKIP() << "needs " << refusing << " to look writable";
  auto* d = Open();
  Ui::PickFile(d, "report.txt", refusing);
  Ui::Ok(d);
  EXPECT_EQ(Texts(), std::vector<std::string>{kWriteError});
  EXPECT_FALSE(fs::exists(refusing + "/report.txt"));
  // Unlike a refused replacement, a failed write leaves the directory unremembered.
  EXPECT_EQ(LastPath(), "<none>");
}

TEST_F(ExportDialog, ANameWithItsOwnDirectoryIsWrittenAndRememberedThere) {
  const fs::path sub = dir_ / "sub";
  fs::create_directory(sub);
  auto* d = Open();
  // The directory part of the name is joined to the chosen directory, and the result, dir_/sub, is
  // what gets remembered instead of dir_.
  Ui::PickFile(d, "sub/r.txt", dir_.string());
  Ui::Ok(d);
  EXPECT_EQ(Read(sub / "r.txt"), Report() + "\n");
  EXPECT_EQ(LastPath(), sub.string());
  EXPECT_EQ(StartDirectory(Open()), sub.string());
}

TEST_F(ExportDialog, ALinkIsFollowedToTheFileItNames) {
  const fs::path real = dir_ / "real";
  fs::create_directory(real);
  Write(real / "target.txt", "old");
  fs::create_symlink(real / "target.txt", dir_ / "link.txt");
  // The link leads to an existing file, so the question about replacing comes up; 3 is yes.
  Ui::AnswerNext({3});
  auto* d = Open();
  Ui::PickFile(d, "link.txt", dir_.string());
  Ui::Ok(d);
  // Putting a new file in place of the link would leave the target with its old text and turn the
  // link into a plain file.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(Read(real / "target.txt"), Report() + "\n");
  // The remembered directory is the one holding the link, not the one holding its target.
  EXPECT_EQ(LastPath(), dir_.string());
}

TEST_F(ExportDialog, WithoutResultOkOnlyCloses) {
  // Nothing measured, or the main dialog let go of what it lent.
  for (bool detached : {false, true}) {
    ZORDlgFileInertiaExport* d = nullptr;
    if (detached) {
      d = Open();
      d->Detach();
    } else {
      // Built by hand because Open() would put the fixture's result in place of the null one. The
      // reference and the entry in opened_ follow the same pattern, so TearDown treats it alike.
      d = new ZORDlgFileInertiaExport(window_, nullptr, nullptr, ZORString("FileFather"), nullptr,
                                      nullptr, nullptr, nullptr, 0);
      d->SetVisibility(ZORDlgShow);
      d->AddRef();
      opened_.push_back(d);
    }
    Ui::PickFile(d, "r.txt", dir_.string());
    Ui::Ok(d);
    EXPECT_TRUE(d->IsDestructionPending());
    EXPECT_FALSE(fs::exists(dir_ / "r.txt"));
    EXPECT_EQ(LastPath(), "<none>");
  }
}

TEST_F(ExportDialog, TheMainDialogForgetsItWhenItClosesAndItOutlivesTheMainDialog) {
  auto* owner = new ZORDlgMeasureInertiaDialog(window_, ZORISiMeasureInertia_var(), nullptr, 0, 0);
  for (bool ok : {true, false}) {
    owner->OnExport(nullptr, nullptr, nullptr, nullptr, 0);
    ZORDlgFileInertiaExport* d = owner->GetExportDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetVisibility(), ZORDlgShow);
    ok ? Ui::Ok(d) : Ui::Cancel(d);
    // The main dialog must drop its pointer during OK or Cancel, before idle destroys the export
    // dialog. The test takes no reference in this loop, so d must not be used after RunIdle().
    EXPECT_EQ(owner->GetExportDialog(), nullptr);
    zhost::RunIdle();
  }
  // The main dialog closes while an export dialog is open; an OK already on
  // its way then neither writes nor reaches the main dialog.
  owner->OnExport(nullptr, nullptr, nullptr, nullptr, 0);
  ZORDlgFileInertiaExport* open = owner->GetExportDialog();
  // This reference keeps the export dialog valid past the idle that follows the closing of the
  // main dialog, so its state can still be read.
  open->AddRef();
  opened_.push_back(open);
  Ui::PickFile(open, "late.txt", dir_.string());
  owner->RequestClose();
  // Called directly between the request to close and the idle, which reproduces a click that
  // arrives late.
  open->OnOK(nullptr, nullptr, nullptr, nullptr, 0);
  zhost::RunIdle();
  EXPECT_TRUE(open->IsDiscarded());
  EXPECT_FALSE(fs::exists(dir_ / "late.txt"));
}

} // namespace
