/*
 * Keeps named repositories of typed settings for a session and reads, writes and saves them.
 * GetRepository hands out a repository already held in the session state, or parses its ".zset"
 * file and adds it there. Reads and writes then work on entries in memory, where each value is
 * stored as text beside a type. Changes reach the disk only through SaveRepository, which formats
 * the entries and replaces the file. Opening, reading, writing and saving each ask for an injected
 * fault first, which can throw, give a result code or make the call fail.
 */
#include "system/ZORSettingRepository.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "object/ZORError.h"
#include "system/ZORAtomicFile.h"
#include "system/ZORCLocale.h"
#include "system/ZORRegularFile.h"
#include "system/ZORSettingsState.h"
#include "system/ZORSystemHooks.h"

namespace zorhost {

SettingsState& Settings() { return zhost::Session::Require().State<SettingsState>(); }

// Accepts ASCII letters, digits, '_' and '.', but no "..", so a name cannot lead out of the
// directory it is joined to: "a.b" passes, while "a..b", "a/b" and "a-b" do not.
bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

} // namespace zorhost

namespace {

using zhost::detail::SystemFault;
using zhost::detail::SystemFaultKind;
using Type = ZORSettingRepository::Type;

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 26; // the largest settings file read

// Applies the Throw kind of an injected fault; answers the fault otherwise.
SystemFault Fault(const char* point, const std::string& target) {
  SystemFault f = zhost::detail::SystemFaultAt(point, target);
  if (f.kind == SystemFaultKind::Throw) throw ZORError(std::string("injected fault: ") + point);
  return f;
}

// For the name "units" this gives "units.zset" inside the directory. Callers check the name with
// IsSafeFileName first, because joining an absolute path would discard the directory.
std::string FilePath(const std::string& directory, const std::string& name) {
  return (std::filesystem::path(directory) / (name + ".zset")).string();
}

bool IsValidKey(const char* key) {
  if (!key || !*key) return false;
  for (const char* p = key; *p; ++p) {
    // Where plain char is signed, bytes above 0x7F would be negative and fail the test below; the
    // cast lets UTF-8 keys through.
    auto c = static_cast<unsigned char>(*p);
    // Blanks are refused because the settings file separates its fields with them: a key holding
    // one would be read back as two fields.
    if (c <= ' ' || c == 0x7F) return false;
  }
  return true;
}

// Conversions between stored texts and values.
void FromText(const std::string& t, int& v) {
  // No error is reported from here: text that is no number gives 0.
  v = static_cast<int>(std::strtol(t.c_str(), nullptr, 10));
}
void FromText(const std::string& t, unsigned int& v) {
  v = static_cast<unsigned int>(std::strtoul(t.c_str(), nullptr, 10));
}
void FromText(const std::string& t, double& v) {
  std::size_t consumed = 0;
  v = zorhost::CReadDouble(t.c_str(), consumed);
}
void FromText(const std::string& t, ZORString& v) { v = ZORString(t.c_str()); }
void FromText(const std::string& t, ZORUnicodeString& v) { v.BuildFromChar(t.c_str()); }

std::string ToText(int v) { return std::to_string(v); }
std::string ToText(unsigned int v) { return std::to_string(v); }
// Seventeen significant digits bring a finite double back exactly; 0.1 is stored as
// 0.10000000000000001.
std::string ToText(double v) { return zorhost::CFormatDouble("%.17g", v); }
std::string ToText(const ZORString& v) { return v.Bytes(); }
std::string ToText(const ZORUnicodeString& v) { return v.ConvertToChar(); }

template <class T> std::vector<std::string> Texts(const T* values, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i)
    out.push_back(ToText(values[i]));
  return out;
}

} // namespace

// The session state owns the returned repository, so callers must not delete it. Null stands for
// an injected fault, an empty or unsafe name, no settings directory, or a file that cannot be
// read.
ZORSettingRepository* ZORSettingRepository::GetRepository(const char* name, int, int,
                                                          ZORBaseUnknown*) {
  zorhost::SettingsState& state = zorhost::Settings();
  std::string n = name ? name : "";
  SystemFault f = Fault("settings.open", n);
  if (f.kind != SystemFaultKind::None || n.empty()) return nullptr;
  // The state is searched before the file, so opening a name again gives the same object, unsaved
  // writes included. It also finds repositories when no directory is set.
  auto it = state.repositories.find(n);
  if (it != state.repositories.end()) return it->second.get();
  if (state.directory.empty() || !zorhost::IsSafeFileName(n)) return nullptr;
  // The file is checked before it is read: a pipe or a device named like a
  // settings file is no repository (and never blocks the caller).
  std::string bytes, why;
  if (!zorhost::ReadRegularFile(FilePath(state.directory, n), kMaxFileBytes, bytes, why))
    return nullptr;
  auto repository = std::make_unique<ZORSettingRepository>(n);
  std::istringstream in(bytes);
  zorhost::ParseSettingsFile(in, *repository);
  // The pointer is taken before the move, which leaves `repository` empty.
  ZORSettingRepository* p = repository.get();
  state.repositories[n] = std::move(repository);
  return p;
}

