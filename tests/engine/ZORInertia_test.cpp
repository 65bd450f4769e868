// The inertia interfaces on products, parts, bodies and sets, checked against
// closed forms worked out below, the computation driver and the exact-inertia
// services on the same objects (SI units unless said; tensor matrices; GetCoef
// order, row major).
#include <algorithm>
#include <functional>
#include <string>

#include "DriverFixture.h"
#include "InertiaFixtures.h"
#include "ZORExactInertia.h"
#include "ZORInertia.h"
#include "ZORMeasureInertiaBuilders.h"
#include "inertia/ZORIInertia.h"
#include "inertia/ZORIInertiaMode.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"
#include "support/ResultArrays.h"
#include "zhost/Parameters.h"
#include "zhost/PartDesign.h"

using inertiatest::CuboidAtG;
using inertiatest::Diag;
using inertiatest::QuarterTurnAboutZ;

namespace {

constexpr double kSentinel = -123.0;

// The matrix of a body of mass m and centre G, given at G, moved to P:
// I_P = I_G + m (|d|² E − d dᵀ), d = G − P.
ZORMath3x3Matrix Moved(const ZORMath3x3Matrix& atG, double m, const ZORMathPoint& G,
                       const ZORMathPoint& P) {
  const double d[3] = {G.GetX() - P.GetX(), G.GetY() - P.GetY(), G.GetZ() - P.GetZ()};
  const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  double c[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[3 * i + j] = atG.GetCoef(i + 1, j + 1) + m * ((i == j ? dd : 0.0) - d[i] * d[j]);
  return ZORMath3x3Matrix(c);
}

struct Expected {
  double mass;
  double volume;
  double area;
  double density;
  ZORMathPoint G;
  ZORMath3x3Matrix I;
};

// What GetFullInertia answers.
struct Full {
  ZORResult rc = E_FAIL;
  double density = 0.0, mass = kSentinel, volume = kSentinel, area = kSentinel;
  double center[3], matrix[9], axes[9], moments[3];
  Full() {
    std::fill(center, center + 3, kSentinel);
    std::fill(matrix, matrix + 9, kSentinel);
    std::fill(axes, axes + 9, kSentinel);
    std::fill(moments, moments + 3, kSentinel);
  }
};

Full AskFull(ZORBaseUnknown* object, double density) {
  Full f;
  f.density = density;
  ZORIInertia_var inertia(object);
  EXPECT_FALSE(!inertia);
  if (!inertia) return f;
  f.rc = inertia->GetFullInertia(&f.density, &f.mass, f.center, f.matrix, f.axes, f.moments,
                                 &f.volume, &f.area);
  return f;
}

void ExpectCoefNear(const double coef[9], const ZORMath3x3Matrix& expected, double tolerance) {
  for (int k = 0; k < 9; ++k)
    EXPECT_NEAR(coef[k], expected.GetCoef(k / 3 + 1, k % 3 + 1), tolerance) << "coefficient " << k;
}

void ExpectAllZero(const double* values, int n) {
  for (int k = 0; k < n; ++k)
    EXPECT_EQ(values[k], 0.0) << k;
}

// The exact-inertia single form answers millimetres at density 1.0: the test
// converts it to SI at the given density (volume: mass = V·ρ, matrix ×1e-15·ρ;
// surface: mass = A·ρ, matrix ×1e-12·ρ).
void ExpectExactAgrees(int rc, double sizeMm, const ZORMathPoint& gMm, const ZORMath3x3Matrix& jMm,
                       bool volume, double density, const Expected& e) {
  ASSERT_EQ(rc, 1);
  const double sizeToSi = volume ? 1e-9 : 1e-6;
  const double matrixToSi = volume ? 1e-15 : 1e-12;
  EXPECT_NEAR(sizeMm * sizeToSi * density, e.mass, 1e-12 * e.mass);
  EXPECT_NEAR(gMm.GetX() * 0.001, e.G.GetX(), 1e-12);
  EXPECT_NEAR(gMm.GetY() * 0.001, e.G.GetY(), 1e-12);
  EXPECT_NEAR(gMm.GetZ() * 0.001, e.G.GetZ(), 1e-12);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(jMm.GetCoef(i, j) * matrixToSi * density, e.I.GetCoef(i, j), 1e-15)
          << i << "," << j;
}

class InertiaTest : public DriverTest {
protected:
  // A part document whose main body holds the box 0..10 × 0..20 × 0..30 mm
  // (default density 1000: 6e-3 kg, G (0.005, 0.01, 0.015) m).
  ZORDocument* TallBox() { return BoxPart(0, 0, 0, 10, 20, 30, 0.0); }

  // A part whose geometrical set holds a plate 200 × 100 mm at z = 0.
  ZORBodyObject* PlateSet(ZORDocument*& part) {
    part = Doc("ZORPart");
    ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part), "HybridBody");
    const zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}};
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Plate(corners, g), S_OK);
    zhost::AddFeature(set, "Extrude", std::move(g));
    return set;
  }

  // The interface on `object` and the driver on `path` agree with the
  // expected values, each route in its own units (both SI here).
  void ExpectRoutesAgree(ZORBaseUnknown* object, ZORPathElement* path, const Expected& e) {
    const Full f = AskFull(object, 0.0);
    ASSERT_EQ(f.rc, S_OK);
    EXPECT_NEAR(f.mass, e.mass, 1e-12 * e.mass);
    EXPECT_NEAR(f.volume, e.volume, 1e-15);
    EXPECT_NEAR(f.area, e.area, 1e-15);
    EXPECT_DOUBLE_EQ(f.density, e.density); // measured density handed back
    EXPECT_NEAR(f.center[0], e.G.GetX(), 1e-12);
    EXPECT_NEAR(f.center[1], e.G.GetY(), 1e-12);
    EXPECT_NEAR(f.center[2], e.G.GetZ(), 1e-12);
    ExpectCoefNear(f.matrix, e.I, 1e-15);

    ASSERT_EQ(Measure(path), S_OK);
    const ZORMeasureInertiaAssembly& a = Assembly();
    EXPECT_NEAR(a.GetMass(), f.mass, 1e-12 * e.mass);
    EXPECT_NEAR(a.GetInertiaCenter().GetX(), f.center[0], 1e-12);
    EXPECT_NEAR(a.GetInertiaCenter().GetY(), f.center[1], 1e-12);
    EXPECT_NEAR(a.GetInertiaCenter().GetZ(), f.center[2], 1e-12);
    ExpectCoefNear(f.matrix, a.GetInertiaMatrix(), 1e-15);
  }
};

} // namespace

