// The representation tree of products, parts, bodies, sets and features.
#include <cmath>

#include "../product/ModelFixture.h"
#include "inertia/ZORSiInertiaServices.h"
#include "product/ZORModelObjects.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRepPath.h"

namespace {

ZORI3DGeoVisu* GeoVisu(ZORBaseUnknown* element) {
  void* out = nullptr;
  if (!element || element->QueryInterface(ZORI3DGeoVisu::ClassName(), &out) != S_OK) return nullptr;
  auto* visu = static_cast<ZORI3DGeoVisu*>(out);
  visu->Release(); // kept by the element
  return visu;
}

ZORRep* Rep(ZORBaseUnknown* element) {
  ZORI3DGeoVisu* visu = GeoVisu(element);
  return visu ? visu->BuildRep() : nullptr;
}

class ModelRepsTest : public ModelTest {
protected:
  // A part: main body with a Pad box 0..10 × 0..20 × 0..30, and a set holding a
  // plate 100 × 100 at z = 0; an assembly holding the part turned 90° about z
  // and moved by (100, 0, 0).
  void SetUp() override {
    ModelTest::SetUp();
    partDoc_ = Doc("ZORPart");
    body_ = zhost::MainBody(partDoc_);
    pad_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
    set_ = zhost::AddBody(zhost::PartOf(partDoc_), "HybridBody");
    ZORPolyGeometry plate;
    const zhost::geom::Vec3 square[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    ASSERT_EQ(zhost::geom::Plate(square, plate), S_OK);
    plateFeature_ = zhost::AddFeature(set_, "Extrude", std::move(plate));
    assembly_ = Doc("ZORProduct");
    instance_ = zhost::AddInstance(zhost::RootProduct(assembly_), partDoc_, Quarter());
  }
  ZORDocument* partDoc_ = nullptr;
  ZORDocument* assembly_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORBodyObject* set_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
  ZORFeatureObject* plateFeature_ = nullptr;
  ZORProductObject* instance_ = nullptr;
};

TEST_F(ModelRepsTest, TheTreeFollowsTheModel) {
  ZORPartObject* part = zhost::PartOf(partDoc_);
  ZORRep* rootRep = Rep(zhost::RootProduct(assembly_));
  ZORRep* instanceRep = Rep(instance_);
  ZORRep* partRep = Rep(part);
  ZORRep* bodyRep = Rep(body_);
  ZORRep* setRep = Rep(set_);
  ZORRep* plateRep = Rep(plateFeature_);
  ASSERT_TRUE(rootRep && instanceRep && partRep && bodyRep && setRep && plateRep);

  auto* root = dynamic_cast<ZOR3DBagRep*>(rootRep);
  auto* inst = dynamic_cast<ZOR3DBagRep*>(instanceRep);
  auto* partBag = dynamic_cast<ZOR3DBagRep*>(partRep);
  auto* setBag = dynamic_cast<ZOR3DBagRep*>(setRep);
  ASSERT_TRUE(root && inst && partBag && setBag);
  ASSERT_EQ(root->GetChildrenCount(), 1);
  EXPECT_EQ(root->GetChild(0), instanceRep);
  ASSERT_EQ(inst->GetChildrenCount(), 1);
  EXPECT_EQ(inst->GetChild(0), partRep); // a leaf component holds the part's representation
  EXPECT_EQ(inst->GetLocalPlacement().translation.x, 100.0);
  ASSERT_EQ(partBag->GetChildrenCount(), 2); // bodies, then sets
  EXPECT_EQ(partBag->GetChild(0), bodyRep);
  EXPECT_EQ(partBag->GetChild(1), setRep);
  ASSERT_EQ(setBag->GetChildrenCount(), 1);
  EXPECT_EQ(setBag->GetChild(0), plateRep);
  EXPECT_EQ(GeoVisu(pad_), nullptr); // solid features have no representation of their own
}

TEST_F(ModelRepsTest, MeasuredThroughTheAssembly) {
  // From the top, as the path of the body in the assembly: the instance's
  // position places the body: G = R(5, 10, 15) + (100, 0, 0).
  ZORRepPath path;
  for (ZORBaseUnknown* e :
       {static_cast<ZORBaseUnknown*>(zhost::RootProduct(assembly_)),
        static_cast<ZORBaseUnknown*>(instance_),
        static_cast<ZORBaseUnknown*>(zhost::PartOf(partDoc_)), static_cast<ZORBaseUnknown*>(body_)})
    path.AddRep(Rep(e), 0);
  double volume;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1), 1);
  EXPECT_NEAR(volume, 6000.0, 1e-9);
  EXPECT_NEAR(G.GetX(), 90.0, 1e-9);
  EXPECT_NEAR(G.GetY(), 5.0, 1e-9);
  EXPECT_NEAR(G.GetZ(), 15.0, 1e-9);
  EXPECT_NEAR(J.GetCoef(1, 1), 500000.0, 1e-6);
  EXPECT_NEAR(J.GetCoef(2, 2), 650000.0, 1e-6);

  // The whole assembly: the box's faces and the plate (2200 + 10000).
  ZORRepPath whole;
  whole.AddRep(Rep(zhost::RootProduct(assembly_)), 0);
  EXPECT_NEAR(ZORSiAreaRep(&whole, nullptr, 2, 1), 12200.0, 1e-9);
  ASSERT_EQ(ZORSiVolAndInertiaRep(&whole, volume, G, J, nullptr, 1), 1);
  EXPECT_NEAR(volume, 6000.0, 1e-9);
}

} // namespace
