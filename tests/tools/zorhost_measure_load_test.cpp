// zorhost demo and zorhost measure, run as separate processes; the expected
// figures are worked out by hand from the sample and the files written here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/BoxFacets.h"
#include "support/RunCommand.h"

namespace {

struct Outcome : testsupport::CommandRun {
  std::string err; // stderr
};

Outcome Zorhost(const std::string& args) {
  const std::string errFile =
      std::string(ZOR_TEST_BINARY_DIR) + "/zorhost_measure_err_" + std::to_string(getpid());
  const std::string command =
      std::string("'") + ZORHOST_PATH + "' " + args + " 2>'" + errFile + "'";
  Outcome run{testsupport::RunCommand(command), ""};
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  std::remove(errFile.c_str());
  return run;
}

// The block of lines printed for the result titled `title` ("Total", "Sub-component 2").
std::string Block(const std::string& out, const std::string& title) {
  const std::size_t start = out.find(title + ": ");
  if (start == std::string::npos) return "";
  const std::size_t end = out.find("\n\n", start);
  return out.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\n";
}

bool HasLine(const std::string& block, const std::string& line) {
  return block.find("  " + line + "\n") != std::string::npos;
}

using Corner = std::array<double, 3>;
using Facet = std::array<Corner, 3>;

// The twelve outward triangles of the box [x0, x0 + a] × [y0, y0 + b] ×
// [z0, z0 + c] (mm).
std::vector<Facet> BoxFacets(double a, double b, double c, Corner at = {0, 0, 0}) {
  return testsupport::BoxFacets(at[0], at[1], at[2], a, b, c);
}

// An ASCII mesh of the triangles.
std::string Stl(const std::vector<Facet>& facets) {
  std::string s = "solid mesh\n";
  for (const Facet& f : facets) {
    s += " facet normal 0 0 0\n  outer loop\n";
    for (const Corner& p : f)
      s += "   vertex " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " +
           std::to_string(p[2]) + "\n";
    s += "  endloop\n endfacet\n";
  }
  return s + "endsolid mesh\n";
}

std::string BoxStl(double a, double b, double c) { return Stl(BoxFacets(a, b, c)); }

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = std::string(ZOR_TEST_BINARY_DIR) + "/" + name;
  std::ofstream(path) << text;
  return path;
}

