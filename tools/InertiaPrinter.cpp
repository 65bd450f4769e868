// The text of inertia results (see InertiaPrinter.h).
#include "InertiaPrinter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ZORInertiaReportOutput.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "system/ZORString.h"

namespace {

constexpr const char* kNotDefined = "not defined";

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

std::string Utf8(const ZORUnicodeString& text) {
  const char* bytes = text.ConvertToChar();
  return bytes ? bytes : "";
}

} // namespace

std::string FormatValue(double value) {
  if (value == 0.0) return "0"; // -0.0 too
  if (!std::isfinite(value)) {
    char word[16];
    std::snprintf(word, sizeof word, "%g", value);
    return word;
  }
  // Ten significant digits, trailing zeros kept: the exponent form below
  // 1e-4 and from 1e10 on (the exponent of the rounded value), the decimal
  // form between. The value is rounded once, to ten digits; the decimal form
  // places the point in those digits (rounding at the same place as the
  // exponent form, it holds the same digits).
  char text[32];
  const auto scientific =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 9);
  const char* e = std::find(text, scientific.ptr, 'e');
  int exponent = 0;
  if (e != scientific.ptr) std::from_chars(e + (e[1] == '+' ? 2 : 1), scientific.ptr, exponent);
  if (exponent < -4 || exponent >= 10) return std::string(text, scientific.ptr);
  // text: [-]d.ddddddddd e...
  const bool negative = text[0] == '-';
  const char* first = text + (negative ? 1 : 0);
  char digits[10];
  digits[0] = first[0];
  std::memcpy(digits + 1, first + 2, 9);
  std::string out;
  if (negative) out.push_back('-');
  if (exponent < 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, 10);
  } else {
    out.append(digits, static_cast<std::size_t>(exponent) + 1);
    if (exponent < 9) {
      out.push_back('.');
      out.append(digits + exponent + 1, static_cast<std::size_t>(9 - exponent));
    }
  }
  return out;
}

std::string FormatTriple(double a, double b, double c, double scale) {
  if (scale == 0.0) scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  auto one = [scale](double v) { return FormatValue(std::fabs(v) < kNoise * scale ? 0.0 : v); };
  std::string out;
  out.reserve(64);
  out.append(one(a)).append(" ").append(one(b)).append(" ").append(one(c));
  return out;
}

void PrintInertiaResult(std::FILE* out, const char* title, const ZORMeasureInertia& r) {
  // Numbers are written in the C locale whatever the process locale says.
  std::setlocale(LC_NUMERIC, "C");
  const bool areaBased = r.GetItemType() == ItemSurface || r.GetItemType() == ItemPlanar;
  // The whole result is made as one text and written at once.
  std::string text;
  text.reserve(1024);
  auto line = [&text](const char* label, const std::string& value, const char* unit) {
    text.append(label).append(value);
    if (unit) text.append(" ").append(unit);
    text.push_back('\n');
  };
  text.append(title).append(": ").append(Utf8(r.GetProductName())).push_back('\n');
  line("  item type            ",
       std::string(ItemTypeName(r.GetItemType())) +
           (r.IsEquivalent() ? " (declared equivalent)" : ""),
       nullptr);
  line("  valid                ", std::to_string(r.IsMeasureValid()), nullptr);
  line("  area                 ", FormatValue(r.GetArea()), "m2");
  line("  volume               ", FormatValue(r.GetVolume()), "m3");
  if (r.GetDensity() == -1.0)
    line("  density              ", "mixed", nullptr);
  else
    line("  density              ", FormatValue(r.GetDensity()), areaBased ? "kg/m2" : "kg/m3");
  line("  mass                 ", FormatValue(r.GetMass()), "kg");
  const ZORMathPoint& g = r.GetInertiaCenter();
  line("  centre of gravity    ", FormatTriple(g.GetX(), g.GetY(), g.GetZ()), "m");
  const ZORMath3x3Matrix& m = r.GetInertiaMatrix();
  double scale = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      scale = std::max(scale, std::fabs(m.GetCoef(i, j)));
  for (int i = 1; i <= 3; ++i)
    line(i == 1 ? "  inertia matrix at G  " : "                       ",
         FormatTriple(m.GetCoef(i, 1), m.GetCoef(i, 2), m.GetCoef(i, 3), scale), "kg.m2");
  double moments[3];
  r.GetMoment(moments);
  line("  principal moments    ", FormatTriple(moments[0], moments[1], moments[2]), "kg.m2");
  const ZORMath3x3Matrix& axes = r.GetPrincipalAxes();
  for (int k = 1; k <= 3; ++k) {
    const std::string label = "  principal axis " + std::to_string(k) + "     ";
    if (r.IsAxesValid())
      line(label.c_str(), FormatTriple(axes.GetCoef(1, k), axes.GetCoef(2, k), axes.GetCoef(3, k)),
           nullptr);
    else
      line(label.c_str(), kNotDefined, nullptr);
  }
  if (!BoxDefined(r)) {
    line("  bounding box origin  ", kNotDefined, nullptr);
    line("  bounding box lengths ", kNotDefined, nullptr);
  } else {
    double origin[3], lengths[3];
    r.GetBoundingBoxOrigin(origin);
    r.GetBoundingBoxLength(lengths);
    const double extent = std::max({std::fabs(origin[0]), std::fabs(origin[1]),
                                    std::fabs(origin[2]), lengths[0], lengths[1], lengths[2]});
    line("  bounding box origin  ", FormatTriple(origin[0], origin[1], origin[2], extent), "m");
    line("  bounding box lengths ", FormatTriple(lengths[0], lengths[1], lengths[2], extent), "m");
  }
  std::fwrite(text.data(), 1, text.size(), out);
}

void PrintInertiaAssembly(std::FILE* out, const ZORMeasureInertiaAssembly& assembly) {
  for (int i = 0; i < assembly.GetNbOfSubComponent(); ++i) {
    const ZORMeasureInertia* item = assembly.GetMeasureInertiaOfList(i);
    if (!item) continue;
    const std::string title = "Sub-component " + std::to_string(i + 1);
    PrintInertiaResult(out, title.c_str(), *item);
    std::fprintf(out, "\n");
  }
  PrintInertiaResult(out, "Total", assembly);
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
