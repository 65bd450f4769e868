#pragma once
// Shared pieces of the fuzz targets: a scratch folder of the process, file
// helpers, and the check that ends a run on a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A folder of this process under the temporary directory, made once.
const std::string& ScratchDir();
// The path of `name` in the scratch folder.
std::string Scratch(const std::string& name);
void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size);
std::string ReadBytes(const std::string& path);

// A finding: the reader broke a promise. Prints `what` and aborts, so that
// the fuzzer keeps the input and the replay test fails.
[[noreturn]] inline void Finding(const char* target, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", target, what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool ok, const char* target, const std::string& what) {
  if (!ok) Finding(target, what);
}

} // namespace fuzz
