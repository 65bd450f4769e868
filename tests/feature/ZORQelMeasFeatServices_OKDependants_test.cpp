// After OK, a generic measure made in a part's context brings along what its
// published parameters drive: the active relations that read them and the
// parameters those relations compute (also while a relation is switched off)
// are features, so they are its dependants.
#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "feature/ZORIStructureAnalyse.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "zhost/GenericMeasures.h"
#include "zhost/Parameters.h"

namespace {

using Services = ZORQelMeasFeatServices;

TEST_F(FeatureTest, OKBringsWhatTheMeasuresParametersDrive) {
  const struct {
    const char* what;
    int context;
    bool tie;
    bool active;
    int children; // the tie, then the parameter it drives
    int expected; // calls of the mechanical services
  } cases[] = {
      {"a tie reads the measure", 1, true, true, 2, 1},
      {"the tie is switched off", 1, true, false, 1, 1},
      {"nothing reads the measure", 1, false, false, 0, 0},
      {"not made in context", 0, true, true, 2, 0},
  };
  ZORIMoxParmFactory_var factory(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ZORIMoxRelationFactory_var relations(factory);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZORISiMeasure_var m = NewGeneric();
    Services::SetContextCreation(m, c.context);
    ZORBaseUnknown* own = zhost::NewDimensionParm("LENGTH", "Length", 0.01);
    ASSERT_TRUE(zhost::Publish(m, own));
    ZORIMoxParm_var length(own);
    own->Release();
    ZORIMoxParm_var driven = factory->CreateCoordinate("Driven", 0.0);
    ZORIMoxRelation_var tie;
    if (c.tie) tie = relations->CreateTie(driven, length);
    if (!!tie && !c.active) tie->Activate(ZORMox::False);

    ZORListValZORBaseUnknown_var children;
    ZORIStructureAnalyse_var(m)->ListAllChildren(ZORISpecObject::ClassName(), children);
    ASSERT_EQ(children.Size(), c.children);
    if (c.children == 2) {
      EXPECT_TRUE(ZORIsSameObject(children[1], tie));
    }
    if (c.children > 0) {
      EXPECT_TRUE(ZORIsSameObject(children[c.children], driven));
    }
    ZORISpecObject_var f(m);
    zhost::ClearLog();
    EXPECT_EQ(Services::UpdateMeasureOnOKCommand(f), S_OK);
    EXPECT_EQ(Logged("MechanicalServices2", m), c.expected);
  }
}

} // namespace