// ---------------------------------------------------------------------------
// Cross-route agreement

// PartBody: the box 0..10 × 0..20 × 0..30 mm, m1 = 6e-3 kg, G1 = (5, 10, 15) mm.
// Body.2: the cube 20..30 × 0..10 × 0..10 mm, m2 = 1e-3 kg, G2 = (25, 5, 5) mm.
// m = 7e-3; G = (m1 G1 + m2 G2) / m; I = Σ (I_i at G_i moved to G).
TEST_F(InertiaTest, PartOfTwoSolidBodiesAgreesWithTheDriverAndTheClosedForm) {
  ZORDocument* part = TallBox();
  ZORBodyObject* second = zhost::AddBody(zhost::PartOf(part));
  ZORPolyGeometry cube;
  ASSERT_EQ(zhost::geom::Box({20, 0, 0}, 10, 10, 10, cube), S_OK);
  zhost::AddPad(second, std::move(cube));

  const double m1 = 6e-3, m2 = 1e-3, m = m1 + m2;
  const ZORMathPoint G1(0.005, 0.01, 0.015), G2(0.025, 0.005, 0.005);
  const ZORMathPoint G((m1 * 0.005 + m2 * 0.025) / m, (m1 * 0.01 + m2 * 0.005) / m,
                       (m1 * 0.015 + m2 * 0.005) / m);
  ZORMath3x3Matrix I = Moved(CuboidAtG(m1, 0.01, 0.02, 0.03), m1, G1, G);
  I += Moved(CuboidAtG(m2, 0.01, 0.01, 0.01), m2, G2, G);
  const Expected e{m, 7e-6, (2200.0 + 600.0) * 1e-6, 1000.0, G, I};
  ExpectRoutesAgree(zhost::PartOf(part), Keep(zhost::PathTo(zhost::PartOf(part))), e);
  double v = 0.0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  const ZORIPrtPart_var partVar(static_cast<ZORIPrtPart*>(zhost::PartOf(part)));
  const int rc = GetExactInertia(partVar, ItemVolume, nullptr, &v, &g, &j, 1);
  ExpectExactAgrees(rc, v, g, j, true, 1000.0, e);
  // The second body alone, through its own interface.
  const Full body = AskFull(second, 0.0);
  ASSERT_EQ(body.rc, S_OK);
  EXPECT_NEAR(body.mass, m2, 1e-15);
  ExpectCoefNear(body.matrix, CuboidAtG(m2, 0.01, 0.01, 0.01), 1e-18);
}

