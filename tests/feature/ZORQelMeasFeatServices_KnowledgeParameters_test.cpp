// Knowledge parameters seen by the measure services: external parameters
// recorded on a generic measure, the search of a publisher's parameters by
// name, unit conversions and the results table.
#include <cmath>
#include <string>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORParmDictionary.h"
#include "zhost/Knowledge.h"
#include "zhost/Parameters.h"

namespace {

using Services = ZORQelMeasFeatServices;

// Drives the static measure services with length parameters created in the measure container of
// the fixture's document, and judges them by return code, output arguments and list contents. The
// tests cover four separate areas: recording external parameters, searching a publisher by name,
// converting units and filling the results table. Steps inside a test build on each other: removal
// relies on the entries recorded before it, and the later rounding checks rely on host unit
// settings changed just above them. Failing calls are checked for leaving their output as it was.
class KnowledgeServicesTest : public FeatureTest {
 protected:
  ZORIMoxParm_var NewLength(const char* name, double si = 0.0) {
    ZORIMoxParmFactory_var factory(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
    return factory->CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), name, si);
  }
  // Gives an empty string when the object yields no parameter interface, so a wrong object shows
  // up as a name mismatch instead of a null dereference.
  static std::string NameOf(ZORBaseUnknown* p) {
    ZORIMoxParm_var parm(p);
    return !parm ? "" : parm->GetName().ConvertToChar();
  }
};

