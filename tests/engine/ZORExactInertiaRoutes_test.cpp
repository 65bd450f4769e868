// The exact-inertia services and the per-item builders against the host's
// measurement operations and the closed forms: a part of two solid bodies of
// different materials, the same part in an instance turned about a skew axis,
// and a thick surface. Each route answers in its own units and axes (the
// exact-inertia services in the part's frame, the single forms in mm at
// density 1); the test converts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineScene.h"
#include "ZORCollectMode.h"
#include "ZORExactInertia.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaBuilders.h"
#include "measure/ZORISiMeasureOperations.h"
#include "support/ResultArrays.h"
#include "support/RigidPlacement.h"
#include "zhost/PartDesign.h"

using namespace enginetest;

namespace {

constexpr double kRel = 1e-12;

// A non-null object seen as one of its interfaces or bases.
template <class I, class T>
I* As(T* object) {
  return &static_cast<I&>(*object);
}

// ------------------------------------------------- closed-form arithmetic
using testsupport::Host;
using testsupport::Of;
using testsupport::Rigid;
using testsupport::Scaled;
using testsupport::Tensor;
using testsupport::Turn;
using testsupport::Vec;

Vec Place(const Rigid& p, const Vec& x, double lengthFactor) {
  Vec y;
  for (int i = 0; i < 3; ++i) {
    y.v[i] = p.t[i] * lengthFactor;
    for (int j = 0; j < 3; ++j) y.v[i] += p.R[i][j] * x.v[j];
  }
  return y;
}
// R·J·Rᵀ.
Tensor Turned(const Rigid& p, const Tensor& J) {
  Tensor out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) out.m[i][j] += p.R[i][k] * J.m[k][l] * p.R[j][l];
  return out;
}

// One item: area, volume, centre, matrix at the centre, and a weight (the
// density for the sums; 1 for geometric sums).
struct Item {
  double area = 0, volume = 0;
  Vec centre;
  Tensor J;
  double weight = 1;
};

// The sum of items weighted by density: mass M = Σ w·V (w·A for
// surfaces), G = Σ m·g / M, I_G = Σ w·J + m·(|d|²E − d·dᵀ), d = g − G.
Item Sum(const std::vector<Item>& items, bool surface) {
  Item total;
  double mass = 0;
  for (const Item& k : items) mass += k.weight * (surface ? k.area : k.volume);
  for (const Item& k : items) {
    const double m = k.weight * (surface ? k.area : k.volume);
    total.area += k.area;
    total.volume += k.volume;
    for (int i = 0; i < 3; ++i) total.centre.v[i] += m * k.centre.v[i] / mass;
  }
  for (const Item& k : items) {
    const double m = k.weight * (surface ? k.area : k.volume);
    double d[3], d2 = 0;
    for (int i = 0; i < 3; ++i) {
      d[i] = k.centre.v[i] - total.centre.v[i];
      d2 += d[i] * d[i];
    }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        total.J.m[i][j] += k.weight * k.J.m[i][j] + m * ((i == j ? d2 : 0.0) - d[i] * d[j]);
  }
  total.weight = mass;  // the total carries its mass
  return total;
}

// Box of edges a, b, c (mm) with its lowest corner at o: V = abc,
// A = 2(ab + bc + ca), G = o + (a, b, c)/2, J_V = V/12·diag(b²+c², a²+c², a²+b²).
Item BoxItem(double ox, double oy, double oz, double a, double b, double c) {
  Item k;
  k.volume = a * b * c;
  k.area = 2 * (a * b + b * c + c * a);
  k.centre = {{ox + a / 2, oy + b / 2, oz + c / 2}};
  k.J.m[0][0] = k.volume / 12 * (b * b + c * c);
  k.J.m[1][1] = k.volume / 12 * (a * a + c * c);
  k.J.m[2][2] = k.volume / 12 * (a * a + b * b);
  return k;
}

// The skin of that box: the same area and centre, volume 0, and J_A at the
// centre diagonal. About axis i, with L = (a, b, c) and j, k the other two:
// the two faces across i give Lj·Lk·(Lj² + Lk²)/12 each, the two across j
// Li·Lk·(Lj²/4 + Lk²/12) each, the two across k Li·Lj·(Lj²/12 + Lk²/4) each.
Item BoxSkinItem(double ox, double oy, double oz, double a, double b, double c) {
  Item k = BoxItem(ox, oy, oz, a, b, c);
  k.volume = 0;
  const double L[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const double Li = L[i], Lj = L[(i + 1) % 3], Lk = L[(i + 2) % 3];
    k.J.m[i][i] = 2 * (Lj * Lk * (Lj * Lj + Lk * Lk) / 12 + Li * Lk * (Lj * Lj / 4 + Lk * Lk / 12) +
                       Li * Lj * (Lj * Lj / 12 + Lk * Lk / 4));
  }
  return k;
}

