// The computation driver tells the user when the selected object's container
// is loaded for visualisation only (load mode 2), and measures on.
#include "DriverFixture.h"
#include "measure/ZORMeasureObjects.h"
#include "zhost/Dialog.h"
#include "zhost/Features.h"

namespace {

ZORPathElement* PathOf(ZORBaseUnknown* leaf) {
  auto* path = new ZORPathElement();
  path->AddChildElement(leaf);
  return path;
}

TEST_F(DriverTest, ContainerInVisualisationLoadModeShowsTheSwitchNotice) {
  ZORDocument* doc = Cube(1000.0);
  ZORBaseUnknown* measure = zhost::NewMeasure(doc, "MEASURE");
  ASSERT_NE(measure, nullptr);
  ZORMeasureContainerObject* container = zhost::MeasureContainer(doc);
  ZORPathElement* toMeasure = Keep(PathOf(measure));
  const struct {
    int loadMode;
    std::size_t notices;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loadMode);
    container->loadMode = c.loadMode;
    zhost::ClearNotifications();
    Measure(toMeasure);
    ASSERT_EQ(zhost::Notifications().size(), c.notices);
    if (c.notices) {
      EXPECT_NE(zhost::Notifications()[0].text.find("visualization mode"), std::string::npos);
    }
  }
  // A feature of the part has no such container: no notice, and the cube is
  // measured (1 kg).
  container->loadMode = 2;
  zhost::ClearNotifications();
  ASSERT_EQ(Measure(Keep(zhost::PathTo(zhost::MainBody(doc)))), S_OK);
  EXPECT_TRUE(zhost::Notifications().empty());
  EXPECT_NEAR(Assembly().GetMass(), 1.0, 1e-12);
}

} // namespace
