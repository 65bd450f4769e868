// The driver's results on the nested scene (NestedSceneFixture.h) for the whole, the
// sub-product and each instance, at a point, in the placed axis system of the inner L and
// about a skew line, before and after the sub-product moves.
#include <algorithm>
#include <array>
#include <vector>

#include "NestedSceneFixture.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "support/ExpectBody.h"
#include "zhost/Moves.h"
#include "zhost/Parameters.h"

using namespace nestedscene;

namespace {

// The values an equivalent declares (G in mm, the matrix at G as xx, yy, zz,
// xy, xz, yz) and the body, in metres, they stand for.
struct Equivalent {
  zhost::EquivalentValues declared;
  Body body;
};
Equivalent MakeEquivalent(double volume, double mass, const V3& cogMm,
                          const std::array<double, 6>& m) {
  Equivalent e;
  e.declared.isVolume = true;
  e.declared.volume = volume;
  e.declared.mass = mass;
  std::copy(cogMm.begin(), cogMm.end(), e.declared.cog);
  std::copy(m.begin(), m.end(), e.declared.matrixAtG);
  e.body.volume = volume;
  e.body.mass = mass;
  e.body.g = {cogMm[0] * 1e-3, cogMm[1] * 1e-3, cogMm[2] * 1e-3};
  e.body.I = {{{m[0], m[3], m[4]}, {m[3], m[1], m[5]}, {m[4], m[5], m[2]}}};
  return e;
}

} // namespace

// Each selection, with the sub-product where it was placed and after it moved.
TEST_F(NestedPlacementsTest, EachSelectionHasTheComposedPlacement) {
  for (const Rigid& module : {kModule, kModuleMoved}) {
    SCOPED_TRACE(&module == &kModule ? "placed" : "sub-product moved");
    if (&module != &kModule) {
      zhost::MoveProduct(module_, Host(module));
    }
    const Body innerL = L(Then(module, kInnerL));
    const Body innerB = AluBlock(Then(module, kInnerBlock));
    const Body outerL = L(kOuterL);
    const struct {
      const char* what;
      ZORPathElement* path;
      Body body;
    } cases[] = {
        {"the whole", zhost::PathTo(root_), Sum({innerL, innerB, outerL})},
        {"the sub-product", zhost::PathTo(module_), Sum({innerL, innerB})},
        {"the inner L", zhost::PathTo(zhost::PartOf(partL_), {module_, innerL_}), innerL},
        {"the inner block", zhost::PathTo(zhost::PartOf(partB_), {module_, innerB_}), innerB},
        {"the outer L", zhost::PathTo(zhost::PartOf(partL_), {outerL_}), outerL},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      ASSERT_EQ(Measure(Keep(c.path)), S_OK);
      EXPECT_EQ(type_, ItemVolume);
      ExpectResult(Assembly(), c.body);
    }
    // The whole's entries, one per placed part, each with its own box.
    ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
    ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
    const Body* entries[3] = {&innerL, &innerB, &outerL};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      ExpectResult(*Assembly().GetMeasureInertiaOfList(i), *entries[i]);
    }
  }
}

// The whole at a point, in the inner L's axis system (placed by both turns)
// and about a skew line that misses G; every entry holds its own share.
TEST_F(NestedPlacementsTest, TheWholeAtReferencesOfTheInnerL) {
  ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
  const Rigid inner = Then(kModule, kInnerL);
  const Body parts[] = {L(inner), AluBlock(Then(kModule, kInnerBlock)), L(kOuterL)};
  const Body whole = Sum({parts[0], parts[1], parts[2]});
  const double tol = 1e-9 * Scale(whole);

  const V3 P{0.03, -0.02, 0.05};
  const ZORMathPoint hostP(P[0], P[1], P[2]);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixP(&hostP, 0, ItemVolume), 1);
  ExpectMatrix(Entries(Assembly().GetInertiaMatrixP()), AtPoint(whole, P), 50 * tol, "at P");

  const auto [origin, axes] = AxesPlaced(inner, kAxisOriginMm, kAxisDirs);
  const ZORMathAxis system = HostAxis(origin, axes);
  ASSERT_EQ(Assembly().SetInertiaAllMatrixAS(&system, 0, ItemVolume), 1);
  ExpectMatrix(Entries(Assembly().GetInertiaMatrixAS()), InAxes(whole, origin, axes), 50 * tol,
               "in the axis system");

  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
  M3 sum{};
  for (int i = 0; i < 3; ++i) {
    const M3 entry = Entries(Assembly().GetMeasureInertiaOfList(i)->GetInertiaMatrixAS());
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        sum[r][c] += entry[r][c];
  }
  ExpectMatrix(sum, InAxes(whole, origin, axes), 50 * tol, "entries in the axis system");

  const V3 u{2.0 / 7, -3.0 / 7, 6.0 / 7};
  const ZORMathLine line(hostP, ZORMathVector(u[0], u[1], u[2]));
  double moment = 0;
  ASSERT_EQ(Assembly().InertiaMomentAtAxes(&line, moment, 1), 1);
  EXPECT_NEAR(moment, AboutLine(whole, P, u), 50 * tol);
}

