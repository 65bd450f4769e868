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

void AppendInteger(std::string& out, int value) {
  char text[16];
  const auto made = std::to_chars(text, text + sizeof text, value);
  out.append(text, made.ptr);
}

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

// Appends FormatValue(value) to `out`.
void AppendValue(std::string& out, double value) {
  if (value == 0.0) { // -0.0 too
    out.push_back('0');
    return;
  }
  if (!std::isfinite(value)) {
    char word[16];
    const int n = std::snprintf(word, sizeof word, "%g", value);
    out.append(word, static_cast<std::size_t>(std::max(n, 0)));
    return;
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
      char text[24];
      char* p = text;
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
      p += 2;
      out.append(text, p);
      return;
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
      out.append(text, scientific.ptr);
      return;
    }
    // text: [-]d.ddddddddd e...
    const char* first = text + (negative ? 1 : 0);
    digits[0] = first[0];
    std::memcpy(digits + 1, first + 2, 9);
  }
  // The decimal form, made whole and appended at once: [-]0.000ddddddddd
  // or [-]ddd.ddddddd.
  char text[24];
  char* p = text;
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
  out.append(text, p);
}

// Appends FormatTriple(a, b, c, scale) to `out`.
void AppendTriple(std::string& out, double a, double b, double c, double scale = 0.0) {
  if (scale == 0.0) scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  auto one = [&out, scale](double v) { AppendValue(out, std::fabs(v) < kNoise * scale ? 0.0 : v); };
  one(a);
  out.push_back(' ');
  one(b);
  out.push_back(' ');
  one(c);
}

// Appends the text of one result to `text`.
void AppendInertiaResult(std::string& text, const char* title, const ZORMeasureInertia& r) {
  const bool areaBased = r.GetItemType() == ItemSurface || r.GetItemType() == ItemPlanar;
  // A line is its label, its value (appended by the caller between the two
  // calls) and its unit.
  auto end = [&text](const char* unit) {
    if (unit) text.append(" "sv).append(unit);
    text.push_back('\n');
  };
  text.append(title).append(": "sv);
  AppendUtf8(text, r.GetProductName());
  text.push_back('\n');
  text.append("  item type            "sv).append(ItemTypeName(r.GetItemType()));
  if (r.IsEquivalent()) text.append(" (declared equivalent)"sv);
  end(nullptr);
  text.append("  valid                "sv);
  AppendInteger(text, r.IsMeasureValid());
  end(nullptr);
  text.append("  area                 "sv);
  AppendValue(text, r.GetArea());
  end("m2");
  text.append("  volume               "sv);
  AppendValue(text, r.GetVolume());
  end("m3");
  text.append("  density              "sv);
  if (r.GetDensity() == -1.0) {
    text.append("mixed"sv);
    end(nullptr);
  } else {
    AppendValue(text, r.GetDensity());
    end(areaBased ? "kg/m2" : "kg/m3");
  }
  text.append("  mass                 "sv);
  AppendValue(text, r.GetMass());
  end("kg");
  const ZORMathPoint& g = r.GetInertiaCenter();
  text.append("  centre of gravity    "sv);
  AppendTriple(text, g.GetX(), g.GetY(), g.GetZ());
  end("m");
  const ZORMath3x3Matrix& m = r.GetInertiaMatrix();
  double scale = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      scale = std::max(scale, std::fabs(m.GetCoef(i, j)));
  for (int i = 1; i <= 3; ++i) {
    text.append(i == 1 ? "  inertia matrix at G  " : "                       ");
    AppendTriple(text, m.GetCoef(i, 1), m.GetCoef(i, 2), m.GetCoef(i, 3), scale);
    end("kg.m2");
  }
  double moments[3];
  r.GetMoment(moments);
  text.append("  principal moments    "sv);
  AppendTriple(text, moments[0], moments[1], moments[2]);
  end("kg.m2");
  const ZORMath3x3Matrix& axes = r.GetPrincipalAxes();
  for (int k = 1; k <= 3; ++k) {
    text.append("  principal axis "sv);
    AppendInteger(text, k);
    text.append("     "sv);
    if (r.IsAxesValid())
      AppendTriple(text, axes.GetCoef(1, k), axes.GetCoef(2, k), axes.GetCoef(3, k));
    else
      text.append(kNotDefined);
    end(nullptr);
  }
  if (!BoxDefined(r)) {
    text.append("  bounding box origin  "sv).append(kNotDefined);
    end(nullptr);
    text.append("  bounding box lengths "sv).append(kNotDefined);
    end(nullptr);
  } else {
    double origin[3], lengths[3];
    r.GetBoundingBoxOrigin(origin);
    r.GetBoundingBoxLength(lengths);
    const double extent = std::max({std::fabs(origin[0]), std::fabs(origin[1]),
                                    std::fabs(origin[2]), lengths[0], lengths[1], lengths[2]});
    text.append("  bounding box origin  "sv);
    AppendTriple(text, origin[0], origin[1], origin[2], extent);
    end("m");
    text.append("  bounding box lengths "sv);
    AppendTriple(text, lengths[0], lengths[1], lengths[2], extent);
    end("m");
  }
}

} // namespace

std::string FormatValue(double value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

std::string FormatTriple(double a, double b, double c, double scale) {
  std::string out;
  out.reserve(64);
  AppendTriple(out, a, b, c, scale);
  return out;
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
