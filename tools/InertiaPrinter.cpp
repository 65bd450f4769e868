// The text of inertia results (see InertiaPrinter.h).
#include "InertiaPrinter.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ZORInertiaReportOutput.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "system/ZORString.h"

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kNotDefined = "not defined";

// Below this fraction of the largest value of its group (a point, a row of a
// matrix...) a value is rounding noise of the others and prints as 0.
constexpr double kNoise = 1e-12;

// The bounding box of a declared equivalent, or of an assembly holding one,
// is not defined: the declared values carry no geometry.
bool BoxDefined(const ZORMeasureInertia& r) {
  if (r.IsEquivalent()) return false;
  const auto* assembly = dynamic_cast<const ZORMeasureInertiaAssembly*>(&r);
  return !assembly || !assembly->IsSubEquivalent();
}

const char* ItemTypeName(ZORSiMeasureItemType type) {
  switch (type) {
  case ItemSurface:
    return "surface";
  case ItemVolume:
    return "volume";
  case ItemCompound:
    return "compound";
  case ItemPlanar:
    return "planar";
  default:
    return "none";
  }
}

void AppendUtf8(std::string& out, const ZORUnicodeString& text) {
  if (const char* bytes = text.ConvertToChar()) out.append(bytes);
}

// "00" to "99".
constexpr char kTwoDigits[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                              "34353637383940414243444546474849505152535455565758596061626364656667"
                              "6869707172737475767778798081828384858687888990919293949596979899";

// The ten significant digits of a positive finite `value`, rounded once
// from its exact binary value, as an integer in [1e9, 1e10), and the decimal
// exponent of the rounded value: value ~ digits * 10^(exponent - 9). Exact
// integer arithmetic: value = m 2^q (m < 2^53), so value 10^k = m 10^k 2^q,
// with m 10^k below 2^127 for k <= 22. False, and the caller converts
// otherwise, outside 10^k for k in [0, 22] (values from 1e10 on, or below
// about 1e-13) and on an exact tie, whose rounding is left to the library.
bool TenDigits(double value, std::uint64_t& digits, int& exponent) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>(bits >> 52) & 0x7ff;
  if (biased == 0) return false; // below the normal range
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased; // value = m 2^-shift, 2^52 <= m < 2^53
  // log10(value) >= (52 - shift) log10(2), and 78913 / 2^18 lies just below
  // log10(2): the estimate is the exponent or one below it (one above is
  // caught below and left to the library).
  int e = ((52 - shift) * 78913) >> 18;
  static constexpr unsigned __int128 kPow10[23] = {
      1ull,
      10ull,
      100ull,
      1000ull,
      10000ull,
      100000ull,
      1000000ull,
      10000000ull,
      100000000ull,
      1000000000ull,
      10000000000ull,
      100000000000ull,
      1000000000000ull,
      10000000000000ull,
      100000000000000ull,
      1000000000000000ull,
      10000000000000000ull,
      100000000000000000ull,
      1000000000000000000ull,
      10000000000000000000ull,
      static_cast<unsigned __int128>(10000000000000000000ull) * 10u,
      static_cast<unsigned __int128>(10000000000000000000ull) * 100u,
      static_cast<unsigned __int128>(10000000000000000000ull) * 1000u};
  for (int attempt = 0; attempt < 2; ++attempt, ++e) {
    const int k = 9 - e;
    if (k < 0 || k > 22 || shift <= 0 || shift >= 127) return false;
    const unsigned __int128 scaled = m * kPow10[k]; // value 10^k 2^shift
    const unsigned __int128 whole = scaled >> shift;
    if (whole >= 10000000000ull) continue; // the estimate was one below
    if (whole < 1000000000ull) return false;
    const unsigned __int128 rest = scaled - (whole << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest == half) return false;
    digits = static_cast<std::uint64_t>(whole) + (rest > half ? 1 : 0);
    exponent = e;
    if (digits == 10000000000ull) { // rounded up to the next power of ten
      digits = 1000000000ull;
      ++exponent;
    }
    return true;
  }
  return false;
}

