/*
 * Turns text files of key=value lines into maps of catalog entries and lays the caller's overrides
 * on top. LoadCatalog builds the path from the session's catalog directory and hands it to
 * ReadCatalogFile, which reads the whole file into memory and passes over lines it cannot use
 * instead of failing. Overrides are merged last, so they win over the file for the same key.
 */
#include <filesystem>

#include "system/ZORRegularFile.h"

#include "system/ZORCatalogState.h"
#include "system/ZORSettingsState.h"

namespace zorhost {

namespace {

constexpr std::size_t kMaxLine = 1 << 16;                   // longest catalog line read, in bytes
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 26; // the largest catalog file read

// A key is printable: no NUL, no control byte.
bool IsKeyText(const std::string& key) {
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7F) return false;
  return !key.empty();
}

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Replaces the escapes \n \t \\ ; any other backslash stays as written.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the very end has no partner and is copied as it stands.
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[i + 1];
      if (n == 'n' || n == 't' || n == '\\') {
        out += n == 'n' ? '\n' : n == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

} // namespace

CatalogState::CatalogState() : directory(ZOR_DEFAULT_RESOURCES_DIR) {}

CatalogState& Catalogs() { return zhost::Session::Require().State<CatalogState>(); }

bool ReadCatalogFile(const std::string& path, CatalogEntries& entries) {
  entries.clear();
  std::string bytes, why;
  if (!ReadRegularFile(path, kMaxFileBytes, bytes, why)) return false;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    // Without a final newline `end` is the file size, so this steps past it and ends the loop.
    at = end + 1;
    if (line.size() > kMaxLine) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // The first '=' splits the line, so a value may hold more of them: "a = b=c" gives key "a" and
    // text "b=c".
    std::size_t eq = trimmed.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(trimmed.substr(0, eq));
    if (!IsKeyText(key)) continue;
    // Trimming comes before unescaping, so a tab written as \t at either end of the value
    // survives. A later line with the same key replaces the earlier one.
    entries[key] = ZORUnicodeString(Unescape(Trim(trimmed.substr(eq + 1))).c_str());
  }
  return true;
}

bool LoadCatalog(const std::string& name, const char* extension,
                 const std::map<std::string, CatalogEntries>& overrides, CatalogEntries& entries) {
  entries.clear();
  // The name is checked before it is joined to the directory, even when an override exists for it.
  if (!IsSafeFileName(name)) return false;
  const CatalogState& state = Catalogs();
  std::string path = (std::filesystem::path(state.directory) / (name + extension)).string();
  bool found = ReadCatalogFile(path, entries);
  auto it = overrides.find(name);
  if (it != overrides.end()) {
    // An override entry for the name is enough, with or without a file.
    found = true;
    for (const auto& [key, text] : it->second)
      entries[key] = text;
  }
  return found;
}

} // namespace zorhost
