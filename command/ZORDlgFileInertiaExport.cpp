/*
 * Lets the user pick a file and writes the inertia report of a borrowed result into it. OK runs
 * the export and then closes the dialog; cancelling or closing the window skips the export. The
 * export resolves the typed name to a path, checks the directory, asks before replacing an
 * existing file, generates the text in memory and writes it in one call. The owner and the dialog
 * hold pointers to each other, so Close tells the owner, and Detach lets the owner cut the link
 * first.
 */
#include "ZORDlgFileInertiaExport.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORInertiaReportWriter.h"
#include "ZORQelMessages.h"
#include "dialog/ZORDlgNotify.h"
#include "system/ZORAtomicFile.h"
#include "system/ZORFileAccess.h"
#include "system/ZORSettingRepository.h"

namespace {

constexpr const char* kCatalog = "ZORDlgFileInertiaExport";
constexpr const char* kRepository = "MeasureSettings";
constexpr const char* kLastPath = "LastPathUsed";
constexpr ZORDlgStyle kQuestionStyle = 0x800000;
constexpr unsigned long long kWarningStyle = 0x10000000;

// Only a plain yes (or OK on a window that offers nothing else) replaces the
// user's file; closing the question or any other answer keeps it.
bool Affirmative(int answer) { return answer == ZORDlgNfyAnswerYes || answer == ZORDlgNfyAnswerOK; }

// The directory that holds `path` ("/" for a file at the root).
std::string DirectoryOf(const std::string& path) {
  // The last slash decides: "/a/b.txt" gives "/a", "/b.txt" has it at index 0 and gives "/", and
  // "b.txt" has none and gives ".".
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file the user chose, as an absolute path: a relative name is taken in
// the dialog's directory, or in the working directory without one.
std::string ResolveSelection(const std::string& selection, const std::string& directory) {
  // An empty selection goes back unchanged, so ExportReport can reject it; past this line the name
  // has at least one character, which front() below relies on.
  if (selection.empty() || selection.front() == '/') return selection;
  std::string joined;
  if (!directory.empty()) {
    joined = directory;
    if (joined.back() != '/') joined += '/';
    joined += selection;
  } else {
    joined = selection;
  }
  // The dialog's directory may itself be relative: "out" and "a.txt" join to "out/a.txt", which is
  // then taken from the working directory. The error_code overload reports failure without
  // throwing, and the joined name is then used as it is.
  if (joined.front() == '/') return joined;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(joined, error);
  return error ? joined : absolute.string();
}

} // namespace

ZORDlgFileInertiaExport::ZORDlgFileInertiaExport(ZORDialog* parent,
                                                 ZORDlgMeasureInertiaDialog* owner,
                                                 ZORMeasureInertiaAssembly* assembly,
                                                 const ZORString& name, const int* flags,
                                                 ZORMathLine* axis, ZORMathPoint* point,
                                                 ZORMathAxis* axisSystem, int twoD)
    : ZORDlgFile(parent, name.CastToCharPtr(), ZORDlgFileStyle), owner_(owner), assembly_(assembly),
      axis_(axis), point_(point), axisSystem_(axisSystem), twoD_(twoD == 1 ? 1 : 0) {
  SetTitle(GetUnicodeStringFromCatalog(kCatalog, "TitleLabel"));
  // Copies all 40 ints, so a shorter array from the caller would be read past its end. The copy
  // also means the caller's array need not outlive the constructor.
  if (flags) std::memcpy(flags_, flags, sizeof flags_);

  const ZORUnicodeString labels[2] = {ZORUnicodeString("Report files (*.txt) "),
                                      ZORUnicodeString("All files ")};
  const ZORUnicodeString patterns[2] = {ZORUnicodeString("*.txt"), ZORUnicodeString("*.*")};
  SetFilterStrings(labels, patterns, 2);

  // Stays empty on a first use, or when the repository or the setting can't be read.
  ZORUnicodeString directory("");
  if (ZORSettingRepository* repository = ZORSettingRepository::GetRepository(kRepository, 0, 1)) {
    ZORUnicodeString stored;
    if (repository->ReadSetting(kLastPath, &stored, 1) == 1) directory = stored;
  }
  SetDirectory(directory);

  AddCallback(this, ZORDlgDialog::DIALOG_OK, &ZORDlgFileInertiaExport::OnOK);
  AddCallback(this, ZORDlgDialog::DIALOG_CANCEL, &ZORDlgFileInertiaExport::OnCancel);
  // Closing the window takes the same path as Cancel, so the owner is told in both cases.
  AddCallback(this, ZORDlgDialog::WINDOW_CLOSE, &ZORDlgFileInertiaExport::OnCancel);
}

ZORDlgFileInertiaExport::~ZORDlgFileInertiaExport() { Detach(); }

// Clearing assembly_ is what turns a later OK into a plain close, since OnOK tests it before
// exporting. The flags and the 2-D mode are the dialog's own copies and stay.
void ZORDlgFileInertiaExport::Detach() {
  owner_ = nullptr;
  assembly_ = nullptr;
  axis_ = nullptr;
  point_ = nullptr;
  axisSystem_ = nullptr;
}

void ZORDlgFileInertiaExport::OnOK(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                   ZORCallback) {
  // Destruction is delayed, so another event can still arrive after Close; this keeps it from
  // exporting or closing twice.
  if (IsDestructionPending()) return;
  if (assembly_) ExportReport();
  Close();
}

void ZORDlgFileInertiaExport::OnCancel(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                       ZORCallback) {
  if (IsDestructionPending()) return;
  Close();
}

void ZORDlgFileInertiaExport::Close() {
  if (owner_) owner_->ResetExportDialog();
  owner_ = nullptr;
  // Close runs inside the dialog's own callbacks, so deleting the object at once would leave OnOK
  // or OnCancel running on freed memory.
  RequestDelayedDestruction();
}

void ZORDlgFileInertiaExport::ExportReport() {
  if (!assembly_) return;
  ZORUnicodeString selection;
  ZORUnicodeString current;
  GetSelection(selection);
  GetDirectory(current);
  const std::string file = ResolveSelection(selection.ConvertToChar(), current.ConvertToChar());
  // A trailing slash names a directory, which can't take the report.
  if (file.empty() || file.back() == '/') {
    QEL_DlgNotify(this, kCatalog, "NotifyErrorExportTitle", "NotifyErrorExportGenerate",
                  kWarningStyle);
    return;
  }
  const std::string directory = DirectoryOf(file);

  // Tested before the replace question, so the user isn't asked about a file whose directory
  // refuses writing.
  if (ZORFileAccess(directory.c_str(), 2) != 0) {
    QEL_DlgNotify(this, kCatalog, "NotifyErrorTitle", "NotifyErrorDirectoryWrite", kWarningStyle);
    return;
  }

  // The file replaced is the one the user sees under that name: a link is
  // followed to what it points at.
  std::string target = file;
  // A name that doesn't exist yet skips this block: there is nothing to confirm and target stays
  // equal to file.
  if (ZORFileAccess(file.c_str(), 0) == 0) {
    struct stat info {};
    char resolved[PATH_MAX];
    // The order matters: resolved is filled only once realpath succeeds, so the access test that
    // reads it must come last.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !::realpath(file.c_str(), resolved) || ZORFileAccess(resolved, 2) != 0) {
      // A directory, a pipe or a device is no report file, and a file the
      // user may not write is not replaced behind their back.
      QEL_DlgNotify(this, kCatalog, "NotifyErrorExportTitle", "NotifyErrorExportGenerate",
                    kWarningStyle);
      return;
    }
    target = resolved;

    const ZORUnicodeString title = GetUnicodeStringFromCatalog(kCatalog, "TitleLabel");
    const ZORUnicodeString message = GetUnicodeStringFromCatalog(kCatalog, "NotifyErrorExportSave");
    auto* question = new ZORDlgNotify(this, title.ConvertToChar(), kQuestionStyle);
    question->SetVisibility(ZORDlgShow);
    question->SetText(message);
    const int answer = question->DisplayBlocked(message, title);
    question->RequestDelayedDestruction();
    if (!Affirmative(answer)) {
      // Declining keeps the file but still remembers the directory, as the user did browse to it.
      SaveDirectory(directory);
      return;
    }
  }

