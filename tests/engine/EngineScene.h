#pragma once
// A session with part and product documents built from boxes and plates, the
// representation path of a selection, and the live-object check.
#include <gtest/gtest.h>

#include <vector>

#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "product/ZORModelObjects.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRepPath.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace enginetest {

using zhost::geom::Vec3;

inline ZORPolyGeometry BoxMm(Vec3 origin, double dx, double dy, double dz) {
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Box(origin, dx, dy, dz, g), S_OK);
  return g;
}

// A square plate of side a (mm) in the plane z = 0, corner at (x0, y0).
inline ZORPolyGeometry PlateMm(double x0, double y0, double a) {
  const Vec3 polygon[4] = {{x0, y0, 0}, {x0 + a, y0, 0}, {x0 + a, y0 + a, 0}, {x0, y0 + a, 0}};
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Plate(polygon, g), S_OK);
  return g;
}

// The representation path of a selection: the representation each element
// has, from the top, consecutive repeats collapsed. New, owned by the caller.
inline ZORRepPath* RepPathOf(ZORPathElement* path) {
  auto* repPath = new ZORRepPath();
  ZORRep* last = nullptr;
  path->InitToTopElement();
  while (ZORBaseUnknown* element = path->NextChildElement()) {
    ZORI3DGeoVisu_var visu(element);
    ZORRep* rep = !visu ? nullptr : visu->GiveRep();
    if (rep && rep != last) repPath->AddRep(rep);
    if (rep) last = rep;
  }
  path->InitToLeafElement();
  return repPath;
}

// Owns the paths a test makes.
class Paths {
public:
  ~Paths() {
    for (ZORPathElement* p : paths_)
      p->Release();
  }
  ZORPathElement* operator()(ZORPathElement* p) {
    EXPECT_NE(p, nullptr);
    if (p) paths_.push_back(p);
    return p;
  }

private:
  std::vector<ZORPathElement*> paths_;
};

// A session whose objects must all be gone at the end of the test.
class SessionTest : public ::testing::Test {
protected:
  void SetUp() override { start_ = zhost::LiveObjects(); }
  void TearDown() override {
    for (ZORDocument* d : documents_)
      zhost::CloseDocument(d);
    paths_.reset();
    EXPECT_EQ(zhost::LiveObjects(), start_);
    EXPECT_EQ(zhost::Errors().escaped, 0);
  }
  ZORDocument* NewDocument(const char* type) {
    ZORDocument* d = zhost::NewDocument(type);
    documents_.push_back(d);
    return d;
  }
  ZORPathElement* Path(ZORBaseUnknown* object,
                       std::initializer_list<ZORProductObject*> instances = {}) {
    return (*paths_)(zhost::PathTo(object, instances));
  }

  zhost::Session session_;
  long start_ = 0;
  std::vector<ZORDocument*> documents_;
  std::unique_ptr<Paths> paths_ = std::make_unique<Paths>();
};

} // namespace enginetest