// The item in SI at a placement: area x 1e-6, volume x 1e-9, centre placed
// and x 1e-3, matrix turned and x 1e-15 (volumes) or 1e-12 (surfaces).
Item SiPlaced(const Item& mm, const Rigid& p, bool surface) {
  Item k = mm;
  k.area = mm.area * 1e-6;
  k.volume = mm.volume * 1e-9;
  k.centre = Scaled(Place(p, mm.centre, 1.0), 1e-3);
  k.J = Scaled(Turned(p, mm.J), surface ? 1e-12 : 1e-15);
  return k;
}

void ExpectVec(const Vec& got, const Vec& want, const std::string& what) {
  const double norm = std::sqrt(want.v[0] * want.v[0] + want.v[1] * want.v[1] +
                                want.v[2] * want.v[2]);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(got.v[i], want.v[i], kRel * norm) << what << " G" << i + 1;
}
void ExpectTensor(const Tensor& got, const Tensor& want, const std::string& what) {
  double big = 0;
  for (const auto& row : want.m)
    for (double c : row) big = std::max(big, std::fabs(c));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(got.m[i][j], want.m[i][j], kRel * big) << what << " J" << i + 1 << j + 1;
}
void ExpectItem(const Item& got, const Item& want, bool surface, const std::string& what) {
  EXPECT_NEAR(got.area, want.area, kRel * want.area) << what << " area";
  if (!surface) {
    EXPECT_NEAR(got.volume, want.volume, kRel * want.volume) << what << " volume";
  }
  ExpectVec(got.centre, want.centre, what);
  ExpectTensor(got.J, want.J, what);
}

// ----------------------------------------------------- results of the routes
struct Arrays : testsupport::ResultArrays {
  Item At(int i, bool surface) const {
    Item k;
    k.area = areas[i];
    k.volume = surface ? 0.0 : volumes[i];
    k.centre = Of(centres[i]);
    k.J = Of(matrices[i]);
    k.weight = densities[i];
    return k;
  }
  std::string Name(int i) const { return names[i].ConvertToChar(); }
};

void Operations(ZORBaseUnknown* object, const ZORMathTransformation& position, bool surface,
                Arrays& r) {
  ZORISiMeasureOperations_var ops(object);
  ASSERT_TRUE(!!ops);
  ASSERT_EQ(ops->SetPositioning(position), S_OK);
  ASSERT_EQ(ops->SetGranularity(1), S_OK);
  const ZORResult rc =
      surface ? ops->GetSurfaceResults(r.areas, r.centres, r.matrices, r.densities, r.names, r.count)
              : ops->GetVolumeResults(r.areas, r.volumes, r.centres, r.matrices, r.densities,
                                      r.names, r.count);
  ASSERT_EQ(rc, S_OK);
}

// Steel box 40 x 20 x 10 at (10, 20, 30) in the main body, aluminium box
// 10 x 10 x 30 at (50, 30, -20) in Body.2 (mm, part frame).
constexpr double kSteel = 7860.0, kAluminium = 2700.0;
const Item kSteelBox = BoxItem(10, 20, 30, 40, 20, 10);
const Item kAluminiumBox = BoxItem(50, 30, -20, 10, 10, 30);
const Item kSteelSkin = BoxSkinItem(10, 20, 30, 40, 20, 10);
const Item kAluminiumSkin = BoxSkinItem(50, 30, -20, 10, 10, 30);

class ExactInertiaRoutesTest : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    partDoc_ = NewDocument("ZORPart");
    part_ = zhost::PartOf(partDoc_);
    steel_ = zhost::MainBody(partDoc_);
    aluminium_ = zhost::AddBody(part_);
    zhost::SetMaterial(steel_, kSteel);
    zhost::SetMaterial(aluminium_, kAluminium);
    zhost::AddPad(steel_, enginetest::BoxMm({10, 20, 30}, 40, 20, 10));
    zhost::AddPad(aluminium_, enginetest::BoxMm({50, 30, -20}, 10, 10, 30));
  }
  void TearDown() override {
    SetCollectMode(0);
    zhost::OnSurfaceResults(nullptr);
    SessionTest::TearDown();
  }
  ZORProductObject* TurnedInstance(const Rigid& placement) {
    ZORDocument* assembly = NewDocument("ZORProduct");
    return zhost::AddInstance(zhost::RootProduct(assembly), partDoc_, Host(placement));
  }

  ZORDocument* partDoc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORBodyObject* steel_ = nullptr;
  ZORBodyObject* aluminium_ = nullptr;
};

