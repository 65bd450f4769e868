/*
 * Checks the line-by-line shape of the inertia report: column widths, separators, blank cells,
 * total row, line count and where the text is written. Most tests build a small assembly, run it
 * through the writer with a chosen set of flags, split the text into lines and compare single
 * lines with padded cells built by the same helpers. The fixture opens a host session for each
 * test and compares the number of live host objects before and after, so a leaked component fails
 * the test that leaked it. Line positions depend on the mode: the header is at index 3 in 2-D and
 * at index 4 in 3-D, where a granularity line comes before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ZORInertiaReportOutput.h"
#include "ZORInertiaReportWriter.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "math/ZORMathPoint.h"
#include "system/ZORMsgCatalog.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

// Must be set while a report is generated; the exact line counts below rely on it.
constexpr const char* kSpecial = "VYX_INERTIA_EXPORT_SPECIAL";

class ZORInertiaReportLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    session_ = std::make_unique<zhost::Session>();
    zhost::Session::SetEnv(kSpecial, "1"); // no date and author lines
    // Counted after the session exists and compared before it closes, so whatever the session
    // itself holds cancels out. Locals of the test body are already destroyed when TearDown runs.
    live_ = zhost::LiveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(zhost::LiveObjects(), live_);
    session_.reset();
  }
  std::unique_ptr<zhost::Session> session_;
  long live_ = 0;
};

// Returns a raw pointer because the assembly it is appended to takes ownership. The values agree
// with each other: 0.001 m³ at 1000 kg/m³ gives the mass of 1 kg.
ZORMeasureInertia* Volume(const std::string& name) {
  auto* r = new ZORMeasureInertia(ZORUnicodeString(name.c_str()));
  ZORMathPoint g;
  ZORMath3x3Matrix m;
  r->SetMeasureInertia(0.0, 0.001, 1000.0, 1.0, g, m, ZORSiMeasureItemType::ItemVolume);
  return r;
}

// An assembly `top` of the components `names`.
std::unique_ptr<ZORMeasureInertiaAssembly> Assembly(const std::string& top,
                                                    const std::vector<std::string>& names) {
  auto a = std::make_unique<ZORMeasureInertiaAssembly>();
  a->SetProductName(ZORUnicodeString(top.c_str()));
  for (const std::string& n : names)
    a->AppendMeasureInertiaToList(Volume(n));
  a->ComputeHighestDimension();
  return a;
}

// The line end that closes the text adds no entry, but an extra one does: "a\n" gives one line,
// "a\n\n" gives "a" and an empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Mode 1 is 2-D and mode 0 is 3-D. Null flags select no value column, and a null line counter is
// accepted. The characters are copied into the returned string before the local text is destroyed.
std::string Report(ZORMeasureInertiaAssembly* a, const int* flags, int mode = 1,
                   ZORMathPoint* point = nullptr) {
  ZORInertiaReportWriter writer(a, flags, nullptr, point, nullptr, mode);
  ZORUnicodeString text;
  writer.GenerateReport(text, nullptr);
  return text.ConvertToChar();
}

// Pads to the column width and adds the divider, so "A" at width 12 takes 15 characters. Text that
// is too long is kept whole; without the test, the unsigned subtraction would wrap to a huge
// padding. Width is counted in bytes here, so pass ASCII text only.
std::string Cell(const std::string& text, int width) {
  return text + std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, ' ') +
         " | ";
}

TEST_F(ZORInertiaReportLayoutTest, NameWidthsFollowTheLongestName) {
  struct Case {
    int length;
    int component, subComponent;
  };
  // Each width is the longest name plus 3, with a minimum of 12 for components and 16 for
  // sub-components. Length 9 gives exactly 12, 12 is the first to widen the component column, 13
  // reaches 16 in both, and 20 widens both to 23.
  const Case cases[] = {{5, 12, 16}, {9, 12, 16}, {12, 15, 16}, {13, 16, 16}, {20, 23, 23}};
  for (const Case& c : cases) {
    // The longest name is a component's; the assembly's own name is short.
    auto a = Assembly("P", {"B", std::string(c.length, 'n')});
    const std::vector<std::string> lines = Lines(Report(a.get(), nullptr));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], Cell("Component", c.component) + Cell("Sub-Component", c.subComponent))
        << c.length;
    EXPECT_EQ(lines[0], std::string(c.component + 3 + c.subComponent + 3, '-')) << c.length;
    EXPECT_EQ(lines[5], Cell("B", c.component) + Cell(std::string(13, ' '), c.subComponent));
  }
  // The assembly's own name counts too.
  auto a = Assembly(std::string(13, 'p'), {"B"});
  // 13 + 3 = 16, although the only component has a one-letter name.
  EXPECT_EQ(Lines(Report(a.get(), nullptr))[3], Cell("Component", 16) + Cell("Sub-Component", 16));
}

// The literal is split after \xA4 because a hex escape takes in every hex digit that follows it,
// and the "d" and "e" of "der" are hex digits.
TEST_F(ZORInertiaReportLayoutTest, NamesAreMeasuredInCharactersNotBytes) {
  // "Zahnräder-ÖÜ": 12 characters in 15 bytes. Counted in characters the
  // columns are 15 and 16 wide; counted in bytes they would be 18 and 18.
  const std::string name = "Zahnr\xC3\xA4"
                           "der-\xC3\x96\xC3\x9C";
  auto a = Assembly(name, {"B"});
  const std::vector<std::string> lines = Lines(Report(a.get(), nullptr));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], std::string(15 + 3 + 16 + 3, '-'));
  EXPECT_EQ(lines[1], "Product\t" + name); // unchanged through the 8-bit form
  EXPECT_EQ(lines[3], Cell("Component", 15) + Cell("Sub-Component", 16));
}

TEST_F(ZORInertiaReportLayoutTest, NoFlagsGiveOnlyTheNameColumns) {
  auto a = Assembly("P", {"A", "B"});
  const std::string sep(34, '-');
  const std::string blank = Cell(std::string(13, ' '), 16);
  // Two separators stand before the total row: one closes the component rows, the other opens the
  // total.
  const std::string expected = sep + "\nProduct\tP\n" + sep + "\n" + Cell("Component", 12) +
                               Cell("Sub-Component", 16) + "\n" + sep + "\n" + Cell("A", 12) +
                               blank + "\n" + Cell("B", 12) + blank + "\n" + sep + "\n" + sep +
                               "\n" + Cell("P", 12) + blank + "\n" + sep + "\n";
  EXPECT_EQ(Report(a.get(), nullptr), expected);
  // One component: no total row, the table ends with the separator after the rows.
  auto one = Assembly("P", {"A"});
  const std::vector<std::string> lines = Lines(Report(one.get(), nullptr));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], Cell("A", 12) + blank);
  EXPECT_EQ(lines[6], sep);
}

// Only the names of the top assembly and its direct entries set the widths. If the 20-character
// nested name counted, both columns would be 23 wide.
TEST_F(ZORInertiaReportLayoutTest, SubResultNamesOfASubResultWidenNothing) {
  auto inner = std::make_unique<ZORMeasureInertiaAssembly>();
  inner->SetProductName(ZORUnicodeString("B"));
  inner->AppendMeasureInertiaToList(Volume(std::string(20, 's')));
  auto a = Assembly("P", {"A"});
  // The assembly takes over the released object and frees it together with its own entries.
  a->AppendMeasureInertiaToList(inner.release());
  a->AppendMeasureInertiaToList(nullptr); // counted, holds nothing: no row
  const std::vector<std::string> lines = Lines(Report(a.get(), nullptr));
  const std::string sep(34, '-');
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[3], Cell("Component", 12) + Cell("Sub-Component", 16));
  EXPECT_EQ(lines[6], Cell("B", 12) + Cell(std::string(13, ' '), 16));
  EXPECT_EQ(lines[7], sep);
  // A nested row leaves the component cell blank and puts its name in the second column.
  EXPECT_EQ(lines[8], Cell(std::string(9, ' '), 12) + Cell(std::string(20, 's'), 16));
  EXPECT_EQ(lines[8].size(), 38u); // longer than the separator, nothing cut
  // The first of these three separators closes the nested block; the other two are the usual pair
  // before the total.
  EXPECT_EQ(lines[9], sep);
  EXPECT_EQ(lines[10], sep);
  EXPECT_EQ(lines[11], sep); // three entries counted: a total row
  EXPECT_EQ(lines[12].substr(0, 1), "P");
}

TEST_F(ZORInertiaReportLayoutTest, ValueColumnWidthIsTitleAndSymbolPlusTwoAtLeastFifteen) {
  struct Case {
    const char* title;
    int width;
  };
  // LENGTH shows "mm".
  const Case cases[] = {{"Centre of G, x", 18}, {"Centre of G", 15}, {"Centre of G,", 16}};
  for (const Case& c : cases) {
    // The title has to be replaced before the report is generated. Only Gx changes, so Gy and Gz
    // keep the minimum width of 15.
    zhost::SetCatalogEntry("ZORDlgMeasureInertiaDialog", "GXLabel", c.title);
    auto a = Assembly("P", {"A"});
    int flags[40] = {};
    flags[3] = 1; // centre of gravity: Gx, Gy, Gz
    const std::vector<std::string> lines = Lines(Report(a.get(), flags));
    const std::string names = Cell("Component", 12) + Cell("Sub-Component", 16);
    EXPECT_EQ(lines[3].substr(0, names.size() + c.width + 3),
              names + Cell(std::string(c.title) + "[mm]", c.width))
        << c.title;
    EXPECT_EQ(lines[0].size(), 12u + 3 + 16 + 3 + (c.width + 3) + 2 * (15 + 3)) << c.title;
  }
}

TEST_F(ZORInertiaReportLayoutTest, ColumnsNeedingAReferenceNeedItAndTheirFlag) {
  auto a = Assembly("P", {"A"});
  ZORMathPoint point(1.0, 2.0, 3.0);
  // Width of the two name columns with their dividers, 34: the whole line when no value column is
  // shown.
  const int base = 12 + 3 + 16 + 3;
  int flags[40] = {};
  flags[11] = 1;
  EXPECT_EQ(Lines(Report(a.get(), flags, 0, nullptr))[0].size(), size_t(base)); // no point
  int none[40] = {};
  EXPECT_EQ(Lines(Report(a.get(), none, 0, &point))[0].size(), size_t(base));  // no flag
  EXPECT_EQ(Lines(Report(a.get(), flags, 1, &point))[0].size(), size_t(base)); // 2-D
  // Both in 3-D: six matrix cells (16 wide: "Ixx point[kgxm2]") and three coordinates.
  EXPECT_EQ(Lines(Report(a.get(), flags, 0, &point))[0].size(),
            size_t(base + 6 * (16 + 3) + 3 * (15 + 3)));
}

TEST_F(ZORInertiaReportLayoutTest, SurfaceResultsPrintTheirDensityPerArea) {
  auto a = std::make_unique<ZORMeasureInertiaAssembly>();
  auto* s = new ZORMeasureInertia(ZORUnicodeString("S"));
  ZORMathPoint g;
  ZORMath3x3Matrix m;
  // Area 2 m² and mass 20 kg give 10 kg per m², the density expected in the row.
  s->SetMeasureInertia(2.0, 0.0, 10.0, 20.0, g, m, ZORSiMeasureItemType::ItemSurface);
  a->AppendMeasureInertiaToList(s);
  a->ComputeHighestDimension();
  int flags[40] = {};
  flags[4] = 1;
  const std::vector<std::string> lines = Lines(Report(a.get(), flags, 0));
  EXPECT_EQ(lines[4],
            Cell("Component", 12) + Cell("Sub-Component", 16) + Cell("Density[kg_m2]", 15));
  EXPECT_EQ(lines[6], Cell("S", 12) + Cell(std::string(13, ' '), 16) + Cell("10.000", 15));
}

// Even with every flag set there are no columns without an assembly, so the separator has zero
// length and only its line end remains. The call still succeeds, and the old content of the text
// is replaced.
TEST_F(ZORInertiaReportLayoutTest, NoAssemblyGivesOneEmptySeparator) {
  int flags[40];
  for (int& f : flags)
    f = 1;
  ZORInertiaReportWriter writer(nullptr, flags, nullptr, nullptr, nullptr, 0);
  ZORUnicodeString text("stale");
  int lines = -1;
  EXPECT_EQ(writer.GenerateReport(text, &lines), 0);
  EXPECT_STREQ(text.ConvertToChar(), "\n");
  EXPECT_EQ(lines, 1);
}

// The writer itself keeps the lines and their count between calls: the second string starts empty
// yet receives both reports. Use a new writer for an independent report.
TEST_F(ZORInertiaReportLayoutTest, ASecondCallAppendsASecondReport) {
  auto a = Assembly("P", {"A"});
  ZORInertiaReportWriter writer(a.get(), nullptr, nullptr, nullptr, nullptr, 1);
  ZORUnicodeString first, second;
  int lines = 0;
  writer.GenerateReport(first, &lines);
  EXPECT_EQ(lines, 7);
  writer.GenerateReport(second, &lines);
  EXPECT_EQ(lines, 14);
  const std::string once = first.ConvertToChar();
  EXPECT_EQ(std::string(second.ConvertToChar()), once + once);
}

TEST_F(ZORInertiaReportLayoutTest, EveryKeyTheReportReadsHasAText) {
  const char* keys[] = {
      "AreaLabel",         "VolumeLabel", "DensityLabel", "MassLabel",   "GXLabel",
      "GYLabel",           "GZLabel",     "M1Label",      "M2Label",     "M3Label",
      "A1XLabel",          "A1YLabel",    "A1ZLabel",     "A2XLabel",    "A2YLabel",
      "A2ZLabel",          "A3XLabel",    "A3YLabel",     "A3ZLabel",    "IXXLabel",
      "IYYLabel",          "IZZLabel",    "IXYLabel",     "IXZLabel",    "IYZLabel",
      "IOXXLabel",         "IOYYLabel",   "IOZZLabel",    "IOXYLabel",   "IOXZLabel",
      "IOYZLabel",         "IPXXLabel",   "IPYYLabel",    "IPZZLabel",   "IPXYLabel",
      "IPXZLabel",         "IPYZLabel",   "OXPtLabel",    "OYPtLabel",   "OZPtLabel",
      "OX_AS_Label",       "OY_AS_Label", "OZ_AS_Label",  "UX_AS_Label", "UY_AS_Label",
      "UZ_AS_Label",       "VX_AS_Label", "VY_AS_Label",  "VZ_AS_Label", "WX_AS_Label",
      "WY_AS_Label",       "WZ_AS_Label", "IAXXLabel",    "IAYYLabel",   "IAZZLabel",
      "IAXYLabel",         "IAXZLabel",   "IAYZLabel",    "OXAxisLabel", "OYAxisLabel",
      "OZAxisLabel",       "DXAxisLabel", "DYAxisLabel",  "DZAxisLabel", "AxisMomentLabel",
      "RadiusMomentLabel", "BBOXLabel",   "BBOYLabel",    "BBOZLabel",   "BBLXLabel",
      "BBLYLabel",         "BBLZLabel",   "Equivalent"};
  // One key for each value column of the full 3-D report; a new column needs its key added here
  // and this count raised.
  ASSERT_EQ(sizeof(keys) / sizeof(keys[0]), 73u);
  ZORMsgCatalog dialog;
  ASSERT_EQ(dialog.LoadMsgCatalog("ZORDlgMeasureInertiaDialog"), 0);
  for (const char* key : keys) {
    const std::string text = dialog.GetCatalogMsg(key).BuildMessage().ConvertToChar();
    EXPECT_FALSE(text.empty()) << key;
    // A text that starts with the catalogue name and a colon stands for a key without an entry.
    EXPECT_EQ(text.find("ZORDlgMeasureInertiaDialog:"), std::string::npos) << key;
  }
  ZORMsgCatalog assembly;
  ASSERT_EQ(assembly.LoadMsgCatalog("ZORMeasureInertiaAssembly"), 0);
  for (const char* key : {"ProductLabel", "DateLabel", "AuthorLabel", "GranularityLabel",
                          "GranularitySetLabel", "GranularityUnsetLabel", "DensityLabel"}) {
    const std::string text = assembly.GetCatalogMsg(key).BuildMessage().ConvertToChar();
    EXPECT_EQ(text.find("ZORMeasureInertiaAssembly:"), std::string::npos) << key;
  }
}

TEST_F(ZORInertiaReportLayoutTest, ProgramReportGoesToAFileWholeOrToStandardOutput) {
  auto a = Assembly("P", {"A"});
  // Every flag set, 2-D: area 0 m2, G at 0, moments, axes, matrix, box: 24 value cells.
  const std::string stdoutText = zhost::CaptureStdout([&] {
    EXPECT_EQ(ZORWriteInertiaReport(a.get(), 1, nullptr, nullptr, nullptr, nullptr), S_OK);
  });
  const std::vector<std::string> lines = Lines(stdoutText);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[7], ""); // the report, then one more line end
  EXPECT_EQ(lines[0].size(), size_t(12 + 3 + 16 + 3 + 24 * (15 + 3)));

  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir =
      fs::temp_directory_path() / ("zor_program_report_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "report.txt";
  ASSERT_EQ(ZORWriteInertiaReport(a.get(), 1, nullptr, nullptr, nullptr, file.c_str()), S_OK);
  std::ifstream in(file);
  std::ostringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), stdoutText);

  // Unwritable targets: a missing directory, a directory in the file's place.
  const fs::path missing = dir / "missing" / "report.txt";
  EXPECT_EQ(ZORWriteInertiaReport(a.get(), 1, nullptr, nullptr, nullptr, missing.c_str()), E_FAIL);
  EXPECT_EQ(ZORWriteInertiaReport(a.get(), 1, nullptr, nullptr, nullptr, dir.c_str()), E_FAIL);
  // Unlike the writer, which accepts a null assembly, this function fails, and it does so before
  // touching the target: the file written above must still hold the first report.
  EXPECT_EQ(ZORWriteInertiaReport(nullptr, 1, nullptr, nullptr, nullptr, file.c_str()), E_FAIL);
  std::ifstream again(file);
  std::ostringstream kept;
  kept << again.rdbuf();
  EXPECT_EQ(kept.str(), stdoutText);
  fs::remove_all(dir);
}

} // namespace
