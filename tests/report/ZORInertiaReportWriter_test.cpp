#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ZORInertiaReportWriter.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "zhost/Knowledge.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/System.h"

// The expected reports under data/ are written from the report's rules by
// data/make_golden.py, with the same fixture values as below and the texts of
// resources/*.zcat.

namespace {

constexpr const char* kSpecial = "VYX_INERTIA_EXPORT_SPECIAL";

std::string Golden(const std::string& name) {
  // ZOR_TEST_DATA_DIR is <tests>/data; the reports live in <tests>/report/data.
  const std::string data = ZOR_TEST_DATA_DIR;
  std::ifstream in(data.substr(0, data.rfind('/')) + "/report/data/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// One session per test, with the fixed clock, login and units of the goldens;
// every host object made during the test is gone at its end.
class ZORInertiaReportWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    session_ = std::make_unique<zhost::Session>();
    zhost::Session::UnsetEnv(kSpecial);
    zhost::SetClock(2024, 3, 1, 9, 5, 7);
    zhost::SetLoginName("jdoe");
    zhost::SetCurrentUnit("MASS", "g");
    zhost::SetUnitsSheetDecimals("SCALAR", 4);
    live_ = zhost::LiveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(zhost::LiveObjects(), live_);
    session_.reset();
  }

  static std::string Report(ZORInertiaReportWriter& writer, int* lines = nullptr) {
    ZORUnicodeString text;
    int count = -1;
    EXPECT_EQ(writer.GenerateReport(text, &count), 0);
    if (lines) *lines = count;
    return text.ConvertToChar();
  }

  std::unique_ptr<zhost::Session> session_;
  long live_ = 0;
};

// The matrix s·B (row-major) with B not symmetric, so that a report reading
// the coefficient above the diagonal instead of the one below shows.
ZORMath3x3Matrix Scaled(double s) {
  const double b[9] = {0.0130, 0.0901, 0.0902, -0.0021, 0.0325, 0.0903, 0.0012, -0.0034, 0.0455};
  double c[9];
  for (int i = 0; i < 9; ++i)
    c[i] = s * b[i];
  ZORMath3x3Matrix m;
  m.SetCoef(c);
  return m;
}

struct Record {
  const char* name;
  double s;                           // scale of the matrices, moments and box
  double area, volume, density, mass; // m², m³, kg/m³ or kg/m², kg
  double g[3];                        // m
  int equivalent;
};

// Fills `r` with the values of `v`: principal axes are the columns of a
// rotation about z, (0.6, 0.8, 0), (-0.8, 0.6, 0), (0, 0, 1).
void Fill(ZORMeasureInertia& r, const Record& v, ZORSiMeasureItemType type) {
  ZORMathPoint g(v.g[0], v.g[1], v.g[2]);
  ZORMath3x3Matrix matrix = Scaled(v.s);
  double moments[3] = {v.s * 0.0130, v.s * 0.0325, v.s * 0.0455};
  const double axesRows[9] = {0.6, -0.8, 0.0, 0.8, 0.6, 0.0, 0.0, 0.0, 1.0};
  ZORMath3x3Matrix axes;
  axes.SetCoef(axesRows);
  const double boxOrigin[3] = {v.s * -0.1, v.s * -0.05, v.s * -0.01};
  const double boxLength[3] = {v.s * 0.2, v.s * 0.1, v.s * 0.02};
  r.SetMeasureInertia(v.area, v.volume, v.density, v.mass, g, matrix, moments, axes, boxOrigin,
                      boxLength, type, 0, ZORUnicodeString("Steel"));
  ZORMath3x3Matrix o = Scaled(v.s * 10.0), p = Scaled(v.s * 20.0), as = Scaled(v.s * 30.0);
  r.SetInertiaMatrixO(o);
  r.SetInertiaMatrixP(p);
  r.SetInertiaMatrixAS(as);
  r.SetIsEquivalent(v.equivalent);
  r.SetProductName(ZORUnicodeString(v.name));
}

ZORMeasureInertia* NewRecord(const Record& v, ZORSiMeasureItemType type) {
  auto* r = new ZORMeasureInertia();
  Fill(*r, v, type);
  return r;
}

// Bracket = { Plate, Hinge = { Pin, Leaf } }, totals stored as given.
std::unique_ptr<ZORMeasureInertiaAssembly> Bracket(ZORSiMeasureItemType type) {
  auto hinge = std::make_unique<ZORMeasureInertiaAssembly>();
  hinge->AppendMeasureInertiaToList(
      NewRecord({"Pin", 0.2, 0.01, 0.0001, 7800.0, 0.78, {0.2, 0.0, -0.03}, 0}, type));
  hinge->AppendMeasureInertiaToList(
      NewRecord({"Leaf", 0.3, 0.05, 0.0003, 2700.0, 0.81, {0.25, 0.02, 0.0}, 1}, type));
  Fill(*hinge, {"Hinge", 0.5, 0.06, 0.0004, 4000.0, 1.59, {0.23, 0.012, -0.012}, 0}, type);
  hinge->SetProductName(ZORUnicodeString("Hinge"));

  auto top = std::make_unique<ZORMeasureInertiaAssembly>();
  top->AppendMeasureInertiaToList(
      NewRecord({"Plate", 1.0, 0.22, 0.002, 7800.0, 15.6, {0.05, 0.1, 0.01}, 0}, type));
  top->AppendMeasureInertiaToList(hinge.release());
  Fill(*top, {"Bracket", 1.5, 0.28, 0.0024, 7162.5, 17.19, {0.1, 0.07, 0.004}, 0}, type);
  top->SetProductName(ZORUnicodeString("Bracket"));
  top->SetGranularityMode(1);
  top->SetNbOfEquivalent(1);
  top->ComputeHighestDimension();
  return top;
}

struct References {
  ZORMathPoint point{10.0, 20.0, 30.0}; // mm
  ZORMathAxis system{ZORMathPoint(5.0, -5.0, 0.0), ZORMathVector(0.0, 1.0, 0.0),
                     ZORMathVector(-1.0, 0.0, 0.0), ZORMathVector(0.0, 0.0, 1.0)};
  ZORMathLine axis{ZORMathPoint(120.0, 0.0, 0.0), ZORMathVector(0.0, 0.0, 2.0)};
};

const std::vector<int> kAllFlags(40, 1);

std::vector<int> Flags(std::initializer_list<int> set) {
  std::vector<int> flags(40, 0);
  for (int i : set)
    flags[i] = 1;
  return flags;
}

TEST_F(ZORInertiaReportWriterTest, ThreeDimensionalReportWithEveryColumn) {
  auto bracket = Bracket(ZORSiMeasureItemType::ItemVolume);
  References refs;
  ZORInertiaReportWriter writer(bracket.get(), kAllFlags.data(), &refs.axis, &refs.point,
                                &refs.system, 0);
  int lines = 0;
  const std::string text = Report(writer, &lines);
  const std::string expected = Golden("report_3d_all_flags.txt");
  EXPECT_EQ(text, expected);
  EXPECT_EQ(lines, 18); // every "\n"
  // 73 value columns: the header holds 2 + 73 cells.
  const std::vector<std::string> got = Lines(text);
  ASSERT_GT(got.size(), 6u);
  int cells = 0;
  for (std::string::size_type at = 0; (at = got[6].find(" | ", at)) != std::string::npos; at += 3)
    ++cells;
  EXPECT_EQ(cells, 75);
  EXPECT_EQ(got[6].size(), got[0].size());
}

TEST_F(ZORInertiaReportWriterTest, TwoDimensionalReportShowsItsTwentyFourColumns) {
  auto bracket = Bracket(ZORSiMeasureItemType::ItemPlanar);
  References refs;
  ZORInertiaReportWriter writer(bracket.get(), kAllFlags.data(), &refs.axis, &refs.point,
                                &refs.system, 1);
  const std::string text = Report(writer);
  EXPECT_EQ(text, Golden("report_2d_all_flags.txt"));
  const std::vector<std::string> got = Lines(text);
  ASSERT_GT(got.size(), 5u);
  // No granularity line in 2-D; the header is line 5.
  EXPECT_EQ(got[5].rfind("Component    | Sub-Component    | Area[m2]        | Gx[mm] ", 0), 0u);
  EXPECT_NE(got[5].find("| M2[m4]          | A1x             |"), std::string::npos);
  EXPECT_NE(got[5].find("| Ixx[m4]         | Iyy[m4]         | Ixy[m4]         | Box Ox[mm]"),
            std::string::npos);
}

TEST_F(ZORInertiaReportWriterTest, MixedDensityTotalPrintsTheCatalogText) {
  // Two surface components with different densities; the total carries -1.
  auto covers = std::make_unique<ZORMeasureInertiaAssembly>();
  covers->AppendMeasureInertiaToList(NewRecord(
      {"Skin", 1.0, 0.5, 0.0, 10.0, 5.0, {0.0, 0.0, 0.0}, 0}, ZORSiMeasureItemType::ItemSurface));
  covers->AppendMeasureInertiaToList(NewRecord(
      {"Shell", 1.0, 0.25, 0.0, 12.0, 3.0, {0.0, 0.0, 0.0}, 0}, ZORSiMeasureItemType::ItemSurface));
  Fill(*covers, {"Covers", 1.0, 0.75, 0.0, -1.0, 8.0, {0.0, 0.0, 0.0}, 0},
       ZORSiMeasureItemType::ItemSurface);
  covers->SetProductName(ZORUnicodeString("Covers"));
  covers->ComputeHighestDimension();
  ASSERT_EQ(covers->GetDensity(), -1.0);
  const std::vector<int> flags = Flags({4, 5});
  ZORInertiaReportWriter writer(covers.get(), flags.data(), nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(Report(writer), Golden("report_mixed_density.txt"));
}

// A: area 5e-10 m² and Ixx 5e-28; B and the total P small but above the limits.
std::unique_ptr<ZORMeasureInertiaAssembly> Tiny() {
  auto p = std::make_unique<ZORMeasureInertiaAssembly>();
  const ZORSiMeasureItemType planar = ZORSiMeasureItemType::ItemPlanar;
  auto withIxx = [](ZORMeasureInertia* r, double ixx) {
    ZORMath3x3Matrix m = r->GetInertiaMatrix();
    m.SetCoef(1, 1, ixx);
    r->SetInertiaMatrix(m);
    return r;
  };
  p->AppendMeasureInertiaToList(
      withIxx(NewRecord({"A", 1.0, 5e-10, 0.0, 10.0, 0.0, {0.0, 0.0, 0.0}, 0}, planar), 5e-28));
  p->AppendMeasureInertiaToList(withIxx(
      NewRecord({"B", 1.0, 0.0004, 0.0, 10.0, 0.0, {0.0125, 0.0, -0.002}, 0}, planar), 2.5e-4));
  Fill(*p, {"P", 1.0, 0.0004000005, 0.0, 10.0, 0.0, {0.0125, 0.0, -0.002}, 0}, planar);
  withIxx(p.get(), 2.5e-4);
  p->SetProductName(ZORUnicodeString("P"));
  p->ComputeHighestDimension();
  return p;
}

TEST_F(ZORInertiaReportWriterTest, SpecialSwitchIsReadWhenTheReportIsWritten) {
  auto p = Tiny();
  const std::vector<int> flags = Flags({2, 3, 8});
  {
    // Set at generation time although unset at construction.
    ZORInertiaReportWriter writer(p.get(), flags.data(), nullptr, nullptr, nullptr, 1);
    zhost::Session::SetEnv(kSpecial, "");
    EXPECT_EQ(Report(writer), Golden("report_special.txt"));
  }
  {
    // Unset again before generation: date, author and tiny values come back.
    ZORInertiaReportWriter writer(p.get(), flags.data(), nullptr, nullptr, nullptr, 1);
    zhost::Session::UnsetEnv(kSpecial);
    EXPECT_EQ(Report(writer), Golden("report_not_special.txt"));
  }
}

// Makes a locale with a decimal comma current: an installed one or, when none
// is, one compiled from the system's locale sources into the build tree and
// found through LOCPATH (restored when the session closes). False when
// neither can be had.
bool UseCommaLocale() {
  const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8",  "fr_FR.UTF-8",
                              "fr_FR.utf8",  "it_IT.UTF-8", "nl_NL.UTF-8"};
  for (const char* name : candidates)
    if (std::setlocale(LC_ALL, name)) return true;
  std::string directory(ZOR_TEST_BINARY_DIR);
  directory.append("/locales");
  // Compiled before the first lookup: the C library remembers a failed one.
  std::string numeric(directory);
  numeric.append("/de_DE.UTF-8/LC_NUMERIC");
  if (!std::ifstream(numeric)) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    std::string compile("localedef -i de_DE -f UTF-8 '");
    compile.append(directory).append("/de_DE.UTF-8' >/dev/null 2>&1");
    static_cast<void>(std::system(compile.c_str()));
  }
  zhost::Session::SetEnv("LOCPATH", directory.c_str());
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST_F(ZORInertiaReportWriterTest, GoldenReportIgnoresTheProcessLocale) {
  if (!UseCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma can be had";
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  auto bracket = Bracket(ZORSiMeasureItemType::ItemVolume);
  References refs;
  ZORInertiaReportWriter writer(bracket.get(), kAllFlags.data(), &refs.axis, &refs.point,
                                &refs.system, 0);
  const std::string text = Report(writer);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(text, Golden("report_3d_all_flags.txt"));
}

} // namespace

namespace {

// The value cells of a table line: every cell after the two name cells.
std::vector<std::string> ValueCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = line.find(" | ", start)) != std::string::npos;
       start = end + 3) {
    std::string cell = line.substr(start, end - start);
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
  }
  return cells.size() > 2 ? std::vector<std::string>(cells.begin() + 2, cells.end())
                          : std::vector<std::string>();
}

