/*
 * Gives the fuzz targets one temporary folder per process and binary reads and writes of whole
 * files; a folder or write that fails ends the run through Finding.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fuzz {

const std::string& ScratchDir() {
  static const std::string dir = [] {
    // mkdtemp replaces the six X in place, so the string returned is the folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zor_fuzz_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Finding("fuzz", "cannot make a scratch folder");
    return pattern;
  }();
  return dir;
}

std::string Scratch(const std::string& name) { return ScratchDir() + "/" + name; }

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Finding("fuzz", "cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty string, not as a finding.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace fuzz
