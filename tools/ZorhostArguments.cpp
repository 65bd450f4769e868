/*
 * Checks command-line text by scanning its characters and asking the file system.
 * ParsePlainDecimal walks the whole text by hand before strtod converts it, so forms that strtod
 * would also take, such as "0x10" or "inf", are refused. ReportTargetProblem goes from cheap tests
 * to costly ones: the spelling, then identity with each input, and last the name or first 84 bytes
 * of an existing regular file. Parsing a number also leaves the whole process in the C numeric
 * locale.
 */
#include "ZorhostArguments.h"

#include <sys/stat.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An inode number is unique only within its device, so both must match.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool EndsWithStl(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".stl";
}

// A file that starts like a triangle mesh: binary (84 + 50 n bytes for the
// count n of its header) or text starting with "solid" after an optional
// byte order mark and blanks.
bool LooksLikeAMesh(const std::string& path, const struct stat& st) {
  std::ifstream in(path, std::ios::binary);
  char head[84] = {};
  in.read(head, sizeof head);
  const std::streamsize got = in.gcount();
  if (got == 84) {
    std::uint64_t n = 0;
    for (int i = 0; i < 4; ++i)
      n |= static_cast<std::uint64_t>(static_cast<unsigned char>(head[80 + i])) << (8 * i);
    // With n = 2 the size must be exactly 184 bytes; 64 bits keep 50 * n from wrapping for any
    // 32-bit count.
    if (static_cast<std::uint64_t>(st.st_size) == 84 + 50 * n) return true;
  }
  std::string text(head, static_cast<std::size_t>(got));
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  return start != std::string::npos && text.compare(start, 5, "solid") == 0;
}

} // namespace

bool ParsePlainDecimal(const char* text, double& value) {
  if (!text) return false;
  const char* p = text;
  std::size_t digits = 0;
  while (IsDigit(*p))
    ++p, ++digits;
  if (*p == '.') {
    ++p;
    while (IsDigit(*p))
      ++p, ++digits;
  }
  // "5." and ".5" pass, a lone "." does not.
  if (digits == 0) return false;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (!IsDigit(*p)) return false;
    while (IsDigit(*p))
      ++p;
  }
  if (*p != '\0') return false;
  // The text is plain decimal in the C locale's form; strtod reads it so.
  std::setlocale(LC_NUMERIC, "C");
  // Overflow is not refused: "1e999" gives infinity and true, so ParseDensity tests for a finite
  // value itself.
  value = std::strtod(text, nullptr);
  return true;
}

std::string ReportTargetProblem(const std::string& target, const std::vector<std::string>& inputs) {
  if (target.empty() || target == "-") return "";
  if (target[0] == '-') return "--report needs a file name or -, not the option '" + target + "'";
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return ""; // a new file
  for (const std::string& input : inputs) {
    struct stat in {};
    if (::stat(input.c_str(), &in) == 0 && SameFile(st, in))
      return "the report target " + target + " is the input file " + input;
  }
  // The regular-file test comes first, so a pipe or device is never opened and read here.
  if (S_ISREG(st.st_mode) && (EndsWithStl(target) || LooksLikeAMesh(target, st)))
    return "the report target " + target + " is an existing mesh file";
  return "";
}