// Writes FormatValue(value) at `p` (at most kValueSize characters) and
// answers its end.
constexpr std::size_t kValueSize = 24;
char* WriteValue(char* p, double value) {
  if (value == 0.0) { // -0.0 too
    *p++ = '0';
    return p;
  }
  if (!std::isfinite(value)) {
    char word[16];
    const int n = std::snprintf(word, sizeof word, "%g", value);
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), 15);
    std::memcpy(p, word, size);
    return p + size;
  }
  // Ten significant digits, trailing zeros kept: the exponent form below
  // 1e-4 and from 1e10 on (the exponent of the rounded value), the decimal
  // form between. The value is rounded once, to ten digits; the decimal form
  // places the point in those digits (rounding at the same place as the
  // exponent form, it holds the same digits).
  const bool negative = value < 0.0;
  char digits[10];
  int exponent = 0;
  std::uint64_t ten = 0;
  if (TenDigits(std::fabs(value), ten, exponent)) {
    // Two halves of five digits, each two digits at a time.
    auto five = [](char* at, std::uint32_t n) {
      std::memcpy(at + 3, kTwoDigits + 2 * (n % 100), 2);
      n /= 100;
      std::memcpy(at + 1, kTwoDigits + 2 * (n % 100), 2);
      at[0] = static_cast<char>('0' + n / 100);
    };
    five(digits, static_cast<std::uint32_t>(ten / 100000));
    five(digits + 5, static_cast<std::uint32_t>(ten % 100000));
    if (exponent < -4 || exponent >= 10) {
      // [-]d.ddddddddde[+-]dd[d]
      if (negative) *p++ = '-';
      *p++ = digits[0];
      *p++ = '.';
      std::memcpy(p, digits + 1, 9);
      p += 9;
      *p++ = 'e';
      *p++ = exponent < 0 ? '-' : '+';
      const int magnitude = exponent < 0 ? -exponent : exponent;
      if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
      std::memcpy(p, kTwoDigits + 2 * (magnitude % 100), 2);
      return p + 2;
    }
  } else {
    char text[32];
    const auto scientific =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 9);
    const char* e = std::find(text, scientific.ptr, 'e');
    // The exponent: e, its sign, then at least two digits.
    if (e != scientific.ptr) {
      for (const char* d = e + 2; d < scientific.ptr; ++d)
        exponent = 10 * exponent + (*d - '0');
      if (e[1] == '-') exponent = -exponent;
    }
    if (exponent < -4 || exponent >= 10) {
      const std::size_t size = static_cast<std::size_t>(scientific.ptr - text);
      std::memcpy(p, text, size);
      return p + size;
    }
    // text: [-]d.ddddddddd e...
    const char* first = text + (negative ? 1 : 0);
    digits[0] = first[0];
    std::memcpy(digits + 1, first + 2, 9);
  }
  // The decimal form: [-]0.000ddddddddd or [-]ddd.ddddddd.
  if (negative) *p++ = '-';
  if (exponent < 0) {
    *p++ = '0';
    *p++ = '.';
    for (int z = -exponent - 1; z > 0; --z)
      *p++ = '0';
    std::memcpy(p, digits, 10);
    p += 10;
  } else {
    std::memcpy(p, digits, static_cast<std::size_t>(exponent) + 1);
    p += exponent + 1;
    if (exponent < 9) {
      *p++ = '.';
      std::memcpy(p, digits + exponent + 1, static_cast<std::size_t>(9 - exponent));
      p += 9 - exponent;
    }
  }
  return p;
}

// Writes FormatTriple(a, b, c, scale) at `p` (at most 3 kValueSize + 2
// characters) and answers its end.
char* WriteTriple(char* p, double a, double b, double c, double scale = 0.0) {
  if (scale == 0.0) scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  auto one = [scale](char* at, double v) {
    return WriteValue(at, std::fabs(v) < kNoise * scale ? 0.0 : v);
  };
  p = one(p, a);
  *p++ = ' ';
  p = one(p, b);
  *p++ = ' ';
  return one(p, c);
}

