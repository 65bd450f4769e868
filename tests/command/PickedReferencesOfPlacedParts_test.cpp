// The inertia command's references picked through placed instances: a vertex, an edge and an
// axis system of a part. A product of a steel L placed by a turn about a skew axis and a
// shift and a block of default density, with another density typed before the picks; the
// same on placed surfaces; and an L inside a turned sub-product. What the command holds and
// shows, the report the export writes and the measure OK keeps are the closed forms of the
// placed blocks and plates (tests/support/PlacedBodies.h).
#include "PlacedReferencesFixture.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ZORDlgFileInertiaExport.h"
#include "math/ZORMathLine.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORModelObjects.h"
#include "support/ExpectBody.h"
#include "support/PlacedBodies.h"
#include "support/PublishedValue.h"
#include "support/RigidPlacement.h"
#include "zhost/Features.h"
#include "zhost/Knowledge.h"
#include "zhost/Ui.h"

using namespace testsupport;
using namespace placedrefs; // the placed L and block

namespace {

constexpr double kTyped = 4000;

Body Whole(double blockDensity) {
  std::vector<Body> parts;
  for (const BlockMm& b : kL)
    parts.push_back(Placed(Block(b, kSteel), kLPlaced));
  parts.push_back(Placed(Block(kBlock, blockDensity), kBlockPlaced));
  return Sum(parts);
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The cells of the report's row whose component begins with `name`, by column title.
std::map<std::string, double> ReportRow(const std::string& text, const std::string& name) {
  auto cells = [](const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1) {
      std::string c = line.substr(from, bar - from);
      c.erase(0, c.find_first_not_of(' '));
      out.push_back(c.erase(c.find_last_not_of(' ') + 1));
    }
    return out;
  };
  std::vector<std::string> header;
  std::map<std::string, double> row;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> c = cells(line);
    if (c.size() < 3) continue;
    if (c[0] == "Component") header = c;
    if (c[0].rfind(name, 0) != 0) continue;
    for (std::size_t k = 2; k < c.size() && k < header.size(); ++k)
      row[header[k]] = std::strtod(c[k].c_str(), nullptr);
  }
  return row;
}

} // namespace

// The command's dialog with every page, its export directory, and picks of
// references through an instance.
class ReferencesTest : public PlacedReferencesTest {
protected:
  void SetUp() override {
    PlacedReferencesTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zor_typed_density_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    PlacedReferencesTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // The axis system picked as reference: its page shows the matrix there.
  void PickAxisSystem(ZORProductObject* instance, ZORFeatureObject* system) {
    zhost::Ui::Toggle(Button(kAxisSystemButton));
    PickThrough({instance}, system);
  }
  // The moment about the line and the radius of gyration as the page shows them.
  void ExpectMomentShown(double moment, double mass) {
    const std::string a = "TabPageInertiaA/FrameInertiaA/InertiaMomentA/";
    EXPECT_EQ(shown::EditorText(dialog_, kTabs + a + "MomentAFrame_E/MomentA"),
              shown::Printed("INERTIAMOMENT", moment));
    EXPECT_EQ(shown::EditorText(dialog_, kTabs + a + "RadiusMomentAFrame_E/RadiusMomentA"),
              shown::Printed("LENGTH", std::sqrt(moment / mass) * 1000));
  }
  // The report the export writes, every value with enough digits to compare.
  std::string Export(const char* name) {
    zhost::SetUnitsSheetDecimals("INERTIAMOMENT", 15);
    zhost::SetUnitsSheetDecimals("MASS", 12);
    zhost::SetUnitsSheetDecimals("LENGTH", 9);
    zhost::Ui::Click(zhost::Ui::Find(dialog_, std::string(kButtons) + "/ExportButton"));
    ZORDlgFileInertiaExport* exporter = dialog_->GetExportDialog();
    EXPECT_NE(exporter, nullptr);
    if (!exporter) return "";
    zhost::Ui::PickFile(exporter, name, dir_.string());
    zhost::Ui::Ok(exporter);
    return ReadFile(dir_ / name);
  }

  std::filesystem::path dir_;
};

class TypedDensityThenReferencesTest : public ReferencesTest {
protected:
  void SetUp() override {
    ReferencesTest::SetUp();
    MakeL();
    ZORDocument* partB = MakeBlock();
    product_ = zhost::NewDocument("ZORProduct");
    instL_ = zhost::AddInstance(zhost::RootProduct(product_), partL_, Host(kLPlaced));
    zhost::AddInstance(zhost::RootProduct(product_), partB, Host(kBlockPlaced));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }

