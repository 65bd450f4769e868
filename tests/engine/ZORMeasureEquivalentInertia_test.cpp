// Inertia equivalents declared by knowledge parameters, placed in root axes,
// and the list of equivalents over a product tree.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineScene.h"
#include "InertiaFixtures.h"
#include "ZORMeasureEquivalentInertia.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureListEquivalentInertia.h"
#include "zhost/Parameters.h"

using namespace enginetest;

namespace {

ZORIProduct_var ProductOf(ZORProductObject* p) {
  ZORIProduct& product = *p;  // a reference: no null test on the way
  return ZORIProduct_var(&product);
}

// Volume 0.002 m³, mass 5 kg, G = (100, 0, 0) mm, I_G = diag(1, 2, 3) kg·m².
zhost::EquivalentValues Declared() {
  zhost::EquivalentValues v;
  v.volume = 0.002;
  v.area = 0.1;
  v.mass = 5.0;
  v.cog[0] = 100.0;
  v.matrixAtG[0] = 1.0;
  v.matrixAtG[1] = 2.0;
  v.matrixAtG[2] = 3.0;
  return v;
}

class EquivalentTest : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    part_ = NewDocument("ZORPart");
    zhost::AddPad(zhost::MainBody(part_), BoxMm({0, 0, 0}, 10, 10, 10));
    product_ = NewDocument("ZORProduct");
    root_ = zhost::RootProduct(product_);
  }
  ZORDocument* part_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORProductObject* root_ = nullptr;
};

// Placed 90° about z then moved by (1000, 0, 0) mm: G = (1, 0.1, 0) m,
// I_G = R·diag(1, 2, 3)·Rᵀ = diag(2, 1, 3), density 5 / 0.002 = 2500.
TEST_F(EquivalentTest, ReadFromParametersAndPlacedInRootAxes) {
  ASSERT_NE(zhost::DeclareEquivalent(zhost::RootProduct(part_), Declared()), nullptr);
  ZORProductObject* instance =
      zhost::AddInstance(root_, part_, inertiatest::QuarterTurnAboutZ(1000, 0, 0));
  ZORIProduct_var product = ProductOf(instance);

  ZORMeasureInertia declared;
  ASSERT_EQ(ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(product, &declared), 1);
  EXPECT_EQ(declared.GetItemType(), ItemVolume);
  EXPECT_NEAR(declared.GetInertiaCenter().GetX(), 0.1, 1e-15); // own axes, m

  ZORMeasureEquivalentInertia equivalent(product, declared, 1);
  const ZORMeasureInertia* placed = equivalent.GetMeasureInertia();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->IsEquivalent(), 1);
  EXPECT_EQ(placed->IsDefaultDensity(), 0);
  EXPECT_NEAR(placed->GetDensity(), 2500.0, 1e-9);
  EXPECT_NEAR(placed->GetMass(), 5.0, 1e-12);
  EXPECT_NEAR(placed->GetInertiaCenter().GetX(), 1.0, 1e-12);
  EXPECT_NEAR(placed->GetInertiaCenter().GetY(), 0.1, 1e-12);
  const ZORMath3x3Matrix I = placed->GetInertiaMatrix();
  EXPECT_NEAR(I.GetCoef(1, 1), 2.0, 1e-12);
  EXPECT_NEAR(I.GetCoef(2, 2), 1.0, 1e-12);
  EXPECT_NEAR(I.GetCoef(3, 3), 3.0, 1e-12);
  EXPECT_NEAR(I.GetCoef(1, 2), 0.0, 1e-12);
  // Principal axes in root axes: the smallest moment (1) lies along y.
  double moments[3];
  placed->GetMoment(moments);
  EXPECT_NEAR(moments[0], 1.0, 1e-12);
  EXPECT_NEAR(std::abs(placed->GetPrincipalAxes().GetCoef(2, 1)), 1.0, 1e-12);

  // Copies hold their own measure.
  ZORMeasureEquivalentInertia copy(equivalent);
  ASSERT_NE(copy.GetMeasureInertia(), nullptr);
  EXPECT_NE(copy.GetMeasureInertia(), placed);
  copy = copy;
  EXPECT_NEAR(copy.GetMeasureInertia()->GetMass(), 5.0, 1e-12);

  // Equivalent 0: no measure.
  ZORMathPoint G;
  ZORMath3x3Matrix M;
  equivalent.Set(0, product, 0.1, 0.002, 5.0, G, M, ItemVolume);
  EXPECT_EQ(equivalent.GetMeasureInertia(), nullptr);
}

