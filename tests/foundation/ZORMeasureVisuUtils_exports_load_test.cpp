// What the measure visualisation utilities offer other applications: the
// show/no-show on UI activation is exported, the colouring of one measure's
// items stays inside the module.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "zhost/Module.h"

TEST(MeasureVisuExports, OnlyThePublicServicesAreExported) {
  void* module = zhost::LoadModule(ZOR_MODULE_PATH);
  ASSERT_NE(module, nullptr);
  // The symbols as the compiler names these functions.
  EXPECT_NE(dlsym(module, "_Z31PerformShowNoShowOnUIActivationP14ZORBaseUnknown"), nullptr);
  EXPECT_EQ(dlsym(module, "_Z27ApplyVisPropertiesOnMeasureR6ZORVarI13ZORISiMeasureER22"
                          "ZORVisPropertiesValuesh"),
            nullptr);
}
