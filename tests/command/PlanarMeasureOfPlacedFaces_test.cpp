// Planar (2-D) inertia of three faces of a part, each in a set of its own, with the part placed
// in a product by a turn about a skew axis and a shift. The engine's total and each sub-result,
// the command's dialog, the measure it keeps on OK and the text report are held against the
// area moments of the rectangles computed here: a rectangle of edges a (its x) and b (its y)
// has A/12·diag(b², a², a² + b²) at its centre, turned by R·I·Rᵀ, summed by the parallel-axis
// theorem, shown in the total's principal frame. Planar mode is geometric: density 1, so the
// "mass" is the area whatever the part's material.
#include "CommandFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MeasureCommandArgument.h"
#include "ZORInertiaReportWriter.h"
#include "ZORMeasureComputeInertia.h"
#include "command/ZORDialogAgent.h"
#include "dialog/ZORDlgCheckButton.h"
#include "frame/ZORApplicationFrame.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORModelObjects.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "support/UpdateKeys.h"
#include "zhost/Features.h"
#include "zhost/Knowledge.h"
#include "zhost/Moves.h"
#include "zhost/Ui.h"

using namespace testsupport; // the closed forms of the placed plates

namespace {

constexpr const char* kCharac = "MainFrame/ResultFrame/CharacAndCoFGFrame/CharacFrame";
constexpr const char* kCentre = "MainFrame/ResultFrame/CharacAndCoFGFrame/CenterOfGravityFrame";
constexpr const char* kButtons = "MainFrame/ButtonFrame";
constexpr const char* kG = "MainFrame/TabResultFrame/TabResultCont/TabPageInertiaG/FrameInertiaG/";

// Pᵀ·I·P for the frame whose columns are P's.
M3 InFrame(const M3& I, const ZORMath3x3Matrix& P) {
  M3 out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
          out[i][j] += P.GetCoef(k + 1, i + 1) * I[k][l] * P.GetCoef(l + 1, j + 1);
  return out;
}

// An L of two rectangles and a third apart, in the part's plane.
const std::vector<RectMm> kRects = {{0, 0, 40, 10}, {0, 10, 10, 30}, {60, -5, 30, 20}};
const Rigid kPlacement = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
constexpr double kMaterial = 5000.0; // kg/m3: 5 kg/m2 for surfaces, not read in 2-D

std::vector<Body> PlacedFaces(const Rigid& placement = kPlacement) {
  std::vector<Body> out;
  for (const RectMm& r : kRects)
    out.push_back(Placed(Plate(r, 1.0), placement)); // planar: unit density
  return out;
}

// The total's principal frame diagonalises its matrix: for each column a,
// I·a = (aᵀ·I·a)·a; the columns orthonormal.
void ExpectPrincipalFrame(const ZORMath3x3Matrix& P, const M3& I, double tol) {
  for (int c = 1; c <= 3; ++c) {
    const V3 a{P.GetCoef(1, c), P.GetCoef(2, c), P.GetCoef(3, c)};
    EXPECT_NEAR(Dot(a, a), 1.0, 1e-9) << c;
    V3 Ia{Dot(I[0], a), Dot(I[1], a), Dot(I[2], a)};
    const double lambda = Dot(a, Ia);
    for (int r = 0; r < 3; ++r)
      EXPECT_NEAR(Ia[r], lambda * a[r], tol) << "column " << c;
  }
}

// A result against the face (or total) `f`: area, unit density, "mass" = area,
// centre, and the matrix at its centre shown in the frame P.
void ExpectFace(const ZORMeasureInertia& r, const Body& f, const ZORMath3x3Matrix& P,
                const char* what) {
  SCOPED_TRACE(what);
  const double tol = 1e-9 * std::max({f.I[0][0], f.I[1][1], f.I[2][2]});
  EXPECT_EQ(r.GetItemType(), ItemPlanar);
  EXPECT_NEAR(r.GetArea(), f.area, 1e-12 * f.area);
  EXPECT_NEAR(r.GetMass(), f.area, 1e-12 * f.area);
  const ZORMathPoint& G = r.GetInertiaCenter();
  const double at[3] = {G.GetX(), G.GetY(), G.GetZ()};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(at[k], f.g[k], 1e-12) << k;
  const M3 shown = InFrame(f.I, P);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(r.GetInertiaMatrix().GetCoef(i + 1, j + 1), shown[i][j], tol) << i << "," << j;
}

// The report's lines, each cut into the cells that end with " | ".
std::vector<std::vector<std::string>> TableLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t bar; (bar = line.find(" | ", from)) != std::string::npos; from = bar + 3)
      cells.push_back(line.substr(from, bar - from));
    lines.push_back(cells);
  }
  return lines;
}

} // namespace

class PlanarPlacedFacesTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    faces_ = zhost::NewDocument("ZORPart");
    ZORPartObject* part = zhost::PartOf(faces_);
    zhost::SetMaterial(part, kMaterial);
    for (const RectMm& r : kRects)
      zhost::AddFeature(zhost::AddBody(part, "HybridBody"), "Surface",
                        Rectangle(r.x0, r.y0, r.a, r.b));
    product_ = zhost::NewDocument("ZORProduct");
    instance_ = zhost::AddInstance(zhost::RootProduct(product_), faces_, Host(kPlacement));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }
  void TearDown() override {
    if (cmd_) End(false);
    if (editor_) zhost::CloseEditor(editor_);
    zhost::RunIdle();
    CommandTest::TearDown();
  }
  ZORPathElement* InstancePath() { return Keep(zhost::PathTo(zhost::PartOf(faces_), {instance_})); }
  // A fresh 2-D measurement of the instance with its sub-components.
  void MeasureInstance2D(ZORMeasureInertiaAssembly& fresh) {
    int status = 0;
    ZORSiMeasureItemType type = ItemNone;
    ASSERT_EQ(ComputeInertiaFromPath(InstancePath(), &fresh, &status, &type, 1, 1, 1, 1, 1, 1, 1, 1,
                                     0, 1),
              S_OK);
  }
  // The command started in 2-D, its keep option as asked, `path` picked.
  void Measure2D(ZORPathElement* path, bool keep) {
    cmd_ = Start();
    ASSERT_NE(cmd_, nullptr);
    dialog_ = cmd_->GetDialog();
    ASSERT_NE(dialog_, nullptr);
    if (keep)
      zhost::Ui::Toggle(
          zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/KeepState"));
    ASSERT_EQ(cmd_->GetKeepState(), keep ? 1 : 0);
    cmd_->GetDialogAgent("MesureTo2D")->Accept();
    ASSERT_EQ(cmd_->Is2D(), 1);
    zhost::Ui::Pick({path});
  }
  void End(bool ok) {
    if (ok)
      zhost::Ui::Ok(dialog_);
    else
      zhost::Ui::Cancel(dialog_);
    zhost::RunIdle();
    cmd_ = nullptr;
    dialog_ = nullptr;
  }
  std::vector<ZORISiMeasureInertia_var> Measures() {
    std::vector<ZORISiMeasureInertia_var> out;
    for (ZORBaseUnknown* m : zhost::MeasureContainer(product_)->Members())
      if (ZORISiMeasureInertia_var measure(m); !!measure) out.push_back(measure);
    return out;
  }
  std::string Text(const std::string& path) const { return shown::EditorText(dialog_, path); }
  std::string Row(const std::string& parent, const std::string& frame) const {
    return shown::RowText(zhost::Ui::Find(dialog_, std::string(kG) + parent), frame);
  }

  ZORDocument* faces_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORProductObject* instance_ = nullptr;
  ZORFrmEditor* editor_ = nullptr;
  ZORSiLaMeasureInertiaCmd* cmd_ = nullptr;
  ZORDlgMeasureInertiaDialog* dialog_ = nullptr;
};