// The tall box placed by a quarter turn about z and (100, 0, 0) mm:
// G = (90, 5, 15) mm, the box's diag(6.5e-7, 5e-7, 2.5e-7) with x and y swapped.
TEST_F(InertiaTest, RotatedProductInstanceAgreesWithTheDriverAndTheClosedForm) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* instance = zhost::AddInstance(root, TallBox(), QuarterTurnAboutZ(100, 0, 0));
  const Expected e{
      6e-3, 6e-6, 2200e-6, 1000.0, ZORMathPoint(0.09, 0.005, 0.015), Diag(5e-7, 6.5e-7, 2.5e-7)};
  ExpectRoutesAgree(instance, Keep(zhost::PathTo(instance)), e);
  double v = 0.0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  const ZORIProduct_var productVar(static_cast<ZORIProduct*>(instance));
  // The exact services answer in the part's axes: the test places the values
  // by the instance's position (G' = R G + t, J' = R J Rᵀ).
  const int rc = GetExactInertia(productVar, ItemVolume, nullptr, &v, &g, &j, 1);
  const ZORMathTransformation T = QuarterTurnAboutZ(100, 0, 0);
  const ZORMath3x3Matrix R = T.GetMatrix();
  ExpectExactAgrees(rc, v, T * g, R * j * R.Transpose(), true, 1000.0, e);
  // The assembly holding only that instance answers the same.
  ExpectRoutesAgree(root, Keep(zhost::PathTo(root)), e);
}

// A plate 0.2 × 0.1 m at the default surface density 10 kg/m²: m = 0.2 kg,
// G = (0.1, 0.05, 0), I = m/12 · diag(0.1², 0.2², 0.1² + 0.2²); no volume.
TEST_F(InertiaTest, SurfaceBodyAgreesWithTheDriverAndTheClosedForm) {
  ZORDocument* part = nullptr;
  ZORBodyObject* set = PlateSet(part);
  const double m = 0.2;
  const Expected e{m,
                   0.0,
                   0.02,
                   10.0,
                   ZORMathPoint(0.1, 0.05, 0.0),
                   Diag(m * 0.01 / 12, m * 0.04 / 12, m * 0.05 / 12)};
  ExpectRoutesAgree(set, Keep(zhost::PathTo(set)), e);
  ExpectRoutesAgree(zhost::PartOf(part), Keep(zhost::PathTo(zhost::PartOf(part))), e);
  double a = 0.0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  const ZORIPrtPart_var partVar(static_cast<ZORIPrtPart*>(zhost::PartOf(part)));
  const int rc = GetExactInertia(partVar, ItemSurface, &a, nullptr, &g, &j, 1);
  ExpectExactAgrees(rc, a, g, j, false, 10.0, e);
}

// The same plate 1 + 1 mm thick, measured while collecting: the host's
// measurement operations of the part call the exact-inertia services, whose
// masses (area · 10 kg/m² · 2 mm) replace the builder's; the matrix stays
// the one at 10 kg/m². m = 0.02 · 10 · 2 = 0.4 kg.
TEST_F(InertiaTest, SurfaceBodyWithAThicknessWhileCollecting) {
  ZORDocument* part = nullptr;
  ZORBodyObject* set = PlateSet(part);
  zhost::SetThickness(set->Children()[0], 0.001, 0.001);
  const ZORIPrtPart_var partVar(static_cast<ZORIPrtPart*>(zhost::PartOf(part)));
  zhost::OnSurfaceResults([&](ZORBaseUnknown*) {
    testsupport::ResultArrays r;
    GetExactInertia(partVar, ItemSurface, r.count, nullptr, nullptr, nullptr, &r.matrices,
                    &r.densities, &r.names, 1, 1);
  });
  ZORIInertia_var inertia(zhost::PartOf(part));
  ASSERT_FALSE(!inertia);
  ASSERT_EQ(inertia->SetGranularityAndCollectMode(1, 1), S_OK);
  const Full f = AskFull(zhost::PartOf(part), 0.0);
  zhost::OnSurfaceResults({});
  ASSERT_EQ(f.rc, S_OK);
  EXPECT_EQ(GetCollectMode(), 0);

  double a = 0.0;
  ZORMathPoint g;
  ZORMath3x3Matrix j;
  ASSERT_EQ(GetExactInertia(partVar, ItemSurface, &a, nullptr, &g, &j, 1), 1);
  EXPECT_NEAR(f.mass, a * 1e-6 * 10.0 * 2.0, 1e-12);
  EXPECT_NEAR(f.mass, 0.4, 1e-12);
  EXPECT_NEAR(f.center[0], g.GetX() * 0.001, 1e-12);
  EXPECT_NEAR(f.center[1], g.GetY() * 0.001, 1e-12);
  ExpectCoefNear(f.matrix, j * (1e-12 * 10.0), 1e-15);
  const double m = 0.2;
  ExpectCoefNear(f.matrix, Diag(m * 0.01 / 12, m * 0.04 / 12, m * 0.05 / 12), 1e-15);
}

