#pragma once
#include <map>
#include <memory>
#include <string>

#include "system/ZORSettingRepository.h"
#include "zhost/Session.h"

namespace zorhost {

// Settings of one session: the repositories made or read so far, the settings
// directory (empty: no file backing) and the save counts.
struct SettingsState : zhost::SessionState {
  static constexpr const char* kName = "settings";
  std::string directory;
  std::map<std::string, std::unique_ptr<ZORSettingRepository>> repositories;
  std::map<std::string, int> saves;
};

SettingsState& Settings(); // of the current session; raises ZORError without one

// True when `name` can name a file of the host's data directories:
// [A-Za-z0-9_.]+ without "..".
bool IsSafeFileName(const std::string& name);

// Fills `repository` from the file text; bad lines are skipped.
void ParseSettingsFile(std::istream& in, ZORSettingRepository& repository);
// The file text of `repository`.
std::string FormatSettingsFile(ZORSettingRepository& repository);

} // namespace zorhost
