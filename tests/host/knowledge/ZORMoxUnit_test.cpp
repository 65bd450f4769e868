/*
 * Checks magnitudes and their units: lookup by name and symbol, conversion to and from SI, writing
 * and reading of value texts, and the type tree that magnitudes belong to. Magnitudes and units
 * are compared by address and can be looked up without a session. The current unit and the number
 * of decimals are session settings, so the tests that rely on them open a zhost::Session first.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "knowledge/ZORLieUnitsSheetSettingCtrl.h"
#include "knowledge/ZORParmDictionary.h"
#include "zhost/Knowledge.h"
#include "zhost/Session.h"

namespace {

// Returns null when the magnitude is unknown instead of calling FindUnit on a null pointer, so a
// wrong name in a table shows up as a missing unit.
const ZORMoxUnit* Unit(const char* magnitude, const char* symbol) {
  const ZORMoxMagnitude* m = ZORParmDictionary::FindMagnitude(magnitude);
  return m ? m->FindUnit(symbol) : nullptr;
}

TEST(ZORParmDictionary, MagnitudesHaveTheirStorageUnits) {
  zhost::Session session;
  struct Case {
    const char* magnitude;
    const char* storage;
  };
  const Case cases[] = {{"LENGTH", "mm"},
                        {"ANGLE", "deg"},
                        {"AREA", "m2"},
                        {"VOLUME", "m3"},
                        {"MASS", "kg"},
                        {"DENSITY", "kg_m3"},
                        {"SURFACICMASS", "kg_m2"},
                        {"INERTIAMOMENT", "kgxm2"},
                        {"INERTIA", "m4"}};
  for (const Case& c : cases) {
    const ZORMoxMagnitude* m = ZORParmDictionary::FindMagnitude(c.magnitude);
    ASSERT_NE(m, nullptr) << c.magnitude;
    EXPECT_EQ(std::string(m->GetStorageUnit()->GetSymbol().ConvertToChar()), c.storage);
    // In a new session the current unit is the storage unit itself, the same object and not just
    // an equal symbol.
    EXPECT_EQ(m->GetCurrentUnit(), m->GetStorageUnit()) << c.magnitude;
  }
  // Names are matched with their case, so "length" is not found, and SCALAR and BOOL are not
  // magnitudes. A null name also answers null.
  for (const char* absent : {"SCALAR", "BOOL", "length", ""})
    EXPECT_EQ(ZORParmDictionary::FindMagnitude(absent), nullptr) << absent;
  EXPECT_EQ(ZORParmDictionary::FindMagnitude(nullptr), nullptr);
}

TEST(ZORParmDictionary, CurrentUnitsArePerSession) {
  // Looked up before any session is open and used in both below: the magnitude stays the same
  // object while its current unit follows the session.
  const ZORMoxMagnitude* length = ZORParmDictionary::FindMagnitude("LENGTH");
  {
    zhost::Session session;
    EXPECT_TRUE(zhost::SetCurrentUnit("LENGTH", "m"));
    // A unit is accepted only for its own magnitude. The two refused calls leave the current unit
    // at m.
    EXPECT_FALSE(zhost::SetCurrentUnit("LENGTH", "kg"));
    EXPECT_FALSE(zhost::SetCurrentUnit("SCALAR", "m"));
    EXPECT_EQ(length->GetCurrentUnit(), length->FindUnit("m"));
  }
  // Opened after the inner scope has ended the first session, so the default mm is back and the
  // earlier choice of m is gone.
  zhost::Session next;
  EXPECT_EQ(length->GetCurrentUnit(), length->FindUnit("mm"));
}

TEST(ZORMoxUnit, ConvertsToAndFromSI) {
  // inUnit and si express the same quantity. For areas and volumes the length factor is squared or
  // cubed: 2e6 mm2 times 1e-6 is 2 m2, and 3e9 mm3 times 1e-9 is 3 m3.
  struct Case {
    const char* magnitude;
    const char* symbol;
    double inUnit;
    double si;
  };
  const Case cases[] = {
      {"LENGTH", "mm", 25.0, 0.025},
      {"LENGTH", "m", 2.0, 2.0},
      {"LENGTH", "cm", 3.0, 0.03},
      {"LENGTH", "in", 2.0, 0.0508},
      {"ANGLE", "deg", 180.0, std::numbers::pi},
      {"ANGLE", "rad", 1.5, 1.5},
      {"AREA", "mm2", 2e6, 2.0},
      {"VOLUME", "mm3", 3e9, 3.0},
      {"MASS", "g", 1500.0, 1.5},
      {"DENSITY", "g_cm3", 7.8, 7800.0},
      {"INERTIA", "mm4", 1e12, 1.0},
      {"SURFACICMASS", "kg_m2", 10.0, 10.0},
      {"INERTIAMOMENT", "kgxm2", 0.25, 0.25},
  };
  for (const Case& c : cases) {
    const ZORMoxUnit* u = Unit(c.magnitude, c.symbol);
    ASSERT_NE(u, nullptr) << c.symbol;
    // Both directions use the same pair of numbers. The comparison allows a few units in the last
    // place, since factors such as 0.0254 have no exact binary form.
    EXPECT_DOUBLE_EQ(u->ToSI(c.inUnit), c.si) << c.symbol;
    EXPECT_DOUBLE_EQ(u->FromSI(c.si), c.inUnit) << c.symbol;
  }
}

TEST(ZORMoxUnit, ValueToTextUsesTheDecimalsOrTheUnitsSheet) {
  zhost::Session session;
  const ZORMoxUnit* mm = Unit("LENGTH", "mm");
  const ZORMoxUnit* gcm3 = Unit("DENSITY", "g_cm3");
  auto text = [](const ZORMoxUnit* u, double si, int d) {
    return std::string(u->ValueToText(si, d).ConvertToChar());
  };
  EXPECT_EQ(text(mm, 0.0125, 2), "12.50 mm");
  // A count of 0 or less does not mean no decimals: it hands the choice to the units sheet, which
  // answers 3 here.
  EXPECT_EQ(text(mm, 0.0125, 0), "12.500 mm"); // units-sheet default 3
  EXPECT_EQ(text(gcm3, 7800.0, -1), "7.800 g_cm3");
  // The value is converted first and the display rule is applied to the result: 1e-16 m is 1e-13
  // mm, which is below 10^-3 and takes the exponent form.
  EXPECT_EQ(text(mm, 1e-16, 3), "1.000e-13 mm");
  // The sheet's setting counts only where the caller passes no positive number: 0 now gives one
  // decimal, while 4 still gives four.
  zhost::SetUnitsSheetDecimals("LENGTH", 1);
  EXPECT_EQ(text(mm, 0.0125, 0), "12.5 mm");
  EXPECT_EQ(text(mm, 0.0125, 4), "12.5000 mm");
  // Removing trailing zeros applies after the decimals are chosen, so even an explicit 4 yields
  // 12.5.
  zhost::SetShowTrailingZeros(0);
  EXPECT_EQ(text(mm, 0.0125, 4), "12.5 mm");
}

TEST(ZORMoxUnit, TextToValueReadsTheLeadingNumberInTheUnit) {
  zhost::Session session;
  struct Case {
    const char* magnitude;
    const char* symbol;
    const char* text;
    ZORResult rc;
    double si;
  };
  const Case cases[] = {
      {"LENGTH", "mm", "12.5 mm", S_OK, 0.0125},
      {"LENGTH", "mm", "  -3", S_OK, -0.003},
      {"LENGTH", "mm", "1e3mm", S_OK, 1.0},
      {"LENGTH", "m", "12.5 mm", S_OK, 12.5}, // the symbol written is ignored
      {"ANGLE", "deg", "90 deg", S_OK, std::numbers::pi / 2.0},
      {"MASS", "g", "250", S_OK, 0.25},
      {"LENGTH", "mm", "mm 12", E_FAIL, 0.0},
      {"LENGTH", "mm", "", E_FAIL, 0.0},
  };
  for (const Case& c : cases) {
    // A start value that no case expects, which shows that a failed reading sets the result to 0
    // rather than leaving it untouched.
    double si = 99.0;
    EXPECT_EQ(Unit(c.magnitude, c.symbol)->TextToValue(c.text, si), c.rc) << c.text;
    EXPECT_DOUBLE_EQ(si, c.si) << c.text;
  }
}

TEST(ZORLieUnitsSheetSettingCtrl, AnswersThreeUnlessSet) {
  zhost::Session session;
  ZORLieUnitsSheetSettingCtrl sheet;
  for (const char* name : {"LENGTH", "SCALAR", "BOOL", "anything"}) {
    // Starts at -1 so that the 3 must have been written by the call.
    int d = -1;
    EXPECT_EQ(sheet.GetDecimals(name, d), S_OK);
    EXPECT_EQ(d, 3) << name;
  }
  zhost::SetUnitsSheetDecimals("MASS", 5);
  int d = -1;
  EXPECT_EQ(sheet.GetDecimals("MASS", d), S_OK);
  EXPECT_EQ(d, 5);
  // A null name fails and also overwrites the 5 of the previous call with 0, so the output is
  // defined on failure too.
  EXPECT_EQ(sheet.GetDecimals(nullptr, d), E_FAIL);
  EXPECT_EQ(d, 0);
}

TEST(ZORMoxType, SortsFollowTheTypeTree) {
  const ZORMoxType* length = ZORParmDictionary::FindMagnitude("LENGTH");
  const ZORMoxType* angle = ZORParmDictionary::FindMagnitude("ANGLE");
  const ZORMoxType* area = ZORParmDictionary::FindMagnitude("AREA");
  const ZORMoxType* boolean = ZORParmDictionary::BooleanType();
  const ZORMoxType* dimension = ZORParmDictionary::DimensionType();
  const ZORMoxType* lengthType = ZORParmDictionary::LengthType();
  const ZORMoxType* angleType = ZORParmDictionary::AngleType();
  struct Case {
    const ZORMoxType* type;
    const ZORMoxType* of;
    ZORMox::Boolean expected;
  };
  // The relation goes one way, from a type up to its ancestors: LENGTH is a sort of the length
  // type and of the dimension type, but the dimension type is not a sort of the length type. AREA
  // hangs under dimension without passing through length, boolean stands outside that branch, a
  // type is a sort of itself, and null gives False.
  const Case cases[] = {
      {length, lengthType, ZORMox::True},    {length, dimension, ZORMox::True},
      {length, angleType, ZORMox::False},    {length, boolean, ZORMox::False},
      {angle, angleType, ZORMox::True},      {angle, lengthType, ZORMox::False},
      {area, dimension, ZORMox::True},       {area, lengthType, ZORMox::False},
      {lengthType, dimension, ZORMox::True}, {dimension, lengthType, ZORMox::False},
      {boolean, dimension, ZORMox::False},   {boolean, boolean, ZORMox::True},
      {length, length, ZORMox::True},        {length, nullptr, ZORMox::False},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.type->IsaSortOf(c.of), c.expected) << c.type->Name();
}

} // namespace
