// A measured feature that waits for its update while its stamp has not
// changed yet: a measure of something in a sketch, itself waiting, reads
// not up to date at once and asks for a redraw; any other case waits for
// the stamp. Both kinds of measure follow the same rule.
#include <string>

#include "FeatureFixture.h"
#include "ZORMeasUpdateState.h"
#include "ZORQelMeasFeatServices.h"
#include "feature/ZORISpecObject.h"
#include "zhost/Navigation.h"
#include "zhost/Visu.h"

namespace {

using S = ZORQelMeasFeatServices;

class SketchRuleTest : public FeatureTest {
protected:
  void SetUp() override {
    FeatureTest::SetUp();
    // A sketch directly below the part, its profile drawn as a thin slab.
    sketch_ = zhost::AddPartFeature(zhost::PartOf(doc_), "PRTSketch", Box(0, 0, 50, 40, 20, 1));
    ASSERT_NE(sketch_, nullptr);
  }
  ZORFeatureObject* sketch_ = nullptr;
};

TEST_F(SketchRuleTest, AWaitingSketchMakesAWaitingMeasureNotUpToDate) {
  const struct Case {
    const char* name;
    bool inSketch;     // the selection's leaf is an edge of the sketch, else of pad 1
    bool featureWaits; // the measured feature is not up to date
    bool measureWaits; // the measure itself is not up to date
    ZORMeasUpdateState expected;
  } cases[] = {
      {"sketch and measure wait", true, true, true, ZORMeasNotUpToDate},
      {"only the sketch waits", true, true, false, ZORMeasUpToDate},
      {"only the measure waits", true, false, true, ZORMeasUpToDate},
      {"a pad and the measure wait", false, true, true, ZORMeasUpToDate},
  };
  for (const Case& c : cases) {
    ZORFeatureObject* measured = c.inSketch ? sketch_ : pad1_;
    ZORISpecObject_var feature(static_cast<ZORBaseUnknown*>(measured));
    ASSERT_TRUE(!!feature);
    const int stamp = feature->GetUpdateStamp();
    for (const bool generic : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (generic ? ", generic measure" : ", inertia measure"));
      // An edge of the measured feature: the sketch's own, or the pad's.
      ZORBaseUnknown* edge = zhost::Edge(measured, 1);
      ASSERT_NE(edge, nullptr);
      ZORPathElement* path = PathTo(edge);
      edge->Release(); // the path holds it
      ASSERT_NE(path, nullptr);
      ZORISiMeasureInertia_var inertia;
      ZORISiMeasure_var other;
      if (generic) {
        other = NewGeneric();
        ASSERT_EQ(other->SetSelection(1, path), S_OK);
        ASSERT_EQ(S::SetSpecObjList_i(1, other, path, 0), S_OK);
        ASSERT_EQ(S::SetUpdateStampList_i(1, other, path, 0), S_OK);
      } else {
        inertia = NewInertia();
        ASSERT_EQ(inertia->SetSelection(&path, 1), S_OK);
      }
      ZORBaseUnknown* measure =
          generic ? static_cast<ZORBaseUnknown*>(other) : static_cast<ZORBaseUnknown*>(inertia);
      ZORISpecObject_var self(measure);
      feature->SetUpToDate(c.featureWaits ? 0 : 1);
      self->SetUpToDate(c.measureWaits ? 0 : 1);
      ASSERT_EQ(feature->GetUpdateStamp(), stamp); // waiting does not move the stamp

      const int redraws = zhost::Redraws(measure);
      ZORMeasUpdateState state = ZORMeasUpToDate;
      if (generic)
        EXPECT_EQ(S::CheckMeasureUpdateState(other, state), S_OK);
      else // the measure's own flag left out: only the rule speaks
        EXPECT_EQ(S::CheckMeasureUpdateState(inertia, state, 1), S_OK);
      EXPECT_EQ(state, c.expected);
      const bool ruled = c.expected == ZORMeasNotUpToDate;
      EXPECT_EQ(zhost::Redraws(measure) - redraws, ruled ? 1 : 0);
      // The measure stays marked as it was, now waiting for its own update.
      EXPECT_EQ(self->IsUpToDate(nullptr) != 0, !c.measureWaits);
      feature->SetUpToDate(1);
    }
  }
}

} // namespace