TEST_F(ZORInertiaReportWriterTest, HandComputedReportOfTwoComponents) {
  // Texts, units and values chosen so that every cell can be worked out by
  // hand: current units equal storage units, 3 decimals.
  zhost::Session::SetEnv(kSpecial, "1");
  zhost::SetCurrentUnit("MASS", "kg");
  const char* assembly = "ZORMeasureInertiaAssembly";
  zhost::SetCatalogEntry(assembly, "ProductLabel", "Product:");
  zhost::SetCatalogEntry(assembly, "GranularityLabel", "Granularity:");
  zhost::SetCatalogEntry(assembly, "GranularitySetLabel", "All bodies");
  const char* dialog = "ZORDlgMeasureInertiaDialog";
  zhost::SetCatalogEntry(dialog, "AreaLabel", "Area");
  zhost::SetCatalogEntry(dialog, "MassLabel", "Mass");
  zhost::SetCatalogEntry(dialog, "GXLabel", "Gx");
  zhost::SetCatalogEntry(dialog, "GYLabel", "Gy");
  zhost::SetCatalogEntry(dialog, "GZLabel", "Gz");
  const ZORSiMeasureItemType surface = ZORSiMeasureItemType::ItemSurface;
  auto p = std::make_unique<ZORMeasureInertiaAssembly>();
  p->AppendMeasureInertiaToList(
      NewRecord({"A", 1.0, 0.06, 0.0, 10.0, 1.0, {0.05, 0.0125, -0.002}, 0}, surface));
  p->AppendMeasureInertiaToList(
      NewRecord({"B", 1.0, 0.0004, 0.0, 10.0, 0.5, {0.0, 0.0, 0.0}, 0}, surface));
  Fill(*p, {"P", 1.0, 0.0604, 0.0, 10.0, 1.5, {1.0 / 30, 1.0 / 120, -1.0 / 750}, 0}, surface);
  p->SetProductName(ZORUnicodeString("P"));
  p->SetGranularityMode(1);
  p->ComputeHighestDimension();
  const std::vector<int> flags = Flags({2, 3, 5});
  ZORInertiaReportWriter writer(p.get(), flags.data(), nullptr, nullptr, nullptr, 0);
  const std::string sep(124, '-');
  const std::string expected =
      sep + "\n" + "Product:\tP\n" + "Granularity:\tAll bodies\n" + sep + "\n" +
      "Component    | Sub-Component    | Area[m2]        | Mass[kg]        | Gx[mm]          | "
      "Gy[mm]          | Gz[mm]          | \n" +
      sep + "\n" +
      "A            |                  | 0.060           | 1.000           | 50.000          | "
      "12.500          | -2.000          | \n"
      "B            |                  | 0.0004          | 0.500           | 0               | "
      "0               | 0               | \n" +
      sep + "\n" + sep + "\n" +
      "P            |                  | 0.060           | 1.500           | 33.333          | "
      "8.333           | -1.333          | \n" +
      sep + "\n";
  EXPECT_EQ(Report(writer), expected);
}

