// The surface inertia interface on reference surfaces. This program runs once
// without "KELDO_QEL_Inertia2D" (the gate test only) and once with it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>

#include "DriverFixture.h"
#include "inertia/ZORIInertia2D.h"
#include "support/RigidPlacement.h"
#include "zhost/BeamAnalysis.h"
#include "zhost/Objects.h"

namespace {

constexpr double kSentinel = -123.0;

bool Expected() { return std::getenv("ZOR_EXPECT_INERTIA2D") != nullptr; }

struct SurfaceOutputs;

class Inertia2DTest : public DriverTest {
protected:
  void TearDown() override {
    for (ZORBaseUnknown* s : surfaces_)
      s->Release();
    DriverTest::TearDown();
  }
  // A feature of `type` in a geometrical set of a new part, with `g`.
  ZORFeatureObject* Feature(ZORPolyGeometry g, const char* type = "Extrude") {
    ZORDocument* part = Doc("ZORPart");
    ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part), "HybridBody");
    return zhost::AddFeature(set, type, std::move(g));
  }
  // The rectangle 0..200 × 0..100 mm at z = 0.
  static ZORPolyGeometry Rectangle() {
    const zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}};
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Plate(corners, g), S_OK);
    return g;
  }
  // The rectangle and a second one standing on its edge y = 0 (not planar).
  static ZORPolyGeometry Bent() {
    const zhost::geom::Vec3 wall[4] = {{0, 0, 0}, {0, 0, 50}, {200, 0, 50}, {200, 0, 0}};
    ZORPolyGeometry second;
    EXPECT_EQ(zhost::geom::Plate(wall, second), S_OK);
    auto merged = ZORMergeGeometries({std::make_shared<const ZORPolyGeometry>(Rectangle()),
                                      std::make_shared<const ZORPolyGeometry>(std::move(second))});
    return *merged;
  }
  ZORRSurObject* Surface(ZORFeatureObject* feature) {
    surfaces_.push_back(zhost::RSur(feature));
    return surfaces_.back();
  }
  // The plate of `corners` (mm) in a feature of its own, measured into `o`.
  void MeasurePlate(const zhost::geom::Vec3 (&corners)[4], SurfaceOutputs& o);
  std::vector<ZORRSurObject*> surfaces_;
};

struct SurfaceOutputs {
  double center[3], axes[9], area = kSentinel, moments[2];
  SurfaceOutputs() {
    std::fill(center, center + 3, kSentinel);
    std::fill(axes, axes + 9, kSentinel);
    std::fill(moments, moments + 2, kSentinel);
  }
  bool AllZero() const {
    auto zero = [](const double* v, int n) {
      return std::all_of(v, v + n, [](double x) { return x == 0.0; });
    };
    return zero(center, 3) && zero(axes, 9) && area == 0.0 && zero(moments, 2);
  }
  bool Untouched() const {
    auto same = [](const double* v, int n) {
      return std::all_of(v, v + n, [](double x) { return x == kSentinel; });
    };
    return same(center, 3) && same(axes, 9) && area == kSentinel && same(moments, 2);
  }
};

void Inertia2DTest::MeasurePlate(const zhost::geom::Vec3 (&corners)[4], SurfaceOutputs& o) {
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
  ZORIInertia2D_var inertia(static_cast<ZORBaseUnknown*>(Surface(Feature(std::move(g)))));
  ASSERT_FALSE(!inertia);
  ASSERT_EQ(inertia->GetSurfaceInertia(o.center, o.axes, &o.area, o.moments), S_OK);
}

struct SectionOutputs {
  double first = kSentinel, second[2] = {kSentinel, kSentinel}, third[2] = {kSentinel, kSentinel};
  bool AllZero() const {
    return first == 0.0 && second[0] == 0.0 && second[1] == 0.0 && third[0] == 0.0 &&
           third[1] == 0.0;
  }
};

} // namespace

// ---------------------------------------------------------------------------
// The gate (both runs)

