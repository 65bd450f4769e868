/*
 * Reaches the settings state: named repositories, the directory and the save counts. Repositories
 * are created on first request and owned by that state, so callers get a borrowed pointer, the
 * same one for the same name.
 */
#include "system/ZORSettingsState.h"
#include "zhost/Settings.h"

namespace zhost {

ZORSettingRepository* SettingsControl::Create(const std::string& name) {
  zorhost::SettingsState& s = zorhost::Settings();
  auto& slot = s.repositories[name];
  if (!slot) slot = std::make_unique<ZORSettingRepository>(name);
  return slot.get();
}

void SettingsControl::SetDirectory(const std::string& directory) {
  zorhost::Settings().directory = directory;
}

std::string SettingsControl::Directory() const { return zorhost::Settings().directory; }

int SettingsControl::Saves(const std::string& name) const {
  const auto& saves = zorhost::Settings().saves;
  // Looked up with find, so asking about an unknown name adds no entry.
  auto it = saves.find(name);
  return it == saves.end() ? 0 : it->second;
}

SettingsControl& Settings() {
  // Checked on each call, not just when the static is built.
  Session::Require();
  static SettingsControl control; // stateless: every call reaches the open session
  return control;
}

} // namespace zhost