TEST_F(ZORInertiaReportWriterTest, MomentAboutTheAxisComesFromThePrincipalValuesInMetres) {
  // Rod: principal moments 1.3, 3.25, 4.55 kg·m² (the third along z), mass
  // 2 kg, G at (0.1, 0, 0) m. The axis runs along z through (100, 50, 0) mm,
  // 0.05 m from G: I = 4.55 + 2 · 0.05² = 4.555 kg·m², radius
  // sqrt(4.555 / 2) m = 1509.139 mm. An empty component has no valid axes:
  // 0 for both, never a division by its zero mass.
  auto top = std::make_unique<ZORMeasureInertiaAssembly>();
  const ZORSiMeasureItemType volume = ZORSiMeasureItemType::ItemVolume;
  top->AppendMeasureInertiaToList(
      NewRecord({"Rod", 100.0, 0.0, 0.001, 2000.0, 2.0, {0.1, 0.0, 0.0}, 0}, volume));
  top->AppendMeasureInertiaToList(new ZORMeasureInertia(ZORUnicodeString("Empty")));
  Fill(*top, {"Top", 100.0, 0.0, 0.001, 2000.0, 2.0, {0.1, 0.0, 0.0}, 0}, volume);
  top->SetProductName(ZORUnicodeString("Top"));
  top->ComputeHighestDimension();
  ZORMathLine axis(ZORMathPoint(100.0, 50.0, 0.0), ZORMathVector(0.0, 0.0, 1.0));
  const std::vector<int> flags = Flags({9});
  ZORInertiaReportWriter writer(top.get(), flags.data(), &axis, nullptr, nullptr, 0);
  const std::vector<std::string> lines = Lines(Report(writer));
  ASSERT_EQ(lines.size(), 14u);
  // Axis origin in mm as given, direction with the SCALAR decimals (4), the
  // moment in kgxm2 and the radius in mm with 3 decimals.
  const std::vector<std::string> rod = {"100.000", "50.000", "0.000", "0.0000",
                                        "0.0000",  "1.0000", "4.555", "1509.139"};
  const std::vector<std::string> empty = {"100.000", "50.000", "0.000", "0.0000",
                                          "0.0000",  "1.0000", "0.000", "0.000"};
  EXPECT_EQ(ValueCells(lines[8]), rod);
  EXPECT_EQ(ValueCells(lines[9]), empty);
  EXPECT_EQ(ValueCells(lines[12]), rod);     // the total row
  EXPECT_EQ(axis.GetOrigin().GetX(), 100.0); // the writer's axis is not changed
  double moments[3] = {};
  top->GetMeasureInertiaOfList(0)->GetMoment(moments);
  EXPECT_EQ(moments[2], 4.55); // nor the row's result
}

} // namespace
