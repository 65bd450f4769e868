#pragma once
// Reading, writing and resealing the text of a saved document in tests that
// alter stored files on purpose.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The file's last line seals the text before its checksum field with the
// 64-bit FNV-1a hash (offset basis 14695981039346656037, prime 1099511628211).
inline std::string Reseal(std::string text) {
  std::size_t last = text.rfind('\n', text.size() - 2) + 1;
  std::string body = text.substr(0, last);
  std::istringstream eof(text.substr(last));
  std::string word, count;
  eof >> word >> count;
  body += "eof ";
  body += count;
  body += " ";
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : body) h = (h ^ c) * 1099511628211ull;
  char hex[20];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, h);
  return body + hex + "\n";
}

}  // namespace testsupport
