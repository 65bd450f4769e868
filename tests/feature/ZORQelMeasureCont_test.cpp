// The measure container as the host's tree, knowledge, update and
// visualisation machinery see it: its node and name, its measures in member
// order, their parameters reached through it, its visual properties and the
// measures it adds to the 3-D scene; and the visual properties of an inertia
// measure, which ignore changes given as attribute values.
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasureCont_NavigateObject_Impl.h"
#include "ZORQelProviders.h"
#include "command/ZORRecord.h"
#include "frame/ZORApplicationFrame.h"
#include "system/ZORSettingRepository.h"
#include "feature/ZORIAlias.h"
#include "feature/ZORIUpdateProvider.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORIParmVisitor.h"
#include "navig/ZORINavigModify.h"
#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateObjectPPR.h"
#include "navig/ZORNavigController.h"
#include "navig/ZORNavigInstance.h"
#include "navig/ZORNavigNode.h"
#include "object/ZORMetaClass.h"
#include "product/ZORIContainer.h"
#include "visu/ZORI3DVisuProvider.h"
#include "visu/ZORIVisProperties.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Parameters.h"
#include "zhost/PropertyEdits.h"
#include "zhost/Record.h"
#include "zhost/Settings.h"
#include "zhost/System.h"
#include "zhost/Tree.h"

namespace {

class MeasureContainerTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The settings and the main window (which a measurement reaches) live
    // with the session: made before the count.
    zhost::Settings().Create("MeasureSettings");
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
  }
  void TearDown() override {
    zhost::RemoveRecord();
    for (ZORBaseUnknown* o : owned_) o->Release();
    owned_.clear();
    FeatureTest::TearDown();
  }
  ZORMeasureContainerObject* Container(ZORDocument* doc = nullptr) {
    return zhost::MeasureContainer(doc ? doc : doc_);
  }
  ZORBaseUnknown* AsUnknown(ZORMeasureContainerObject* c) { return static_cast<ZORBaseUnknown*>(c); }
  // A feature of another late type put in the measure container.
  ZORSpecFeatureObject* OtherFeature(const char* type, ZORDocument* doc = nullptr) {
    ZORDocument* d = doc ? doc : doc_;
    auto* f = new ZORSpecFeatureObject(type, d, type, 1);
    ZORMeasureContainerObject* c = Container(d);
    c->AddMember(static_cast<ZORBaseUnknown*>(f));
    f->SetContainer(c);
    f->Release();
    return f;
  }
  // An object the test owns (released at its end).
  template <class T>
  T* Own(T* object) {
    owned_.push_back(static_cast<ZORBaseUnknown*>(object));
    return object;
  }
  static std::vector<ZORBaseUnknown*> Identities(ZORListValZORBaseUnknown_var* list) {
    std::vector<ZORBaseUnknown*> out;
    for (int i = 1; list && i <= list->Size(); ++i) out.push_back(ZORIdentityOf((*list)[i]));
    return out;
  }
  static ZORBaseUnknown* Id(ZORBaseUnknown* o) { return ZORIdentityOf(o); }
  template <class V>
  static ZORBaseUnknown* Id(V& v) {
    return ZORIdentityOf(v);
  }
  std::vector<ZORBaseUnknown*> owned_;
};

// Mixed members: measures of both kinds in member order; a feature of a
// type derived from "MEASURE" under another name is not a measure.
TEST_F(MeasureContainerTest, ChildrenAreTheMeasuresInMemberOrder) {
  ZORDeclareLateType("MEASURE_X", "MEASURE");
  ZORISiMeasureInertia_var m1 = NewInertia();
  OtherFeature("MEASURE_X");
  ZORISiMeasure_var g1 = NewGeneric();
  OtherFeature("SECTION_RESULT");
  ZORISiMeasureInertia_var m2 = NewInertia();

  ZORINavigateObject_var tree(AsUnknown(Container()));
  ZORINavigateObjectPPR_var process(AsUnknown(Container()));
  ASSERT_TRUE(!!tree);
  ASSERT_TRUE(!!process);
  const std::vector<ZORBaseUnknown*> expected{Id(m1), Id(g1), Id(m2)};
  ZORListValZORBaseUnknown_var* children = tree->GetChildren();
  EXPECT_EQ(Identities(children), expected);
  delete children;
  children = process->GetChildren();
  EXPECT_EQ(Identities(children), expected);
  delete children;
  // The public listing the other container services use.
  children = ZORQelMeasureCont_NavigateObject_Impl::MeasuresOf(AsUnknown(Container()));
  EXPECT_EQ(Identities(children), expected);
  delete children;
  // What the tree shows when the container's node is expanded.
  std::vector<ZORBaseUnknown*> shown;
  for (ZORBaseUnknown_var& c : zhost::TreeChildren(doc_, AsUnknown(Container()))) shown.push_back(c);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(ZORQelMeasureCont_NavigateObject_Impl::MeasuresOf(nullptr), nullptr);
  EXPECT_EQ(ZORQelMeasureCont_NavigateObject_Impl::MeasuresOf(zhost::PartOf(doc_)), nullptr);
}

