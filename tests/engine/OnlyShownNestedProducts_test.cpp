// The only-shown option on a product whose hidden instances sit two levels
// down: an instance hidden inside a shown sub-product, and a shown instance
// inside a hidden sub-product.
#include <cmath>

#include "DriverFixture.h"
#include "ZORQelPathUtilsIn.h"
#include "zhost/Visu.h"

namespace {

// Cubes of side 100 mm (0.001 m3) centred at their part's origin:
//   root ── Shown ── A (1000 kg/m3) at the origin
//        │        └─ B (2000 kg/m3) at (200, 0, 0), hidden
//        └─ Hidden at (0, 400, 0), hidden ── C (3000 kg/m3) at the origin
// Option 1: A alone, 1 kg at the origin.
// Option 0: 6 kg, G = (2 · 0.2, 3 · 0.4, 0) / 6 = (1/15, 0.2, 0) m;
//   Izz at G = 6/600 + 1 · ((1/15)² + 0.2²) + 2 · ((0.2 - 1/15)² + 0.2²)
//            + 3 · ((1/15)² + 0.2²).
TEST_F(DriverTest, HiddenInstancesTwoLevelsDownUnderTheOnlyShownOption) {
  RestoreOnlyShownOption restore;
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* shown = zhost::AddSubAssembly(root, "Shown");
  zhost::AddInstance(shown, Cube(1000.0));
  ZORProductObject* hiddenInstance =
      zhost::AddInstance(shown, Cube(2000.0), Translation(200, 0, 0));
  ZORProductObject* hiddenSub = zhost::AddSubAssembly(root, "Hidden", Translation(0, 400, 0));
  zhost::AddInstance(hiddenSub, Cube(3000.0));
  ASSERT_TRUE(zhost::SetStoredShow(hiddenInstance, true));
  ASSERT_TRUE(zhost::SetStoredShow(hiddenSub, true));
  ZORPathElement* whole = Keep(zhost::PathTo(root));
  ZORPathElement* shownSub = Keep(zhost::PathTo(shown));

  const double gx = 1.0 / 15, gy = 0.2;
  const double izz = 6.0 / 600 + 1 * (gx * gx + gy * gy) + 2 * (std::pow(0.2 - gx, 2) + gy * gy) +
                     3 * (gx * gx + gy * gy);
  const struct {
    int option;
    ZORPathElement* path;
    int count;
    double mass, gx, gy, izz;
  } cases[] = {{1, whole, 1, 1.0, 0.0, 0.0, 1.0 / 600},
               {1, shownSub, 1, 1.0, 0.0, 0.0, 1.0 / 600},
               {0, whole, 3, 6.0, gx, gy, izz},
               {0, shownSub, 2, 3.0, 0.4 / 3, 0.0,
                3.0 / 600 + 1 * std::pow(0.4 / 3, 2) + 2 * std::pow(0.2 - 0.4 / 3, 2)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option * 10 + c.count);
    ZORQelPathUtilsIn::SetOnlyShownStatus(c.option);
    assembly_.reset();
    ASSERT_EQ(Measure(c.path), S_OK);
    EXPECT_EQ(Assembly().GetNbOfSubComponent(), c.count);
    EXPECT_NEAR(Assembly().GetMass(), c.mass, 1e-12);
    const ZORMathPoint g = Assembly().GetInertiaCenter();
    EXPECT_NEAR(g.GetX(), c.gx, 1e-12);
    EXPECT_NEAR(g.GetY(), c.gy, 1e-12);
    EXPECT_NEAR(g.GetZ(), 0.0, 1e-12);
    EXPECT_NEAR(Assembly().GetInertiaMatrix().GetCoef(3, 3), c.izz, 1e-12);
  }
}

// A part whose only body is hidden, instantiated beside a shown cube inside a
// sub-product turned a quarter about z and moved by (0, 0, 500) mm: under the
// option the instance counts as hidden, as its every body is.
//   the cube: 1 kg at the origin of its part, so at (0, 0, 0.5) m;
//   the hidden body: 1 kg at (0, 300, 0) mm in its part, so at (-0.3, 0, 0.5) m.
TEST_F(DriverTest, AnInstanceWhoseBodiesAreAllHiddenTwoLevelsDown) {
  RestoreOnlyShownOption restore;
  ZORDocument* cube = Cube(1000.0);
  ZORDocument* lone = BoxPart(-50, 250, -50, 100, 100, 100, 1000.0);
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  const double quarter[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 500};
  ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub", ZORMathTransformation(quarter));
  zhost::AddInstance(sub, cube);
  zhost::AddInstance(sub, lone);
  ASSERT_TRUE(zhost::SetStoredShow(zhost::MainBody(lone), true));
  ZORPathElement* whole = Keep(zhost::PathTo(root));

  const struct {
    int option, count;
    double mass, gx, gy;
  } cases[] = {{1, 1, 1.0, 0.0, 0.0}, {0, 2, 2.0, -0.15, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    ZORQelPathUtilsIn::SetOnlyShownStatus(c.option);
    assembly_.reset();
    ASSERT_EQ(Measure(whole), S_OK);
    EXPECT_EQ(Assembly().GetNbOfSubComponent(), c.count);
    EXPECT_NEAR(Assembly().GetMass(), c.mass, 1e-12);
    const ZORMathPoint g = Assembly().GetInertiaCenter();
    EXPECT_NEAR(g.GetX(), c.gx, 1e-12);
    EXPECT_NEAR(g.GetY(), c.gy, 1e-12);
    EXPECT_NEAR(g.GetZ(), 0.5, 1e-12);
  }
}

} // namespace