// The instance's placement: 0.7 rad about (1, 2, 2), then (100, -50, 25) mm.
const Rigid kSkew = Turn(1, 2, 2, 0.7, 100, -50, 25);

// The part itself and the part in a turned instance: the array form (SI,
// part frame, matrices per density), the single form (mm, density 1, part
// frame) and the operations (SI, absolute axes) against the closed forms.
TEST_F(ExactInertiaRoutesTest, TwoMaterialsInThePartAndInATurnedInstance) {
  ZORProductObject* instance = TurnedInstance(kSkew);
  using ArrayCall = std::function<int(Arrays&)>;
  using SingleCall = std::function<int(double*, double*, ZORMathPoint*, ZORMath3x3Matrix*)>;
  ZORIPrtPart_var part(As<ZORIPrtPart>(part_));
  ZORIProduct_var product(As<ZORIProduct>(instance));
  struct Case {
    const char* what;
    ZORBaseUnknown* measured;
    Rigid placement;
    ArrayCall array;
    SingleCall single;
  };
  const Case cases[] = {
      {"part", As<ZORBaseUnknown>(part_), Rigid(),
       [&](Arrays& r) {
         return GetExactInertia(part, ItemVolume, r.count, &r.areas, &r.volumes, &r.centres,
                                &r.matrices, &r.densities, &r.names, 1, 1);
       },
       [&](double* a, double* v, ZORMathPoint* g, ZORMath3x3Matrix* j) {
         return GetExactInertia(part, ItemVolume, a, v, g, j, 1);
       }},
      {"turned instance", As<ZORBaseUnknown>(instance), kSkew,
       [&](Arrays& r) {
         return GetExactInertia(product, ItemVolume, r.count, &r.areas, &r.volumes, &r.centres,
                                &r.matrices, &r.densities, &r.names, 1, 1);
       },
       [&](double* a, double* v, ZORMathPoint* g, ZORMath3x3Matrix* j) {
         return GetExactInertia(product, ItemVolume, a, v, g, j, 1);
       }},
  };
  const Item boxes[2] = {kSteelBox, kAluminiumBox};
  const double densities[2] = {kSteel, kAluminium};
  const char* names[2] = {"PartBody", "Body.2"};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ZORMathTransformation position = Host(k.placement);
    Arrays ops;
    Operations(k.measured, position, false, ops);
    Arrays exact;
    ASSERT_EQ(k.array(exact), 1);
    ASSERT_EQ(ops.count, 2);
    ASSERT_EQ(exact.count, 2);
    for (int i = 0; i < 2; ++i) {
      const Item want = SiPlaced(boxes[i], k.placement, false);
      // The exact services answer in the part's frame: placed here.
      Item placed = exact.At(i, false);
      placed.centre = Place(k.placement, placed.centre, 1e-3);
      placed.J = Turned(k.placement, placed.J);
      ExpectItem(ops.At(i, false), want, false, std::string("operations ") + names[i]);
      ExpectItem(placed, want, false, std::string("exact ") + names[i]);
      EXPECT_EQ(exact.densities[i], densities[i]);
      EXPECT_EQ(ops.densities[i], densities[i]);
      EXPECT_EQ(exact.Name(i), names[i]);
      EXPECT_EQ(ops.Name(i), names[i]);
    }
    // Single form: both bodies at density 1, mm, part frame.
    double area = 0, volume = 0;
    ZORMathPoint G;
    ZORMath3x3Matrix J;
    ASSERT_EQ(k.single(&area, &volume, &G, &J), 1);
    const Item union1 = Sum({kSteelBox, kAluminiumBox}, false);
    Item single;
    single.area = area;
    single.volume = volume;
    single.centre = Of(G);
    single.J = Of(J);
    ExpectItem(SiPlaced(single, k.placement, false), SiPlaced(union1, k.placement, false), false,
               "single form");
  }
}

