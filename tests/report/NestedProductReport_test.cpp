// The text report of the nested scene (engine/NestedSceneFixture.h): one row per placed
// part and the total, each holding its mass, centre, matrices at G, at the origin, at a
// point and in the inner L's placed axis system, its principal moments, and the moment and
// radius of gyration about a skew line that misses every centre; every cell against the
// closed forms of the blocks placed by the composed placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ZORInertiaReportWriter.h"
#include "engine/NestedSceneFixture.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "support/ExpectBody.h"
#include "zhost/Knowledge.h"
#include "zhost/Parameters.h"

using namespace nestedscene;

namespace {

struct Table {
  std::vector<std::string> header;
  std::vector<std::map<std::string, double>> rows; // by header title
  std::vector<std::string> names;                  // the component cell of each row
};

std::string Trim(std::string t) {
  t.erase(0, t.find_first_not_of(' '));
  return t.erase(t.find_last_not_of(' ') + 1);
}

Table Parse(const std::string& text) {
  Table table;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
      cells.push_back(Trim(line.substr(from, bar - from)));
    if (cells.size() < 3) continue;
    if (cells[0] == "Component") {
      table.header = cells;
      continue;
    }
    std::map<std::string, double> row;
    for (std::size_t k = 2; k < cells.size() && k < table.header.size(); ++k)
      row[table.header[k]] = std::strtod(cells[k].c_str(), nullptr);
    table.rows.push_back(row);
    table.names.push_back(cells[0]);
  }
  return table;
}

} // namespace

TEST_F(NestedPlacementsTest, TheReportRowsHoldTheClosedFormsOfThePlacedParts) {
  ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
  zhost::SetCurrentUnit("MASS", "kg");
  zhost::SetCurrentUnit("LENGTH", "mm");
  zhost::SetUnitsSheetDecimals("MASS", 12);
  zhost::SetUnitsSheetDecimals("LENGTH", 9);
  zhost::SetUnitsSheetDecimals("INERTIAMOMENT", 15);

  const Rigid inner = Then(kModule, kInnerL);
  const std::vector<Body> parts = {L(inner), AluBlock(Then(kModule, kInnerBlock)), L(kOuterL)};
  const Body whole = Sum(parts);
  // The point and the line (mm for the report, m for the closed forms); the
  // axis system is the inner L's, placed by both turns.
  const V3 P{0.03, -0.02, 0.05};
  const V3 u{2.0 / 7, -3.0 / 7, 6.0 / 7};
  const auto [origin, axes] = AxesPlaced(inner, kAxisOriginMm, kAxisDirs);
  const ZORMathPoint Pm(P[0], P[1], P[2]);
  ZORMathPoint Pmm(P[0] * 1e3, P[1] * 1e3, P[2] * 1e3);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixP(&Pm, 0, ItemVolume), 1);
  const ZORMathAxis systemM = HostAxis(origin, axes);
  ZORMathAxis systemMm = HostAxis({origin[0] * 1e3, origin[1] * 1e3, origin[2] * 1e3}, axes);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixAS(&systemM, 0, ItemVolume), 1);
  ZORMathLine line(Pmm, ZORMathVector(2, -3, 6));

  int flags[40] = {};
  for (int i : {0, 3, 5, 6, 8, 9, 10, 11, 12})
    flags[i] = 1;
  ZORInertiaReportWriter writer(&Assembly(), flags, &line, &Pmm, &systemMm, 0);
  ZORUnicodeString report("");
  ASSERT_GE(writer.GenerateReport(report, nullptr), 0);
  const std::string text = report.ConvertToChar();
  const Table table = Parse(text);
  ASSERT_EQ(table.rows.size(), 4u) << text;
  EXPECT_EQ(table.names[3], "Product1");

  const Body* expected[4] = {&parts[0], &parts[1], &parts[2], &whole};
  const char* const xyz = "xyz";
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(table.names[r] + " row " + std::to_string(r));
    const std::map<std::string, double>& row = table.rows[r];
    const Body& b = *expected[r];
    const double tol = 1e-9 * Scale(b) + 1e-15;
    EXPECT_NEAR(row.at("Mass[kg]"), b.mass, 1e-9 * b.mass);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(row.at(std::string("G") + xyz[k] + "[mm]"), b.g[k] * 1e3, 1e-8) << k;
    const struct {
      const char* suffix;
      M3 matrix;
    } matrices[] = {{"", b.I},
                    {" origin", AtPoint(b, {0, 0, 0})},
                    {" point", AtPoint(b, P)},
                    {" frame", InAxes(b, origin, axes)}};
    for (const auto& m : matrices)
      for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
          const std::string title = std::string("I") + xyz[i] + xyz[j] + m.suffix + "[kgxm2]";
          EXPECT_NEAR(row.at(title), m.matrix[i][j], 50 * tol) << title;
        }
    const V3 moments = Eigenvalues(b.I);
    V3 shown{row.at("M1[kgxm2]"), row.at("M2[kgxm2]"), row.at("M3[kgxm2]")};
    std::sort(shown.begin(), shown.end());
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(shown[k], moments[k], tol) << "moment " << k;
    const double about = AboutLine(b, P, u);
    EXPECT_NEAR(row.at("Moment about axis[kgxm2]"), about, 50 * tol);
    EXPECT_NEAR(row.at("Radius of gyration[mm]"), std::sqrt(about / b.mass) * 1e3, 1e-6);
  }
}

