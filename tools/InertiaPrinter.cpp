// Fixed-decimal text of inertia results (see InertiaPrinter.h).
#include "InertiaPrinter.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include "ZORInertiaReportOutput.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "system/ZORString.h"

namespace {

constexpr int kDecimals = 9;

// A value with kDecimals decimals; values that print as zero print as
// 0.000000000 (never with a minus sign).
std::string Fixed(double value) {
  if (std::fabs(value) < 0.5e-9) value = 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", kDecimals, value);
  return buffer;
}

std::string Triple(double a, double b, double c) {
  return Fixed(a) + " " + Fixed(b) + " " + Fixed(c);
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

void PrintInertiaResult(std::FILE* out, const char* title, const ZORMeasureInertia& r) {
  // Numbers are written in the C locale whatever the process locale says.
  std::setlocale(LC_NUMERIC, "C");
  const bool areaBased = r.GetItemType() == ItemSurface || r.GetItemType() == ItemPlanar;
  std::fprintf(out, "%s: %s\n", title, Utf8(r.GetProductName()).c_str());
  std::fprintf(out, "  item type            %s%s\n", ItemTypeName(r.GetItemType()),
               r.IsEquivalent() ? " (declared equivalent)" : "");
  std::fprintf(out, "  valid                %d\n", r.IsMeasureValid());
  std::fprintf(out, "  area                 %s m2\n", Fixed(r.GetArea()).c_str());
  std::fprintf(out, "  volume               %s m3\n", Fixed(r.GetVolume()).c_str());
  if (r.GetDensity() == -1.0)
    std::fprintf(out, "  density              mixed\n");
  else
    std::fprintf(out, "  density              %s %s\n", Fixed(r.GetDensity()).c_str(),
                 areaBased ? "kg/m2" : "kg/m3");
  std::fprintf(out, "  mass                 %s kg\n", Fixed(r.GetMass()).c_str());
  const ZORMathPoint& g = r.GetInertiaCenter();
  std::fprintf(out, "  centre of gravity    %s m\n", Triple(g.GetX(), g.GetY(), g.GetZ()).c_str());
  const ZORMath3x3Matrix& m = r.GetInertiaMatrix();
  for (int i = 1; i <= 3; ++i)
    std::fprintf(out, "  %-20s %s kg.m2\n", i == 1 ? "inertia matrix at G" : "",
                 Triple(m.GetCoef(i, 1), m.GetCoef(i, 2), m.GetCoef(i, 3)).c_str());
  double moments[3];
  r.GetMoment(moments);
  std::fprintf(out, "  principal moments    %s kg.m2\n",
               Triple(moments[0], moments[1], moments[2]).c_str());
  const ZORMath3x3Matrix& axes = r.GetPrincipalAxes();
  for (int k = 1; k <= 3; ++k)
    std::fprintf(out, "  principal axis %d     %s\n", k,
                 Triple(axes.GetCoef(1, k), axes.GetCoef(2, k), axes.GetCoef(3, k)).c_str());
  double origin[3], lengths[3];
  r.GetBoundingBoxOrigin(origin);
  r.GetBoundingBoxLength(lengths);
  std::fprintf(out, "  bounding box origin  %s m\n",
               Triple(origin[0], origin[1], origin[2]).c_str());
  std::fprintf(out, "  bounding box lengths %s m\n",
               Triple(lengths[0], lengths[1], lengths[2]).c_str());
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