// ---------------------------------------------------------------------------
// The caller's density

TEST_F(InertiaTest, ACallersDensityScalesMassMatrixAndMomentsOnly) {
  ZORDocument* part = TallBox();
  ZORIInertia_var inertia(zhost::PartOf(part));
  ASSERT_FALSE(!inertia);
  const double k = 7800.0 / 1000.0;

  double density = 7800.0, mass = 0.0;
  ASSERT_EQ(inertia->GetMassFromDensity(&density, &mass), S_OK);
  EXPECT_NEAR(mass, 6e-3 * k, 1e-15);
  EXPECT_EQ(density, 7800.0); // the caller's value stays

  double matrix[9];
  ASSERT_EQ(inertia->GetInertiaMatrixAtCoG(&density, matrix), S_OK);
  ExpectCoefNear(matrix, Diag(6.5e-7 * k, 5e-7 * k, 2.5e-7 * k), 1e-18);

  double moments[3];
  ASSERT_EQ(inertia->GetPrincipalMoments(&density, moments), S_OK);
  EXPECT_NEAR(moments[0], 2.5e-7 * k, 1e-18); // ascending
  EXPECT_NEAR(moments[1], 5e-7 * k, 1e-18);
  EXPECT_NEAR(moments[2], 6.5e-7 * k, 1e-18);

  // The geometry does not depend on the density.
  const Full f = AskFull(zhost::PartOf(part), 7800.0);
  ASSERT_EQ(f.rc, S_OK);
  EXPECT_NEAR(f.center[0], 0.005, 1e-15);
  EXPECT_NEAR(f.volume, 6e-6, 1e-18);
  EXPECT_NEAR(f.area, 2200e-6, 1e-15);
  double center[3], volume = 0.0, area = 0.0;
  ASSERT_EQ(inertia->GetCenterOfGravity(center), S_OK);
  EXPECT_NEAR(center[2], 0.015, 1e-15);
  ASSERT_EQ(inertia->GetMeasuredVolume(&volume), S_OK);
  EXPECT_NEAR(volume, 6e-6, 1e-18);
  ASSERT_EQ(inertia->GetMeasuredArea(&area), S_OK);
  EXPECT_NEAR(area, 2200e-6, 1e-15);

  // No usable caller density: the measured values and density.
  density = 1e-11;
  ASSERT_EQ(inertia->GetMassFromDensity(&density, &mass), S_OK);
  EXPECT_NEAR(mass, 6e-3, 1e-15);
  EXPECT_EQ(density, 1000.0);
}