// A part of two bodies placed by a turn and a shift, measured with every
// body: the part's row holds its total and a row per body follows under it.
// Each row, the bodies' ones included, has its own matrix at the point and in
// the axis system and its own moment about a skew line.
TEST_F(NestedPlacementsTest, EveryBodyRowHasItsOwnValuesAtTheReferences) {
  const std::vector<BlockMm> blocks = {{0, 0, 0, 50, 20, 10}, {-30, 25, 5, 15, 15, 40}};
  ZORDocument* part = Doc("ZORPart");
  zhost::SetMaterial(zhost::PartOf(part), kSteel);
  ZORBodyObject* bodies[2] = {zhost::MainBody(part), zhost::AddBody(zhost::PartOf(part))};
  for (int i = 0; i < 2; ++i) {
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Box({blocks[i].x0, blocks[i].y0, blocks[i].z0}, blocks[i].dx,
                               blocks[i].dy, blocks[i].dz, g),
              S_OK);
    zhost::AddPad(bodies[i], std::move(g));
  }
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), part, Host(kOuterL));
  ASSERT_EQ(Measure(Keep(zhost::PathTo(zhost::PartOf(part), {instance}))), S_OK);
  zhost::SetCurrentUnit("MASS", "kg");
  zhost::SetUnitsSheetDecimals("INERTIAMOMENT", 15);

  const Body placed[2] = {Placed(Block(blocks[0], kSteel), kOuterL),
                          Placed(Block(blocks[1], kSteel), kOuterL)};
  const Body whole = Sum({placed[0], placed[1]});
  const V3 P{0.03, -0.02, 0.05};
  const V3 origin{-0.01, 0.04, 0.02};
  const std::array<V3, 3> axes{{{0, 0.6, 0.8}, {0, -0.8, 0.6}, {1, 0, 0}}};
  const ZORMathPoint Pm(P[0], P[1], P[2]);
  ZORMathPoint Pmm(P[0] * 1e3, P[1] * 1e3, P[2] * 1e3);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixP(&Pm, 0, ItemNone), 1);
  const ZORMathAxis systemM = HostAxis(origin, axes);
  ZORMathAxis systemMm = HostAxis({origin[0] * 1e3, origin[1] * 1e3, origin[2] * 1e3}, axes);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixAS(&systemM, 0, ItemNone), 1);

  int flags[40] = {};
  for (int i : {0, 3, 5, 7, 8, 9, 11, 12})
    flags[i] = 1;
  zhost::SetUnitsSheetDecimals("LENGTH", 9);
  zhost::SetUnitsSheetDecimals("SCALAR", 12);
  const V3 u{2.0 / 7, -3.0 / 7, 6.0 / 7};
  ZORMathLine line(Pmm, ZORMathVector(2, -3, 6));
  ZORInertiaReportWriter writer(&Assembly(), flags, &line, &Pmm, &systemMm, 0);
  ZORUnicodeString report("");
  ASSERT_GE(writer.GenerateReport(report, nullptr), 0);
  const std::string text = report.ConvertToChar();
  const Table table = Parse(text);
  // The part's row (its total), then a row per body.
  ASSERT_EQ(table.rows.size(), 3u) << text;
  const Body* expected[3] = {&whole, &placed[0], &placed[1]};
  const char* const xyz = "xyz";
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const Body& b = *expected[r];
    const double tol = 1e-9 * Scale(b);
    EXPECT_NEAR(table.rows[r].at("Mass[kg]"), b.mass, 1e-3) << text;
    const struct {
      const char* suffix;
      M3 matrix;
    } matrices[] = {{"", b.I}, {" point", AtPoint(b, P)}, {" frame", InAxes(b, origin, axes)}};
    for (const auto& m : matrices)
      for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
          const std::string title = std::string("I") + xyz[i] + xyz[j] + m.suffix + "[kgxm2]";
          EXPECT_NEAR(table.rows[r].at(title), m.matrix[i][j], 50 * tol) << title;
        }
    EXPECT_NEAR(table.rows[r].at("Moment about axis[kgxm2]"), AboutLine(b, P, u), 50 * tol);
    // The part's box: its corners along its printed principal axes from G.
    // (A body measured through its part's operations has no box of its own.)
    if (r != 0) continue;
    std::array<V3, 3> a;
    V3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    const char* const axisTitles[3][3] = {
        {"A1x", "A1y", "A1z"}, {"A2x", "A2y", "A2z"}, {"A3x", "A3y", "A3z"}};
    const char* const boxTitles[2][3] = {{"Box Ox[mm]", "Box Oy[mm]", "Box Oz[mm]"},
                                         {"Box Lx[mm]", "Box Ly[mm]", "Box Lz[mm]"}};
    for (int k = 0; k < 3; ++k) {
      a[k] = {table.rows[r].at(axisTitles[k][0]), table.rows[r].at(axisTitles[k][1]),
              table.rows[r].at(axisTitles[k][2])};
      for (const V3& c : b.corners) {
        const double q = Dot({c[0] - b.g[0], c[1] - b.g[1], c[2] - b.g[2]}, a[k]);
        lo[k] = std::min(lo[k], q);
        hi[k] = std::max(hi[k], q);
      }
    }
    for (int k = 0; k < 3; ++k) {
      const double corner = b.g[k] + lo[0] * a[0][k] + lo[1] * a[1][k] + lo[2] * a[2][k];
      EXPECT_NEAR(table.rows[r].at(boxTitles[0][k]), corner * 1e3, 1e-6) << k << text;
      EXPECT_NEAR(table.rows[r].at(boxTitles[1][k]), (hi[k] - lo[k]) * 1e3, 1e-6) << k;
    }
  }
}

