// Selections and data of measures rewritten from outside their own update:
// selections emptied on part-level events, a generic measure rewritten by the
// host's measure commands, the measure-on-geometry-type flag, and the
// dependants of a measure made in a part's context after OK.
#include <string>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "frame/ZORApplicationFrame.h"
#include "feature/ZORIStructureAnalyse.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "zhost/Parameters.h"
#include "knowledge/ZORParmDictionary.h"
#include "path/ZORModelForSubElement.h"
#include "zhost/Dialog.h"
#include "zhost/GenericMeasures.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Traces.h"
#include "zhost/Vyx.h"

namespace {

using Services = ZORQelMeasFeatServices;

int Size(ZORBaseUnknown* measure, const char* attribute) {
  ZORISpecAttrAccess_var access(measure);
  ZORSpecAttrKey* key = ZORKeySetZORSiMuStUpDocument::GetKey(access, attribute);
  const int n = key ? access->GetListSize(key) : -1;
  if (key) key->Release();
  return n;
}

class MeasureDataTest : public FeatureTest {
 protected:
  void SetUp() override {
    ZORApplicationFrame::GetFrame()->GetMainWindow();  // lives with the session
    FeatureTest::SetUp();
    zhost::ClearLog();
  }
  void TearDown() override {
    zhost::RunIdle();
    FeatureTest::TearDown();
  }
  // The aliases of the generic measure's stored paths.
  std::vector<std::vector<std::string>> Selections(ZORISiMeasure_var& m) {
    ZORListPtrZORPathElement paths;
    Services::GetSelections(m, paths);
    std::vector<std::vector<std::string>> out;
    for (int i = 1; i <= paths.Size(); ++i) {
      out.push_back(Aliases(paths[i]));
      paths[i]->Release();
    }
    return out;
  }
  ZORIMoxParm_var Length(const char* name) {
    ZORIMoxParmFactory_var factory(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
    return factory->CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), name, 0.0);
  }
};

TEST_F(MeasureDataTest, PartLevelEventsEmptyASelectionUnlessItEndsOnAProduct) {
  zhost::ActivateTrace("QELNTrace");
  // Generic measure: selection 1 ends on the pad, selection 2 on a product.
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* instance = zhost::AddInstance(root, doc_);
  ZORISiMeasure_var g = NewGeneric(product);
  ASSERT_EQ(g->SetSelection(1, PathTo(pad1_)), S_OK);
  ASSERT_EQ(g->SetSelection(2, PathOf({root, instance})), S_OK);
  ASSERT_EQ(Services::SetSpecObjList_i(1, g, PathTo(pad1_), 0), S_OK);
  ASSERT_EQ(Services::SetSpecObjList_i(2, g, PathTo(pad2_), 0), S_OK);
  ZORISpecObject_var gf(g);
  zhost::ClearTraceLines();
  EXPECT_EQ(Services::RemoveSelectionElementInPart(1, gf), S_OK);
  EXPECT_EQ(Size(g, "Selection1"), 0);  // every element, the root product included
  EXPECT_EQ(Size(g, "SpecObjList1"), 0);
  const std::vector<std::string> expected = {"   In  ZORQelMeasure::SetSelection 1",
                                             "   Out ZORQelMeasure::SetSpecObjList_i 1"};
  EXPECT_EQ(zhost::TraceLines(), expected);
  EXPECT_EQ(Services::RemoveSelectionElementInPart(2, gf), S_OK);
  EXPECT_EQ(Size(g, "Selection2"), 2);  // ends on a product: kept whole
  EXPECT_EQ(Size(g, "SpecObjList2"), 0);  // its watched features cleared all the same
  EXPECT_EQ(Services::RemoveSelectionElementInPart(1, gf), E_FAIL);  // nothing left
  zhost::ActivateTrace("QELNTrace", false);

  // Inertia measure of two paths: the whole selection goes, the end
  // positions stay, the watched features go with their attribute.
  ZORISiMeasureInertia_var m = NewInertia();
  ZORPathElement* paths[2] = {PathTo(pad1_), PathTo(pad2_)};
  ASSERT_EQ(m->SetSelection(paths, 2), S_OK);
  ASSERT_EQ(Services::SetSpecObjList(m, paths, 2), S_OK);
  ZORISpecObject_var mf(m);
  EXPECT_EQ(Services::RemoveSelectionElementInPart(2, mf), E_FAIL);  // no second selection
  EXPECT_EQ(Services::RemoveSelectionElementInPart(1, mf), S_OK);
  EXPECT_EQ(Size(m, "_Selection"), 0);
  EXPECT_EQ(Size(m, "IndexExternalForMultiSel"), 2);
  ZORISpecAttrAccess_var access(m);
  EXPECT_EQ(access->TestAttributeName("_SpecObject"), 0);

  ZORISpecObject_var none;
  EXPECT_EQ(Services::RemoveSelectionElementInPart(1, none), E_FAIL);
  EXPECT_EQ(Services::RemoveSelectionElementInPart(3, gf), E_FAIL);
  EXPECT_EQ(Services::RemoveSelectionElementInPart(0, mf), E_FAIL);
}

