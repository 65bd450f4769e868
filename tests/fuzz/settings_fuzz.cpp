// Settings files: a file named like a repository is one; what it holds saves
// to a file that reads back to the same saved text.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Session.h"
#include "zhost/Settings.h"

namespace {

// Opens a session on `dir`, reads the repository "Fuzz" and saves it; the
// saved text.
std::string ReadAndSave(const std::string& dir) {
  constexpr const char* kTarget = "settings";
  zhost::Session session;
  zhost::Settings().SetDirectory(dir);
  ZORSettingRepository* repository = ZORSettingRepository::GetRepository("Fuzz");
  fuzz::Check(repository != nullptr, kTarget, "a regular file is no repository");
  fuzz::Check(repository->SaveRepository() == S_OK, kTarget, "the repository cannot be saved");
  return fuzz::ReadBytes(dir + "/Fuzz.zset");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string dir = fuzz::Scratch("settings");
  std::filesystem::create_directories(dir);
  fuzz::WriteBytes(dir + "/Fuzz.zset", data, size);
  const std::string first = ReadAndSave(dir);
  const std::string second = ReadAndSave(dir);
  fuzz::Check(first == second, "settings", "read, save, read, save changed the file");
  return 0;
}