// Two 10 mm cubes at 1000 and 7800 kg/m³ (measured 8.8e-3 kg, density -1.0),
// caller density 2000: mass = 2e-6 m³ · 2000 = 4e-3; matrix and moments
// scaled by 4e-3 / 8.8e-3; the caller's density stays.
TEST_F(InertiaTest, MixedVolumeDensitiesTakeTheCallersDensityOverTheTotalVolume) {
  ZORDocument* part = BoxPart(0, 0, 0, 10, 10, 10, 0.0);
  ZORBodyObject* second = zhost::AddBody(zhost::PartOf(part));
  ZORPolyGeometry cube;
  ASSERT_EQ(zhost::geom::Box({40, 0, 0}, 10, 10, 10, cube), S_OK);
  zhost::AddPad(second, std::move(cube));
  zhost::SetMaterial(second, 7800.0);

  const double m1 = 1e-3, m2 = 7.8e-3, m = m1 + m2;
  const ZORMathPoint G1(0.005, 0.005, 0.005), G2(0.045, 0.005, 0.005);
  const ZORMathPoint G((m1 * 0.005 + m2 * 0.045) / m, 0.005, 0.005);
  ZORMath3x3Matrix I = Moved(CuboidAtG(m1, 0.01, 0.01, 0.01), m1, G1, G);
  I += Moved(CuboidAtG(m2, 0.01, 0.01, 0.01), m2, G2, G);

  const Full measured = AskFull(zhost::PartOf(part), 0.0);
  ASSERT_EQ(measured.rc, S_OK);
  EXPECT_EQ(measured.density, -1.0);
  EXPECT_NEAR(measured.mass, m, 1e-15);

  const Full f = AskFull(zhost::PartOf(part), 2000.0);
  ASSERT_EQ(f.rc, S_OK);
  EXPECT_EQ(f.density, 2000.0);
  EXPECT_NEAR(f.mass, 4e-3, 1e-15);
  ExpectCoefNear(f.matrix, I * (4e-3 / m), 1e-15);
  EXPECT_NEAR(f.center[0], G.GetX(), 1e-15); // not scaled
}

// Two plates of 200 × 100 mm (0.02 m² each) in two sets of aluminium
// (2700 → 2.7 kg/m²) and of the default (10 kg/m²): measured mass
// 0.02 · (2.7 + 10) = 0.254 kg, density -1.0. A surface total of mixed
// densities keeps its measured values whatever the caller gives, and the
// caller's density becomes -1.0.
TEST_F(InertiaTest, MixedSurfaceDensitiesKeepTheMeasuredValues) {
  ZORDocument* part = nullptr;
  ZORBodyObject* aluminium = PlateSet(part);
  zhost::SetMaterial(aluminium, 2700.0);
  ZORBodyObject* other = zhost::AddBody(zhost::PartOf(part), "HybridBody");
  const zhost::geom::Vec3 corners[4] = {{0, 0, 50}, {200, 0, 50}, {200, 100, 50}, {0, 100, 50}};
  ZORPolyGeometry g;
  ASSERT_EQ(zhost::geom::Plate(corners, g), S_OK);
  zhost::AddFeature(other, "Extrude", std::move(g));

  const Full measured = AskFull(zhost::PartOf(part), 0.0);
  ASSERT_EQ(measured.rc, S_OK);
  EXPECT_EQ(measured.density, -1.0);
  EXPECT_NEAR(measured.mass, 0.254, 1e-15);
  const Full f = AskFull(zhost::PartOf(part), 2000.0);
  ASSERT_EQ(f.rc, S_OK);
  EXPECT_EQ(f.density, -1.0);
  EXPECT_NEAR(f.mass, 0.254, 1e-15);
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(f.matrix[k], measured.matrix[k]) << k;
}