// Without measures there is no list, but the node still has its name.
TEST_F(MeasureContainerTest, AContainerWithoutMeasuresHasNoChildrenButItsName) {
  zhost::SetCatalogEntry("ZORQelTypes", "MEASURE.TypeName", "Mesures");
  OtherFeature("SECTION_RESULT");
  ZORINavigateObject_var tree(AsUnknown(Container()));
  ASSERT_TRUE(!!tree);
  EXPECT_EQ(tree->GetChildren(), nullptr);
  ZORListOfZORUnicodeString* ids = tree->GetIdentifiers();
  ASSERT_NE(ids, nullptr);
  ASSERT_EQ(ids->size(), 1u);
  EXPECT_EQ(std::string((*ids)[0].ConvertToChar()), "Mesures");
  delete ids;
}

// The name is the catalog's text for the container; an object of another
// type with the same extension shows its type name; setting it changes nothing.
TEST_F(MeasureContainerTest, AliasIsTheTypeNameOfTheCatalog) {
  zhost::SetCatalogEntry("ZORQelTypes", "MEASURE.TypeName", "Mesures");
  ZORIAlias_var alias(AsUnknown(Container()));
  ASSERT_TRUE(!!alias);
  EXPECT_EQ(std::string(alias->GetAlias().ConvertToChar()), "Mesures");

  ZORDeclareLateType("MeasureBook", "contmeasure");
  auto* book = Own(new ZORContainerObject("MeasureBook", doc_));
  ZORIAlias_var other(static_cast<ZORBaseUnknown*>(book));
  ASSERT_TRUE(!!other);
  EXPECT_EQ(std::string(other->GetAlias().ConvertToChar()), "MeasureBook");
}