// Which parameter sets make an equivalent.
TEST_F(EquivalentTest, CompleteSetsOnly) {
  ZORProductObject* reference = zhost::RootProduct(part_);
  ZORIProduct_var product = ProductOf(reference);
  ZORMeasureInertia out;
  // No set at all.
  EXPECT_EQ(ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(product, &out), 0);

  // A set missing its z coordinate, then a set whose mass is a Boolean, then
  // one with a second "Equivalent_Area" after an unvaluated first: none counts.
  ZORBaseUnknown* partial = zhost::NewParameterSet("Partial");
  ZORBaseUnknown* boolMass = zhost::NewParameterSet("BooleanMass");
  ZORBaseUnknown* twoAreas = zhost::NewParameterSet("TwoAreas");
  const char* names[14] = {"Equivalent_IsSurface", "Equivalent_IsVolume", "Equivalent_Area",
                           "Equivalent_Volume",    "Equivalent_Mass",     "Equivalent_COGx",
                           "Equivalent_COGy",      "Equivalent_COGz",     "Equivalent_MatGxx",
                           "Equivalent_MatGyy",    "Equivalent_MatGzz",   "Equivalent_MatGxy",
                           "Equivalent_MatGxz",    "Equivalent_MatGyz"};
  auto add = [](ZORBaseUnknown* set, ZORBaseUnknown* parm) {
    EXPECT_TRUE(zhost::Publish(set, parm));
    parm->Release();
  };
  for (int k = 0; k < 14; ++k) {
    const bool flag = k < 2;
    auto parm = [&](bool valuated) {
      return flag ? zhost::NewBooleanParm(names[k], k == 1, valuated)
                  : zhost::NewDimensionParm("MASS", names[k], 1.0, valuated);
    };
    if (k != 7) add(partial, parm(true));
    add(boolMass, k == 4 ? zhost::NewBooleanParm(names[k], true) : parm(true));
    if (k == 4) add(boolMass, parm(true));
    add(twoAreas, parm(k != 2));
    if (k == 2) add(twoAreas, parm(true));
  }
  for (ZORBaseUnknown* set : {partial, boolMass, twoAreas}) {
    EXPECT_TRUE(zhost::Publish(reference, set));
    set->Release();
  }
  EXPECT_EQ(ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(product, &out), 0);

  // A later complete set is used; its centre, in mm, is stored in m.
  ASSERT_NE(zhost::DeclareEquivalent(reference, Declared()), nullptr);
  EXPECT_EQ(ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(product, &out), 1);
  EXPECT_NEAR(out.GetInertiaCenter().GetX(), 0.1, 1e-15);
  EXPECT_NEAR(out.GetMass(), 5.0, 1e-15);
}

TEST_F(EquivalentTest, BothFlagsOrNeitherIsNoEquivalent) {
  struct Case {
    bool isSurface, isVolume;
    int result;
    ZORSiMeasureItemType type;
  } cases[] = {{true, false, 1, ItemSurface},
               {false, true, 1, ItemVolume},
               {true, true, 0, ItemNone},
               {false, false, 0, ItemNone}};
  for (const Case& c : cases) {
    ZORDocument* doc = NewDocument("ZORPart");
    zhost::EquivalentValues v = Declared();
    v.isSurface = c.isSurface;
    v.isVolume = c.isVolume;
    ZORIPrtPart& partRef = *zhost::PartOf(doc);
    ZORIPrtPart_var part(&partRef);
    ASSERT_NE(zhost::DeclareEquivalent(zhost::PartOf(doc), v), nullptr);
    ZORMeasureInertia out;
    out.SetMass(7.0);
    EXPECT_EQ(ZORMeasureEquivalentInertia::ComputeIsAnEquivalent(part, &out), c.result);
    EXPECT_EQ(out.GetItemType(), c.type);
    if (!c.result) {
      EXPECT_EQ(out.GetMass(), 0.0); // reset
    }
  }
}