// What is measured follows the object's settings. The root holds a part of
// two 100 mm cubes (main body 1 kg at 1000 kg/m³, a second body 3 kg at
// 3000 kg/m³) and a module of two 7.8 kg cubes that declares an equivalent of
// 10 kg:
//   the root, granularity 1: 4 + 10 = 14 kg, one equivalent;
//   the root, granularity 0 (the part's main body): 1 + 10 = 11 kg;
//   the module with equivalents used: 10 kg, one equivalent;
//   the module with equivalents not used (its own declaration is left, the
//   children are measured): 2 · 7.8 = 15.6 kg.
TEST_F(InertiaTest, EquivalentModeAndGranularityChangeWhatIsMeasured) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORDocument* part = Cube(1000.0);
  ZORPolyGeometry second;
  ASSERT_EQ(zhost::geom::Box({150, -50, -50}, 100, 100, 100, second), S_OK);
  ZORBodyObject* body = zhost::AddBody(zhost::PartOf(part));
  zhost::AddPad(body, std::move(second));
  zhost::SetMaterial(body, 3000.0);
  zhost::AddInstance(root, part);
  ZORProductObject* module = zhost::AddSubAssembly(root, "Module", Translation(0, 500, 0));
  zhost::AddInstance(module, Cube(7800.0));
  zhost::AddInstance(module, Cube(7800.0), Translation(0, 200, 0));
  zhost::EquivalentValues declared;
  declared.isVolume = true;
  declared.volume = 0.004;
  declared.mass = 10.0;
  const double matrix[6] = {1, 2, 3, 0, 0, 0};
  std::copy(matrix, matrix + 6, declared.matrixAtG);
  ASSERT_NE(zhost::DeclareEquivalent(module, declared), nullptr);

  struct Case {
    ZORProductObject* object;
    int equivalentMode, granularity;
    double mass;
    int equivalents; // -1: not asked (mode 0)
  };
  for (const Case& c : {Case{root, 1, 1, 14.0, 1}, Case{root, 1, 0, 11.0, 1},
                        Case{module, 1, 1, 10.0, 1}, Case{module, 0, 1, 15.6, -1}}) {
    SCOPED_TRACE(c.mass);
    ZORIInertia_var inertia(static_cast<ZORBaseUnknown*>(c.object));
    ASSERT_FALSE(!inertia);
    ASSERT_EQ(inertia->SetEquivalentMode(c.equivalentMode), S_OK);
    ASSERT_EQ(inertia->SetGranularity(c.granularity), S_OK);
    double density = 0.0, mass = kSentinel;
    ASSERT_EQ(inertia->GetMassFromDensity(&density, &mass), S_OK);
    EXPECT_NEAR(mass, c.mass, 1e-12);
    int count = -1;
    if (c.equivalents >= 0) {
      EXPECT_EQ(inertia->GetNbEquivalents(&count), S_OK);
      EXPECT_EQ(count, c.equivalents);
    } else {
      EXPECT_EQ(inertia->GetNbEquivalents(&count), E_FAIL);
    }
  }
}

// ---------------------------------------------------------------------------
// Settings and the one object per extended object