// One line of a result, made in place and appended to the text at once.
class Line {
public:
  explicit Line(std::string_view label) : end_(buffer_) { Put(label); }
  void Put(std::string_view s) {
    std::memcpy(end_, s.data(), s.size());
    end_ += s.size();
  }
  void Value(double v) { end_ = WriteValue(end_, v); }
  void Triple(double a, double b, double c, double scale = 0.0) {
    end_ = WriteTriple(end_, a, b, c, scale);
  }
  void Integer(int v) { end_ = std::to_chars(end_, end_ + 16, v).ptr; }
  // Appends the line, ended by " unit" when there is one and a line break.
  void End(std::string& text, std::string_view unit = {}) {
    if (!unit.empty()) {
      *end_++ = ' ';
      Put(unit);
    }
    *end_++ = '\n';
    text.append(buffer_, end_);
  }

private:
  // A label, three values and a unit, or a label and a word or two.
  char buffer_[32 + 3 * kValueSize + 2 + 16];
  char* end_;
};

// Appends the text of one result to `text`.
void AppendInertiaResult(std::string& text, const char* title, const ZORMeasureInertia& r) {
  const bool areaBased = r.GetItemType() == ItemSurface || r.GetItemType() == ItemPlanar;
  text.append(title).append(": "sv);
  AppendUtf8(text, r.GetProductName());
  text.push_back('\n');
  {
    Line line("  item type            "sv);
    line.Put(ItemTypeName(r.GetItemType()));
    if (r.IsEquivalent()) line.Put(" (declared equivalent)"sv);
    line.End(text);
  }
  {
    Line line("  valid                "sv);
    line.Integer(r.IsMeasureValid());
    line.End(text);
  }
  {
    Line line("  area                 "sv);
    line.Value(r.GetArea());
    line.End(text, "m2"sv);
  }
  {
    Line line("  volume               "sv);
    line.Value(r.GetVolume());
    line.End(text, "m3"sv);
  }
  {
    Line line("  density              "sv);
    if (r.GetDensity() == -1.0) {
      line.Put("mixed"sv);
      line.End(text);
    } else {
      line.Value(r.GetDensity());
      line.End(text, areaBased ? "kg/m2"sv : "kg/m3"sv);
    }
  }
  {
    Line line("  mass                 "sv);
    line.Value(r.GetMass());
    line.End(text, "kg"sv);
  }
  {
    const ZORMathPoint& g = r.GetInertiaCenter();
    Line line("  centre of gravity    "sv);
    line.Triple(g.GetX(), g.GetY(), g.GetZ());
    line.End(text, "m"sv);
  }
  const ZORMath3x3Matrix& m = r.GetInertiaMatrix();
  double scale = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      scale = std::max(scale, std::fabs(m.GetCoef(i, j)));
  for (int i = 1; i <= 3; ++i) {
    Line line(i == 1 ? "  inertia matrix at G  "sv : "                       "sv);
    line.Triple(m.GetCoef(i, 1), m.GetCoef(i, 2), m.GetCoef(i, 3), scale);
    line.End(text, "kg.m2"sv);
  }
  {
    double moments[3];
    r.GetMoment(moments);
    Line line("  principal moments    "sv);
    line.Triple(moments[0], moments[1], moments[2]);
    line.End(text, "kg.m2"sv);
  }
  const ZORMath3x3Matrix& axes = r.GetPrincipalAxes();
  for (int k = 1; k <= 3; ++k) {
    Line line("  principal axis "sv);
    line.Integer(k);
    line.Put("     "sv);
    if (r.IsAxesValid())
      line.Triple(axes.GetCoef(1, k), axes.GetCoef(2, k), axes.GetCoef(3, k));
    else
      line.Put(kNotDefined);
    line.End(text);
  }
  Line origin("  bounding box origin  "sv), lengths("  bounding box lengths "sv);
  if (!BoxDefined(r)) {
    origin.Put(kNotDefined);
    origin.End(text);
    lengths.Put(kNotDefined);
    lengths.End(text);
  } else {
    double o[3], l[3];
    r.GetBoundingBoxOrigin(o);
    r.GetBoundingBoxLength(l);
    const double extent =
        std::max({std::fabs(o[0]), std::fabs(o[1]), std::fabs(o[2]), l[0], l[1], l[2]});
    origin.Triple(o[0], o[1], o[2], extent);
    origin.End(text, "m"sv);
    lengths.Triple(l[0], l[1], l[2], extent);
    lengths.End(text, "m"sv);
  }
}

} // namespace