// Answers the number of values copied, or one of the codes for a bad argument, a missing key or
// another type. With three stored values, n = 2 copies two and answers 2; n = 5 answers 3 and
// leaves the last two slots untouched.
template <class T> int ZORSettingRepository::Read(const char* key, T* values, int n, Type type) {
  if (!key || (n > 0 && !values)) return kBadArgument;
  SystemFault f = Fault("settings.read", name_ + "/" + key);
  if (f.kind == SystemFaultKind::Code) return f.code;
  if (f.kind != SystemFaultKind::None) return kMissingKey;
  auto it = entries_.find(key);
  if (it == entries_.end()) return kMissingKey;
  // Types must match exactly: an entry stored as int is not converted for a caller that asks for
  // double.
  if (it->second.type != type) return kOtherType;
  int count = 0;
  for (const std::string& t : it->second.values) {
    if (count >= n) break;
    FromText(t, values[count++]);
  }
  return count;
}

int ZORSettingRepository::ReadSetting(const char* key, int* values, int n) {
  return Read(key, values, n, Type::Int);
}
int ZORSettingRepository::ReadSetting(const char* key, unsigned int* values, int n) {
  return Read(key, values, n, Type::UInt);
}
int ZORSettingRepository::ReadSetting(const char* key, double* values, int n) {
  return Read(key, values, n, Type::Double);
}
int ZORSettingRepository::ReadSetting(const char* key, ZORString* values, int n) {
  return Read(key, values, n, Type::String);
}
int ZORSettingRepository::ReadSetting(const char* key, ZORUnicodeString* values, int n) {
  // Both string classes share one type, so text written through one can be read through the other.
  return Read(key, values, n, Type::String);
}

// Replaces the type and values of an existing key as a whole: two ints written over five doubles
// leave an int entry of two values.
ZORResult ZORSettingRepository::Write(const char* key, int n, Type type,
                                      std::vector<std::string> texts) {
  SystemFault f = Fault("settings.write", name_ + "/" + (key ? key : ""));
  if (f.kind == SystemFaultKind::Code) return f.code;
  if (f.kind != SystemFaultKind::None) return E_FAIL;
  // A count of zero is valid and stores an entry without values, which Read answers with 0 and not
  // with kMissingKey.
  if (!IsValidKey(key) || n < 0) return E_FAIL;
  Entry& e = entries_[key];
  e.type = type;
  e.values = std::move(texts);
  return S_OK;
}

ZORResult ZORSettingRepository::WriteSetting(const char* key, const int* values, int n, int) {
  // Tested here and not left to Write, because Texts reads the array while the arguments are still
  // being built. The other overloads do the same.
  if (n < 0 || (n > 0 && !values)) return E_FAIL;
  return Write(key, n, Type::Int, Texts(values, n));
}
ZORResult ZORSettingRepository::WriteSetting(const char* key, const unsigned int* values, int n,
                                             int) {
  if (n < 0 || (n > 0 && !values)) return E_FAIL;
  return Write(key, n, Type::UInt, Texts(values, n));
}
ZORResult ZORSettingRepository::WriteSetting(const char* key, const double* values, int n, int) {
  if (n < 0 || (n > 0 && !values)) return E_FAIL;
  return Write(key, n, Type::Double, Texts(values, n));
}
ZORResult ZORSettingRepository::WriteSetting(const char* key, const ZORString* values, int n, int) {
  if (n < 0 || (n > 0 && !values)) return E_FAIL;
  return Write(key, n, Type::String, Texts(values, n));
}
ZORResult ZORSettingRepository::WriteSetting(const char* key, const ZORUnicodeString* values, int n,
                                             int) {
  if (n < 0 || (n > 0 && !values)) return E_FAIL;
  return Write(key, n, Type::String, Texts(values, n));
}

ZORResult ZORSettingRepository::SaveRepository() {
  zorhost::SettingsState& state = zorhost::Settings();
  // The count and the log entry come before the fault, so failed saves are recorded as well.
  ++state.saves[name_];
  zhost::detail::SystemLog("settings", "SaveRepository", name_, "");
  SystemFault f = Fault("settings.save", name_);
  if (f.kind == SystemFaultKind::Code) return f.code;
  if (f.kind != SystemFaultKind::None) return E_FAIL;
  // Without a directory the settings live in memory alone, and saving them counts as a success.
  if (state.directory.empty()) return S_OK;
  // GetRepository finds held repositories before it checks the name, so an unsafe name can get
  // this far.
  if (!zorhost::IsSafeFileName(name_)) return E_FAIL;
  std::string path = FilePath(state.directory, name_);
  // The new content is written to a temporary file and renamed over the old one, so a failed write
  // leaves the previous settings in place.
  return ZORWriteFileAtomically(path.c_str(), zorhost::FormatSettingsFile(*this));
}