// The engine: the part's three faces in planar mode, measured through the
// turned instance, through the product and in the part's own document; the
// total once, each face in the total's frame.
TEST_F(PlanarPlacedFacesTest, TheEngineSumsTheThreeFacesOnce) {
  const struct {
    const char* what;
    ZORPathElement* path;
    Rigid placement;
  } cases[] = {{"the instance", InstancePath(), kPlacement},
               {"the product", Keep(zhost::PathTo(zhost::RootProduct(product_))), kPlacement},
               {"the part", Keep(zhost::PathTo(zhost::PartOf(faces_))), Rigid()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Body> faces = PlacedFaces(c.placement);
    const Body total = Sum(faces);
    const V3 moments = Eigenvalues(total.I);
    const double tol = 1e-9 * moments[2];
    ZORMeasureInertiaAssembly assembly;
    int status = -1;
    ZORSiMeasureItemType type = ItemNone;
    ASSERT_EQ(
        ComputeInertiaFromPath(c.path, &assembly, &status, &type, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1),
        S_OK);
    EXPECT_EQ(type, ItemPlanar);
    EXPECT_EQ(assembly.GetDensity(), 1.0);
    const ZORMath3x3Matrix P = assembly.GetPrincipalAxes();
    ExpectPrincipalFrame(P, total.I, tol);
    ExpectFace(assembly, total, P, "total");
    double got[3];
    assembly.GetMoment(got);
    std::sort(got, got + 3);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(got[k], moments[k], tol) << k;
    // A planar tensor: the largest moment is the sum of the other two.
    EXPECT_NEAR(moments[2], moments[0] + moments[1], tol);
    // The inertial box: the plates' corners along the total's axes from G
    // (zero across the plane), its origin the corner of smallest coordinates.
    V3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (const V3& c : total.corners)
      for (int k = 0; k < 3; ++k) {
        double q = 0;
        for (int r = 0; r < 3; ++r)
          q += (c[r] - total.g[r]) * P.GetCoef(r + 1, k + 1);
        lo[k] = std::min(lo[k], q);
        hi[k] = std::max(hi[k], q);
      }
    double boxO[3], boxL[3];
    assembly.GetBoundingBoxOrigin(boxO);
    assembly.GetBoundingBoxLength(boxL);
    for (int r = 0; r < 3; ++r) {
      double corner = total.g[r];
      for (int k = 0; k < 3; ++k)
        corner += lo[k] * P.GetCoef(r + 1, k + 1);
      EXPECT_NEAR(boxO[r], corner, 1e-12) << r;
      EXPECT_NEAR(boxL[r], hi[r] - lo[r], 1e-12) << r;
    }

    // The sub-results: one entry per face, directly or in a nested total of
    // the part, each in the total's frame; their areas add up to the total's.
    std::vector<const ZORMeasureInertia*> leaves;
    for (int i = 0; i < assembly.GetNbOfSubComponent(); ++i) {
      const ZORMeasureInertia* e = assembly.GetMeasureInertiaOfList(i);
      ASSERT_NE(e, nullptr);
      if (e->IsAAssembly()) {
        ExpectFace(*e, total, P, "nested total");
        for (int j = 0; e->GetMeasureInertiaOfList(j); ++j)
          leaves.push_back(e->GetMeasureInertiaOfList(j));
      } else {
        leaves.push_back(e);
      }
    }
    ASSERT_EQ(leaves.size(), faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i)
      ExpectFace(*leaves[i], faces[i], P, ("face " + std::to_string(i)).c_str());
  }
}

// The dialog shows the total; OK keeps a measure holding those values; the
// edit mode shows them again; the report lists each face and the total.
TEST_F(PlanarPlacedFacesTest, TheDialogTheKeptMeasureAndTheReportShowTheClosedForms) {
  const std::vector<Body> faces = PlacedFaces();
  const Body total = Sum(faces);
  const V3 moments = Eigenvalues(total.I);
  Measure2D(InstancePath(), true);
  ASSERT_EQ(dialog_->GetItemType(), 8);
  const ZORMeasureInertiaAssembly* result = cmd_->GetResult();
  ASSERT_NE(result, nullptr);
  const ZORMath3x3Matrix P = result->GetPrincipalAxes();
  ExpectFace(*result, total, P, "command's result");
  const M3 shownI = InFrame(total.I, P);

  auto expectDialog = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Text(std::string(kCharac) + "/AreaFrame_E/Area"), shown::Printed("AREA", total.area));
    const char* axes[3] = {"/CoFGxFrame_E/X", "/CoFGyFrame_E/Y", "/CoFGzFrame_E/Z"};
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Text(std::string(kCentre) + axes[k]), shown::Printed("LENGTH", total.g[k] * 1000))
          << k;
    EXPECT_EQ(Row("InertiaMatrixG", "IXX_F"), shown::Printed("INERTIA", shownI[0][0]));
    EXPECT_EQ(Row("InertiaMatrixG", "IYY_F"), shown::Printed("INERTIA", shownI[1][1]));
    // Zero in the principal frame, up to rounding: read back as a number.
    EXPECT_NEAR(std::strtod(Row("InertiaMatrixG", "IXY_F").c_str(), nullptr), 0.0,
                1e-9 * moments[2]);
    EXPECT_EQ(Row("PrincipalMomentG", "M1_F"), shown::Printed("INERTIA", moments[0]));
    EXPECT_EQ(Row("PrincipalMomentG", "M2_F"), shown::Printed("INERTIA", moments[1]));
  };
  expectDialog("measured");
  End(true);

  std::vector<ZORISiMeasureInertia_var> kept = Measures();
  ASSERT_EQ(kept.size(), 1u);
  double area = 0, g[3] = {0, 0, 0}, mat[6] = {0, 0, 0, 0, 0, 0};
  int itemType = 0;
  kept[0]->GetItemType(itemType);
  kept[0]->GetArea(area);
  kept[0]->GetCoFG(g[0], g[1], g[2]);
  kept[0]->GetInertiaMat(mat[0], mat[1], mat[2], mat[3], mat[4], mat[5]);
  EXPECT_EQ(itemType, 8);
  EXPECT_NEAR(area, total.area, 1e-12 * total.area);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(g[k], total.g[k], 1e-12) << k;
  const double tol = 1e-9 * moments[2];
  const double want[6] = {shownI[0][0], shownI[1][1], shownI[2][2],
                          shownI[0][1], shownI[0][2], shownI[1][2]};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(mat[k], want[k], tol) << k;

  cmd_ = StartEditing(kept[0]);
  ASSERT_NE(cmd_, nullptr);
  ASSERT_EQ(cmd_->IsEditMode(), 1);
  dialog_ = cmd_->GetDialog();
  expectDialog("edit mode");
  End(false);

  // The instance moved and the product updated: the kept planar measure
  // follows (a rigid move: the same moments, the centre and the box moved).
  testsupport::EnableEveryUpdateKey();
  const Rigid moved = Turn(-2, 1, 3, 125 * M_PI / 180, -70, 10, 55);
  // What the kept measure holds against the faces `rects` placed by `placement`.
  auto expectKept = [&](const std::vector<RectMm>& rects, const Rigid& placement,
                        const char* step) {
    SCOPED_TRACE(step);
    std::vector<Body> placedFaces;
    for (const RectMm& r : rects)
      placedFaces.push_back(Placed(Plate(r, 1.0), placement));
    const Body after = Sum(placedFaces);
    const V3 afterMoments = Eigenvalues(after.I);
    double a = 0, c[3] = {0, 0, 0}, m6[6], axes[9], boxO[3], boxL[3];
    kept[0]->GetArea(a);
    kept[0]->GetCoFG(c[0], c[1], c[2]);
    kept[0]->GetInertiaMat(m6[0], m6[1], m6[2], m6[3], m6[4], m6[5]);
    kept[0]->GetInertiaAxis(axes[0], axes[1], axes[2], axes[3], axes[4], axes[5], axes[6], axes[7],
                            axes[8]);
    kept[0]->GetBoundBoxO(boxO[0], boxO[1], boxO[2]);
    kept[0]->GetBoundBoxL(boxL[0], boxL[1], boxL[2]);
    EXPECT_NEAR(a, after.area, 1e-12 * after.area);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(c[k], after.g[k], 1e-12) << k;
    V3 diagonal{m6[0], m6[1], m6[2]};
    std::sort(diagonal.begin(), diagonal.end());
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(diagonal[k], afterMoments[k], tol) << k;
    for (int k = 3; k < 6; ++k)
      EXPECT_NEAR(m6[k], 0.0, tol) << k;
    // Each stored axis diagonalises the moved matrix; the box of the moved
    // corners along them.
    V3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (int k = 0; k < 3; ++k) {
      const V3 e{axes[3 * k], axes[3 * k + 1], axes[3 * k + 2]};
      const V3 Ie{Dot(after.I[0], e), Dot(after.I[1], e), Dot(after.I[2], e)};
      for (int r = 0; r < 3; ++r)
        EXPECT_NEAR(Ie[r], Dot(e, Ie) * e[r], tol) << k;
      for (const V3& corner : after.corners) {
        const double q =
            Dot({corner[0] - after.g[0], corner[1] - after.g[1], corner[2] - after.g[2]}, e);
        lo[k] = std::min(lo[k], q);
        hi[k] = std::max(hi[k], q);
      }
    }
    for (int r = 0; r < 3; ++r) {
      double corner = after.g[r];
      for (int k = 0; k < 3; ++k)
        corner += lo[k] * axes[3 * k + r];
      EXPECT_NEAR(boxO[r], corner, 1e-12) << r;
      EXPECT_NEAR(boxL[r], hi[r] - lo[r], 1e-12) << r;
    }
  };
  EXPECT_GE(zhost::MoveProduct(instance_, Host(moved)), 1);
  ASSERT_EQ(zhost::UpdateDocument(product_), S_OK);
  expectKept(kRects, moved, "after the move");

  // The report of a fresh 2-D measurement: the part's row holds the total,
  // then a row per face's set, each area once, each matrix in the total's
  // principal frame.
  ASSERT_TRUE(zhost::SetCurrentUnit("AREA", "mm2"));
  ZORMeasureInertiaAssembly fresh;
  ASSERT_NO_FATAL_FAILURE(MeasureInstance2D(fresh));
  ASSERT_TRUE(zhost::SetCurrentUnit("INERTIA", "mm4"));
  // The faces where the move left them.
  const std::vector<Body> movedFaces = PlacedFaces(moved);
  const Body movedTotal = Sum(movedFaces);
  int flags[40] = {};
  flags[0] = flags[2] = flags[6] = flags[8] = 1; // description, area, moments, matrix
  ZORInertiaReportWriter writer(&fresh, flags, nullptr, nullptr, nullptr, 1);
  ZORUnicodeString report("");
  writer.GenerateReport(report, nullptr);
  const std::string text = report.ConvertToChar();
  // The table rows: component and sub-component, then area, M1, M2, Ixx,
  // Iyy and Ixy (mm², mm⁴).
  struct Cells {
    std::string component, sub;
    std::vector<double> values;
  };
  std::vector<Cells> rows;
  for (const std::vector<std::string>& cells : TableLines(text)) {
    if (cells.size() != 8 || cells[0].rfind("Component", 0) == 0) continue;
    auto trim = [](std::string t) { return t.erase(t.find_last_not_of(' ') + 1); };
    Cells row{trim(cells[0]), trim(cells[1]), {}};
    for (std::size_t k = 2; k < cells.size(); ++k)
      row.values.push_back(std::strtod(cells[k].c_str(), nullptr));
    rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 1 + movedFaces.size()) << text;
  const ZORMath3x3Matrix frame = fresh.GetPrincipalAxes();
  auto expectRow = [&](const Cells& row, const Body& b, const char* what) {
    SCOPED_TRACE(what);
    const M3 shownI = InFrame(b.I, frame);
    const double want[6] = {b.area * 1e6,       0, 0, shownI[0][0] * 1e12, shownI[1][1] * 1e12,
                            shownI[0][1] * 1e12};
    for (int k : {0, 3, 4, 5})
      EXPECT_NEAR(row.values[k], want[k], 2e-3 + 1e-6 * std::fabs(want[k])) << k << "\n" << text;
  };
  EXPECT_NE(rows[0].component, "");
  expectRow(rows[0], movedTotal, "the part's row");
  EXPECT_NEAR(rows[0].values[1], moments[0] * 1e12, 2e-3 + 1e-6 * moments[0] * 1e12);
  EXPECT_NEAR(rows[0].values[2], moments[1] * 1e12, 2e-3 + 1e-6 * moments[1] * 1e12);
  for (std::size_t i = 0; i < movedFaces.size(); ++i) {
    EXPECT_EQ(rows[i + 1].component, "") << text;
    EXPECT_EQ(rows[i + 1].sub, "Geometrical Set." + std::to_string(i + 1)) << text;
    expectRow(rows[i + 1], movedFaces[i], rows[i + 1].sub.c_str());
  }

  // The third face made larger in its part: the kept measure follows the
  // edit at the update.
  ZORModelObject* thirdSet = nullptr;
  int sets = 0;
  for (ZORModelObject* c : zhost::PartOf(faces_)->Children())
    if (std::string(c->IsA()) == "HybridBody" && ++sets == 3) thirdSet = c;
  ASSERT_TRUE(thirdSet && thirdSet->Children().size() == 1u);
  std::vector<RectMm> edited = kRects;
  edited[2] = {60, -5, 45, 25};
  const RectMm& r = edited[2];
  const zhost::geom::Vec3 corners[4] = {
      {r.x0, r.y0, 0}, {r.x0 + r.a, r.y0, 0}, {r.x0 + r.a, r.y0 + r.b, 0}, {r.x0, r.y0 + r.b, 0}};
  ZORPolyGeometry larger;
  ASSERT_EQ(zhost::geom::Plate(corners, larger), S_OK);
  zhost::Modify(dynamic_cast<ZORFeatureObject*>(thirdSet->Children()[0]), std::move(larger));
  ASSERT_EQ(zhost::UpdateDocument(product_), S_OK);
  expectKept(edited, moved, "after an edit of a face");
  kept.clear();
}