TEST_F(InertiaTest, SettingsLiveWithTheExtendedObjectAndAreSharedByBothInterfaces) {
  ZORDocument* part = TallBox();
  ZORBaseUnknown* object = zhost::PartOf(part);
  {
    ZORIInertia_var inertia(object);
    ASSERT_FALSE(!inertia);
    int mode = -1;
    EXPECT_EQ(inertia->GetEquivalentMode(&mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(inertia->GetEquivalentMode(nullptr), E_FAIL);
    int count = -1;
    EXPECT_EQ(inertia->GetNbEquivalents(&count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(inertia->SetGranularity(0), S_OK);
    EXPECT_EQ(inertia->SetEquivalentMode(0), S_OK);
  }
  // Asked again later, through the other interface: the same settings.
  ZORIInertiaMode_var modes(object);
  ASSERT_FALSE(!modes);
  int granularity = -1;
  EXPECT_EQ(modes->GetGranularityMode(&granularity), S_OK);
  EXPECT_EQ(granularity, 0);
  EXPECT_EQ(modes->GetGranularityMode(nullptr), E_FAIL);
  ZORIInertia_var inertia(object);
  int count = -1;
  EXPECT_EQ(inertia->GetNbEquivalents(&count), E_FAIL); // equivalent mode 0
  EXPECT_EQ(modes->SetGranularityMode(1), S_OK);
  EXPECT_EQ(inertia->SetEquivalentMode(1), S_OK);
  EXPECT_EQ(inertia->GetNbEquivalents(nullptr), E_FAIL);
  EXPECT_EQ(modes->GetGranularityMode(&granularity), S_OK);
  EXPECT_EQ(granularity, 1);
}

// ---------------------------------------------------------------------------
// Collect mode

// While a collecting computation runs, the object's collect mode is the
// process-wide one; it is off again afterwards, whatever the outcome. A
// result that came from the visual representation while collecting is 1.
TEST_F(InertiaTest, CollectModeIsOnlyOnDuringACollectingComputation) {
  ZORDocument* part = nullptr;
  ZORBodyObject* set = PlateSet(part);
  std::vector<int> seen;
  zhost::OnSurfaceResults([&](ZORBaseUnknown*) { seen.push_back(GetCollectMode()); });
  ZORIInertia_var inertia(set);
  ASSERT_FALSE(!inertia);
  ASSERT_EQ(inertia->SetGranularityAndCollectMode(1, 1), S_OK);

  Full f = AskFull(set, 0.0);
  EXPECT_EQ(f.rc, S_OK); // the measurement operations answered
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(GetCollectMode(), 0);

  // Not a collecting operation: the mode stays off during the run.
  seen.clear();
  double center[3];
  EXPECT_EQ(inertia->GetCenterOfGravity(center), S_OK);
  EXPECT_EQ(seen, std::vector<int>{0});

  // The operations fail: the visual representation gives the values.
  zhost::Inject("ops.surfaceResults", zhost::Fail, set);
  f = AskFull(set, 0.0);
  EXPECT_EQ(f.rc, 1);
  EXPECT_NEAR(f.mass, 0.2, 1e-12);
  EXPECT_EQ(GetCollectMode(), 0);

  // A raising host during the run: still switched off.
  zhost::Inject("ops.query", zhost::Throw, set);
  double density = 0.0, mass = 0.0;
  inertia->GetMassFromDensity(&density, &mass);
  EXPECT_EQ(GetCollectMode(), 0);
  zhost::OnSurfaceResults({});
}

TEST_F(InertiaTest, DestroyingTheExtendedObjectSwitchesCollectModeOff) {
  ZORDocument* part = TallBox();
  {
    ZORIInertia_var inertia(zhost::PartOf(part));
    ASSERT_FALSE(!inertia);
  }
  SetCollectMode(1);
  AppendCollectedValue(1.0);
  zhost::CloseDocument(part); // the part, and its extension, go
  docs_.clear();
  EXPECT_EQ(GetCollectMode(), 0);
}

// ---------------------------------------------------------------------------
// Failures

// Every computing operation refuses any null output before writing anything.
TEST_F(InertiaTest, NullOutputsAreRefusedBeforeAnythingIsWritten) {
  ZORDocument* part = TallBox();
  ZORIInertia_var inertia(zhost::PartOf(part));
  ASSERT_FALSE(!inertia);
  double d = 7800.0, m = kSentinel, v = kSentinel, a = kSentinel;
  double c[3] = {kSentinel, kSentinel, kSentinel};
  double x[9], ax[9], mo[3] = {kSentinel, kSentinel, kSentinel};
  std::fill(x, x + 9, kSentinel);
  std::fill(ax, ax + 9, kSentinel);
  ZORIInertia* i = inertia;
  const std::function<ZORResult()> calls[] = {
      [&] { return i->GetFullInertia(nullptr, &m, c, x, ax, mo, &v, &a); },
      [&] { return i->GetFullInertia(&d, &m, nullptr, x, ax, mo, &v, &a); },
      [&] { return i->GetFullInertia(&d, &m, c, nullptr, ax, mo, &v, &a); },
      [&] { return i->GetFullInertia(&d, &m, c, x, nullptr, mo, &v, &a); },
      [&] { return i->GetFullInertia(&d, &m, c, x, ax, nullptr, &v, &a); },
      [&] { return i->GetFullInertia(&d, &m, c, x, ax, mo, nullptr, &a); },
      [&] { return i->GetFullInertia(&d, &m, c, x, ax, mo, &v, nullptr); },
      [&] { return i->GetInertiaProperties(&d, &m, c, x, nullptr, mo); },
      [&] { return i->GetInertiaProperties(&d, nullptr, c, x, ax, mo); },
      [&] { return i->GetMassFromDensity(nullptr, &m); },
      [&] { return i->GetMassFromDensity(&d, nullptr); },
      [&] { return i->GetCenterOfGravity(nullptr); },
      [&] { return i->GetInertiaMatrixAtCoG(&d, nullptr); },
      [&] { return i->GetInertiaMatrixAtCoG(nullptr, x); },
      [&] { return i->GetPrincipalAxes(nullptr); },
      [&] { return i->GetPrincipalMoments(&d, nullptr); },
      [&] { return i->GetPrincipalMoments(nullptr, mo); },
      [&] { return i->GetMeasuredVolume(nullptr); },
      [&] { return i->GetMeasuredArea(nullptr); },
  };
  int n = 0;
  for (const auto& call : calls) {
    SCOPED_TRACE("call " + std::to_string(n++));
    EXPECT_EQ(call(), E_FAIL);
    EXPECT_EQ(d, 7800.0);
    EXPECT_EQ(m, kSentinel);
    EXPECT_EQ(v, kSentinel);
    EXPECT_EQ(a, kSentinel);
    EXPECT_EQ(c[0], kSentinel);
    EXPECT_EQ(x[4], kSentinel);
    EXPECT_EQ(ax[0], kSentinel);
    EXPECT_EQ(mo[2], kSentinel);
  }
}

// Nothing measurable, or no way to the object: a failure, outputs 0 and the
// caller's density kept.
TEST_F(InertiaTest, FailuresLeaveZeroOutputsAndTheCallersDensity) {
  ZORDocument* empty = Doc("ZORPart");
  ZORDocument* part = TallBox();
  ZORBodyObject* body = zhost::AddBody(zhost::PartOf(part));
  ZORIInertia_var onBody(body); // served on the body's late type
  ASSERT_FALSE(!onBody);
  zhost::HideInterface(body, "ZORIBodyRequest"); // no longer a body request

  for (ZORBaseUnknown* object :
       {static_cast<ZORBaseUnknown*>(zhost::PartOf(empty)), static_cast<ZORBaseUnknown*>(body)}) {
    const Full f = AskFull(object, 2500.0);
    EXPECT_LT(f.rc, 0);
    EXPECT_EQ(f.density, 2500.0);
    EXPECT_EQ(f.mass, 0.0);
    EXPECT_EQ(f.volume, 0.0);
    EXPECT_EQ(f.area, 0.0);
    ExpectAllZero(f.center, 3);
    ExpectAllZero(f.matrix, 9);
    ExpectAllZero(f.axes, 9);
    ExpectAllZero(f.moments, 3);
  }
  ZORPathElement* path = new ZORPathElement();
  EXPECT_EQ(ZORInertia::BuildPathOfInertiaObject(body, path), E_FAIL);
  EXPECT_EQ(path->GetSize(), 0);
  path->Release();
  ZORPathElement* none = nullptr;
  EXPECT_EQ(ZORInertia::BuildPathOfInertiaObject(zhost::PartOf(part), none), E_FAIL);
}

// The path to a product runs from the root down; the root product of a part
// document stands as its part.
TEST_F(InertiaTest, PathsToTheExtendedObjects) {
  ZORDocument* partDoc = TallBox();
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub");
  ZORProductObject* instance = zhost::AddInstance(sub, partDoc);

  struct Case {
    const char* what;
    ZORBaseUnknown* object;
    std::vector<ZORBaseUnknown*> elements; // top down
  };
  const Case cases[] = {
      {"an instance", instance, {ZORIdentityOf(root), ZORIdentityOf(sub), ZORIdentityOf(instance)}},
      {"the root of a part document",
       zhost::RootProduct(partDoc),
       {ZORIdentityOf(zhost::PartOf(partDoc))}},
      {"a part, below its product",
       zhost::PartOf(partDoc),
       {ZORIdentityOf(zhost::RootProduct(partDoc)), ZORIdentityOf(zhost::PartOf(partDoc))}},
      {"a body", zhost::MainBody(partDoc), {ZORIdentityOf(zhost::MainBody(partDoc))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZORPathElement* path = new ZORPathElement();
    ASSERT_EQ(ZORInertia::BuildPathOfInertiaObject(c.object, path), S_OK);
    ASSERT_EQ(path->GetSize(), static_cast<int>(c.elements.size()));
    path->InitToTopElement();
    for (ZORBaseUnknown* expected : c.elements)
      EXPECT_EQ(ZORIdentityOf(path->NextChildElement()), expected);
    path->Release();
  }
}

// ---------------------------------------------------------------------------
// Registration

TEST(InertiaRegistration, RowsOfBothInterfacesOnTheFiveLateTypes) {
  const std::vector<std::string> lateTypes = {"ASMPRODUCT", "MechanicalPart", "MechanicalTool",
                                              "TOVTool", "HybridBody"};
  for (const char* iface : {"ZORIInertia", "ZORIInertiaMode"}) {
    SCOPED_TRACE(iface);
    int rows = 0;
    for (const zhost::DictionaryRow& row : zhost::DictionaryRows()) {
      if (row.className != "ZORInertia" || row.interface != iface) continue;
      ++rows;
      EXPECT_EQ(row.kind, 2);
      EXPECT_EQ(row.level, 1);
      EXPECT_NE(row.factory, nullptr);
      for (const std::string& t : lateTypes)
        EXPECT_NE(std::find(row.lateTypes.begin(), row.lateTypes.end(), t), row.lateTypes.end())
            << t;
    }
    EXPECT_EQ(rows, 1);
  }
  const ZORMetaClass* meta = fct_FindMetaObject("ZORInertia");
  ASSERT_NE(meta, nullptr);
}
