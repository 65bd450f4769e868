// The density of a part's bodies under the only-shown option: a shown set
// whose every element is hidden is not consulted, as a hidden body is not.
#include <gtest/gtest.h>

#include <memory>

#include "ZORMeasureFindDensity.h"
#include "ZORQelPathUtilsIn.h"
#include "modeler/ZORPolyShapes.h"
#include "partdesign/ZORIPartRequest.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/LiveObjects.h"
#include "zhost/PartDesign.h"
#include "zhost/Session.h"
#include "zhost/Visu.h"

namespace {

// EXPECT_EQ rather than ASSERT_EQ, because a fatal assertion can't be used in a function that
// returns a value.
ZORPolyGeometry Box(double x0) {
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Box({x0, 0, 0}, 10, 10, 10, g), S_OK);
  return g;
}

class ShownDensityTest : public ::testing::Test {
protected:
  // The only-shown option lives in static members, so without this reset it would carry over into
  // later tests. The session must go before the count is compared, or its live objects would be
  // reported as leaks.
  void TearDown() override {
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = -1;
    ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI = 0;
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  // Declared before session_ so that the count is taken before the session exists.
  long live_ = zhost::LiveObjects();
  std::unique_ptr<zhost::Session> session_ = std::make_unique<zhost::Session>();
};

TEST_F(ShownDensityTest, SetOfHiddenElementsIsLeftOutUnderTheOnlyShownOption) {
  ZORDocument* doc = zhost::NewDocument("ZORPart");
  ZORPartObject* part = zhost::PartOf(doc);
  zhost::AddPad(zhost::MainBody(doc), Box(0));
  zhost::SetMaterial(zhost::MainBody(doc), 2000.0);
  // A shown set of 5000 kg/m3 whose nested set holds one hidden surface.
  ZORBodyObject* set = zhost::AddBody(part, "HybridBody");
  zhost::SetMaterial(set, 5000.0);
  ZORBodyObject* nested = zhost::AddNestedSet(set);
  ZORFeatureObject* surface = zhost::AddFeature(nested, "Extrude", Box(20));
  // True hides the surface here: the loop below passes !surfaceShown to the same call.
  ASSERT_TRUE(zhost::SetStoredShow(surface, true));

  // With both bodies consulted, 2000 and 5000 differ and the density reads -1.0, still with a
  // result of 1; with the set left out, 2000 remains.
  struct Case {
    const char* what;
    int onlyShown;
    bool surfaceShown;
    double density;
    int found;
  } cases[] = {
      {"all elements measured: mixed", 0, false, -1.0, 1},
      {"only shown: the set counts hidden", 1, false, 2000.0, 1},
      {"only shown, the surface shown again: mixed", 1, true, -1.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set on every pass, so no row depends on the one before.
    ASSERT_TRUE(zhost::SetStoredShow(surface, !c.surfaceShown));
    ZORQelPathUtilsIn::SetOnlyShownStatus(c.onlyShown);
    ZORIPartRequest_var request(static_cast<ZORBaseUnknown*>(part));
    // No row expects 0.0, so a density left unwritten fails the comparison.
    double density = 0.0;
    EXPECT_EQ(FindDensityOfBodies(request, &density), c.found);
    EXPECT_EQ(density, c.density);
  }
  EXPECT_EQ(zhost::Errors().escaped, 0);
}

} // namespace