// The container's node opens, except during a replay whose record did not
// open it; a capture records the opening first.
TEST_F(MeasureContainerTest, NodeOpensUnlessTheReplayDidNot) {
  struct Case {
    const char* name;
    bool record, replay, capture;
    int storedLevel;  // -1: none recorded
    int depth;        // -1: not expanded
    bool recorded;
  } cases[] = {
      {"no record", false, false, false, -1, 0, false},
      {"capture", true, false, true, -1, 0, true},
      {"replay without level", true, true, false, -1, -1, false},
      {"replay with level 0", true, true, false, 0, -1, false},
      {"replay with level 1", true, true, false, 1, 0, false},
      {"neither", true, false, false, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zhost::RemoveRecord();
    if (c.record) {
      ZORRecord* record = zhost::InstallRecord(c.replay, c.capture);
      if (c.storedLevel >= 0) record->SetSoftwareRecordLevel("MeasureExpand", c.storedLevel);
    }
    zhost::ClearLog();
    ZORNavigNode* node = Own(zhost::NodeOf(AsUnknown(Container())));
    auto* controller = Own(new ZORNavigController());
    auto* instance = Own(new ZORNavigInstance(AsUnknown(Container()), controller));
    ZORINavigModify_var modify(static_cast<ZORBaseUnknown*>(node));
    ASSERT_TRUE(!!modify);
    modify->ModifyNode(instance);
    EXPECT_EQ(controller->Depth(), c.depth);
    // The operations in the order they were logged.
    std::vector<std::string> order;
    for (const zhost::LogEntry& e : zhost::Log()) {
      if (e.operation == "SetSoftwareRecordLevel") {
        EXPECT_EQ(e.detail, "MeasureExpand 1");
        order.push_back("level");
      }
      if (e.operation == "SetDepth") order.push_back("depth");
    }
    std::vector<std::string> expected;
    if (c.recorded) expected.push_back("level");
    if (c.depth == 0) expected.push_back("depth");
    EXPECT_EQ(order, expected);
  }
}

// The other operations of the node's extension are the host's: the short
// help is left as it is, and the node keeps its selection.
TEST_F(MeasureContainerTest, TheNodeKeepsItsSelectionAndItsShortHelp) {
  ZORNavigNode* node = Own(zhost::NodeOf(AsUnknown(Container())));
  ZORINavigModify_var modify(static_cast<ZORBaseUnknown*>(node));
  ASSERT_TRUE(!!modify);
  ZORUnicodeString help("Measures of the document");
  modify->ModifyShortHelp(help);
  EXPECT_STREQ(help.ConvertToChar(), "Measures of the document");
  EXPECT_EQ(modify->IsSelected(), 0);
  for (int selected : {1, 0, 7}) {
    modify->Select(selected);
    EXPECT_EQ(modify->IsSelected(), selected != 0 ? 1 : 0) << selected;
  }
  // Another node of the same container keeps its own.
  ZORNavigNode* other = Own(zhost::NodeOf(AsUnknown(Container())));
  EXPECT_EQ(ZORINavigModify_var(static_cast<ZORBaseUnknown*>(other))->IsSelected(), 0);
}

// A visitor that writes down what it is handed.
class RecordingVisitor : public ZORIParmVisitor {
 public:
  void VisitParameter(ZORIMoxParm* parameter) override {
    seen.push_back("parameter " + std::string(parameter->GetName().ConvertToChar()));
  }
  void VisitObject(ZORBaseUnknown* object) override {
    auto* model = dynamic_cast<ZORModelObject*>(ZORIdentityOf(object));
    seen.push_back("object " + (model ? model->AliasText() : std::string("?")));
  }
  std::vector<std::string> seen;
};

// The container publishes its measures: the searches give the measures that
// answer the name themselves, after what the caller's list held; a recursive
// visit reaches the measures' parameters through their own publishers.
TEST_F(MeasureContainerTest, PublisherGivesTheMeasuresAndVisitsTheirParameters) {
  ZORISiMeasureInertia_var m1 = NewInertia();
  ZORISiMeasure_var g1 = NewGeneric();
  ZORISiMeasureInertia_var m2 = NewInertia();
  zhost::SetAlias(Id(m1), "Inertia.1");
  zhost::SetAlias(Id(g1), "Measure.1");
  zhost::SetAlias(Id(m2), "Inertia.2");
  // Each inertia measure publishes one parameter of its own.
  for (auto* m : {&m1, &m2}) {
    ZORIParmPublisher_var own(*m);
    ASSERT_TRUE(!!own);
    ZORBaseUnknown* p = zhost::NewBooleanParm(Id(*m) == Id(m1) ? "Mass" : "Volume", true);
    EXPECT_EQ(own->Append(p), S_OK);
    p->Release();
  }
  ZORIParmPublisher_var publisher(AsUnknown(Container()));
  ASSERT_TRUE(!!publisher);

  struct Search {
    const char* name;
    std::vector<ZORBaseUnknown*> found;
  } searches[] = {
      {"ZORISiMeasureInertia", {Id(m1), Id(m2)}},
      {"ZORISiMeasure", {Id(g1)}},
      {"ZORISpecObject", {Id(m1), Id(g1), Id(m2)}},
      {"ZORIMoxParm", {}},  // the parameters belong to the measures
  };
  for (const Search& s : searches) {
    SCOPED_TRACE(s.name);
    for (bool all : {false, true}) {
      ZORListValZORBaseUnknown_var* list = new ZORListValZORBaseUnknown_var;
      list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(pad1_)));
      EXPECT_EQ(all ? publisher->GetAllChildren(s.name, list) : publisher->GetDirectChildren(s.name, list),
                S_OK);
      std::vector<ZORBaseUnknown*> expected{Id(pad1_)};
      expected.insert(expected.end(), s.found.begin(), s.found.end());
      EXPECT_EQ(Identities(list), expected);
      delete list;
    }
  }
  ZORListValZORBaseUnknown_var* made = nullptr;
  EXPECT_EQ(publisher->GetDirectChildren("ZORISiMeasure", made), S_OK);
  EXPECT_EQ(Identities(made), (std::vector<ZORBaseUnknown*>{Id(g1)}));
  delete made;
  ZORListValZORBaseUnknown_var* untouched = nullptr;
  EXPECT_EQ(publisher->GetDirectChildren(nullptr, untouched), E_FAIL);
  EXPECT_EQ(untouched, nullptr);

  RecordingVisitor flat;
  publisher->VisitParameters(&flat, 0);
  EXPECT_EQ(flat.seen, (std::vector<std::string>{"object Inertia.1", "object Measure.1",
                                                 "object Inertia.2"}));
  RecordingVisitor deep;
  publisher->VisitParameters(&deep, 1);
  EXPECT_EQ(deep.seen,
            (std::vector<std::string>{"object Inertia.1", "parameter Mass", "object Measure.1",
                                      "object Inertia.2", "parameter Volume"}));
  publisher->VisitParameters(nullptr, 1);  // nothing happens
}