// With the keep option every measurement makes a measure and OK keeps them:
// a confirmed one keeps the values it had when it was confirmed, whatever was
// measured after it; each holds its own closed form.
TEST_F(PlanarPlacedFacesTest, EachKeptMeasureHoldsItsOwnConfirmedValues) {
  ZORBodyObject* firstSet = nullptr;
  for (ZORModelObject* c : zhost::PartOf(faces_)->Children())
    if (std::string(c->IsA()) == "HybridBody" && !firstSet)
      firstSet = dynamic_cast<ZORBodyObject*>(c);
  ASSERT_NE(firstSet, nullptr);
  const std::vector<Body> faces = PlacedFaces();
  const Body all = Sum(faces);

  // A 3-D measure of the part: surfaces of 5 kg/m².
  cmd_ = Start();
  ASSERT_NE(cmd_, nullptr);
  dialog_ = cmd_->GetDialog();
  zhost::Ui::Toggle(
      zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/KeepState"));
  zhost::Ui::Pick({InstancePath()});
  End(true);
  ASSERT_EQ(Measures().size(), 1u);

  // In 2-D: the first face's set, confirmed, then the whole part.
  Measure2D(Keep(zhost::PathTo(firstSet, {instance_})), true);
  const ZORISiMeasureInertia_var confirmed = cmd_->GetCurrentMeasure();
  ASSERT_TRUE(!!confirmed);
  cmd_->ConfirmMeasure(confirmed);
  zhost::Ui::Pick({InstancePath()});
  ExpectFace(*cmd_->GetResult(), all, cmd_->GetResult()->GetPrincipalAxes(), "shown");
  End(true);

  const std::vector<ZORISiMeasureInertia_var> kept = Measures();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[1]->GetImpl(0), confirmed->GetImpl(0));
  const struct {
    const char* what;
    int itemType;
    const Body& face;
    double mass;
  } cases[] = {{"3-D part", 2, all, all.area * kMaterial * 1e-3},
               {"confirmed face", 8, faces[0], faces[0].area},
               {"2-D part", 8, all, all.area}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].what);
    const Body& f = cases[i].face;
    int itemType = 0;
    double area = 0, mass = 0, g[3] = {0, 0, 0}, mat[6] = {0, 0, 0, 0, 0, 0};
    kept[i]->GetItemType(itemType);
    kept[i]->GetArea(area);
    kept[i]->GetMass(mass);
    kept[i]->GetCoFG(g[0], g[1], g[2]);
    kept[i]->GetInertiaMat(mat[0], mat[1], mat[2], mat[3], mat[4], mat[5]);
    EXPECT_EQ(itemType, cases[i].itemType);
    EXPECT_NEAR(area, f.area, 1e-12 * f.area);
    EXPECT_NEAR(mass, cases[i].mass, 1e-12 * cases[i].mass);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(g[k], f.g[k], 1e-12) << k;
    const double scale = cases[i].mass / f.area;
    const double tol = 1e-9 * scale * std::max({f.I[0][0], f.I[1][1], f.I[2][2]});
    if (itemType == 8) {
      // In its own principal frame: the face's moments, nothing off the diagonal.
      V3 diagonal{mat[0], mat[1], mat[2]};
      std::sort(diagonal.begin(), diagonal.end());
      const V3 want = Eigenvalues(f.I);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(diagonal[k], want[k], tol) << k;
      for (int k = 3; k < 6; ++k)
        EXPECT_NEAR(mat[k], 0.0, tol) << k;
    } else {
      const double want[6] = {f.I[0][0], f.I[1][1], f.I[2][2], f.I[0][1], f.I[0][2], f.I[1][2]};
      for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(mat[k], want[k] * scale, tol) << k;
    }
  }
}