// Every column of the nested scene in units other than those the results are
// stored in: lengths in inches (centres, point, axis system, axis, radius,
// box), grams, cubic and square millimetres, grams per cubic centimetre.
// Areas and volumes by hand: the L is a 60 x 10 x 20 bar and a 10 x 40 x 20
// leg (4000 + 2800 mm2: the host puts the faces of a body's pads side by
// side, with no boolean, so the face they share counts on both; 12000 + 8000
// mm3), the block 30 x 20 x 10 (2200 mm2, 6000 mm3).
TEST_F(NestedPlacementsTest, EveryColumnIsInTheUsersUnits) {
  ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
  const struct {
    const char* magnitude;
    const char* unit;
    int decimals;
  } units[] = {{"LENGTH", "in", 10}, {"MASS", "g", 9},        {"VOLUME", "mm3", 6},
               {"AREA", "mm2", 6},   {"DENSITY", "g_cm3", 9}, {"INERTIAMOMENT", "kgxm2", 15},
               {"SCALAR", "", 12}};
  for (const auto& u : units) {
    if (*u.unit) {
      ASSERT_TRUE(zhost::SetCurrentUnit(u.magnitude, u.unit)) << u.magnitude;
    }
    zhost::SetUnitsSheetDecimals(u.magnitude, u.decimals);
  }
  const double in = 25.4; // mm

  const Rigid inner = Then(kModule, kInnerL);
  const std::vector<Body> parts = {L(inner), AluBlock(Then(kModule, kInnerBlock)), L(kOuterL)};
  const Body whole = Sum(parts);
  const double areaMm2[4] = {6800, 2200, 6800, 15800}, volumeMm3[4] = {20000, 6000, 20000, 46000};
  const double density[4] = {7.8, 2.7, 7.8, 0}; // g/cm3; the total's is mixed
  const V3 P{0.03, -0.02, 0.05};
  const V3 u{2.0 / 7, -3.0 / 7, 6.0 / 7};
  const auto [origin, axes] = AxesPlaced(inner, kAxisOriginMm, kAxisDirs);
  const ZORMathPoint Pm(P[0], P[1], P[2]);
  ZORMathPoint Pmm(P[0] * 1e3, P[1] * 1e3, P[2] * 1e3);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixP(&Pm, 0, ItemVolume), 1);
  const ZORMathAxis systemM = HostAxis(origin, axes);
  ZORMathAxis systemMm = HostAxis({origin[0] * 1e3, origin[1] * 1e3, origin[2] * 1e3}, axes);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixAS(&systemM, 0, ItemVolume), 1);
  ZORMathLine line(Pmm, ZORMathVector(2, -3, 6));

  int flags[40] = {};
  for (int i = 0; i <= 13; ++i)
    flags[i] = 1;
  ZORInertiaReportWriter writer(&Assembly(), flags, &line, &Pmm, &systemMm, 0);
  ZORUnicodeString report("");
  ASSERT_GE(writer.GenerateReport(report, nullptr), 0);
  const std::string text = report.ConvertToChar();
  const Table table = Parse(text);
  ASSERT_EQ(table.rows.size(), 4u) << text;

  const Body* expected[4] = {&parts[0], &parts[1], &parts[2], &whole};
  const char* const xyz = "xyz";
  const char* const XYZ = "XYZ";
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(table.names[r] + " row " + std::to_string(r));
    const std::map<std::string, double>& row = table.rows[r];
    const Body& b = *expected[r];
    const double tol = 1e-9 * Scale(b) + 1e-15;
    EXPECT_NEAR(row.at("Area[mm2]"), areaMm2[r], 1e-6);
    EXPECT_NEAR(row.at("Volume[mm3]"), volumeMm3[r], 1e-6);
    if (r < 3) {
      EXPECT_NEAR(row.at("Density[g_cm3]"), density[r], 1e-9);
    }
    EXPECT_NEAR(row.at("Mass[g]"), b.mass * 1e3, 1e-9 * b.mass * 1e3);
    for (int k = 0; k < 3; ++k) {
      const std::string c(1, xyz[k]), C(1, XYZ[k]);
      EXPECT_NEAR(row.at("G" + c + "[in]"), b.g[k] * 1e3 / in, 1e-9) << k;
      EXPECT_NEAR(row.at("Point " + c + "[in]"), P[k] * 1e3 / in, 1e-9) << k;
      EXPECT_NEAR(row.at("Frame O" + c + "[in]"), origin[k] * 1e3 / in, 1e-9) << k;
      EXPECT_NEAR(row.at("Axis O" + c + "[in]"), P[k] * 1e3 / in, 1e-9) << k;
      EXPECT_NEAR(row.at("Axis D" + c), u[k] * 7, 1e-12) << k; // as given
      for (int d = 0; d < 3; ++d) {
        const char title[] = {'F', 'r', 'a', 'm', 'e', ' ', "UVW"[d], xyz[k], '\0'};
        EXPECT_NEAR(row.at(title), axes[d][k], 1e-12) << d << k;
      }
    }
    const double about = AboutLine(b, P, u);
    EXPECT_NEAR(row.at("Moment about axis[kgxm2]"), about, 50 * tol);
    EXPECT_NEAR(row.at("Radius of gyration[in]"), std::sqrt(about / b.mass) * 1e3 / in, 1e-8);
    EXPECT_EQ(row.at("Equivalent"), 0.0);
    // The box along the printed principal axes, in inches.
    std::array<V3, 3> a;
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 3; ++i) {
        const char title[] = {'A', static_cast<char>('1' + k), xyz[i], '\0'};
        a[k][i] = row.at(title);
      }
    const InertialBox box = BoxAlong(b, a);
    for (int k = 0; k < 3; ++k) {
      const std::string c(1, xyz[k]);
      EXPECT_NEAR(row.at("Box O" + c + "[in]"), box.origin[k] * 1e3 / in, 1e-7) << k;
      EXPECT_NEAR(row.at("Box L" + c + "[in]"), box.length[k] * 1e3 / in, 1e-7) << k;
    }
  }
}