  ZORDocument* product_ = nullptr;
  ZORProductObject* instL_ = nullptr;
};

TEST_F(TypedDensityThenReferencesTest, ReferencesPickedAfterTheDensityUseIt) {
  ASSERT_NO_FATAL_FAILURE(Measure(PathTo(zhost::RootProduct(product_))));
  ASSERT_NO_FATAL_FAILURE(TypeDensity("4000"));
  const Body whole = Whole(kTyped);
  const double tol = 1e-9 * Scale(whole);
  // The block's share changes the principal axes: the box is taken again along them.
  ASSERT_NE(cmd_->GetResult(), nullptr);
  ExpectResult(*cmd_->GetResult(), whole);

  // The references, each picked after the density was typed.
  PickAxisSystem(instL_, axisSystem_);
  const auto [origin, axes] = AxesPlaced(kLPlaced);
  const M3 inAxes = InAxes(whole, origin, axes);
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixAS()), inAxes, 50 * tol,
               "in the axis system");
  EXPECT_EQ(Row("TabPageInertiaAS/FrameInertiaAS/InertiaMatrixAS", "IXX_AS_F"),
            shown::Printed("INERTIAMOMENT", inAxes[0][0]));

  const V3 P = PickPoint(instL_, bar_, 7);
  const M3 atP = AtPoint(whole, P);
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixP()), atP, 50 * tol, "at P");
  EXPECT_EQ(Row("TabPageInertiaP/FrameInertiaP/InertiaMatrixP", "IYY_P_F"),
            shown::Printed("INERTIAMOMENT", atP[1][1]));

  const auto [Q, u] = PickLine(instL_, bar_, 5);
  const double moment = AboutLine(whole, Q, u);
  ExpectMomentShown(moment, whole.mass);

  // The export: the total row of the report holds the same values.
  const std::string text = Export("typed.txt");
  const std::map<std::string, double> total = ReportRow(text, "Product1");
  ASSERT_FALSE(total.empty()) << text;
  EXPECT_NEAR(total.at("Mass[kg]"), whole.mass, 1e-9 * whole.mass) << text;
  const char* const xyz = "xyz";
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j) {
      const std::string ij = std::string(1, xyz[i]) + xyz[j];
      EXPECT_NEAR(total.at("I" + ij + "[kgxm2]"), whole.I[i][j], tol) << ij;
      EXPECT_NEAR(total.at("I" + ij + " point[kgxm2]"), atP[i][j], 50 * tol) << ij;
      EXPECT_NEAR(total.at("I" + ij + " frame[kgxm2]"), inAxes[i][j], 50 * tol) << ij;
    }
  EXPECT_NEAR(total.at("Moment about axis[kgxm2]"), moment, 50 * tol);

  // OK keeps the measure with the values shown.
  const ZORISiMeasureInertia_var m = OkAndKept(product_);
  ASSERT_TRUE(!!m);
  double mass = 0, matG[6], matO[6], matA[6];
  m->GetMass(mass);
  m->GetInertiaMat(matG[0], matG[1], matG[2], matG[3], matG[4], matG[5]);
  m->GetInertiaMatO(matO[0], matO[1], matO[2], matO[3], matO[4], matO[5]);
  m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
  EXPECT_NEAR(mass, whole.mass, 1e-12 * whole.mass);
  EXPECT_NEAR(PublishedValue(m, "Mass"), whole.mass, 1e-12 * whole.mass);
  const std::array<double, 6> wantG = Six(whole.I), wantO = Six(AtPoint(whole, {0, 0, 0})),
                              wantA = Six(inAxes);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(matG[k], wantG[k], tol) << k;
    EXPECT_NEAR(matO[k], wantO[k], 50 * tol) << k;
    EXPECT_NEAR(matA[k], wantA[k], 50 * tol) << k;
  }
}