TEST_F(MeasureContainerTest, PublisherOfAContainerWithoutMeasuresLeavesListsAsTheyWere) {
  ZORIParmPublisher_var publisher(AsUnknown(Container()));
  ASSERT_TRUE(!!publisher);
  ZORListValZORBaseUnknown_var* list = new ZORListValZORBaseUnknown_var;
  list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(pad1_)));
  EXPECT_EQ(publisher->GetAllChildren("ZORISpecObject", list), S_OK);
  EXPECT_EQ(Identities(list), (std::vector<ZORBaseUnknown*>{Id(pad1_)}));
  delete list;
  RecordingVisitor visitor;
  publisher->VisitParameters(&visitor, 1);
  EXPECT_TRUE(visitor.seen.empty());
}

// What the container and a measure publish is the module's: no user append.
// New parameters of the container go into the container itself, those of a
// measure into its measure container.
TEST_F(MeasureContainerTest, PublishersRefuseUserAppendsAndNameTheirContainer) {
  ZORISiMeasureInertia_var m = NewInertia();
  ZORIParmPublisher_var ofContainer(AsUnknown(Container()));
  ZORIParmPublisher_var ofMeasure(static_cast<ZORISiMeasureInertia*>(m));
  ASSERT_TRUE(!!ofContainer && !!ofMeasure);
  for (ZORIParmPublisher_var* p : {&ofContainer, &ofMeasure}) {
    EXPECT_EQ((*p)->AllowUserAppend(), 0);
    EXPECT_EQ(ZORIdentityOf((*p)->GetContainer()), Id(AsUnknown(Container())));
  }
}

// The host's document update reaches every measure of the container through
// the update provider: two measures of the part, both enlarged pads.
TEST_F(MeasureContainerTest, UpdateProviderUpdatesEveryMeasure) {
  int on = 1;
  ZORSettingRepository* settings = zhost::Settings().Create("MeasureSettings");
  settings->WriteSetting("CheckUpdatePart", &on, 1, 0);
  settings->WriteSetting("CheckUpdateInertiaPart", &on, 1, 0);
  ZORPathElement* p1 = PathTo(pad1_);
  ZORPathElement* p2 = PathTo(pad2_);
  ZORISiMeasureInertia_var m1 = NewInertia();
  ZORISiMeasureInertia_var m2 = NewInertia();
  ASSERT_EQ(m1->SetSelection(&p1, 1), S_OK);
  ASSERT_EQ(m2->SetSelection(&p2, 1), S_OK);
  ZORIContainer_var container(AsUnknown(Container()));
  ASSERT_EQ(QEL_UpdateProvider(doc_, container), S_OK);
  // Pad.1 becomes 20 x 20 x 30 mm (0.012 kg), Pad.2 20 x 10 x 10 mm
  // (0.002 kg) at the default 1000 kg/m3.
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  zhost::Modify(pad2_, Box(100, 0, 0, 20, 10, 10));
  ASSERT_EQ(zhost::UpdateDocument(doc_), S_OK);
  double mass1 = 0, mass2 = 0;
  m1->GetMass(mass1);
  m2->GetMass(mass2);
  EXPECT_NEAR(mass1, 0.012, 1e-12);
  EXPECT_NEAR(mass2, 0.002, 1e-12);
  double x = 0, y = 0, z = 0;
  m2->GetCoFG(x, y, z);
  EXPECT_NEAR(x, 0.110, 1e-12);  // (100 + 20 / 2) mm
  ZORIUpdateProvider_var provider(container);
  ASSERT_TRUE(!!provider);
  EXPECT_FALSE(provider->IsUpdateNeeded(nullptr, nullptr));
  EXPECT_EQ(provider->GetNotUpToDateCount(), 0);
}

