#pragma once
#include <string>

#include "object/ZORHostExport.h"

class ZORSettingRepository;

namespace zhost {

// Test control of the session's settings repositories.
class ZOR_HOST_EXPORT SettingsControl {
public:
  // Makes the repository `name` in the session (empty), or returns the one
  // that exists; it is then found by GetRepository.
  ZORSettingRepository* Create(const std::string& name);
  // Directory of the repository files <name>.zset; empty (the default) means
  // no file backing: nothing is read, and saves write nothing.
  void SetDirectory(const std::string& directory);
  std::string Directory() const;
  // Number of SaveRepository calls on `name` in this session.
  int Saves(const std::string& name) const;
};

// The settings control of the open session (raises ZORError without one).
ZOR_HOST_EXPORT SettingsControl& Settings();

} // namespace zhost