TEST_F(MeasureDataTest, AMeasureCommandRewritesTheSelectionsNamesAxisAndSettings) {
  ZORISiMeasure_var m = NewGeneric();
  ASSERT_EQ(m->SetSelection(1, PathTo(axis_)), S_OK);
  ZORListPtrZORPathElement paths;
  paths.Append(PathTo(pad1_));
  paths.Append(PathTo(pad2_));
  ZORListValZORMathPoint points;
  points.Append(ZORMathPoint(1, 2, 3));
  points.Append(ZORMathPoint(4, 5, 6));
  ASSERT_EQ(Services::UpdateDataForMeasureFeature(m, paths, ZORUnicodeString("A"),
                                                  ZORUnicodeString("B"), PathTo(axis_), 3,
                                                  ZORSiCalculationApproximate, points),
            S_OK);
  const std::vector<std::vector<std::string>> both = {Aliases(PathTo(pad1_)),
                                                      Aliases(PathTo(pad2_))};
  EXPECT_EQ(Selections(m), both);
  ZORListValZORMathPoint back;
  ASSERT_EQ(Services::GetSelectionCOGPoints(m, back), S_OK);
  ASSERT_EQ(back.Size(), 2);
  EXPECT_EQ(back[2].GetZ(), 6.0);
  auto* object = dynamic_cast<ZORGenericMeasureObject*>(ZORIdentityOf(m));
  EXPECT_EQ(std::string(object->selectionNames[0].ConvertToChar()), "A");
  EXPECT_EQ(std::string(object->selectionNames[1].ConvertToChar()), "B");
  EXPECT_EQ(object->intSetting, 3);
  EXPECT_EQ(object->calculationType, ZORSiCalculationApproximate);
  ZORISpecObject_var axisFeature;
  ASSERT_EQ(Services::GetSpecObjAxisSystem(m, axisFeature), S_OK);
  EXPECT_TRUE(ZORIsSameObject(axisFeature, axis_));
  ZORPathElement_var axisPath(new ZORPathElement());
  axisPath->Release();
  ASSERT_EQ(m->GetAxisSystemPath(axisPath), S_OK);
  EXPECT_EQ(Aliases(axisPath), Aliases(PathTo(axis_)));
  EXPECT_EQ(Logged("Refresh"), 1);
  // Removed from the mock-up controller first, declared again at the end.
  int removed = -1, declared = -1;
  for (size_t k = 0; k < zhost::Log().size(); ++k) {
    const zhost::LogEntry& e = zhost::Log()[k];
    if (e.area != "vyx") continue;
    if (e.operation.find("Remove") != std::string::npos && removed < 0) removed = static_cast<int>(k);
    if (e.operation.find("Declare") != std::string::npos) declared = static_cast<int>(k);
  }
  EXPECT_GE(removed, 0);
  EXPECT_GT(declared, removed);
  bool listed = false;
  for (const zhost::VyxEntry& e : zhost::Vyx(doc_).Entries()) listed |= ZORIsSameObject(e.listener, m);
  EXPECT_TRUE(listed);

  ZORISiMeasure_var none;
  EXPECT_EQ(Services::UpdateDataForMeasureFeature(none, paths, ZORUnicodeString("A"),
                                                  ZORUnicodeString("B"), nullptr, 0,
                                                  ZORSiCalculationExact, points),
            E_FAIL);
}