TEST_F(KnowledgeServicesTest, ExternalParametersAreRecordedFoundAndRemoved) {
  ZORISiMeasure_var m = NewGeneric();
  ZORIMoxParm_var p1 = NewLength("Length.1"), p2 = NewLength("Length.2"), none;
  ZORListValZORBaseUnknown_var list;
  EXPECT_EQ(Services::GetExternalParameters(m, list, nullptr), E_FAIL);  // none recorded

  // The same parameter twice: one entry, the last sign.
  EXPECT_EQ(Services::AddExternalParameter(m, p1, 0), S_OK);
  EXPECT_EQ(Services::AddExternalParameter(m, p1, 1), S_OK);
  EXPECT_EQ(Services::AddExternalParameter(m, p2, 0), S_OK);
  EXPECT_EQ(Services::AddExternalParameter(m, none, 0), E_FAIL);

  ZORRawCollInt signs;
  ASSERT_EQ(Services::GetExternalParameters(m, list, &signs), S_OK);
  ASSERT_EQ(list.Size(), 2);
  // These lists count from 1. Three accepted calls left two entries, because the second call for
  // p1 only replaced its sign.
  EXPECT_TRUE(ZORIsSameObject(list[1], p1));
  EXPECT_TRUE(ZORIsSameObject(list[2], p2));
  ASSERT_EQ(signs.Size(), 2);
  EXPECT_EQ(signs[1], 1);
  EXPECT_EQ(signs[2], 0);

  // Both start at -1, a value neither expectation uses, so the checks prove that the call wrote
  // them.
  int sign = -1, position = -1;
  EXPECT_EQ(Services::FindExternalParameter(m, p2, &sign, &position), S_OK);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(sign, 0);

  EXPECT_EQ(Services::RemoveExternalParameter(m, p1), S_OK);
  EXPECT_EQ(Services::RemoveExternalParameter(m, p1), E_FAIL);
  EXPECT_EQ(Services::FindExternalParameter(m, p1, nullptr, nullptr), E_FAIL);
  // Removing p1 moves p2 from position 2 to 1. Had the signs not been shortened in step, position
  // 1 would still give p1's sign, 1.
  EXPECT_EQ(Services::FindExternalParameter(m, p2, &sign, &position), S_OK);
  EXPECT_EQ(position, 1);  // the sign moved with its parameter
  EXPECT_EQ(sign, 0);

  ZORISiMeasure_var noMeasure;
  EXPECT_EQ(Services::AddExternalParameter(noMeasure, p1, 0), E_FAIL);
  EXPECT_EQ(Services::FindExternalParameter(noMeasure, p1, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(Services::RemoveExternalParameter(m, none), E_FAIL);
}

TEST_F(KnowledgeServicesTest, SearchByNameTakesTheFirstParameterAnsweringToIt) {
  ZORBaseUnknown* set = zhost::NewParameterSet("Measures");
  ZORIParmPublisher_var pub(set);
  // The handle holds its own reference, so the one from creation is given back here.
  set->Release();
  // The order matters: "Part1\\Length" stands before the exact "Length" and must win the search.
  for (const char* name : {"Lengthy", "Part1\\Length", "X\\LengthMax", "Length"}) {
    ZORIMoxParm_var p = NewLength(name);
    ASSERT_EQ(pub->Append(p), S_OK);
  }
  // A name answers when it is equal to the text sought or ends with a backslash followed by it.
  // "ngth" ends several names but meets neither condition.
  const struct {
    const char* name;
    const char* found;  // null: not found
  } cases[] = {
      {"Length", "Part1\\Length"},  // "Lengthy" holds no backslash before the name
      {"LengthMax", "X\\LengthMax"},
      {"Lengthy", "Lengthy"},
      {"ngth", nullptr},
      {"Radius", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZORIMoxParm_var out = NewLength("untouched");
    // A second handle on the same object, to prove that a failed search leaves the output argument
    // alone.
    ZORIMoxParm_var before = out;
    const ZORResult rc = Services::SearchMOXAttribut(pub, c.name, out);
    if (c.found) {
      EXPECT_EQ(rc, S_OK);
      EXPECT_EQ(NameOf(out), c.found);
    } else {
      EXPECT_EQ(rc, E_FAIL);
      EXPECT_TRUE(ZORIsSameObject(out, before));
    }
  }
  ZORIParmPublisher_var noPublisher;
  ZORIMoxParm_var out;
  EXPECT_EQ(Services::SearchMOXAttribut(noPublisher, "Length", out), E_FAIL);

  // Search and add: the list is made on first use, then extended.
  ZORListValZORBaseUnknown_var* list = nullptr;
  EXPECT_EQ(Services::SearchAndAddMOXAttribut(pub, "Length", &list), S_OK);
  EXPECT_EQ(Services::SearchAndAddMOXAttribut(pub, "Radius", &list), E_FAIL);
  EXPECT_EQ(Services::SearchAndAddMOXAttribut(pub, "LengthMax", &list), S_OK);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Size(), 2);
  EXPECT_EQ(NameOf((*list)[1]), "Part1\\Length");
  EXPECT_EQ(NameOf((*list)[2]), "X\\LengthMax");
  ZORIMoxParm_var none;
  EXPECT_EQ(Services::AddMOXInListBU(none, &list), E_FAIL);
  EXPECT_EQ(Services::AddMOXInListBU(out, nullptr), E_FAIL);
  EXPECT_EQ(list->Size(), 2);
  // The list was allocated by the service on the first successful add, and the caller has to
  // delete it.
  delete list;
}

TEST_F(KnowledgeServicesTest, UnitConversionsOfMeasuredValues) {
  double out = -1.0;
  EXPECT_EQ(Services::ConvertValueInMKS(25.4, "LENGTH", out), S_OK);
  EXPECT_DOUBLE_EQ(out, 0.0254);  // millimetres to metres
  EXPECT_EQ(Services::ConvertValueFromMKS(0.5, "LENGTH", out), S_OK);
  EXPECT_DOUBLE_EQ(out, 500.0);
  // Areas pass through unchanged: 3.0 stays 3.0, with no millimetre factor applied.
  EXPECT_EQ(Services::ConvertValueInMKS(3.0, "AREA", out), S_OK);
  EXPECT_DOUBLE_EQ(out, 3.0);
  EXPECT_EQ(Services::ConvertValueInMKS(90.0, "ANGLE", out), S_OK);
  EXPECT_DOUBLE_EQ(out, M_PI / 2);
  // Reset so that the check after the two failing calls can show that neither wrote a result.
  out = -1.0;
  EXPECT_EQ(Services::ConvertValueInMKS(1.0, "SCALAR", out), E_FAIL);
  EXPECT_EQ(Services::ConvertValueFromMKS(1.0, ZORUnicodeString(), out), E_FAIL);
  EXPECT_EQ(out, -1.0);

  // Rounded to what the user sees: 12.34567 mm shows "12.346 mm".
  EXPECT_EQ(Services::ConvertMeasureParmToISO(ZORMeasParamMox(0), 12.34567, out), S_OK);
  EXPECT_NEAR(out, 0.012346, 1e-15);
  // In metres with three decimals: "0.012 m".
  ASSERT_TRUE(zhost::SetCurrentUnit("LENGTH", "m"));
  // The input is still in millimetres although the display unit is now metres: 12.34567 mm is
  // 0.01234567 m, which rounds to 0.012.
  EXPECT_EQ(Services::ConvertMeasureParmToISO(ZORMeasParamMox(6), 12.34567, out), S_OK);
  EXPECT_NEAR(out, 0.012, 1e-15);
  // Trailing zeros hidden: the units-sheet decimals of the magnitude (1 here).
  zhost::SetShowTrailingZeros(0);
  zhost::SetUnitsSheetDecimals("LENGTH", 1);
  // Metres are still the current unit: 1260 mm is 1.26 m, and one decimal makes it 1.3.
  EXPECT_EQ(Services::ConvertMeasureParmToISO(ZORMeasParamMox(0), 1260.0, out), S_OK);
  EXPECT_NEAR(out, 1.3, 1e-15);  // "1.3 m"
  out = -1.0;
  EXPECT_EQ(Services::ConvertMeasureParmToISO(ZORMeasParamMox(2), 5.0, out), E_FAIL);
  EXPECT_EQ(out, -1.0);
}

TEST_F(KnowledgeServicesTest, ResultsTableRowsOfSingleAndPointKinds) {
  double table[30][2] = {};
  // Column 0 marks a row as filled and column 1 holds its value. Kind 8 is a point and spreads its
  // three values over rows 8, 9 and 10, while kinds 1 and 12 keep only the first value.
  Services::FillTablMoxResult(table, ZORMeasParamMox(8), 1.5, 2.5, 3.5);
  Services::FillTablMoxResult(table, ZORMeasParamMox(1), 7.0, 8.0, 9.0);
  Services::FillTablMoxResult(table, ZORMeasParamMox(12), 4.0, 5.0, 6.0);
  // Every row is checked, so a stray write for a single kind, such as to row 2 or 13, would be
  // caught.
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE(k);
    const bool set = k == 1 || k == 8 || k == 9 || k == 10 || k == 12;
    EXPECT_EQ(table[k][0], set ? 1.0 : 0.0);
  }
  EXPECT_EQ(table[8][1], 1.5);
  EXPECT_EQ(table[9][1], 2.5);
  EXPECT_EQ(table[10][1], 3.5);
  EXPECT_EQ(table[1][1], 7.0);
  EXPECT_EQ(table[12][1], 4.0);  // 12 opens no point
}

}  // namespace
