/*
 * Checks how a measured quantity gets its symbol, title and decimal count, and how an assembly
 * converts a stored value with it. The fixture's session holds the current units, the message
 * catalog, the units sheet and the injected faults. Tests set that state first, build the quantity
 * afterwards, and then read its getters or pass its address to ConvertStorageToCurrentValue.
 */
#include <gtest/gtest.h>

#include "ZORMeasureInertiaAssembly.h"
#include "object/ZORError.h"
#include "zhost/Components.h"
#include "zhost/Errors.h"
#include "zhost/Inject.h"
#include "zhost/Knowledge.h"
#include "zhost/Session.h"
#include "zhost/System.h"

namespace {

class ZORMeasureTypeUnitTest : public ::testing::Test {
protected:
  ZORMeasureTypeUnitTest() {
    // session_ is a member, so it is already constructed when this body runs and the catalog calls
    // reach a live session.
    zhost::SetCatalogDirectory(ZOR_RESOURCES_DIR);
    zhost::SetCatalogEntry("ZORDlgMeasureInertiaDialog", "MassLabel", "Mass");
  }
  zhost::Session session_;
};

TEST_F(ZORMeasureTypeUnitTest, ConvertsFromTheStorageUnitIntoTheShownUnit) {
  // LENGTH is stored in mm; MASS in kg.
  ASSERT_TRUE(zhost::SetCurrentUnit("LENGTH", "in"));
  ASSERT_TRUE(zhost::SetCurrentUnit("MASS", "g"));
  const ZORMeasureInertiaAssembly assembly;
  struct Case {
    const char* magnitude;
    double stored, shown;
    const char* symbol;
  };
  const Case cases[] = {
      {"LENGTH", 25.4, 1.0, "in"}, // 25.4 mm
      {"MASS", 2.0, 2000.0, "g"},  // 2 kg
      {"VOLUME", 0.5, 0.5, "m3"},  // shown in its storage unit
      {"SCALAR", 12.5, 12.5, ""},  // plain numbers
      {"BOOL", 1.0, 1.0, ""},
  };
  for (const Case& c : cases) {
    const ZORMeasureTypeUnit quantity(ZORUnicodeString(c.magnitude), ZORString("MassLabel"), 1);
    EXPECT_NEAR(assembly.ConvertStorageToCurrentValue(&quantity, c.stored), c.shown, 1e-12)
        << c.magnitude;
    EXPECT_STREQ(quantity.GetUnitSymbol().ConvertToChar(), c.symbol) << c.magnitude;
    EXPECT_STREQ(quantity.GetTitle().ConvertToChar(), "Mass");
    // No units-sheet decimals are set in this test, so 3 is the count a quantity falls back to.
    EXPECT_EQ(quantity.GetDecimals(), 3);
  }
  // A null quantity gives exactly 0, not the stored 5 passed through.
  EXPECT_EQ(assembly.ConvertStorageToCurrentValue(nullptr, 5.0), 0.0);
}

TEST_F(ZORMeasureTypeUnitTest, DecimalsComeFromTheUnitsSheet) {
  zhost::SetUnitsSheetDecimals("SCALAR", 5);
  zhost::SetUnitsSheetDecimals("AREA", 1);
  EXPECT_EQ(ZORMeasureTypeUnit(ZORUnicodeString("SCALAR"), ZORString("K"), 1).GetDecimals(), 5);
  EXPECT_EQ(ZORMeasureTypeUnit(ZORUnicodeString("AREA"), ZORString("K"), 1).GetDecimals(), 1);
  EXPECT_EQ(ZORMeasureTypeUnit(ZORUnicodeString("MASS"), ZORString("K"), 1).GetDecimals(), 3);
  EXPECT_EQ(zhost::ComponentInstances("ZORLieUnitsSheetSettingCtrl"), 3) << "one per quantity";
}

// Without the units-sheet controller every quantity prints 3 decimals,
// whatever the sheet would have given.
TEST_F(ZORMeasureTypeUnitTest, NoUnitsSheetControllerGivesThreeDecimals) {
  zhost::SetUnitsSheetDecimals("SCALAR", 5);
  zhost::SetUnitsSheetDecimals("AREA", 1);
  for (zhost::Fault fault : {zhost::Fail, zhost::Null}) {
    zhost::Inject("component.instantiate", fault, "ZORLieUnitsSheetSettingCtrl");
    for (const char* magnitude : {"SCALAR", "AREA"})
      EXPECT_EQ(ZORMeasureTypeUnit(ZORUnicodeString(magnitude), ZORString("K"), 1).GetDecimals(), 3)
          << magnitude;
    // Cleared inside the loop so that the second fault acts alone and the check after the loop
    // meets a controller that can be made.
    zhost::ClearInjections();
  }
  EXPECT_EQ(zhost::ComponentInstances("ZORLieUnitsSheetSettingCtrl"), 0);
  EXPECT_EQ(ZORMeasureTypeUnit(ZORUnicodeString("AREA"), ZORString("K"), 1).GetDecimals(), 1)
      << "the controller is asked again once it can be made";
}

TEST_F(ZORMeasureTypeUnitTest, UnknownMagnitudeHasNoSymbolAndCannotBeConverted) {
  const ZORMeasureInertiaAssembly assembly;
  const ZORMeasureTypeUnit quantity(ZORUnicodeString("TORQUE"), ZORString("NoSuchKey"), 1);
  EXPECT_STREQ(quantity.GetUnitSymbol().ConvertToChar(), "");
  // A key missing from the catalog shows as the dialog name, a colon and the key, so the title is
  // never empty here.
  EXPECT_STREQ(quantity.GetTitle().ConvertToChar(), "ZORDlgMeasureInertiaDialog:NoSuchKey");
  const int flushedBefore = zhost::Errors().flushed;
  // Without this flag a conversion that threw nothing would skip the checks in the handler and
  // pass.
  bool raised = false;
  try {
    assembly.ConvertStorageToCurrentValue(&quantity, 1.0);
  } catch (ZORError& error) {
    raised = true;
    EXPECT_NE(std::string(error.What()).find("null handle"), std::string::npos);
    error.Flush();
  }
  EXPECT_TRUE(raised);
  // The count is compared with its value before the call, so exactly one flush, the one in the
  // handler, is accepted.
  EXPECT_EQ(zhost::Errors().flushed, flushedBefore + 1);
  EXPECT_EQ(zhost::Errors().escaped, 0);
}

} // namespace