// The container's visual properties: the standard storage, sub-type 3 for
// every path, geometry types 0 and 3 only.
TEST_F(MeasureContainerTest, ContainerVisualPropertiesHaveTheirOwnSubTypeAndGeometryTypes) {
  ZORIVisProperties_var properties(AsUnknown(Container()));
  ASSERT_TRUE(!!properties);
  for (int ptype : {ZORVPColor, ZORVPShow, 5}) {
    SCOPED_TRACE(ptype);
    int subType = -1;
    unsigned int geomTypes = 77;
    EXPECT_EQ(properties->GetSubTypeFromPath(PathTo(pad1_), ptype, subType, geomTypes),
              ptype == 5 ? E_FAIL : S_OK);
    EXPECT_EQ(subType, 3);
    EXPECT_EQ(geomTypes, 77u);
  }
  const ZORResult defined[] = {S_OK, E_FAIL, E_FAIL, S_OK, E_FAIL};
  for (int g = 0; g <= 4; ++g) {
    SCOPED_TRACE(g);
    ZORVisGeomType geom = g;
    EXPECT_EQ(properties->IsGeomTypeDefined(geom), defined[g]);
  }
  ZORVisPropertiesValues width;
  width.SetWidth(4);
  EXPECT_EQ(properties->SetPropertiesAtt(width, ZORVPWidth, 3), S_OK);
  ZORVisPropertiesValues read;
  int w = 0;
  EXPECT_EQ(properties->GetPropertiesAtt(read, ZORVPWidth, 3), S_OK);
  EXPECT_EQ(read.GetWidth(w), S_OK);
  EXPECT_EQ(w, 4);
}

// An inertia measure accepts a change given as attribute values and keeps
// what it had; the readings and the sub-types are the standard ones.
TEST_F(MeasureContainerTest, InertiaMeasureIgnoresPropertiesGivenAsAttributeValues) {
  ZORISiMeasureInertia_var measure = NewInertia();
  ZORIVisProperties_var properties(measure);
  ASSERT_TRUE(!!properties);
  ZORVisPropertiesValues red;
  red.SetColor(255, 0, 0, 255);
  red.SetShowAttr(ZORNoShowAttr);
  EXPECT_EQ(properties->SetPropertiesAtt(red, ZORVPColor, 0), S_OK);
  EXPECT_EQ(properties->SetPropertiesAtt(red, ZORVPShow, 0), S_OK);
  ZORVisPropertiesValues read;
  unsigned int r = 0, g = 0, b = 0, a = 0;
  EXPECT_EQ(properties->GetPropertiesAtt(read, ZORVPColor, 0), S_OK);
  EXPECT_EQ(read.GetColor(r, g, b, a), S_OK);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b, a}), (std::vector<unsigned int>{210, 210, 255, 255}));
  int show = -1;
  EXPECT_EQ(properties->GetPropertiesAtt(read, ZORVPShow, 0), S_OK);
  EXPECT_EQ(read.GetShowAttr(show), S_OK);
  EXPECT_EQ(show, 0);
  int subType = -1;
  unsigned int geomTypes = 0;
  EXPECT_EQ(properties->GetSubTypeFromPath(PathTo(pad1_), 5, subType, geomTypes), S_OK);
  EXPECT_EQ(subType, 0);
  ZORVisGeomType geom = 2;
  EXPECT_EQ(properties->IsGeomTypeDefined(geom), S_OK);
}

// The user edits properties in the tree: the container's edits are kept for
// its sub-type 3, property type 5 is refused before anything is set, and an
// inertia measure accepts an edit and keeps its look.
TEST_F(MeasureContainerTest, PropertiesEditedThroughTheTree) {
  ZORISiMeasureInertia_var measure = NewInertia();
  ZORBaseUnknown* root = zhost::RootProduct(doc_);
  ZORBaseUnknown* part = zhost::PartOf(doc_);
  ZORPathElement* toContainer = PathOf({root, part, AsUnknown(Container())});
  ZORPathElement* toMeasure = PathOf({root, part, AsUnknown(Container()), Id(measure)});
  ZORVisPropertiesValues blue;
  blue.SetColor(0, 0, 255, 255);
  int subType = -1;
  EXPECT_EQ(zhost::EditProperty(toContainer, ZORVPColor, blue, &subType), S_OK);
  EXPECT_EQ(subType, 3);
  ZORVisPropertiesValues read;
  unsigned int r = 0, g = 0, b = 0, a = 0;
  EXPECT_EQ(zhost::ReadProperty(toContainer, ZORVPColor, read), S_OK);
  EXPECT_EQ(read.GetColor(r, g, b, a), S_OK);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b, a}), (std::vector<unsigned int>{0, 0, 255, 255}));

  zhost::ClearLog();
  EXPECT_EQ(zhost::EditProperty(toContainer, 5, blue), E_FAIL);
  for (const zhost::LogEntry& e : zhost::Log()) EXPECT_NE(e.operation, "SetPropertiesAtt");

  EXPECT_EQ(zhost::EditProperty(toMeasure, ZORVPColor, blue, &subType), S_OK);
  EXPECT_EQ(subType, 0);
  EXPECT_EQ(zhost::ReadProperty(toMeasure, ZORVPColor, read), S_OK);
  EXPECT_EQ(read.GetColor(r, g, b, a), S_OK);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b, a}), (std::vector<unsigned int>{210, 210, 255, 255}));
}