// A sub-product declaring an inertia equivalent, inside a turned sub-product:
// its declared centre and matrix (in its own axes) are placed by the outer
// placement after its own, G' = R·G + t and I' = R·I·Rᵀ.
TEST_F(NestedPlacementsTest, AnEquivalentTwoLevelsDownIsPlacedByBothPlacements) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* outer = zhost::AddSubAssembly(root, "Outer", Host(kModule));
  ZORProductObject* declaring = zhost::AddSubAssembly(outer, "Declaring", Host(kInnerL));
  zhost::AddInstance(declaring, partB_);
  const Equivalent equivalent = MakeEquivalent(0.004, 10.0, {100, -40, 25}, {1, 2, 3, 0, 0, 0});
  ASSERT_NE(zhost::DeclareEquivalent(declaring, equivalent.declared), nullptr);

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root))), S_OK);
  const Body placed = Placed(equivalent.body, Then(kModule, kInnerL));
  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 1);
  EXPECT_EQ(Assembly().GetMeasureInertiaOfList(0)->IsEquivalent(), 1);
  ExpectResult(Assembly(), placed, false);
}

// The two instances of the L picked together (one inside the sub-product,
// one at the top), then the L's bar through the inner instance with its foot
// through the outer one: every path keeps its own placement. (A pad has no
// representation of its own, so its box is its body's: not compared.)
TEST_F(NestedPlacementsTest, SeveralPathsToOnePartKeepTheirOwnPlacements) {
  const Rigid inner = Then(kModule, kInnerL);
  auto* bar = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(partL_)->Children()[0]);
  auto* foot = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(partL_)->Children()[1]);
  ASSERT_TRUE(bar && foot);
  const struct {
    const char* what;
    ZORPathElement* paths[2];
    Body bodies[2];
    bool box;
  } cases[] = {
      {"both instances",
       {zhost::PathTo(zhost::PartOf(partL_), {module_, innerL_}),
        zhost::PathTo(zhost::PartOf(partL_), {outerL_})},
       {L(inner), L(kOuterL)},
       true},
      {"a pad through each",
       {zhost::PathTo(bar, {module_, innerL_}), zhost::PathTo(foot, {outerL_})},
       {Placed(Block(kL[0], kSteel), inner), Placed(Block(kL[1], kSteel), kOuterL)},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZORPathElement* paths[2] = {Keep(c.paths[0]), Keep(c.paths[1])};
    ASSERT_GE(ComputeInertiaFromPaths(paths, 2, "MultiSelection", &Assembly(), &status_, &type_, 1,
                                      1, 1, 1, 1, 1, 1, 0, 1),
              0);
    ExpectResult(Assembly(), Sum({c.bodies[0], c.bodies[1]}), c.box);
    ASSERT_EQ(Assembly().GetNbOfSubComponent(), 2);
    for (int i = 0; i < 2; ++i)
      ExpectResult(*Assembly().GetMeasureInertiaOfList(i), c.bodies[i], c.box);
  }
}