// Three rectangular faces of a part without material, each in a set of its
// own, placed by a turn about a skew axis and a shift, measured as surfaces
// (3-D mode): the default surface density, then another one typed, then the
// references picked. Each face: σ·a·b, σ·a·b/12·diag(b², a², a² + b²).
class TypedSurfaceDensityThenReferencesTest : public ReferencesTest {
protected:
  static constexpr double kDefaultSurface = 10, kTypedSurface = 25; // kg/m2
  void SetUp() override {
    ReferencesTest::SetUp();
    part_ = zhost::NewDocument("ZORPart");
    for (const RectMm& r : kRects)
      faces_.push_back(zhost::AddFeature(zhost::AddBody(zhost::PartOf(part_), "HybridBody"),
                                         "Surface", Rectangle(r.x0, r.y0, r.a, r.b)));
    axisSystem_ = zhost::AddAxisSystem(zhost::MainBody(part_), HostAxis(kAxisOriginMm, kAxisDirs));
    product_ = zhost::NewDocument("ZORProduct");
    instance_ = zhost::AddInstance(zhost::RootProduct(product_), part_, Host(kPlacement));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }
  static Body Faces(double density) {
    std::vector<Body> out;
    for (const RectMm& r : kRects)
      out.push_back(Placed(Plate(r, density), kPlacement));
    return Sum(out);
  }

  static inline const std::vector<RectMm> kRects = {
      {0, 0, 40, 10}, {0, 10, 10, 30}, {60, -5, 30, 20}};
  static inline const Rigid kPlacement = Turn(-2, 1, 3, 125 * M_PI / 180, -70, 10, 55);
  ZORDocument* part_ = nullptr;
  ZORDocument* product_ = nullptr;
  std::vector<ZORFeatureObject*> faces_;
  ZORProductObject* instance_ = nullptr;
};

TEST_F(TypedSurfaceDensityThenReferencesTest, SurfacesAtPickedReferences) {
  ASSERT_NO_FATAL_FAILURE(Measure(Keep(zhost::PathTo(zhost::PartOf(part_), {instance_}))));
  ASSERT_EQ(dialog_->GetItemType(), 2);
  const ZORMeasureInertiaAssembly* result = cmd_->GetResult();
  ASSERT_NE(result, nullptr);
  ExpectMatrix(Entries(result->GetInertiaMatrix()), Faces(kDefaultSurface).I,
               1e-9 * Scale(Faces(kDefaultSurface)), "default density, at G");
  ASSERT_NO_FATAL_FAILURE(TypeDensity("25"));
  const Body faces = Faces(kTypedSurface);
  const double tol = 1e-9 * Scale(faces);
  result = cmd_->GetResult();
  EXPECT_NEAR(result->GetArea(), faces.area, 1e-12 * faces.area);
  EXPECT_NEAR(result->GetMass(), faces.mass, 1e-12 * faces.mass);
  ExpectMatrix(Entries(result->GetInertiaMatrix()), faces.I, tol, "at G");

  PickAxisSystem(instance_, axisSystem_);
  const auto [origin, axes] = AxesPlaced(kPlacement);
  const M3 inAxes = InAxes(faces, origin, axes);
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixAS()), inAxes, 50 * tol,
               "in the axis system");
  EXPECT_EQ(Row("TabPageInertiaAS/FrameInertiaAS/InertiaMatrixAS", "IYY_AS_F"),
            shown::Printed("INERTIAMOMENT", inAxes[1][1]));

  const V3 P = PickPoint(instance_, faces_[2], 3);
  const M3 atP = AtPoint(faces, P);
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixP()), atP, 50 * tol, "at P");
  EXPECT_EQ(Row("TabPageInertiaP/FrameInertiaP/InertiaMatrixP", "IZZ_P_F"),
            shown::Printed("INERTIAMOMENT", atP[2][2]));

  const auto [Q, u] = PickLine(instance_, faces_[1], 2);
  const double moment = AboutLine(faces, Q, u);
  ExpectMomentShown(moment, faces.mass);

  const std::string text = Export("surfaces.txt");
  const std::map<std::string, double> total = ReportRow(text, "Part2");
  ASSERT_FALSE(total.empty()) << text;
  EXPECT_NEAR(total.at("Mass[kg]"), faces.mass, 1e-9 * faces.mass) << text;
  const char* const xyz = "xyz";
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j) {
      const std::string ij = std::string(1, xyz[i]) + xyz[j];
      EXPECT_NEAR(total.at("I" + ij + " point[kgxm2]"), atP[i][j], 50 * tol) << ij << text;
      EXPECT_NEAR(total.at("I" + ij + " frame[kgxm2]"), inAxes[i][j], 50 * tol) << ij;
    }
  EXPECT_NEAR(total.at("Moment about axis[kgxm2]"), moment, 50 * tol);

  const ZORISiMeasureInertia_var m = OkAndKept(product_);
  ASSERT_TRUE(!!m);
  double area = 0, mass = 0, matA[6];
  m->GetArea(area);
  m->GetMass(mass);
  m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
  EXPECT_NEAR(area, faces.area, 1e-12 * faces.area);
  EXPECT_NEAR(mass, faces.mass, 1e-12 * faces.mass);
  const std::array<double, 6> wantA = Six(inAxes);
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(matA[k], wantA[k], 50 * tol) << k;
}

