#pragma once
// Session fixture of the model tests: every test closes its documents and
// leaves the live-object count where it found it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math/ZORMathTransformation.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "support/PathAliases.h"

using testsupport::Aliases;

// A non-null object seen as one of its interfaces or bases (a reference
// conversion: no null test for the compiler to warn about).
template <class I, class T>
I* As(T* object) {
  return &static_cast<I&>(*object);
}

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { live_ = zhost::LiveObjects(); }
  void TearDown() override {
    for (auto it = docs_.rbegin(); it != docs_.rend(); ++it) zhost::CloseDocument(*it);
    EXPECT_EQ(zhost::Errors().escaped, expectedEscaped_);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORDocument* Doc(const char* type) {
    docs_.push_back(zhost::NewDocument(type));
    return docs_.back();
  }
  static ZORPolyGeometry Box(double x0, double y0, double z0, double dx, double dy, double dz) {
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Box({x0, y0, z0}, dx, dy, dz, g), S_OK);
    return g;
  }
  // 90 degrees about z, then (100, 0, 0).
  static ZORMathTransformation Quarter() {
    const double c[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 100, 0, 0};
    return ZORMathTransformation(c);
  }
  zhost::Session session_;
  long live_ = 0;
  int expectedEscaped_ = 0;
  std::vector<ZORDocument*> docs_;
};