// A measure kept by a section result, or whose first selection is of item
// type 7, gets its names, axis system and settings but no selection.
TEST_F(MeasureDataTest, AMeasureOfASectionOrOfItemType7KeepsNoSelection) {
  ZORSpecFeatureObject* section = zhost::AddAnalysisResult(doc_, "SECTION_RESULT");
  for (int variant = 0; variant < 2; ++variant) {
    ZORISiMeasure_var m = NewGeneric();
    if (variant == 0) m->SetFather(section);
    else zhost::SetMeasureSelectionType(m, 1, 7);
    ASSERT_EQ(m->SetSelection(1, PathTo(pad1_)), S_OK);
    zhost::ClearLog();
    ZORListPtrZORPathElement paths;
    paths.Append(PathTo(pad2_));
    ZORListValZORMathPoint points;
    ASSERT_EQ(Services::UpdateDataForMeasureFeature(m, paths, ZORUnicodeString("A"),
                                                    ZORUnicodeString("B"), PathTo(axis_), 5,
                                                    ZORSiCalculationExact, points),
              S_OK);
    EXPECT_TRUE(Selections(m).empty()) << variant;
    EXPECT_EQ(dynamic_cast<ZORGenericMeasureObject*>(ZORIdentityOf(m))->intSetting, 5);
    EXPECT_EQ(Logged("SetSelectionName"), 2);
    EXPECT_EQ(Logged("SetAxisSystemPath"), 1);
    EXPECT_EQ(Logged("Refresh"), 0);
  }
}

TEST_F(MeasureDataTest, TheThreePathRewriteStoresTwoSelectionsOrAMultiSelection) {
  ZORISiMeasure_var m = NewGeneric();
  ZORPathElement* p1 = PathTo(pad1_);
  ZORPathElement* p2 = PathTo(pad2_);
  ZORPathElement* p3 = PathTo(axis_);
  const ZORUnicodeString a("A"), b("B");
  ASSERT_EQ(Services::UpdateDataForMeasureFeature(m, p1, p2, p3, a, b, nullptr, 0,
                                                  ZORSiCalculationExact),
            S_OK);
  const std::vector<std::vector<std::string>> three = {Aliases(p1), Aliases(p2), Aliases(p3)};
  EXPECT_EQ(Selections(m), three);
  EXPECT_EQ(Size(m, "Selection2"), 0);

  ASSERT_EQ(Services::UpdateDataForMeasureFeature(m, p1, p2, nullptr, a, b, nullptr, 0,
                                                  ZORSiCalculationExact),
            S_OK);
  const std::vector<std::vector<std::string>> two = {Aliases(p1), Aliases(p2)};
  EXPECT_EQ(Selections(m), two);
  EXPECT_EQ(Size(m, "IndexExternalForMultiSel"), 0);

  // A pick on a visual sub-element leaves the selections empty.
  ZORModelForSubElement* sub = new ZORModelForSubElement(nullptr, 1);
  ZORPathElement* onSub = PathOf({sub});
  sub->Release();
  ASSERT_EQ(Services::UpdateDataForMeasureFeature(m, onSub, p2, nullptr, a, b, nullptr, 0,
                                                  ZORSiCalculationExact),
            S_OK);
  EXPECT_TRUE(Selections(m).empty());
}

TEST_F(MeasureDataTest, TheOnGeometryTypeFlagComesFromThePreferenceOnlyWithItsOption) {
  // This program loads without "MEASURE_WITH_GEOMETRY_TYPE": the preference
  // gives 0, whatever the measure held before.
  ZORISiMeasure_var m = NewGeneric();
  m->SetOnGeometryType(1);
  EXPECT_EQ(Services::IsMeasureOnGeometryTypeSet(m), 1);
  Services::UpdateMeasureOnGeometryTypeStatus(m);
  EXPECT_EQ(Services::IsMeasureOnGeometryTypeSet(m), 0);
  ZORISiMeasure_var none;
  EXPECT_EQ(Services::IsMeasureOnGeometryTypeSet(none), 0);
  Services::UpdateMeasureOnGeometryTypeStatus(none);
}