// The aluminium block's part declaring an inertia equivalent, inside the
// turned sub-product: its row prints the declared values placed by both
// placements and is flagged as an equivalent; the total sums it with the two
// Ls and counts one equivalent.
TEST_F(NestedPlacementsTest, AnEquivalentRowPrintsThePlacedDeclaredValues) {
  zhost::EquivalentValues declared;
  declared.volume = 0.004;
  declared.mass = 10.0;
  const V3 cogMm{100, -40, 25};
  std::copy(cogMm.begin(), cogMm.end(), declared.cog);
  const double matrix[6] = {1, 2, 3, 0.5, 0, -0.25};
  std::copy(matrix, matrix + 6, declared.matrixAtG);
  ASSERT_NE(zhost::DeclareEquivalent(zhost::PartOf(partB_), declared), nullptr);
  ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
  zhost::SetCurrentUnit("MASS", "kg");
  zhost::SetCurrentUnit("LENGTH", "mm");
  zhost::SetUnitsSheetDecimals("MASS", 12);
  zhost::SetUnitsSheetDecimals("LENGTH", 9);
  zhost::SetUnitsSheetDecimals("INERTIAMOMENT", 15);

  // The declared coefficients are the matrix's own: rows (xx, xy, xz), (xy, yy, yz), (xz, yz, zz).
  Body equivalent;
  equivalent.volume = declared.volume;
  equivalent.mass = declared.mass;
  equivalent.g = {cogMm[0] * 1e-3, cogMm[1] * 1e-3, cogMm[2] * 1e-3};
  equivalent.I = {{{1, 0.5, 0}, {0.5, 2, -0.25}, {0, -0.25, 3}}};
  const std::vector<Body> parts = {L(Then(kModule, kInnerL)),
                                   Placed(equivalent, Then(kModule, kInnerBlock)), L(kOuterL)};
  const Body whole = Sum(parts);

  int flags[40] = {};
  for (int i : {0, 3, 5, 8, 13})
    flags[i] = 1;
  ZORInertiaReportWriter writer(&Assembly(), flags, nullptr, nullptr, nullptr, 0);
  ZORUnicodeString report("");
  ASSERT_GE(writer.GenerateReport(report, nullptr), 0);
  const std::string text = report.ConvertToChar();
  const Table table = Parse(text);
  ASSERT_EQ(table.rows.size(), 4u) << text;
  const Body* expected[4] = {&parts[0], &parts[1], &parts[2], &whole};
  const double equivalents[4] = {0, 1, 0, 1};
  const char* const xyz = "xyz";
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(table.names[r] + " row " + std::to_string(r) + "\n" + text);
    const std::map<std::string, double>& row = table.rows[r];
    const Body& b = *expected[r];
    EXPECT_EQ(row.at("Equivalent"), equivalents[r]);
    EXPECT_NEAR(row.at("Mass[kg]"), b.mass, 1e-9 * b.mass);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(row.at(std::string("G") + xyz[k] + "[mm]"), b.g[k] * 1e3, 1e-8) << k;
    for (int i = 0; i < 3; ++i)
      for (int j = i; j < 3; ++j) {
        const std::string title = std::string("I") + xyz[i] + xyz[j] + "[kgxm2]";
        EXPECT_NEAR(row.at(title), b.I[i][j], 1e-9 * Scale(b)) << title;
      }
  }
}
