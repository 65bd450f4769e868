#pragma once
// A product holding a turned and shifted sub-product, which holds an L of two
// steel blocks turned about a skew axis and shifted and an aluminium block
// turned about z; a second instance of the same L sits at the top under
// another placement. The closed forms place the blocks by the composed
// placements (outer turn after inner turn).
#include <array>
#include <cmath>
#include <vector>

#include "DriverFixture.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"

namespace nestedscene {

using namespace testsupport;

constexpr double kSteel = 7800, kAluminium = 2700;
const std::vector<BlockMm> kL = {{0, 0, 0, 60, 10, 20}, {0, 10, 0, 10, 40, 20}};
const BlockMm kBlock{0, 0, 0, 30, 20, 10};
const V3 kAxisOriginMm{5, 5, 0};
const std::array<V3, 3> kAxisDirs{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};

const Rigid kModule = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
const Rigid kModuleMoved = Turn(3, -2, 1, 160 * M_PI / 180, -120, 90, 15);
const Rigid kInnerL = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
const Rigid kInnerBlock = Turn(0, 0, 1, 30 * M_PI / 180, 100, -50, 20);
const Rigid kOuterL = Turn(-2, 1, 3, 125 * M_PI / 180, -70, 10, 55);

inline Body L(const Rigid& p) {
  std::vector<Body> blocks;
  for (const BlockMm& b : kL)
    blocks.push_back(Placed(Block(b, kSteel), p));
  return Sum(blocks);
}
inline Body AluBlock(const Rigid& p) { return Placed(Block(kBlock, kAluminium), p); }

class NestedPlacementsTest : public DriverTest {
protected:
  void SetUp() override {
    DriverTest::SetUp();
    partL_ = Doc("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partL_), kSteel);
    for (const BlockMm& b : kL) {
      ZORPolyGeometry g;
      ASSERT_EQ(zhost::geom::Box({b.x0, b.y0, b.z0}, b.dx, b.dy, b.dz, g), S_OK);
      zhost::AddPad(zhost::MainBody(partL_), std::move(g));
    }
    partB_ = BoxPart(kBlock.x0, kBlock.y0, kBlock.z0, kBlock.dx, kBlock.dy, kBlock.dz, kAluminium);
    ZORDocument* product = Doc("ZORProduct");
    root_ = zhost::RootProduct(product);
    module_ = zhost::AddSubAssembly(root_, "Module", Host(kModule));
    innerL_ = zhost::AddInstance(module_, partL_, Host(kInnerL));
    innerB_ = zhost::AddInstance(module_, partB_, Host(kInnerBlock));
    outerL_ = zhost::AddInstance(root_, partL_, Host(kOuterL));
  }

  ZORDocument* partL_ = nullptr;
  ZORDocument* partB_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* module_ = nullptr;
  ZORProductObject* innerL_ = nullptr;
  ZORProductObject* innerB_ = nullptr;
  ZORProductObject* outerL_ = nullptr;
};

} // namespace nestedscene