TEST(Inertia2DGate, ServedOnReferenceSurfacesOnlyWithTheVariable) {
  zhost::Session session;
  const long live = zhost::LiveObjects();
  {
    ZORDocument* part = zhost::NewDocument("ZORPart");
    ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part), "HybridBody");
    const zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}};
    ZORPolyGeometry g;
    ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
    ZORRSurObject* surface = zhost::RSur(zhost::AddFeature(set, "Extrude", std::move(g)));
    EXPECT_EQ(!ZORIInertia2D_var(static_cast<ZORBaseUnknown*>(surface)), !Expected());
    surface->Release();
    zhost::CloseDocument(part);
  }
  EXPECT_EQ(zhost::LiveObjects(), live);

  // The interface row and the gate are there after load, in both runs.
  bool row = false, gate = false;
  for (const zhost::DictionaryRow& r : zhost::DictionaryRows()) {
    if (r.type == zhost::DictionaryRow::Type::Interface && r.className == "ZORInertia2D" &&
        r.interface == "ZORIInertia2D") {
      row = true;
      EXPECT_EQ(r.kind, 3);
      EXPECT_EQ(r.lateTypes, std::vector<std::string>{"ZORRSurImpl"});
      EXPECT_NE(r.factory, nullptr);
    }
    if (r.type == zhost::DictionaryRow::Type::Conditional && r.interface == "ZORIInertia2D" &&
        r.lateTypes == std::vector<std::string>{"ZORRSurImpl"})
      gate = true;
  }
  EXPECT_TRUE(row);
  EXPECT_TRUE(gate);
}

// ---------------------------------------------------------------------------
// With the variable

// The rectangle 0.2 × 0.1 m at the default 10 kg/m²: m = 0.2 kg, area 0.02,
// G = (0.1, 0.05, 0); in-plane moments m·0.1²/12 and m·0.2²/12 (ascending,
// so the normal's moment is not among them); axes x, y, z.
TEST_F(Inertia2DTest, PlanarSurfaceGivesAreaCentreMomentsAndAxes) {
  ZORIInertia2D_var inertia(static_cast<ZORBaseUnknown*>(Surface(Feature(Rectangle()))));
  ASSERT_FALSE(!inertia);
  SurfaceOutputs o;
  ASSERT_EQ(inertia->GetSurfaceInertia(o.center, o.axes, &o.area, o.moments), S_OK);
  EXPECT_NEAR(o.area, 0.02, 1e-15);
  EXPECT_NEAR(o.center[0], 0.1, 1e-12);
  EXPECT_NEAR(o.center[1], 0.05, 1e-12);
  EXPECT_NEAR(o.center[2], 0.0, 1e-12);
  const double m = 0.2;
  EXPECT_NEAR(o.moments[0], m * 0.01 / 12, 1e-15);
  EXPECT_NEAR(o.moments[1], m * 0.04 / 12, 1e-15);
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k)
    EXPECT_NEAR(std::fabs(o.axes[k]), identity[k], 1e-12) << k;
}

// The same rectangle turned by 30° about z in its plane: the moments stay,
// the centre turns to R·(0.1, 0.05, 0), and the axes are the columns of the
// output: the first along the long side (c, s, 0), the second along (-s, c, 0),
// the third the normal. Rows read as columns would give (c, -s, 0) first.
TEST_F(Inertia2DTest, AFaceTurnedInItsPlaneGivesItsAxesAsColumns) {
  const double theta = std::numbers::pi / 6, c = std::cos(theta), s = std::sin(theta);
  zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}};
  for (zhost::geom::Vec3& p : corners)
    p = {c * p.x - s * p.y, s * p.x + c * p.y, 0};
  SurfaceOutputs o;
  ASSERT_NO_FATAL_FAILURE(MeasurePlate(corners, o));
  EXPECT_NEAR(o.area, 0.02, 1e-15);
  EXPECT_NEAR(o.center[0], c * 0.1 - s * 0.05, 1e-12);
  EXPECT_NEAR(o.center[1], s * 0.1 + c * 0.05, 1e-12);
  const double m = 0.2;
  EXPECT_NEAR(o.moments[0], m * 0.01 / 12, 1e-15);
  EXPECT_NEAR(o.moments[1], m * 0.04 / 12, 1e-15);
  // Column k of the axes matrix is (axes[k], axes[3 + k], axes[6 + k]).
  const double expected[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const double column[3] = {o.axes[k], o.axes[3 + k], o.axes[6 + k]};
    double dot = 0.0;
    for (int i = 0; i < 3; ++i)
      dot += column[i] * expected[k][i];
    EXPECT_NEAR(std::fabs(dot), 1.0, 1e-12); // parallel unit vectors
  }
}

