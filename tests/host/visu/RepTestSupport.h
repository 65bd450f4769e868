#pragma once
// Small helpers of the representation tests: meshes, representations and an
// owner for references taken by a test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modeler/ZORPolyShapes.h"
#include "object/ZORNativeObject.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DRep.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace reptest {

using zhost::geom::Placement;
using zhost::geom::Vec3;

using Mesh = std::shared_ptr<const ZORPolyGeometry>;

inline Mesh BoxMesh(Vec3 origin, double dx, double dy, double dz) {
  auto g = std::make_shared<ZORPolyGeometry>();
  EXPECT_EQ(zhost::geom::Box(origin, dx, dy, dz, *g), S_OK);
  return g;
}

inline Mesh PlateMesh(std::vector<Vec3> polygon) {
  auto g = std::make_shared<ZORPolyGeometry>();
  EXPECT_EQ(zhost::geom::Plate(polygon, *g), S_OK);
  return g;
}

// A rotation about z by a quarter turn, written exactly.
inline Placement QuarterTurnZ(Vec3 t) {
  Placement p;
  p.rotation = zhost::geom::Mat3{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
  p.translation = t;
  return p;
}

inline Placement Moved(Vec3 t) {
  Placement p;
  p.translation = t;
  return p;
}

// Releases, at the end of the test, the creator's references it was given.
class Refs {
public:
  ~Refs() {
    for (auto it = held_.rbegin(); it != held_.rend(); ++it)
      (*it)->Release();
  }
  template <class T> T* operator()(T* object) {
    held_.push_back(object);
    return object;
  }

private:
  std::vector<ZORBaseUnknown*> held_;
};

inline ZOR3DRep* MeshRep(Refs& refs, Mesh mesh, const Placement& placement = Placement{}) {
  ZOR3DRep* rep = refs(new ZOR3DRep());
  rep->SetGeometry(std::move(mesh));
  EXPECT_EQ(rep->SetLocalPlacement(placement), S_OK);
  return rep;
}

inline ZOR3DBagRep* Bag(Refs& refs, std::vector<ZORRep*> children,
                        const Placement& placement = Placement{}) {
  ZOR3DBagRep* bag = refs(new ZOR3DBagRep());
  for (ZORRep* c : children)
    EXPECT_EQ(bag->AddChild(c), S_OK);
  EXPECT_EQ(bag->SetLocalPlacement(placement), S_OK);
  return bag;
}

// A plain element of the tests (a native object of late type lateType).
class Element : public ZORNativeObject {
public:
  explicit Element(const char* lateType = "TestRepElement") : ZORNativeObject(lateType) {}
};

// Opens a session and checks that every object made in the test is gone.
class SessionTest : public ::testing::Test {
protected:
  void SetUp() override { start_ = zhost::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(zhost::LiveObjects(), start_); }
  zhost::Session session_;
  long start_ = 0;
};

} // namespace reptest