// After OK, a generic measure made in a part's context (context creation 1,
// or not valuated in a part document) brings its dependants along through its
// mechanical services; the external parameters it valuates are such dependants.
TEST_F(MeasureDataTest, OKBringsTheDependantsOfAMeasureMadeInContext) {
  ZORDocument* product = Doc("ZORProduct");
  const struct {
    ZORDocument* doc;
    int context;  // -1: not valuated
    bool external;
    int expected;
  } cases[] = {{doc_, -1, true, 1},    {doc_, 1, true, 1},     {doc_, 0, true, 0},
               {doc_, -1, false, 0},   {product, -1, true, 0}, {product, 1, true, 1}};
  for (const auto& c : cases) {
    ZORISiMeasure_var m = NewGeneric(c.doc);
    if (c.context >= 0) Services::SetContextCreation(m, c.context);
    if (c.external) {
      ZORIMoxParm_var p = Length("L");
      ASSERT_EQ(Services::AddExternalParameter(m, p, 0), S_OK);
    }
    ZORISpecObject_var f(m);
    zhost::ClearLog();
    EXPECT_EQ(Services::UpdateMeasureOnOKCommand(f), S_OK);
    EXPECT_EQ(Logged("MechanicalServices2"), c.expected) << c.context << c.external;
  }
  // An inertia measure is no generic measure: its context of creation is not
  // read, and its mechanical services are not called here.
  ZORISpecObject_var inertia(NewInertia());
  zhost::ClearLog();
  Services::UpdateMeasureOnOKCommand(inertia);
  EXPECT_EQ(Logged("MechanicalServices2"), 0);

  // An update that raises: the notice, E_FAIL, and the dependants all the same.
  ZORISiMeasure_var m = NewGeneric();
  ZORIMoxParm_var p = Length("L");
  Services::AddExternalParameter(m, p, 0);
  ZORISpecObject_var f(m);
  f->SetUpToDate(0);
  zhost::Inject("spec.update", zhost::Throw);
  zhost::ClearLog();
  zhost::ClearNotifications();
  EXPECT_EQ(Services::UpdateMeasureOnOKCommand(f), E_FAIL);
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].style, 0x10000000u);
  EXPECT_EQ(Logged("MechanicalServices2"), 1);
}

// What depends on a measure: the active relations that read its published
// parameters and the parameters they drive, by the type asked, then its
// external parameters whatever the type.
TEST_F(MeasureDataTest, TheChildrenOfAMeasureAreWhatItsParametersDrive) {
  ZORISiMeasure_var m = NewGeneric();
  ZORBaseUnknown* own = zhost::NewDimensionParm("LENGTH", "Length", 0.01);
  ASSERT_TRUE(zhost::Publish(m, own));
  ZORIMoxParm_var length(own);
  own->Release();
  ZORIMoxParm_var driven = Length("Driven"), external = Length("External");
  ZORIMoxRelationFactory_var relations(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ZORIMoxRelation_var tie = relations->CreateTie(driven, length);
  ASSERT_TRUE(!!tie);
  Services::AddExternalParameter(m, external, 0);
  ZORIStructureAnalyse_var structure(m);
  ASSERT_TRUE(!!structure);

  ZORListValZORBaseUnknown_var list;
  structure->ListAllChildren("ZORIMoxRelation", list);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_TRUE(ZORIsSameObject(list[1], tie));
  EXPECT_TRUE(ZORIsSameObject(list[2], external));
  ZORListValZORBaseUnknown_var parms;
  structure->ListChildren("ZORIMoxParm", parms);
  ASSERT_EQ(parms.Size(), 2);
  EXPECT_TRUE(ZORIsSameObject(parms[1], driven));
  tie->Activate(ZORMox::False);
  ZORListValZORBaseUnknown_var inactive;
  structure->ListAllChildren("ZORIMoxRelation", inactive);
  EXPECT_EQ(inactive.Size(), 1);  // only the external parameter
  ZORListValZORBaseUnknown_var parents;
  structure->ListParents("ZORBaseUnknown", parents);
  EXPECT_EQ(parents.Size(), 0);
}

}  // namespace