// The rectangle turned by 50° about the skew axis (1, 2, 2) and moved by
// (40, 25, -15) mm, out of every plane of the axes: area and in-plane moments
// as flat, G = R·(0.1, 0.05, 0) + t, the first two axes along R·x and R·y and
// the third along the turned normal R·z.
TEST_F(Inertia2DTest, AFaceInASkewPlaneKeepsItsMomentsAndTurnsItsAxes) {
  const testsupport::Rigid p = testsupport::Turn(1, 2, 2, 50 * std::numbers::pi / 180, 40, 25, -15);
  const auto place = [&](double x, double y, double z) {
    zhost::geom::Vec3 q{};
    double* out[3] = {&q.x, &q.y, &q.z};
    for (int i = 0; i < 3; ++i)
      *out[i] = p.R[i][0] * x + p.R[i][1] * y + p.R[i][2] * z + p.t[i];
    return q;
  };
  const zhost::geom::Vec3 corners[4] = {place(0, 0, 0), place(200, 0, 0), place(200, 100, 0),
                                        place(0, 100, 0)};
  SurfaceOutputs o;
  ASSERT_NO_FATAL_FAILURE(MeasurePlate(corners, o));
  EXPECT_NEAR(o.area, 0.02, 1e-15);
  const zhost::geom::Vec3 gMm = place(100, 50, 0);
  EXPECT_NEAR(o.center[0], gMm.x * 1e-3, 1e-12);
  EXPECT_NEAR(o.center[1], gMm.y * 1e-3, 1e-12);
  EXPECT_NEAR(o.center[2], gMm.z * 1e-3, 1e-12);
  const double m = 0.2;
  EXPECT_NEAR(o.moments[0], m * 0.01 / 12, 1e-15);
  EXPECT_NEAR(o.moments[1], m * 0.04 / 12, 1e-15);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    double dot = 0.0; // column k of the output against column k of R
    for (int i = 0; i < 3; ++i)
      dot += o.axes[3 * i + k] * p.R[i][k];
    EXPECT_NEAR(std::fabs(dot), 1.0, 1e-12);
  }
}

TEST_F(Inertia2DTest, SurfacesThatCannotBeMeasuredGiveZeroOutputs) {
  ZORRSurObject* bent = Surface(Feature(Bent()));
  ZORRSurObject* hidden = Surface(Feature(Rectangle()));
  ZORIInertia2D_var onHidden(static_cast<ZORBaseUnknown*>(hidden));
  ASSERT_FALSE(!onHidden);
  zhost::HideInterface(hidden, "ZORIRSur"); // no longer a reference surface

  for (ZORBaseUnknown* s :
       {static_cast<ZORBaseUnknown*>(bent), static_cast<ZORBaseUnknown*>(hidden)}) {
    ZORIInertia2D_var inertia(s);
    ASSERT_FALSE(!inertia);
    SurfaceOutputs o;
    EXPECT_EQ(inertia->GetSurfaceInertia(o.center, o.axes, &o.area, o.moments), E_FAIL);
    EXPECT_TRUE(o.AllZero());
    SectionOutputs p;
    EXPECT_EQ(inertia->GetSectionProperties(&p.first, p.second, p.third), E_FAIL);
    EXPECT_TRUE(p.AllZero());
  }
}

