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
  std::fprintf(out, "%s: %s\n", title, Utf8(r.GetProductName()).c_str());
  std::fprintf(out, "  item type            %s%s\n", ItemTypeName(r.GetItemType()),
               r.IsEquivalent() ? " (declared equivalent)" : "");
  std::fprintf(out, "  valid                %d\n", r.IsMeasureValid());
  std::fprintf(out, "  area                 %s m2\n", FormatValue(r.GetArea()).c_str());
  std::fprintf(out, "  volume               %s m3\n", FormatValue(r.GetVolume()).c_str());
  if (r.GetDensity() == -1.0)
    std::fprintf(out, "  density              mixed\n");
  else
    std::fprintf(out, "  density              %s %s\n", FormatValue(r.GetDensity()).c_str(),
                 areaBased ? "kg/m2" : "kg/m3");
  std::fprintf(out, "  mass                 %s kg\n", FormatValue(r.GetMass()).c_str());
  const ZORMathPoint& g = r.GetInertiaCenter();
  std::fprintf(out, "  centre of gravity    %s m\n",
               FormatTriple(g.GetX(), g.GetY(), g.GetZ()).c_str());
  const ZORMath3x3Matrix& m = r.GetInertiaMatrix();
  double scale = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      scale = std::max(scale, std::fabs(m.GetCoef(i, j)));
  for (int i = 1; i <= 3; ++i)
    std::fprintf(out, "  %-20s %s kg.m2\n", i == 1 ? "inertia matrix at G" : "",
                 FormatTriple(m.GetCoef(i, 1), m.GetCoef(i, 2), m.GetCoef(i, 3), scale).c_str());
  double moments[3];
  r.GetMoment(moments);
  std::fprintf(out, "  principal moments    %s kg.m2\n",
               FormatTriple(moments[0], moments[1], moments[2]).c_str());
  const ZORMath3x3Matrix& axes = r.GetPrincipalAxes();
  for (int k = 1; k <= 3; ++k) {
    if (r.IsAxesValid())
      std::fprintf(
          out, "  principal axis %d     %s\n", k,
          FormatTriple(axes.GetCoef(1, k), axes.GetCoef(2, k), axes.GetCoef(3, k)).c_str());
    else
      std::fprintf(out, "  principal axis %d     %s\n", k, kNotDefined);
  }
  if (!BoxDefined(r)) {
    std::fprintf(out, "  bounding box origin  %s\n", kNotDefined);
    std::fprintf(out, "  bounding box lengths %s\n", kNotDefined);
    return;
  }
  double origin[3], lengths[3];
  r.GetBoundingBoxOrigin(origin);
  r.GetBoundingBoxLength(lengths);
  const double extent = std::max({std::fabs(origin[0]), std::fabs(origin[1]), std::fabs(origin[2]),
                                  lengths[0], lengths[1], lengths[2]});
  std::fprintf(out, "  bounding box origin  %s m\n",
               FormatTriple(origin[0], origin[1], origin[2], extent).c_str());
  std::fprintf(out, "  bounding box lengths %s m\n",
               FormatTriple(lengths[0], lengths[1], lengths[2], extent).c_str());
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