  std::string bytes;
  {
    ZORInertiaReportWriter writer(assembly_, flags_, axis_, point_, axisSystem_, twoD_);
    ZORUnicodeString text("");
    int lines = 0;
    if (writer.GenerateReport(text, &lines) < 0)
      QEL_DlgNotify(this, kCatalog, "NotifyErrorExportTitle", "NotifyErrorExportGenerate",
                    kWarningStyle);
    else
      bytes = text.ConvertToChar();
  }
  bytes += '\n';

  // Writes to target rather than file, so that a chosen link keeps pointing at the report instead
  // of being replaced by it.
  if (ZORWriteFileAtomically(target.c_str(), bytes) != S_OK) {
    QEL_DlgNotify(this, kCatalog, "NotifyErrorExportTitle", "NotifyErrorExportGenerate",
                  kWarningStyle);
    return;
  }
  // Reached only after a successful write. The directory is that of the name the user chose, even
  // when a link led the write elsewhere.
  SaveDirectory(directory);
}

void ZORDlgFileInertiaExport::SaveDirectory(const std::string& directory) {
  ZORSettingRepository* repository = ZORSettingRepository::GetRepository(kRepository, 0, 1);
  // Without a repository the directory is just not remembered; the export itself is unaffected.
  if (!repository) return;
  const ZORUnicodeString text(directory.c_str());
  repository->WriteSetting(kLastPath, &text, 1, 0);
}