// Any null output: E_FAIL before anything is written, in both operations.
TEST_F(Inertia2DTest, NullOutputsAreRefusedBeforeAnythingIsWritten) {
  ZORFeatureObject* feature = Feature(Rectangle());
  ZORBeamSectionRecord record;
  record.values[13] = 4.0;
  zhost::SetBeamAnalysis(feature, record);
  ZORIInertia2D_var inertia(static_cast<ZORBaseUnknown*>(Surface(feature)));
  ASSERT_FALSE(!inertia);
  SurfaceOutputs o;
  SectionOutputs p;
  ZORIInertia2D* i = inertia;
  const std::function<ZORResult()> calls[] = {
      [&] { return i->GetSurfaceInertia(nullptr, o.axes, &o.area, o.moments); },
      [&] { return i->GetSurfaceInertia(o.center, nullptr, &o.area, o.moments); },
      [&] { return i->GetSurfaceInertia(o.center, o.axes, nullptr, o.moments); },
      [&] { return i->GetSurfaceInertia(o.center, o.axes, &o.area, nullptr); },
      [&] { return i->GetSectionProperties(nullptr, p.second, p.third); },
      [&] { return i->GetSectionProperties(&p.first, nullptr, p.third); },
      [&] { return i->GetSectionProperties(&p.first, p.second, nullptr); },
  };
  int n = 0;
  for (const auto& call : calls) {
    SCOPED_TRACE("call " + std::to_string(n++));
    EXPECT_EQ(call(), E_FAIL);
    EXPECT_TRUE(o.Untouched());
    EXPECT_EQ(p.first, kSentinel);
    EXPECT_EQ(p.second[0], kSentinel);
    EXPECT_EQ(p.third[1], kSentinel);
  }
}

// Values 13 and 14 of the record unchanged, 18 and 19 × 0.001; the first
// output is only cleared; the analysis's result is the answer.
TEST_F(Inertia2DTest, SectionPropertiesComeFromTheBeamAnalysisOfASingleFace) {
  ZORBeamSectionRecord record;
  for (int k = 0; k < 20; ++k)
    record.values[k] = 100.0 + k;
  record.values[13] = 4.0;
  record.values[14] = 5.0;
  record.values[18] = 1000.0;
  record.values[19] = 2500.0;

  struct Case {
    const char* what;
    ZORResult code; // the analysis's answer
    ZORResult expected;
    bool values; // the record reaches the outputs
  };
  const Case cases[] = {
      {"a successful analysis", S_OK, S_OK, true},
      {"a positive answer", 1, 1, true},
      {"a failed analysis that left values", E_FAIL, E_FAIL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZORFeatureObject* feature = Feature(Rectangle());
    zhost::SetBeamAnalysis(feature, record, c.code);
    ZORIInertia2D_var inertia(static_cast<ZORBaseUnknown*>(Surface(feature)));
    ASSERT_FALSE(!inertia);
    SectionOutputs p;
    EXPECT_EQ(inertia->GetSectionProperties(&p.first, p.second, p.third), c.expected);
    EXPECT_EQ(p.first, 0.0);
    EXPECT_EQ(p.second[0], c.values ? 4.0 : 0.0);
    EXPECT_EQ(p.second[1], c.values ? 5.0 : 0.0);
    EXPECT_DOUBLE_EQ(p.third[0], c.values ? 1.0 : 0.0);
    EXPECT_DOUBLE_EQ(p.third[1], c.values ? 2.5 : 0.0);
  }

  // No analysis on the underlying feature, or a surface of two faces.
  ZORFeatureObject* noAnalysis = Feature(Rectangle());
  zhost::SetBeamAnalysis(noAnalysis, record);
  zhost::HideInterface(noAnalysis, "ZORIBeamAnalysis");
  ZORFeatureObject* twoFaces = Feature(Bent());
  zhost::SetBeamAnalysis(twoFaces, record);
  for (ZORFeatureObject* f : {noAnalysis, twoFaces}) {
    ZORIInertia2D_var inertia(static_cast<ZORBaseUnknown*>(Surface(f)));
    ASSERT_FALSE(!inertia);
    SectionOutputs p;
    EXPECT_EQ(inertia->GetSectionProperties(&p.first, p.second, p.third), E_FAIL);
    EXPECT_TRUE(p.AllZero());
  }
}