// The measures in the 3-D scene: added under the objects of part and
// analysis documents, except under products, under the analysis manager of
// a part document and under the part of an analysis document.
TEST_F(MeasureContainerTest, VisualisationAddsTheMeasuresOfPartAndAnalysisDocuments) {
  ZORDocument* analysis = Doc("ZORAnalysis");
  ZORDocument* product = Doc("ZORProduct");
  ZORISiMeasureInertia_var partMeasure = NewInertia();
  ZORISiMeasure_var partGeneric = NewGeneric();
  ZORISiMeasureInertia_var analysisMeasure = NewInertia(analysis);
  ZORISiMeasureInertia_var productMeasure = NewInertia(product);
  auto* manager = Own(new ZORSpecFeatureObject("AnalysisManager", doc_, "AnalysisManager", 1));
  auto* otherPart = Own(new ZORSpecFeatureObject("MechanicalPart", analysis, "MechanicalPart", 1));
  ZORBaseUnknown* part = zhost::PartOf(doc_);

  struct Case {
    const char* name;
    ZORDocument* doc;
    ZORBaseUnknown* asked;
    std::vector<ZORBaseUnknown*> added;  // empty: E_FAIL
  } cases[] = {
      {"part document, its part", doc_, part, {Id(partMeasure), Id(partGeneric)}},
      {"part document, a pad", doc_, pad1_, {Id(partMeasure), Id(partGeneric)}},
      {"part document, analysis manager", doc_, manager, {}},
      {"part document, its root product", doc_, zhost::RootProduct(doc_), {}},
      {"analysis document, analysis manager", analysis,
       Own(new ZORSpecFeatureObject("AnalysisManager", analysis, "AnalysisManager", 1)),
       {Id(analysisMeasure)}},
      {"analysis document, a part", analysis, otherPart, {}},
      {"product document", product, pad1_, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORI3DVisuProvider_var provider(AsUnknown(Container(c.doc)));
    ASSERT_TRUE(!!provider);
    ZORListPtrZORBaseUnknown* list = nullptr;
    std::vector<long> before;
    for (ZORBaseUnknown* m : c.added) before.push_back(zhost::RefCount(m));
    EXPECT_EQ(provider->GetChildren(c.asked, &list), c.added.empty() ? E_FAIL : S_OK);
    if (c.added.empty()) {
      EXPECT_EQ(list, nullptr);
      continue;
    }
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Size(), static_cast<int>(c.added.size()));
    for (int i = 1; i <= list->Size(); ++i) {
      EXPECT_EQ((*list)[i], c.added[i - 1]);
      EXPECT_EQ(zhost::RefCount(c.added[i - 1]), before[i - 1] + 1);
      (*list)[i]->Release();
    }
    delete list;
  }
}

// The caller's list keeps its entries; a container without measures adds
// nothing; a null object and a null list address are refused.
TEST_F(MeasureContainerTest, VisualisationAppendsToTheCallersList) {
  ZORI3DVisuProvider_var provider(AsUnknown(Container()));
  ASSERT_TRUE(!!provider);
  auto* list = new ZORListPtrZORBaseUnknown;
  list->Append(pad2_);
  EXPECT_EQ(provider->GetChildren(pad1_, &list), E_FAIL);  // no measures yet
  EXPECT_EQ(list->Size(), 1);
  ZORISiMeasureInertia_var measure = NewInertia();
  EXPECT_EQ(provider->GetChildren(pad1_, &list), S_OK);
  ASSERT_EQ(list->Size(), 2);
  EXPECT_EQ((*list)[1], static_cast<ZORBaseUnknown*>(pad2_));
  EXPECT_EQ((*list)[2], Id(measure));
  (*list)[2]->Release();
  delete list;
  ZORListPtrZORBaseUnknown* none = nullptr;
  EXPECT_EQ(provider->GetChildren(nullptr, &none), E_FAIL);
  EXPECT_EQ(provider->GetChildren(pad1_, nullptr), E_FAIL);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