// An equivalent declared in the aluminium block's part, with products of
// inertia, stands for the block inside the turned sub-product: its G and its
// matrix (off-diagonal terms included) are placed by both turns, before and
// after the sub-product moves.
TEST_F(NestedPlacementsTest, AnEquivalentDeclaredInATurnedPartTwoLevelsDown) {
  const Equivalent equivalent =
      MakeEquivalent(0.004, 10.0, {100, -40, 25}, {1, 2, 3, 0.4, -0.2, 0.3});
  ASSERT_NE(zhost::DeclareEquivalent(zhost::PartOf(partB_), equivalent.declared), nullptr);

  for (const Rigid& module : {kModule, kModuleMoved}) {
    SCOPED_TRACE(&module == &kModule ? "placed" : "sub-product moved");
    if (&module != &kModule) {
      zhost::MoveProduct(module_, Host(module));
    }
    const Body innerL = L(Then(module, kInnerL));
    const Body placed = Placed(equivalent.body, Then(module, kInnerBlock));
    const Body outerL = L(kOuterL);
    ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
    ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
    EXPECT_EQ(Assembly().GetMeasureInertiaOfList(1)->IsEquivalent(), 1);
    ExpectResult(*Assembly().GetMeasureInertiaOfList(1), placed, false);
    ExpectResult(Assembly(), Sum({innerL, placed, outerL}), false);

    ASSERT_EQ(Measure(Keep(zhost::PathTo(module_))), S_OK);
    ASSERT_EQ(Assembly().GetNbOfSubComponent(), 2);
    ExpectResult(Assembly(), Sum({innerL, placed}), false);
  }
}

// A density typed for the whole, which holds an equivalent declared in the
// turned sub-product, the outer steel L and a block of no material turned by
// the L's placement: the block alone takes 2000 kg/m3 (mass, matrix at G and
// at O scaled by 2000 / 1000); the equivalent keeps its declared mass and the
// L its steel. The total, its matrix at a point and in an axis system are
// those of the three bodies taken together; the density is mixed.
TEST_F(NestedPlacementsTest, ADensityChangeOfTheWholeKeepsTheEquivalentAndTheSteel) {
  const Equivalent equivalent =
      MakeEquivalent(0.004, 10.0, {100, -40, 25}, {1, 2, 3, 0.4, -0.2, 0.3});
  ASSERT_NE(zhost::DeclareEquivalent(module_, equivalent.declared), nullptr);
  ZORDocument* plain = BoxPart(kBlock.x0, kBlock.y0, kBlock.z0, kBlock.dx, kBlock.dy, kBlock.dz, 0);
  const Rigid blockAt = Turn(2, -1, 3, 35 * M_PI / 180, 80, 60, -40);
  zhost::AddInstance(root_, plain, Host(blockAt));

  const Body parts[] = {Placed(equivalent.body, kModule), L(kOuterL),
                        Placed(Block(kBlock, 2000.0), blockAt)};
  const Body whole = Sum({parts[0], parts[1], parts[2]});
  const double tol = 1e-9 * Scale(whole);

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
  EXPECT_EQ(Assembly().GetMeasureInertiaOfList(2)->IsDefaultDensity(), 1);
  const V3 P{0.03, -0.02, 0.05};
  const ZORMathPoint hostP(P[0], P[1], P[2]);
  const auto [origin, axes] = AxesPlaced(Then(kModule, kInnerL), kAxisOriginMm, kAxisDirs);
  const ZORMathAxis system = HostAxis(origin, axes);
  double density = 0.0;
  ASSERT_EQ(Assembly().ChangeAllDensityInertia(density, 2000.0, &hostP, &system), 1);
  EXPECT_EQ(density, -1.0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectResult(*Assembly().GetMeasureInertiaOfList(i), parts[i], false);
  }
  EXPECT_NEAR(Assembly().GetMeasureInertiaOfList(2)->GetDensity(), 2000.0, 1e-9);
  ExpectResult(Assembly(), whole, false);
  ExpectMatrix(Entries(Assembly().GetInertiaMatrixP()), AtPoint(whole, P), 50 * tol, "at P");
  ExpectMatrix(Entries(Assembly().GetInertiaMatrixAS()), InAxes(whole, origin, axes), 50 * tol,
               "in the axis system");
}

