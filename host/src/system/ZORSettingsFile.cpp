/*
 * Converts settings to and from text with one entry per line: key, type, number of values, then
 * the values, as in "sizes int 2 10 25". Parsing reads a bounded line, checks each field through
 * LineReader and stores the entry only when the whole line is valid, so a bad line costs that
 * entry alone. Formatting writes the same layout and quotes strings, so that blanks, quotes and
 * line breaks inside a value survive the round trip.
 */
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <istream>
#include <sstream>

#include "system/ZORCLocale.h"
#include "system/ZORSettingsState.h"

namespace zorhost {

namespace {

constexpr std::size_t kMaxLine = 1 << 20; // longest line read, in bytes
constexpr long kMaxCount = 1 << 16;       // most values on one line

using Type = ZORSettingRepository::Type;

// Reads one line of at most kMaxLine bytes; a longer line is consumed and
// reported as too long. False at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  // An int, so that EOF stays distinct from a byte of value 0xFF.
  int c;
  // Tells an empty line, which used up its newline, from the end of the input; without it the
  // first empty line would stop the parse.
  bool any = false;
  while ((c = in.get()) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLine)
      line += static_cast<char>(c);
    else
      tooLong = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

class LineReader {
public:
  // Keeps a reference, so the string must outlive the reader.
  explicit LineReader(const std::string& s) : s_(s) {}
  void SkipSpaces() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t'))
      ++i_;
  }
  bool AtEnd() {
    SkipSpaces();
    return i_ >= s_.size();
  }
  // A run of non-blank bytes.
  bool Token(std::string& out) {
    SkipSpaces();
    std::size_t start = i_;
    while (i_ < s_.size() && s_[i_] != ' ' && s_[i_] != '\t')
      ++i_;
    out = s_.substr(start, i_ - start);
    return !out.empty();
  }
  // A quoted string with the escapes \" \\ \n \r.
  bool Quoted(std::string& out) {
    SkipSpaces();
    out.clear();
    if (i_ >= s_.size() || s_[i_] != '"') return false;
    for (++i_; i_ < s_.size(); ++i_) {
      char c = s_[i_];
      if (c == '"') {
        ++i_;
        // Only a blank or the end of the line may follow the closing quote: "a"b is refused.
        return i_ >= s_.size() || s_[i_] == ' ' || s_[i_] == '\t';
      }
      if (c == '\\') {
        if (++i_ >= s_.size()) return false;
        switch (s_[i_]) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        default:
          // An unknown escape refuses the string, and with it the line.
          return false;
        }
      } else {
        out += c;
      }
    }
    // The line ended before a closing quote.
    return false;
  }

private:
  const std::string& s_;
  std::size_t i_ = 0;
};

// A key is printable: no NUL, no control byte (they cannot be written back or
// asked for).
bool IsKeyText(const std::string& key) {
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7F) return false;
  return !key.empty();
}

bool ParseType(const std::string& t, Type& type) {
  if (t == "int")
    type = Type::Int;
  else if (t == "uint")
    type = Type::UInt;
  else if (t == "double")
    type = Type::Double;
  else if (t == "string")
    type = Type::String;
  else
    return false;
  return true;
}

const char* TypeName(Type type) {
  switch (type) {
  case Type::Int:
    return "int";
  case Type::UInt:
    return "uint";
  case Type::Double:
    return "double";
  case Type::String:
    return "string";
  }
  return "int";
}

// The whole token must be a number of the type, so "12x" is refused. Expects a token that is not
// empty.
bool IsNumberOfType(const std::string& token, Type type) {
  const char* s = token.c_str();
  char* end = nullptr;
  // The conversions report overflow through errno but do not clear it on success, so an old value
  // would look like a failure.
  errno = 0;
  if (type == Type::Int) {
    long long v = std::strtoll(s, &end, 10);
    // long long is wider than int on common platforms, so the limits are tested too: 2147483648
    // converts without error but does not fit a 32-bit int.
    return errno == 0 && *end == '\0' && v >= INT_MIN && v <= INT_MAX;
  }
  if (type == Type::UInt) {
    // strtoull accepts a minus sign and negates the result in unsigned arithmetic, so with 64 bits
    // "-18446744073709551615" would pass as 1.
    if (token[0] == '-' || token[0] == '+') return false;
    unsigned long long v = std::strtoull(s, &end, 10);
    return errno == 0 && *end == '\0' && v <= UINT_MAX;
  }
  std::size_t consumed = 0;
  CReadDouble(s, consumed);
  // Only the length read matters, so "inf" and "nan" are accepted, which is also how such doubles
  // are written.
  return consumed == token.size();
}

bool ParseLine(const std::string& line, std::string& key, ZORSettingRepository::Entry& entry) {
  LineReader r(line);
  std::string typeText, countText;
  if (!r.Token(key) || !r.Token(typeText) || !r.Token(countText)) return false;
  if (!IsKeyText(key)) return false;
  if (!ParseType(typeText, entry.type)) return false;
  char* end = nullptr;
  long count = std::strtol(countText.c_str(), &end, 10);
  // A count too large for long comes back as the largest long and fails the limit here, before any
  // value is read.
  if (*end != '\0' || count < 0 || count > kMaxCount) return false;
  entry.values.clear();
  for (long k = 0; k < count; ++k) {
    std::string v;
    if (entry.type == Type::String) {
      if (!r.Quoted(v)) return false;
    } else if (!r.Token(v) || !IsNumberOfType(v, entry.type)) {
      return false;
    }
    entry.values.push_back(std::move(v));
  }
  // Text left after the last value refuses the line: "a int 2 1 2 3" is not cut down to two
  // values.
  return r.AtEnd();
}

// Escapes the four characters that LineReader::Quoted turns back; other bytes, tabs included, are
// written raw. A raw newline would end the line early when it is read.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      out += c;
    }
  }
  return out + "\"";
}

} // namespace

void ParseSettingsFile(std::istream& in, ZORSettingRepository& repository) {
  std::string line;
  bool tooLong = false;
  while (ReadBoundedLine(in, line, tooLong)) {
    // A cut line could still pass the checks with a shortened last number, so it is dropped whole.
    if (tooLong) continue;
    LineReader blank(line);
    if (blank.AtEnd()) continue;
    std::string key;
    ZORSettingRepository::Entry entry;
    // When a key occurs twice, the later valid line wins.
    if (ParseLine(line, key, entry)) repository.Entries()[key] = std::move(entry);
  }
}

std::string FormatSettingsFile(ZORSettingRepository& repository) {
  std::ostringstream out;
  for (auto& [key, entry] : repository.Entries()) {
    // The count tells ParseLine how many values to expect; an entry without values ends after "0".
    out << key << ' ' << TypeName(entry.type) << ' ' << entry.values.size();
    for (const std::string& v : entry.values)
      out << ' ' << (entry.type == Type::String ? Quote(v) : v);
    out << '\n';
  }
  return out.str();
}

} // namespace zorhost