// The 2-D report of the turned part's faces with the centre, the principal
// axes and the inertial box: on the part's row and on each face's row the
// centre of that face (or of all) and unit axes at right angles; on the
// part's row the box of all corners along the axes it prints, flat along the
// normal. (A face's set, measured through its part, has no box of its own.)
TEST_F(PlanarPlacedFacesTest, TheTwoDimensionalReportPrintsEachRowsCentreAxesAndBox) {
  ASSERT_TRUE(zhost::SetCurrentUnit("LENGTH", "mm"));
  zhost::SetUnitsSheetDecimals("LENGTH", 9);
  zhost::SetUnitsSheetDecimals("SCALAR", 12);
  ZORMeasureInertiaAssembly fresh;
  ASSERT_NO_FATAL_FAILURE(MeasureInstance2D(fresh));
  int flags[40] = {};
  flags[3] = flags[7] = 1; // centre; axes and box
  ZORInertiaReportWriter writer(&fresh, flags, nullptr, nullptr, nullptr, 1);
  ZORUnicodeString report("");
  writer.GenerateReport(report, nullptr);
  const std::string text = report.ConvertToChar();

  // Rows of 2 name cells and 3 + 9 + 6 values: G, A1x..A3z, box origin and lengths.
  std::vector<std::vector<double>> rows;
  for (const std::vector<std::string>& cells : TableLines(text)) {
    if (cells.size() != 20 || cells[0].rfind("Component", 0) == 0) continue;
    std::vector<double> values;
    for (std::size_t k = 2; k < cells.size(); ++k)
      values.push_back(std::strtod(cells[k].c_str(), nullptr));
    rows.push_back(values);
  }
  const std::vector<Body> faces = PlacedFaces();
  ASSERT_EQ(rows.size(), 1 + faces.size()) << text;
  std::vector<Body> expected = {Sum(faces)};
  expected.insert(expected.end(), faces.begin(), faces.end());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r) + "\n" + text);
    const std::vector<double>& v = rows[r];
    const Body& b = expected[r];
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(v[k], b.g[k] * 1e3, 1e-8) << k;
    std::array<V3, 3> a;
    for (int k = 0; k < 3; ++k)
      a[k] = {v[3 + 3 * k], v[4 + 3 * k], v[5 + 3 * k]};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(Dot(a[i], a[j]), i == j ? 1.0 : 0.0, 1e-9) << i << j;
    if (r != 0) continue;
    // The part's axes are its principal axes: I·a = (aᵀ·I·a)·a.
    for (const V3& e : a) {
      const V3 Ie{Dot(b.I[0], e), Dot(b.I[1], e), Dot(b.I[2], e)};
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Ie[k], Dot(e, Ie) * e[k], 1e-9 * b.I[2][2] + 1e-8 * std::fabs(Ie[k])) << k;
    }
    const InertialBox box = BoxAlong(b, a);
    std::vector<double> lengths;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(v[12 + k], box.origin[k] * 1e3, 1e-6) << k;
      EXPECT_NEAR(v[15 + k], box.length[k] * 1e3, 1e-6) << k;
      lengths.push_back(v[15 + k]);
    }
    EXPECT_NEAR(*std::min_element(lengths.begin(), lengths.end()), 0.0, 1e-6);
  }
}