// An equivalent declared in the L's part stands for both instances of the L,
// each placed by its own placements: the inner one by both turns, the outer
// one by its own; the aluminium block is measured.
TEST_F(NestedPlacementsTest, AnEquivalentOfAPartWithTwoInstancesKeepsEachPlacement) {
  const Equivalent equivalent =
      MakeEquivalent(0.002, 6.0, {-20, 35, 60}, {0.5, 0.7, 0.9, -0.1, 0.05, 0.2});
  ASSERT_NE(zhost::DeclareEquivalent(zhost::PartOf(partL_), equivalent.declared), nullptr);
  const Body parts[] = {Placed(equivalent.body, Then(kModule, kInnerL)),
                        AluBlock(Then(kModule, kInnerBlock)), Placed(equivalent.body, kOuterL)};

  ASSERT_EQ(Measure(Keep(zhost::PathTo(root_))), S_OK);
  ASSERT_EQ(Assembly().GetNbOfSubComponent(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Assembly().GetMeasureInertiaOfList(i)->IsEquivalent(), i == 1 ? 0 : 1);
    ExpectResult(*Assembly().GetMeasureInertiaOfList(i), parts[i], false);
  }
  ExpectResult(Assembly(), Sum({parts[0], parts[1], parts[2]}), false);
}

// Planar mode on the whole and on the sub-product, with a plate in the turned
// sub-product and another at the top beside the solids: only the plates are
// measured (geometric density, mass = area), each placed by its own chain of
// placements, summed once.
TEST_F(NestedPlacementsTest, PlatesAloneInPlanarModeEachByItsPlacements) {
  const auto platePart = [&](const RectMm& r) {
    ZORDocument* part = Doc("ZORPart");
    ZORBodyObject* set = zhost::AddBody(zhost::PartOf(part), "HybridBody");
    const zhost::geom::Vec3 corners[4] = {
        {r.x0, r.y0, 0}, {r.x0 + r.a, r.y0, 0}, {r.x0 + r.a, r.y0 + r.b, 0}, {r.x0, r.y0 + r.b, 0}};
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Plate(corners, g), S_OK);
    zhost::AddFeature(set, "Extrude", std::move(g));
    return part;
  };
  const RectMm inner{10, -20, 80, 30}, outer{-40, 5, 50, 120};
  const Rigid innerAt = Turn(3, -1, 2, 65 * M_PI / 180, -25, 35, 70);
  const Rigid outerAt = Turn(1, 1, -2, 140 * M_PI / 180, 90, -60, -20);
  zhost::AddInstance(module_, platePart(inner), Host(innerAt));
  zhost::AddInstance(root_, platePart(outer), Host(outerAt));
  const Body innerPlate = Placed(Plate(inner, 1.0), Then(kModule, innerAt));
  const Body outerPlate = Placed(Plate(outer, 1.0), outerAt);

  const struct {
    const char* what;
    ZORPathElement* path;
    int count;
    Body body;
  } cases[] = {{"the whole", zhost::PathTo(root_), 2, Sum({innerPlate, outerPlate})},
               {"the sub-product", zhost::PathTo(module_), 1, innerPlate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Measure(Keep(c.path), 1, 0), S_OK);
    EXPECT_EQ(type_, ItemPlanar);
    EXPECT_EQ(Assembly().GetNbOfSubComponent(), c.count);
    const ZORMeasureInertiaAssembly& r = Assembly();
    const double tol = 1e-9 * Scale(c.body);
    EXPECT_NEAR(r.GetArea(), c.body.area, 1e-12 * c.body.area);
    EXPECT_NEAR(r.GetMass(), c.body.area, 1e-12 * c.body.area);
    const ZORMathPoint& G = r.GetInertiaCenter();
    EXPECT_NEAR(G.GetX(), c.body.g[0], 1e-12);
    EXPECT_NEAR(G.GetY(), c.body.g[1], 1e-12);
    EXPECT_NEAR(G.GetZ(), c.body.g[2], 1e-12);
    ExpectMatrix(Entries(r.GetInertiaMatrixO()), AtPoint(c.body, {0, 0, 0}), 50 * tol, "at O");
    // A planar total keeps its matrix at G in its principal frame: diagonal,
    // the principal moments of the absolute matrix.
    const M3 atG = Entries(r.GetInertiaMatrix());
    V3 diagonal{atG[0][0], atG[1][1], atG[2][2]};
    std::sort(diagonal.begin(), diagonal.end());
    const V3 want = Eigenvalues(c.body.I);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(diagonal[k], want[k], tol) << k;
      EXPECT_NEAR(atG[k][(k + 1) % 3], 0.0, tol) << k;
    }
  }
}