// The sample: Bracket = steel 0.1 × 0.05 × 0.02 m (7800 · 1e-4 = 0.78 kg) and
// aluminium 0.05³ m (2700 · 1.25e-4 = 0.3375 kg): 1.1175 kg, mixed density;
// each Pin steel 0.02 × 0.02 × 0.1 m = 4e-5 m³, 0.312 kg; Pin.2's centre
// (0, 0, 0.05) turned a quarter about x is (0, -0.05, 0), placed at
// (0.1, 0.2, 0): (0.1, 0.15, 0); Motor declares 2.5 kg and 7.68e-4 m³
// (density 2.5 / 7.68e-4 = 3255.208333333) with its centre (0, 0, 0.06) in its
// own axes, placed at (0.3, 0, 0); Cover: a skin 0.15 × 0.05 m = 0.0075 m²,
// 10 kg/m², left out of the 3-D total. Total: 1.1175 + 2 · 0.312 + 2.5 =
// 4.2415 kg, volume 1e-4 + 1.25e-4 + 8e-5 + 7.68e-4 = 1.073e-3 m³.
TEST(ZorhostDemo, PrintsTheSampleWithHandComputedTotals) {
  Outcome run = Zorhost("demo");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string bracket = Block(run.out, "Sub-component 1");
  EXPECT_TRUE(HasLine(bracket, "mass                 1.117500000 kg")) << bracket;
  EXPECT_TRUE(HasLine(bracket, "density              mixed")) << bracket;
  const std::string pin2 = Block(run.out, "Sub-component 3");
  EXPECT_TRUE(HasLine(pin2, "centre of gravity    0.1000000000 0.1500000000 0 m")) << pin2;
  EXPECT_TRUE(HasLine(pin2, "mass                 0.3120000000 kg")) << pin2;
  const std::string motor = Block(run.out, "Sub-component 4");
  EXPECT_TRUE(HasLine(motor, "item type            volume (declared equivalent)")) << motor;
  EXPECT_TRUE(HasLine(motor, "mass                 2.500000000 kg")) << motor;
  EXPECT_TRUE(HasLine(motor, "density              3255.208333 kg/m3")) << motor;
  EXPECT_TRUE(HasLine(motor, "centre of gravity    0.3000000000 0 0.06000000000 m")) << motor;
  // Declared values carry no geometry: no box for Motor, nor for the total.
  EXPECT_TRUE(HasLine(motor, "bounding box origin  not defined")) << motor;
  EXPECT_TRUE(HasLine(motor, "bounding box lengths not defined")) << motor;
  const std::string cover = Block(run.out, "Sub-component 5");
  EXPECT_TRUE(HasLine(cover, "item type            surface")) << cover;
  EXPECT_TRUE(HasLine(cover, "area                 0.007500000000 m2")) << cover;
  const std::string total = Block(run.out, "Total");
  EXPECT_TRUE(HasLine(total, "item type            volume")) << total;
  EXPECT_TRUE(HasLine(total, "mass                 4.241500000 kg")) << total;
  EXPECT_TRUE(HasLine(total, "volume               0.001073000000 m3")) << total;
  EXPECT_TRUE(HasLine(total, "density              mixed")) << total;
  EXPECT_TRUE(HasLine(total, "bounding box origin  not defined")) << total;
  EXPECT_TRUE(HasLine(total, "bounding box lengths not defined")) << total;
  // The same text on a second run.
  EXPECT_EQ(Zorhost("demo").out, run.out);
}

// The update road after the measurement: Bracket kept as a measure of both
// bodies (1.1175 kg); its steel box made 200 mm long weighs 7800 · 2e-4 =
// 1.56 kg, so 1.56 + 0.3375 = 1.8975 kg after the container update, and only
// then. Pin.1 (centre (0, 0.2, 0.05) m) kept through the product's file, then
// the reloaded Pin.1 moved by 0.1 m along y: (0, 0.3, 0.05).
TEST(ZorhostDemo, TheKeptMeasuresFollowTheGeometryAndTheMove) {
  Outcome run = Zorhost("demo");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string road = run.out.substr(run.out.find("\nUpdate road\n"));
  const std::string lines[] = {
      "  kept:                  state up to date, mass 1.117500000 kg, centre of gravity",
      "  PartBody box 200 mm:   state not up to date, mass 1.117500000 kg,",
      "  container updated:     state up to date, mass 1.897500000 kg,",
      "  kept:                  state up to date, mass 0.3120000000 kg, centre of gravity "
      "0 0.2000000000 0.05000000000 m",
      "  saved and reloaded:    state up to date, mass 0.3120000000 kg, centre of gravity "
      "0 0.2000000000 0.05000000000 m",
      "  Pin.1 moved by 100 mm: state not up to date, mass 0.3120000000 kg, centre of gravity "
      "0 0.2000000000 0.05000000000 m",
      "  container updated:     state up to date, mass 0.3120000000 kg, centre of gravity "
      "0 0.3000000000 0.05000000000 m",
  };
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = road.find("\n" + line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << road;
    at = found + 1;
  }
}