// The builders on the turned instance agree with the operations of route
// (a) and with the closed forms: each body by its path through the instance,
// as a volume and as a skin (through the operations, and through the
// representation when the operations fail), and the instance as a whole
// (two densities: sums by mass, mixed density -1).
TEST_F(ExactInertiaRoutesTest, BuildersOnTheTurnedInstanceAgreeWithTheOperations) {
  ZORProductObject* instance = TurnedInstance(kSkew);
  ZORMathTransformation absolute;
  ASSERT_EQ(instance->GetAbsPosition(absolute), S_OK);
  Arrays volumeOps, surfaceOps;
  Operations(As<ZORBaseUnknown>(instance), absolute, false, volumeOps);
  Operations(As<ZORBaseUnknown>(instance), absolute, true, surfaceOps);
  ASSERT_EQ(volumeOps.count, 2);
  ASSERT_EQ(surfaceOps.count, 2);

  ZORBaseUnknown* whole = As<ZORBaseUnknown>(instance);
  ZORBaseUnknown* steel = As<ZORBaseUnknown>(steel_);
  ZORBaseUnknown* aluminium = As<ZORBaseUnknown>(aluminium_);
  struct Case {
    const char* what;
    ZORBaseUnknown* leaf;
    bool surface;
    bool failOperations;
    int status;
    std::vector<int> items;  // the operations' results the record sums
  };
  const Case cases[] = {
      {"steel body", steel, false, false, 0, {0}},
      {"aluminium body", aluminium, false, false, 0, {1}},
      {"steel body, representation", steel, false, true, 1, {0}},
      {"aluminium body, representation", aluminium, false, true, 1, {1}},
      {"instance", whole, false, false, 0, {0, 1}},
      {"steel skin", steel, true, false, 0, {0}},
      {"steel skin, representation", steel, true, true, 1, {0}},
      {"instance skin", whole, true, false, 0, {0, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Item boxes[2] = {k.surface ? kSteelSkin : kSteelBox,
                           k.surface ? kAluminiumSkin : kAluminiumBox};
    const double factor = k.surface ? 0.001 : 1.0;  // kg/m2 per mm of the material
    const double densities[2] = {kSteel * factor, kAluminium * factor};
    const Arrays& ops = k.surface ? surfaceOps : volumeOps;
    std::vector<Item> fromOps, closed;
    for (int i : k.items) {
      fromOps.push_back(ops.At(i, k.surface));
      EXPECT_NEAR(ops.densities[i], densities[i], 1e-12 * densities[i]);
      Item c = SiPlaced(boxes[i], kSkew, k.surface);
      c.weight = densities[i];
      closed.push_back(c);
    }
    const Item wantOps = Sum(fromOps, k.surface), wantClosed = Sum(closed, k.surface);

    ZORPathElement* path = k.leaf == whole ? Path(k.leaf) : Path(k.leaf, {instance});
    ZORRepPath* repPath = RepPathOf(path);
    if (k.failOperations)
      zhost::Inject(k.surface ? "ops.surfaceResults" : "ops.volumeResults", zhost::Fail);
    ZORMeasureInertia* made = nullptr;
    int status = -1;
    const ZORResult rc =
        k.surface ? BuildSurfaceMeasure(path, repPath, &status, 1, 1, 1, 1, 1, ItemSurface, &made)
                  : BuildVolumeMeasure(path, repPath, &status, 1, 1, 1, 1, 1, 1, &made);
    zhost::ClearInjections();
    if (!made) delete repPath;
    std::unique_ptr<ZORMeasureInertia> record(made);
    ASSERT_EQ(rc, S_OK);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(status, k.status);
    Item got;
    got.area = record->GetArea();
    got.volume = record->GetVolume();
    got.centre = Of(record->GetInertiaCenter());
    got.J = Of(record->GetInertiaMatrix());
    for (const Item* want : {&wantOps, &wantClosed}) {
      SCOPED_TRACE(want == &wantOps ? "against the operations" : "against the closed form");
      EXPECT_NEAR(record->GetMass(), want->weight, kRel * want->weight);
      ExpectItem(got, *want, k.surface, "record");
    }
    if (k.items.size() == 1) {
      EXPECT_NEAR(record->GetDensity(), densities[k.items[0]], 1e-12 * densities[k.items[0]]);
    } else {
      EXPECT_EQ(record->GetDensity(), -1.0);
    }
  }
}

// A surface of a steel part, 2 mm thick (1.5 + 0.5): a rectangle of edges
// a = 90 and b = 60 mm along u = (2, 1, 2)/3 and v = (1, 2, -2)/3 from
// o = (10, 0, 5). A = ab, G = o + (a·u + b·v)/2,
// J_A = A·a²/12·(E − u·uᵀ) + A·b²/12·(E − v·vᵀ) (mm4). Surface density
// 7.86 kg/m2 per mm; the thickness multiplies the mass (0.0054 m2 x 7.86 x 2)
// and nothing else.
TEST_F(ExactInertiaRoutesTest, ThickSurfaceScalesOnlyTheMass) {
  const double a = 90, b = 60;
  const double u[3] = {2.0 / 3, 1.0 / 3, 2.0 / 3}, v[3] = {1.0 / 3, 2.0 / 3, -2.0 / 3};
  const double o[3] = {10, 0, 5};
  ZORDocument* doc = NewDocument("ZORPart");
  ZORPartObject* part = zhost::PartOf(doc);
  zhost::SetMaterial(part, kSteel);
  ZORBodyObject* set = zhost::AddBody(part, "HybridBody");
  const Vec3 corners[4] = {{10, 0, 5}, {70, 30, 65}, {90, 70, 25}, {30, 40, -35}};
  ZORPolyGeometry plate;
  ASSERT_EQ(zhost::geom::Plate(corners, plate), S_OK);
  ZORFeatureObject* skin = zhost::AddFeature(set, "Extrude", std::move(plate));
  zhost::SetThickness(skin, 0.0015, 0.0005);

  Item mm;
  mm.area = a * b;
  for (int i = 0; i < 3; ++i) {
    mm.centre.v[i] = o[i] + (a * u[i] + b * v[i]) / 2;
    for (int j = 0; j < 3; ++j)
      mm.J.m[i][j] = mm.area * a * a / 12 * ((i == j) - u[i] * u[j]) +
                     mm.area * b * b / 12 * ((i == j) - v[i] * v[j]);
  }
  const Item want = SiPlaced(mm, Rigid(), true);
  const double surfaceDensity = kSteel * 0.001;
  const double thickMass = want.area * surfaceDensity * 2.0;

  // The operations (SI, per unit density).
  Arrays ops;
  Operations(As<ZORBaseUnknown>(part), ZORMathTransformation(), true, ops);
  ASSERT_EQ(ops.count, 1);
  ExpectItem(ops.At(0, true), want, true, "operations");
  EXPECT_NEAR(ops.densities[0], surfaceDensity, 1e-15);

  // The single form (mm, density 1).
  ZORIPrtPart_var partVar(As<ZORIPrtPart>(part));
  {
    double area = 0;
    ZORMathPoint G;
    ZORMath3x3Matrix J;
    ASSERT_EQ(GetExactInertia(partVar, ItemSurface, &area, nullptr, &G, &J, 1), 1);
    Item single;
    single.area = area;
    single.centre = Of(G);
    single.J = Of(J);
    ExpectItem(SiPlaced(single, Rigid(), true), want, true, "single form");
  }

  // In collect mode the host's operations of a thick-surface part ask the
  // array form, which reports the thick mass; the surface builder takes it.
  SetCollectMode(1);
  int calls = 0;
  zhost::OnSurfaceResults([&](ZORBaseUnknown*) {
    ++calls;
    Arrays exact;
    ASSERT_EQ(GetExactInertia(partVar, ItemSurface, exact.count, &exact.areas, nullptr,
                              &exact.centres, &exact.matrices, &exact.densities, &exact.names, 1,
                              1),
              1);
    ASSERT_EQ(exact.count, 1);  // the empty main body takes no entry
    ExpectItem(exact.At(0, true), want, true, "array form");
    EXPECT_NEAR(exact.densities[0], surfaceDensity, 1e-15);
    EXPECT_EQ(exact.Name(0), "Geometrical Set.1");
  });
  ZORPathElement* path = Path(part);
  ZORMeasureInertia* made = nullptr;
  int status = -1;
  EXPECT_EQ(BuildSurfaceMeasure(path, nullptr, &status, 1, 1, 1, 1, 1, ItemSurface, &made), 0);
  std::unique_ptr<ZORMeasureInertia> record(made);
  EXPECT_EQ(calls, 1);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(record->GetMass(), thickMass, kRel * thickMass);
  EXPECT_NEAR(record->GetArea(), want.area, kRel * want.area);
  ExpectVec(Of(record->GetInertiaCenter()), want.centre, "record");
  // The matrix stays that of the 1 mm sheet: J_A x 7.86.
  ExpectTensor(Of(record->GetInertiaMatrix()), Scaled(want.J, surfaceDensity), "record");
}

}  // namespace