// A root with three instances: a declared part (twice, rotated once) and a
// plain part. Entries depth first; the declared ones replace their subtree.
TEST_F(EquivalentTest, ListOverAProductTree) {
  ZORDocument* plain = NewDocument("ZORPart");
  zhost::AddPad(zhost::MainBody(plain), BoxMm({0, 0, 0}, 10, 10, 10));
  ASSERT_NE(zhost::DeclareEquivalent(zhost::RootProduct(part_), Declared()), nullptr);
  ZORProductObject* a = zhost::AddInstance(root_, part_);
  ZORProductObject* b = zhost::AddInstance(root_, plain);
  ZORProductObject* c =
      zhost::AddInstance(root_, part_, inertiatest::QuarterTurnAboutZ(1000, 0, 0));
  ZORIProduct_var root = ProductOf(root_);

  for (int use : {1, 0}) {
    SCOPED_TRACE(use);
    ZORMeasureListEquivalentInertia list(root, use);
    ASSERT_EQ(list.GetNb(), 3);
    ZORProductObject* expected[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      ZORIProduct_var p;
      list.GetEquivalent(i)->GetProduct(p);
      EXPECT_TRUE(ZORIsSameObject(p, static_cast<ZORIProduct*>(expected[i])));
    }
    EXPECT_EQ(list.GetEquivalent(0)->IsInertialEquivalent(), 1);
    EXPECT_EQ(list.GetEquivalent(1)->IsInertialEquivalent(), 0);
    EXPECT_EQ(list.GetEquivalent(1)->GetMeasureInertia(), nullptr);
    EXPECT_NEAR(list.GetEquivalent(0)->GetMeasureInertia()->GetInertiaCenter().GetX(), 0.1, 1e-12);
    EXPECT_NEAR(list.GetEquivalent(2)->GetMeasureInertia()->GetInertiaCenter().GetY(), 0.1, 1e-12);
    EXPECT_EQ(list.GetEquivalent(3), nullptr);
    EXPECT_EQ(list.GetEquivalent(-1), nullptr);
    ZORMeasureListEquivalentInertia copy(list);
    EXPECT_EQ(copy.GetNb(), 3);
    EXPECT_NE(copy.GetEquivalent(0), list.GetEquivalent(0));
  }

  // From paths: a part under its product; something that is neither.
  ZORPathElement* partPath = Path(zhost::PartOf(part_), {a});
  // The set is on the product, not on the part: a plain entry for the part.
  ZORMeasureListEquivalentInertia ofPart(partPath, 1);
  ASSERT_EQ(ofPart.GetNb(), 1);
  EXPECT_EQ(ofPart.GetEquivalent(0)->IsInertialEquivalent(), 0);
  ZORIPrtPart_var part;
  ofPart.GetEquivalent(0)->GetPart(part);
  EXPECT_TRUE(!!part);
  ZORMeasureListEquivalentInertia ofBody(Path(zhost::MainBody(plain), {b}), 1);
  EXPECT_EQ(ofBody.GetNb(), 0);
  EXPECT_EQ(ofBody.GetList(), nullptr);
  EXPECT_EQ(ofBody.GetEquivalent(0), nullptr);
  ZORMeasureListEquivalentInertia ofNothing(static_cast<ZORPathElement*>(nullptr), 1);
  EXPECT_EQ(ofNothing.GetList(), nullptr);
}

// A wide tree: one plain entry per leaf instance, in child order.
TEST_F(EquivalentTest, WideTreeKeepsEveryLeafInOrder) {
  const int n = 2000;
  std::vector<ZORProductObject*> instances;
  for (int i = 0; i < n; ++i)
    instances.push_back(zhost::AddInstance(root_, part_));
  ZORIProduct_var root = ProductOf(root_);
  ZORMeasureListEquivalentInertia list(root, 1);
  ASSERT_EQ(list.GetNb(), n);
  for (int i : {0, n / 2, n - 1}) {
    ZORIProduct_var p;
    list.GetEquivalent(i)->GetProduct(p);
    EXPECT_TRUE(ZORIsSameObject(p, static_cast<ZORIProduct*>(instances[i])));
  }
}

} // namespace