// A box 10 × 20 × 30 mm at 2000 kg/m³: volume 6e-6 m³, mass 0.012 kg, centre
// (0.005, 0.01, 0.015) m, matrix at G = m/12 · diag(0.02² + 0.03², 0.01² + 0.03²,
// 0.01² + 0.02²) = diag(1.3e-6, 1e-6, 5e-7).
TEST(ZorhostMeasure, MeasuresAMeshFileAsAPart) {
  const std::string box = WriteFile("zorhost_measure_box.stl", BoxStl(10, 20, 30));
  Outcome run = Zorhost("measure --density 2000 '" + box + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string total = Block(run.out, "Total");
  EXPECT_TRUE(HasLine(total, "volume               6.000000000e-06 m3")) << total;
  EXPECT_TRUE(HasLine(total, "density              2000.000000 kg/m3")) << total;
  EXPECT_TRUE(HasLine(total, "mass                 0.01200000000 kg")) << total;
  EXPECT_TRUE(HasLine(total, "centre of gravity    0.005000000000 0.01000000000 0.01500000000 m"))
      << total;
  EXPECT_TRUE(HasLine(total, "inertia matrix at G  1.300000000e-06 0 0 kg.m2")) << total;
  EXPECT_TRUE(HasLine(total, "                     0 1.000000000e-06 0 kg.m2")) << total;
  EXPECT_TRUE(HasLine(total, "                     0 0 5.000000000e-07 kg.m2")) << total;
  // Without a density: the default 1000 kg/m³.
  run = Zorhost("measure '" + box + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(HasLine(Block(run.out, "Total"), "mass                 0.006000000000 kg"))
      << run.out;
  std::remove(box.c_str());
}

// Every value with 10 significant digits, however small or large. A cube of
// side a and mass m has m a² / 6 on the diagonal of its matrix at G.
//  - 1 mm of steel: m = 7800 · 1e-9 = 7.8e-6 kg, 7.8e-6 · 1e-6 / 6 = 1.3e-12;
//  - the box 10 × 20 × 30 mm at 1e300 kg/m³: m = 6e-6 · 1e300 = 6e294 kg,
//    m / 12 · (0.02² + 0.03²) = 6.5e290;
//  - 1 µm at 1 kg/m³: m = 1e-18 kg and m a² / 6 = 1.67e-31: a matrix too
//    small for principal axes, which are then not defined.
TEST(ZorhostMeasure, PrintsEveryDigitOfSmallAndLargeValues) {
  struct Case {
    const char* what;
    std::vector<double> sides;
    const char* density;
    std::vector<std::string> lines;
  } cases[] = {
      {"a 1 mm steel cube",
       {1, 1, 1},
       "7800",
       {"volume               1.000000000e-09 m3", "mass                 7.800000000e-06 kg",
        "centre of gravity    0.0005000000000 0.0005000000000 0.0005000000000 m",
        "inertia matrix at G  1.300000000e-12 0 0 kg.m2",
        "principal moments    1.300000000e-12 1.300000000e-12 1.300000000e-12 kg.m2"}},
      {"a heavy box",
       {10, 20, 30},
       "1e300",
       {"density              1.000000000e+300 kg/m3", "mass                 6.000000000e+294 kg",
        "inertia matrix at G  6.500000000e+290 0 0 kg.m2"}},
      {"a 1 um cube",
       {0.001, 0.001, 0.001},
       "1",
       {"mass                 1.000000000e-18 kg", "principal axis 1     not defined",
        "principal axis 2     not defined", "principal axis 3     not defined"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file =
        WriteFile("zorhost_digits.stl", BoxStl(c.sides[0], c.sides[1], c.sides[2]));
    Outcome run = Zorhost("measure --density " + std::string(c.density) + " '" + file + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string total = Block(run.out, "Total");
    for (const std::string& line : c.lines)
      EXPECT_TRUE(HasLine(total, line)) << line << "\n" << total;
    std::remove(file.c_str());
  }
}

// Meshes as users have them, at 1000 kg/m³, each 10 mm cube weighing
// 0.001 kg with m (a² + a²) / 12 = 1.666666667e-8 kg·m² about its centre.
//  - two cubes sharing an edge, centres (5, 5, 5) and (15, 15, 5) mm: G at
//    (10, 10, 5) mm, each 5 mm off in x and y: Jxx = Jyy = 2 (1.6667e-8 +
//    0.001 · 25e-6) = 8.333333333e-8, Jzz = 2 (1.6667e-8 + 0.001 · 50e-6) =
//    1.333333333e-7, Jxy = -2 · 0.001 · 25e-6 = -5e-8;
//  - one cube with every triangle stored twice: the cube;
//  - a cube without its top: a surface of 5 · 100 mm², centroid at height
//    (100 · 0 + 400 · 5) / 500 = 4 mm.
TEST(ZorhostMeasure, MeasuresClosedNonManifoldRepeatedAndOpenMeshes) {
  std::vector<Facet> twoCubes = BoxFacets(10, 10, 10);
  for (const Facet& f : BoxFacets(10, 10, 10, {10, 10, 0}))
    twoCubes.push_back(f);
  std::vector<Facet> doubled = BoxFacets(10, 10, 10);
  for (const Facet& f : BoxFacets(10, 10, 10))
    doubled.push_back(f);
  std::vector<Facet> open = BoxFacets(10, 10, 10);
  open.erase(open.begin() + 2, open.begin() + 4); // the top, z = 10
  struct Case {
    const char* what;
    std::vector<Facet> facets;
    std::vector<std::string> lines;
    const char* notice; // on standard error, or null
  } cases[] = {
      {"two cubes sharing an edge",
       twoCubes,
       {"item type            volume", "volume               2.000000000e-06 m3",
        "mass                 0.002000000000 kg",
        "centre of gravity    0.01000000000 0.01000000000 0.005000000000 m",
        "inertia matrix at G  8.333333333e-08 -5.000000000e-08 0 kg.m2",
        "                     -5.000000000e-08 8.333333333e-08 0 kg.m2",
        "                     0 0 1.333333333e-07 kg.m2"},
       nullptr},
      {"a cube stored twice",
       doubled,
       {"item type            volume", "volume               1.000000000e-06 m3",
        "mass                 0.001000000000 kg"},
       "12 triangles repeat an earlier one exactly and were counted once"},
      {"an open box",
       open,
       {"item type            surface", "area                 0.0005000000000 m2",
        "centre of gravity    0.005000000000 0.005000000000 0.004000000000 m"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = WriteFile("zorhost_mesh.stl", Stl(c.facets));
    Outcome run = Zorhost("measure '" + file + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string total = Block(run.out, "Total");
    for (const std::string& line : c.lines)
      EXPECT_TRUE(HasLine(total, line)) << line << "\n" << total;
    if (c.notice)
      EXPECT_NE(run.err.find(file + ": " + c.notice), std::string::npos) << run.err;
    else
      EXPECT_EQ(run.err, "");
    std::remove(file.c_str());
  }
}

// A refusal names the file and the reason.
TEST(ZorhostMeasure, RefusalsNameTheFileAndTheReason) {
  // A triangle and its reverse: closed, but it encloses nothing.
  const Facet t = {Corner{0, 0, 0}, Corner{10, 0, 0}, Corner{0, 10, 0}};
  const Facet back = {t[0], t[2], t[1]};
  const std::string flat = WriteFile("zorhost_flat.stl", Stl({t, back}));
  const std::string text = WriteFile("zorhost_text.stl", "hello, this is no mesh\n");
  struct Case {
    const std::string& file;
    const char* reason;
  } cases[] = {
      {flat, "its closed surfaces enclose no volume"},
      {text, "and its text does not start with 'solid'"},
  };
  for (const Case& c : cases) {
    Outcome run = Zorhost("measure '" + c.file + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("zorhost measure: " + c.file + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
  std::remove(flat.c_str());
  std::remove(text.c_str());
}

// The files are read several at a time; the parts, and the first refusal,
// follow the command line. Box k is k × 10 × 10 mm: 1e-7 k m³, 1e-4 k kg.
TEST(ZorhostMeasure, PartsFollowTheCommandLine) {
  std::vector<std::string> files;
  std::string args = "measure";
  for (int k : {3, 1, 4, 2, 5, 6, 7, 8, 9}) {
    files.push_back(WriteFile("zorhost_order_" + std::to_string(k) + ".stl", BoxStl(k, 10, 10)));
    args += " '" + files.back() + "'";
  }
  Outcome run = Zorhost(args);
  ASSERT_EQ(run.status, 0) << run.err;
  int index = 1;
  for (int k : {3, 1, 4, 2, 5, 6, 7, 8, 9}) {
    const std::string block = Block(run.out, "Sub-component " + std::to_string(index++));
    EXPECT_NE(block.find(": zorhost_order_" + std::to_string(k) + ".1\n"), std::string::npos)
        << block;
    EXPECT_TRUE(HasLine(block, "mass                 0.000" + std::to_string(k) + "000000000 kg"))
        << block;
  }
  const std::string bad1 = WriteFile("zorhost_order_bad1.stl", "solid x\n oops\n");
  const std::string bad2 = WriteFile("zorhost_order_bad2.stl", "solid x\n oops\n");
  run = Zorhost("measure '" + files[0] + "' '" + bad2 + "' '" + bad1 + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(bad2 + ": "), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(bad1), std::string::npos) << run.err;
  for (const std::string& f : files)
    std::remove(f.c_str());
  std::remove(bad1.c_str());
  std::remove(bad2.c_str());
}

TEST(ZorhostMeasure, BadInputMeasuresNothing) {
  const std::string box = WriteFile("zorhost_measure_good.stl", BoxStl(10, 10, 10));
  const std::string bad = WriteFile("zorhost_measure_bad.stl", "solid x\n facet normal oops\n");
  const std::string missing = std::string(ZOR_TEST_BINARY_DIR) + "/no_such_file.stl";
  struct Case {
    const char* what;
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"a malformed file after a good one", "measure '" + box + "' '" + bad + "'", 1},
      {"a missing file", "measure '" + missing + "'", 1},
      {"no file", "measure", 2},
      {"a density that is no number", "measure --density heavy '" + box + "'", 2},
      {"a density of zero", "measure --density 0 '" + box + "'", 2},
      {"an unknown option", "measure --mass 3 '" + box + "'", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome run = Zorhost(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("zorhost"), std::string::npos) << run.err;
  }
  EXPECT_NE(Zorhost("measure '" + bad + "'").err.find(bad), std::string::npos);
  std::remove(box.c_str());
  std::remove(bad.c_str());
}

} // namespace

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The report line of the row named `name`: its first cell, padded.
bool HasReportRow(const std::string& report, const std::string& name) {
  return report.find("\n" + name + " ") != std::string::npos;
}

} // namespace

TEST(ZorhostReport, WritesTheReportOfTheMeasuredAssembly) {
  const std::string file =
      std::string(ZOR_TEST_BINARY_DIR) + "/zorhost_report_" + std::to_string(getpid()) + ".txt";
  std::remove(file.c_str());
  Outcome run = Zorhost("demo --report '" + file + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string report = ReadFile(file);
  // Heading lines, a row per sub-component and the total row of the sample.
  EXPECT_NE(report.find("Product\tDemo\n"), std::string::npos);
  for (const char* row : {"Bracket.1", "Pin.1", "Pin.2", "Motor.1", "Cover.1", "Demo"})
    EXPECT_TRUE(HasReportRow(report, row)) << row;
  // Without a file the same report follows the printed results.
  run = Zorhost("demo --report");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Product\tDemo\n"), std::string::npos);

  // An unwritable target fails and leaves the earlier report untouched.
  const std::string blocked = file + ".d/report.txt";
  run = Zorhost("demo --report '" + blocked + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not be written to " + blocked + ": No such file or directory"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadFile(file), report);
  std::remove(file.c_str());
}

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// The report target and the density are checked before anything is measured
// or written: the user's meshes are never replaced by a report.
TEST(ZorhostMeasure, ReportTargetsAndDensitiesAreCheckedFirst) {
  const std::string tag = std::to_string(getpid());
  const std::string a = WriteFile("zorhost_args_a_" + tag + ".stl", BoxStl(10, 20, 30));
  const std::string b = WriteFile("zorhost_args_b_" + tag + ".stl", BoxStl(10, 10, 10));
  const std::string meshAnyName = WriteFile("zorhost_args_mesh_" + tag + ".dat", BoxStl(1, 1, 1));
  const std::string link = std::string(ZOR_TEST_BINARY_DIR) + "/zorhost_args_link_" + tag + ".txt";
  std::remove(link.c_str());
  ASSERT_EQ(::symlink(a.c_str(), link.c_str()), 0);
  const std::string aText = Slurp(a);
  struct Case {
    const char* what;
    std::string args;
    const char* reason;
  };
  const Case cases[] = {
      {"a report over an input mesh", "--report '" + a + "' '" + a + "' '" + b + "'",
       "is the input file"},
      {"a report over another mesh", "--report '" + a + "' '" + b + "'", "existing mesh file"},
      {"a report over a mesh of another name", "--report '" + meshAnyName + "' '" + b + "'",
       "existing mesh file"},
      {"a report through a link to an input", "--report '" + link + "' '" + a + "'",
       "is the input file"},
      {"a report followed by an option", "--report --density 7800 '" + b + "'",
       "not the option '--density'"},
      {"a hexadecimal density", "--density 0x10 '" + b + "'", "--density"},
      {"an infinite density", "--density inf '" + b + "'", "--density"},
      {"a density too large to hold", "--density 1e999 '" + b + "'", "--density"},
      {"a signed density", "--density +7800 '" + b + "'", "--density"},
      {"a density with blanks", "--density ' 7800' '" + b + "'", "--density"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome run = Zorhost("measure " + c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(Slurp(a), aText);
  }
  // Plain decimals, with a fraction or an exponent, are densities.
  for (const char* density : {"7.8e3", "7800.", "7800"}) {
    Outcome run = Zorhost(std::string("measure --density ") + density + " '" + a + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    // 10 × 20 × 30 mm = 6e-6 m³ at 7800 kg/m³: 0.0468 kg.
    EXPECT_TRUE(HasLine(Block(run.out, "Total"), "mass                 0.04680000000 kg"))
        << density;
  }
  for (const std::string& f : {a, b, meshAnyName, link})
    std::remove(f.c_str());
}

// A file-size limit makes the report write fail cleanly: no signal kills the
// program, the old report stays and no temporary file is left.
TEST(ZorhostMeasure, AFileSizeLimitFailsTheReportCleanly) {
  const std::string dir =
      std::string(ZOR_TEST_BINARY_DIR) + "/zorhost_fsize_" + std::to_string(getpid());
  ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir '" + dir + "'").c_str()), 0);
  const std::string box =
      WriteFile("zorhost_fsize_" + std::to_string(getpid()) + "/box.stl", BoxStl(1, 2, 3));
  const std::string report = dir + "/report.txt";
  { std::ofstream(report) << "old"; }
  // 1 block of 512 bytes: the message fits, the report does not.
  const std::string command = "ulimit -f 1; '" + std::string(ZORHOST_PATH) +
                              "' measure --report '" + report + "' '" + box + "' 2>'" + dir +
                              "/err'";
  const testsupport::CommandRun run = testsupport::RunCommand(command);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(Slurp(dir + "/err").find("File too large"), std::string::npos) << Slurp(dir + "/err");
  EXPECT_EQ(Slurp(report), "old");
  int entries = 0; // box.stl, report.txt, err
  for (const auto& e : std::filesystem::directory_iterator(dir))
    entries += e.path().empty() ? 0 : 1;
  EXPECT_EQ(entries, 3);
  std::system(("rm -rf '" + dir + "'").c_str());
}