// The L inside a sub-product: the product holds the sub-product turned about
// one axis and shifted, the sub-product holds the L turned about another and
// shifted; references picked through both instances are placed by the outer
// placement after the inner one.
class ReferencesThroughASubProductTest : public ReferencesTest {
protected:
  void SetUp() override {
    ReferencesTest::SetUp();
    MakeL();
    product_ = zhost::NewDocument("ZORProduct");
    module_ = zhost::AddSubAssembly(zhost::RootProduct(product_), "Module", Host(kModule));
    instL_ = zhost::AddInstance(module_, partL_, Host(kLPlaced));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }
  // A pick through the sub-product and the L's instance.
  void PickInL(ZORBaseUnknown* element) { PickThrough({module_, instL_}, element); }

  static inline const Rigid kModule = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
  ZORDocument* product_ = nullptr;
  ZORProductObject* module_ = nullptr;
  ZORProductObject* instL_ = nullptr;
};

TEST_F(ReferencesThroughASubProductTest, PicksThroughBothInstancesTakeTheComposedPlacement) {
  ASSERT_NO_FATAL_FAILURE(Measure(PathTo(zhost::RootProduct(product_))));
  const Rigid placed = Then(kModule, kLPlaced);
  std::vector<Body> blocks;
  for (const BlockMm& b : kL)
    blocks.push_back(Placed(Block(b, kSteel), placed));
  const Body l = Sum(blocks);
  const double tol = 1e-9 * Scale(l);
  ASSERT_NE(cmd_->GetResult(), nullptr);
  ExpectResult(*cmd_->GetResult(), l);

  zhost::Ui::Toggle(Button(kAxisSystemButton));
  PickInL(axisSystem_);
  const auto [origin, axes] = AxesPlaced(placed);
  const M3 inAxes = InAxes(l, origin, axes);
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixAS()), inAxes, 50 * tol,
               "in the axis system");

  // A vertex: one of the L's corners placed by both placements.
  zhost::Ui::Toggle(Button(kPointButton));
  ZORBRepElement* vertex = zhost::Vertex(bar_, 4);
  PickInL(vertex);
  vertex->Release();
  ASSERT_NE(cmd_->GetHeldReferencePoint(), nullptr);
  const ZORMathPoint& Pmm = *cmd_->GetHeldReferencePoint();
  const V3 P{Pmm.GetX() * 1e-3, Pmm.GetY() * 1e-3, Pmm.GetZ() * 1e-3};
  EXPECT_TRUE(IsACorner(l, P)) << P[0] << " " << P[1] << " " << P[2];
  ExpectMatrix(Entries(cmd_->GetResult()->GetInertiaMatrixP()), AtPoint(l, P), 50 * tol, "at P");

  // An edge: along one of the L's placed edges.
  zhost::Ui::Toggle(Button(kLineButton));
  ZORBRepElement* edge = zhost::Edge(bar_, 3);
  PickInL(edge);
  edge->Release();
  const ZORMathLine* line = dialog_->GetReferenceAxis();
  ASSERT_NE(line, nullptr);
  const auto [Q, u] = PointAndDirection(*line);
  EXPECT_TRUE(AlongAPlacedEdge(placed, u));
  ExpectMomentShown(AboutLine(l, Q, u), l.mass);

  // OK keeps the axis system where it was shown.
  const ZORISiMeasureInertia_var m = OkAndKept(product_);
  ASSERT_TRUE(!!m);
  double coords[12], matA[6];
  ASSERT_EQ(m->GetASystemCoord(coords), S_OK);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(coords[3 * i + k], axes[i][k], 1e-12) << i << k;
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(coords[9 + k], origin[k] * 1e3, 1e-9) << k;
  m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
  const std::array<double, 6> wantA = Six(inAxes);
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(matA[k], wantA[k], 50 * tol) << k;
}