std::string FormatValue(double value) {
  char text[kValueSize];
  return std::string(text, WriteValue(text, value));
}

std::string FormatTriple(double a, double b, double c, double scale) {
  char text[3 * kValueSize + 2];
  return std::string(text, WriteTriple(text, a, b, c, scale));
}

void PrintInertiaResult(std::FILE* out, const char* title, const ZORMeasureInertia& r) {
  // Numbers are written in the C locale whatever the process locale says.
  std::setlocale(LC_NUMERIC, "C");
  // The whole result is made as one text and written at once.
  std::string text;
  text.reserve(1024);
  AppendInertiaResult(text, title, r);
  std::fwrite(text.data(), 1, text.size(), out);
}

void PrintInertiaAssembly(std::FILE* out, const ZORMeasureInertiaAssembly& assembly) {
  std::setlocale(LC_NUMERIC, "C");
  // The results are made into one text, written whenever it holds enough.
  constexpr std::size_t kChunk = 64 << 10;
  std::string text;
  text.reserve(kChunk + 2048);
  char title[32] = "Sub-component ";
  for (int i = 0; i < assembly.GetNbOfSubComponent(); ++i) {
    const ZORMeasureInertia* item = assembly.GetMeasureInertiaOfList(i);
    if (!item) continue;
    const auto made = std::to_chars(title + 14, title + sizeof title, i + 1);
    *made.ptr = '\0';
    AppendInertiaResult(text, title, *item);
    text.push_back('\n');
    if (text.size() >= kChunk) {
      std::fwrite(text.data(), 1, text.size(), out);
      text.clear();
    }
  }
  AppendInertiaResult(text, "Total", assembly);
  std::fwrite(text.data(), 1, text.size(), out);
}

int WriteReportOption(const char* program, ZORMeasureInertiaAssembly& assembly, const char* path) {
  if (!path) return 0;
  const bool toStdout = path[0] == '\0' || std::string(path) == "-";
  if (toStdout) std::fflush(stdout);
  errno = 0;
  const ZORResult rc =
      ZORWriteInertiaReport(&assembly, 0, nullptr, nullptr, nullptr, toStdout ? nullptr : path);
  if (ZOR_SUCCEEDED(rc)) return 0;
  const int error = errno;
  std::fprintf(stderr, "%s: the report could not be written to %s%s%s\n", program,
               toStdout ? "standard output" : path, error != 0 ? ": " : "",
               error != 0 ? std::strerror(error) : "");
  return 1;
}

int MeasureAndPrint(const char* program, ZORPathElement* path, const char* name,
                    const char* failure, const char* report) {
  ZORMeasureInertiaAssembly assembly;
  int status = 1;
  ZORSiMeasureItemType type = ItemNone;
  const ZORResult result = ComputeInertiaWithSubComponents(
      path, ZORUnicodeString(name), &assembly, &status, &type, 1, 1, 1, 1, 1, 1, 1, 0, 1);
  if (ZOR_FAILED(result)) {
    std::fprintf(stderr, "%s: %s\n", program, failure);
    return 1;
  }
  std::printf("%s: %d sub-components, item type of the total %d, source %s\n\n", program,
              assembly.GetNbOfSubComponent(), static_cast<int>(type),
              status == 0 ? "exact" : "visual representation");
  PrintInertiaAssembly(stdout, assembly);
  return WriteReportOption(program, assembly, report);
}
