// Initialisation of a measure container: what a loaded document gets (its
// providers, the measures declared to the mock-up controller and subscribed
// again, the valuators of external parameters, the hidden generic measures),
// per document kind; the idle record; the UI-active follow-up.
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureCont_Init.h"
#include "command/ZORApplication.h"
#include "feature/ZORIProviders.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "frame/ZORFrmEditor.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "product/ZORInit.h"
#include "zhost/Application.h"
#include "zhost/Containers.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/OpenDocuments.h"
#include "zhost/Tree.h"
#include "zhost/Visu.h"
#include "zhost/Vyx.h"

namespace {

using Services = ZORQelMeasFeatServices;

class ContainerInitTest : public FeatureTest {
 protected:
  // The container's initialisation, as the host runs it.
  static void Init(ZORBaseUnknown* container) {
    ZORInit_var init(container);
    ASSERT_FALSE(!init);
    init->Init(1);
  }
  static ZORBaseUnknown* Container(ZORDocument* doc) {
    return static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc));
  }
  // The provider registrations logged for the document, in order.
  static std::vector<std::string> Registrations(ZORDocument* doc) {
    std::vector<std::string> out;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.operation == "RegisterProvider" && e.target == zhost::SessionId(doc))
        out.push_back(e.detail);
    return out;
  }
  // The class of the implementation registered for the interface, or "".
  static std::vector<std::string> ProviderClasses(ZORDocument* doc, const char* iface) {
    std::vector<std::string> out;
    for (ZORBaseUnknown* p : static_cast<ZORIProviders*>(doc)->ListProviders(iface))
      out.push_back(p->GetMetaObject() ? p->GetMetaObject()->GetName() : p->IsA());
    return out;
  }
  static int Count(const std::string& area, const std::string& operation,
                   const std::string& target = "") {
    int n = 0;
    for (const zhost::LogEntry& e : zhost::Log())
      n += e.area == area && e.operation == operation && (target.empty() || e.target == target);
    return n;
  }
  static int MaskOf(ZORDocument* doc, ZORBaseUnknown* listener, ZORBaseUnknown* product) {
    for (const zhost::VyxEntry& e : zhost::Vyx(doc).Entries())
      if (e.listener == ZORIdentityOf(listener) && e.product == ZORIdentityOf(product)) return e.mask;
    return 0;
  }
  // Saves the document and loads it again as a new open document.
  ZORDocument* Reload(ZORDocument* doc, const std::string& name) {
    const std::string file = TempFile(name);
    std::string message;
    EXPECT_EQ(zhost::SaveDocument(doc, file, &message), S_OK) << message;
    ZORDocument* loaded = nullptr;
    EXPECT_EQ(zhost::LoadDocument(file, loaded, &message), S_OK) << message;
    if (loaded) docs_.push_back(loaded);
    return loaded;
  }
  ZORIMoxParm_var NewLength(ZORDocument* doc, const char* name) {
    ZORIMoxParmFactory_var factory(Container(doc));
    return factory->CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), name, 0.01);
  }
  static std::vector<ZORBaseUnknown*> Members(ZORDocument* doc) {
    return doc->MeasureContainer()->Members();
  }
};

const int kDeclared = 0x4000 | 0x80 | 0x10071;  // a part document's root product, every pass

TEST_F(ContainerInitTest, LoadingAPartDocumentRegistersDeclaresAndSubscribes) {
  ZORISiMeasureInertia_var inertia = NewInertia();
  ZORPathElement* path = PathTo(pad1_);
  ASSERT_EQ(inertia->SetSelection(&path, 1), S_OK);
  ZORISiMeasure_var generic = NewGeneric();
  ASSERT_EQ(generic->SetSelection(1, PathTo(pad2_)), S_OK);

  zhost::ClearLog();
  ZORDocument* loaded = Reload(doc_, "init_part");
  ASSERT_NE(loaded, nullptr);
  ZORBaseUnknown* container = Container(loaded);

  // The container's four providers, in that order, and nothing of the document's own.
  EXPECT_EQ(Registrations(loaded), (std::vector<std::string>{"ZORIParmProvider", "ZORIUpdateProvider",
                                                            "ZORI3DVisuProvider",
                                                            "ZORINavigateProvider"}));
  for (const char* iface : {"ZORIParmProvider", "ZORIUpdateProvider", "ZORI3DVisuProvider",
                            "ZORINavigateProvider"}) {
    std::vector<ZORBaseUnknown*> providers = static_cast<ZORIProviders*>(loaded)->ListProviders(iface);
    ASSERT_EQ(providers.size(), 1u) << iface;
    EXPECT_EQ(providers[0], ZORIdentityOf(container)) << iface;
  }
  EXPECT_EQ(Count("feature", "SpecBindNativeFormat"), 1);

  // Both measures are declared again for the root product, with the masks of
  // the three passes.
  std::vector<ZORBaseUnknown*> members = Members(loaded);
  ASSERT_EQ(members.size(), 2u);
  ZORBaseUnknown* root = zhost::RootProduct(loaded);
  EXPECT_EQ(MaskOf(loaded, members[0], root), kDeclared);
  EXPECT_EQ(MaskOf(loaded, members[1], root), kDeclared);
  EXPECT_EQ(zhost::Vyx(loaded).Entries().size(), 2u);

  // The part is its root in the view: the container under the part, the
  // generic measure under the container; the inertia measure is not connected.
  const std::string part = zhost::SessionId(zhost::PartOf(loaded));
  const std::string cont = zhost::SessionId(container);
  int underPart = 0, underContainer = 0;
  for (const zhost::LogEntry& e : zhost::Log()) {
    if (e.operation != "ConnectChild") continue;
    underPart += e.target == part && e.detail == cont;
    underContainer += e.target == cont;
    if (e.target == cont) {
      EXPECT_EQ(e.detail, zhost::SessionId(members[1]));
    }
  }
  EXPECT_EQ(underPart, 1);
  EXPECT_EQ(underContainer, 1);

  // Subscribed again: a later change of the measured pad reaches the inertia
  // measure, which redraws; its stamps read it not up to date.
  ZORISiMeasureInertia_var reloaded(members[0]);
  ZORMeasUpdateState state = ZORMeasUpToDate;
  EXPECT_EQ(Services::CheckMeasureUpdateState(reloaded, state, 0), S_OK);
  EXPECT_EQ(state, ZORMeasUpToDate);
  auto* pad = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(loaded)->Children().at(0));
  ASSERT_NE(pad, nullptr);
  const int before = zhost::Redraws(members[0]);
  zhost::Modify(pad, Box(0, 0, 0, 20, 20, 30));
  EXPECT_GT(zhost::Redraws(members[0]), before);
  state = ZORMeasUpToDate;
  Services::CheckMeasureUpdateState(reloaded, state, 0);
  EXPECT_EQ(state, ZORMeasNotUpToDate);

  // The tree shows the container once below the part, also after a second
  // initialisation.
  Init(container);
  int shown = 0;
  for (const ZORBaseUnknown_var& c : zhost::TreeChildren(loaded, zhost::PartOf(loaded)))
    shown += ZORIdentityOf(c) == ZORIdentityOf(container);
  EXPECT_EQ(shown, 1);
}

TEST_F(ContainerInitTest, LoadingAProductDocumentDeclaresItsMeasuresForTheInstances) {
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), doc_);
  ZORISiMeasureInertia_var measure = NewInertia(product);
  ZORPathElement* path = Keep(zhost::PathTo(pad1_, {instance}));
  ASSERT_EQ(measure->SetSelection(&path, 1), S_OK);
  measure = nullptr;
  std::string message;
  const std::string part = TempFile("init_part_of_product.zdoc");
  const std::string file = TempFile("init_product.zdoc");
  ASSERT_EQ(zhost::SaveDocument(doc_, part, &message), S_OK) << message;
  ASSERT_EQ(zhost::SaveDocument(product, file, &message), S_OK) << message;
  for (ZORDocument* d : {product, doc_}) {
    zhost::CloseDocument(d);
    docs_.erase(std::find(docs_.begin(), docs_.end(), d));
  }
  doc_ = nullptr;
  const std::size_t open = zhost::OpenDocuments().size();
  zhost::ClearLog();
  ZORDocument* back = nullptr;
  ASSERT_EQ(zhost::LoadDocument(file, back, &message), S_OK) << message;
  ASSERT_EQ(zhost::OpenDocuments().size(), open + 2);  // the part, then the product
  for (std::size_t k = open; k < open + 2; ++k) docs_.push_back(zhost::OpenDocuments()[k]);

  // The document's own providers first, then the container's.
  EXPECT_EQ(Registrations(back),
            (std::vector<std::string>{"ZORINavigateProvider", "ZORI3DVisuProvider",
                                      "ZORIParmProvider", "ZORIUpdateProvider",
                                      "ZORI3DVisuProvider", "ZORINavigateProvider"}));
  // The measure is declared for the reloaded instance, the root as its father.
  ZORProductObject* root = zhost::RootProduct(back);
  ASSERT_EQ(root->Children().size(), 1u);
  ZORBaseUnknown* reloadedInstance = root->Children()[0];
  std::vector<ZORBaseUnknown*> members = Members(back);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(MaskOf(back, members[0], reloadedInstance), 0x4000 | 0x80 | 0x10071);
  EXPECT_EQ(MaskOf(back, members[0], root), 0x80);
  // Subscribed again: a change of the reloaded pad reaches it.
  auto* shape = dynamic_cast<ZORProductObject*>(reloadedInstance)->ShapePart();
  ASSERT_NE(shape, nullptr);
  auto* pad = dynamic_cast<ZORFeatureObject*>(shape->MainBody()->Children().at(0));
  ASSERT_NE(pad, nullptr);
  const int before = zhost::Redraws(members[0]);
  zhost::Modify(pad, Box(0, 0, 0, 20, 20, 30));
  EXPECT_GT(zhost::Redraws(members[0]), before);
  ZORISiMeasureInertia_var reloaded(members[0]);
  ZORMeasUpdateState state = ZORMeasUpToDate;
  Services::CheckMeasureUpdateState(reloaded, state, 0);
  EXPECT_EQ(state, ZORMeasNotUpToDate);
}

TEST_F(ContainerInitTest, ProductDocumentsGetTheDocumentProvidersUnlessTheCompoundInitialises) {
  struct Row {
    const char* type;
    bool compoundInit;
  };
  for (const Row& r : {Row{"ZORProduct", false}, Row{"ZORProcess", false}, Row{"ZORProduct", true}}) {
    SCOPED_TRACE(std::string(r.type) + (r.compoundInit ? " with ZORInit" : ""));
    ZORDocument* doc = Doc(r.type);
    zhost::SetCompoundInit(doc, r.compoundInit);
    ZORBaseUnknown* container = Container(doc);
    ZORBaseUnknown* root = zhost::RootProduct(doc);
    zhost::ClearLog();
    Init(container);
    std::vector<std::string> expected = {"ZORIParmProvider", "ZORIUpdateProvider",
                                         "ZORI3DVisuProvider", "ZORINavigateProvider"};
    if (!r.compoundInit)
      expected.insert(expected.begin(), {"ZORINavigateProvider", "ZORI3DVisuProvider"});
    EXPECT_EQ(Registrations(doc), expected);
    if (!r.compoundInit) {
      EXPECT_EQ(ProviderClasses(doc, "ZORINavigateProvider"),
                (std::vector<std::string>{"ZORQelNavigateProvider", "contmeasure"}));
      EXPECT_EQ(ProviderClasses(doc, "ZORI3DVisuProvider"),
                (std::vector<std::string>{"ZORQelVisuProvider", "contmeasure"}));
    }
    // The container is connected under the compound container in every case.
    const std::string compound = zhost::SessionId(doc->GetCompoundContainer());
    EXPECT_EQ(Count("visu", "ConnectChild", compound), 1);
    // The root product hears of the compound container only when the
    // document's own providers were made.
    const int rootTouched = r.compoundInit ? 0 : 1;
    EXPECT_EQ(Count("visu", "ConnectChild", zhost::SessionId(root)), rootTouched);
    EXPECT_EQ(Count("visu", "DispatchNotification", zhost::SessionId(root)), rootTouched);
    EXPECT_EQ(zhost::Redraws(root), rootTouched);
    if (!r.compoundInit) {
      for (const zhost::LogEntry& e : zhost::Log())
        if (e.operation == "DispatchNotification" && e.target == zhost::SessionId(root)) {
          EXPECT_EQ(e.detail, "ZORCreate child=" + compound + " father=" +
                                  zhost::SessionId(root) + " mode=0");
        }
    }
    // The tree and the scene show the compound container below the root product.
    auto holds = [&](const std::vector<ZORBaseUnknown_var>& children) {
      int n = 0;
      for (const ZORBaseUnknown_var& c : children)
        n += ZORIdentityOf(c) == ZORIdentityOf(doc->GetCompoundContainer());
      return n;
    };
    EXPECT_EQ(holds(zhost::TreeChildren(doc, root)), r.compoundInit ? 0 : 1);
    EXPECT_EQ(holds(zhost::SceneChildren(doc, root)), r.compoundInit ? 0 : 1);
    // The document's providers are the document's: a second initialisation adds none.
    const std::size_t n = static_cast<ZORIProviders*>(doc)->ListProviders("ZORINavigateProvider").size();
    Init(container);
    EXPECT_EQ(static_cast<ZORIProviders*>(doc)->ListProviders("ZORINavigateProvider").size(),
              r.compoundInit ? n : n + 1);  // a new plain provider object each time
  }
}

TEST_F(ContainerInitTest, TheSimulationSideActsOnlyWhenItAsks) {
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    ZORDocument* doc = Doc("ZORProduct");
    zhost::SetSimulationAnswer(doc, answer);
    zhost::ClearLog();
    Init(Container(doc));
    EXPECT_EQ(Count("product", "SimContainer2"), answer);
  }
}

TEST_F(ContainerInitTest, ARootProductWithoutModelEventsIsLeftAlone) {
  ZORDocument* doc = Doc("ZORProduct");
  ZORBaseUnknown* root = zhost::RootProduct(doc);
  zhost::HideInterface(root, "ZORIModelEvents");
  zhost::ClearLog();
  Init(Container(doc));
  EXPECT_EQ(Registrations(doc).size(), 6u);
  EXPECT_EQ(zhost::Redraws(root), 0);
  EXPECT_EQ(Count("visu", "DispatchNotification"), 0);
}

TEST_F(ContainerInitTest, AnAnalysisDocumentLosesItsMeasures) {
  ZORDocument* doc = Doc("ZORAnalysis");
  NewInertia(doc);
  NewGeneric(doc);
  ZORBaseUnknown* container = Container(doc);
  zhost::OpenInEditor(doc_);  // something UI-active: still nothing hidden
  zhost::ClearLog();
  Init(container);
  EXPECT_TRUE(Members(doc).empty());
  // Both removed through their life cycle, then the container redraws.
  int removed = 0;
  bool redrawnAfter = false;
  for (const zhost::LogEntry& e : zhost::Log()) {
    removed += e.operation == "remove";
    if (e.operation == "Redraw" && e.target == zhost::SessionId(container)) redrawnAfter = removed == 2;
  }
  EXPECT_EQ(removed, 2);
  EXPECT_TRUE(redrawnAfter);
  EXPECT_EQ(Registrations(doc).size(), 4u);
  EXPECT_TRUE(zhost::Vyx(doc).Entries().empty());
  for (const zhost::LogEntry& e : zhost::Log())
    EXPECT_EQ(e.detail.find("ptype=7"), std::string::npos) << e.detail;  // nothing hidden
  // The container is connected under the document's first root.
  ZORListValZORBaseUnknown_var* roots = doc->GetRootProducts();
  ASSERT_EQ(roots->Size(), 1);
  EXPECT_EQ(Count("visu", "ConnectChild", zhost::SessionId((*roots)[1])), 1);
  delete roots;
  zhost::CloseEditor(ZORFrmEditor::GetCurrentEditor());
}

TEST_F(ContainerInitTest, ASavedAnalysisDocumentLoadsWithoutMeasures) {
  ZORDocument* doc = Doc("ZORAnalysis");
  NewInertia(doc);
  ZORDocument* loaded = Reload(doc, "init_analysis");
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->MeasureContainer(), nullptr);
  EXPECT_TRUE(Members(loaded).empty());
  EXPECT_EQ(Members(doc).size(), 1u);  // the saved one keeps its measure
}

TEST_F(ContainerInitTest, OtherDocumentKindsGetNothing) {
  ZORDocument* doc = Doc("plx");
  ZORISiMeasureInertia_var inertia = NewInertia(doc);
  ZORPathElement* path = PathTo(pad1_);
  ASSERT_EQ(inertia->SetSelection(&path, 1), S_OK);
  zhost::ClearLog();
  Init(Container(doc));
  EXPECT_TRUE(Registrations(doc).empty());
  EXPECT_EQ(Count("vyx", "DeclareListener"), 0);
  EXPECT_EQ(Members(doc).size(), 1u);
  // Without any document the container does nothing at all.
  EXPECT_EQ(Count("feature", "SpecBindNativeFormat"), 1);
}

TEST_F(ContainerInitTest, AReloadedGenericMeasureHearsTheFeatureItMeasures) {
  ZORISiMeasure_var generic = NewGeneric();
  ASSERT_EQ(generic->SetSelection(1, PathTo(pad2_)), S_OK);
  ZORDocument* loaded = Reload(doc_, "init_generic");
  ASSERT_NE(loaded, nullptr);
  ZORISiMeasure_var reloaded(Members(loaded).at(0));
  // Its watched feature is the reloaded pad.
  ZORListValZORISpecObject_var features;
  ASSERT_EQ(Services::GetSpecObjList_i(1, reloaded, features), S_OK);
  ASSERT_EQ(features.Size(), 1);
  auto* pad = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(loaded)->Children().at(1));
  EXPECT_EQ(ZORIdentityOf(features[1]), ZORIdentityOf(pad));
  // A change of the pad: the first stamp of selection 1 becomes -1.
  zhost::Modify(pad, Box(100, 0, 0, 20, 10, 10));
  ZORRawCollInt stamps;
  ASSERT_EQ(Services::GetUpdateStampList_i(1, reloaded, stamps), S_OK);
  ASSERT_GE(stamps.Size(), 1);
  EXPECT_EQ(stamps[1], -1);
  ZORMeasUpdateState state = ZORMeasUpToDate;
  Services::CheckMeasureUpdateState(reloaded, state);
  EXPECT_EQ(state, ZORMeasNotUpToDate);
  // Once unsubscribed, a change is not heard.
  ASSERT_EQ(Services::SetUpdateStampList_i(1, reloaded, ZORRawCollInt()), S_OK);
  reloaded->UnsubscribeSpecObjects();
  zhost::Modify(pad, Box(100, 0, 0, 30, 10, 10));
  ZORRawCollInt after;
  ASSERT_EQ(Services::GetUpdateStampList_i(1, reloaded, after), S_OK);
  EXPECT_EQ(after.Size(), 0);
}

TEST_F(ContainerInitTest, GenericMeasuresValuateTheirExternalParametersWhenTheListsAgree) {
  ZORISiMeasure_var agreed = NewGeneric();
  ZORISiMeasure_var broken = NewGeneric();
  ZORIMoxParm_var p1 = NewLength(doc_, "Length.1"), p2 = NewLength(doc_, "Length.2");
  ZORIMoxParm_var p3 = NewLength(doc_, "Length.3");
  ASSERT_EQ(Services::AddExternalParameter(agreed, p1, 0), S_OK);
  ASSERT_EQ(Services::AddExternalParameter(agreed, p2, 1), S_OK);
  ASSERT_EQ(Services::AddExternalParameter(broken, p3, 0), S_OK);
  // A sign list shorter than the parameter list: the lists disagree.
  auto* f = dynamic_cast<ZORSpecModelObject*>(ZORIdentityOf(broken));
  ZORSpecAttrKey_var key(ZORKeySetZORSiMuStUpDocument::GetKey(f, "ExternalMOXAttributSign"));
  if (key) key->Release();
  ASSERT_EQ(f->RemoveValue(key, 1), S_OK);
  ZORIMoxParm_var own = NewLength(doc_, "Own");  // valuated by nobody yet
  Init(Container(doc_));
  EXPECT_EQ(p1->GetValuator(), ZORIdentityOf(agreed));
  EXPECT_EQ(p2->GetValuator(), ZORIdentityOf(agreed));
  EXPECT_EQ(p3->GetValuator(), nullptr);
  EXPECT_EQ(own->GetValuator(), nullptr);
}

TEST_F(ContainerInitTest, WhileAnObjectIsUIActiveTheGenericMeasuresAreHidden) {
  ZORSpecFeatureObject* inertia = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecFeatureObject* generic = zhost::NewMeasure(doc_, "MEASURE");
  // Nothing UI-active: nothing hidden.
  Init(Container(doc_));
  EXPECT_EQ(zhost::DisplayedShow(generic), 0);
  EXPECT_EQ(zhost::DisplayedShow(inertia), 0);
  // The part UI-active: the generic measure is hidden, the inertia measure not.
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  Init(Container(doc_));
  EXPECT_EQ(zhost::DisplayedShow(generic), 1);
  EXPECT_EQ(zhost::DisplayedShow(inertia), 0);
  zhost::CloseEditor(editor);
}

TEST_F(ContainerInitTest, TheContainerFollowsTheUIActiveObject) {
  ZORSpecFeatureObject* inertia = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORSpecFeatureObject* generic = zhost::NewMeasure(doc_, "MEASURE");
  ZORDocument* assembly = Doc("ZORProduct");
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(assembly), doc_);
  Init(Container(doc_));
  ZORFrmEditor* editor = zhost::OpenInEditor(assembly);
  // The part edited as an instance of the assembly: its measures are hidden.
  zhost::SetUIActive(PathOf({zhost::RootProduct(assembly), instance}), editor);
  EXPECT_EQ(zhost::DisplayedShow(inertia), 1);
  EXPECT_EQ(zhost::DisplayedShow(generic), 1);
  // The part itself UI-active: shown again.
  zhost::SetUIActive(PathOf({zhost::RootProduct(doc_), zhost::PartOf(doc_)}), editor);
  EXPECT_EQ(zhost::DisplayedShow(inertia), 0);
  EXPECT_EQ(zhost::DisplayedShow(generic), 0);
  zhost::CloseEditor(editor);
}

// The idle record and the idle command, through containers of documents
// that come and go.
class IdleRecordTest : public ContainerInitTest {
 protected:
  // A new document whose container is initialised (its initialisation
  // object is made by the first query).
  ZORDocument* Initialised() {
    ZORDocument* doc = Doc("ZORPart");
    Init(Container(doc));
    return doc;
  }
  void Close(ZORDocument* doc) {
    docs_.erase(std::find(docs_.begin(), docs_.end(), doc));
    zhost::CloseDocument(doc);
  }
  static int Subscribed() { return zhost::Subscriptions(1); }
};

TEST_F(IdleRecordTest, EachInitialisationWaitsForTheNextIdle) {
  ZORDocument* first = Initialised();
  EXPECT_EQ(_IdleReached, 0);
  EXPECT_EQ(Subscribed(), 1);
  zhost::RunIdle();
  EXPECT_EQ(_IdleReached, 1);
  EXPECT_EQ(Subscribed(), 0);
  zhost::RunIdle();
  EXPECT_EQ(_IdleReached, 1);  // stays until the next initialisation object
  // Initialising the same container again makes no new object.
  Init(Container(first));
  EXPECT_EQ(_IdleReached, 1);
  ZORDocument* second = Initialised();
  EXPECT_EQ(_IdleReached, 0);
  EXPECT_EQ(Subscribed(), 1);
  Close(second);
  Close(first);
}

TEST_F(IdleRecordTest, ACommandLetGoIsNeverCalled) {
  // A second object takes over the idle subscription: one remains.
  ZORDocument* first = Initialised();
  ZORDocument* second = Initialised();
  EXPECT_EQ(Subscribed(), 1);
  // Destroying the first lets the held command go with its subscription;
  // the next idle calls nothing and the record stays as it was.
  Close(first);
  EXPECT_EQ(Subscribed(), 0);
  EXPECT_EQ(zhost::RunIdle(), 0);
  EXPECT_EQ(_IdleReached, 0);
  EXPECT_EQ(zhost::Errors().escaped, 0);
  Close(second);
}

TEST_F(IdleRecordTest, WithoutMainApplicationNoCommandIsMade) {
  zhost::SetMainApplicationPresent(false);
  const long live = zhost::LiveObjects();
  ZORDocument* doc = Doc("ZORPart");
  ZORBaseUnknown* container = Container(doc);
  const long withDocument = zhost::LiveObjects();
  Init(container);
  EXPECT_EQ(_IdleReached, 0);
  zhost::SetMainApplicationPresent(true);
  EXPECT_EQ(Subscribed(), 0);
  zhost::RunIdle();
  EXPECT_EQ(_IdleReached, 0);  // no command held: the record is not written
  EXPECT_GT(zhost::LiveObjects(), withDocument);
  Close(doc);
  EXPECT_EQ(zhost::LiveObjects(), live);
}

TEST_F(IdleRecordTest, TheUIActiveCallbackLeavesTheLayoutItWasAddedTo) {
  ZORSpecFeatureObject* generic = zhost::NewMeasure(doc_, "MEASURE");
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  Init(Container(doc_));
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  EXPECT_EQ(ZORDispatchCallbacks(layout, ZORFrmEditor::UIACTIVEOBJECT_CHANGED), 1);
  EXPECT_EQ(zhost::DisplayedShow(generic), 0);  // the part itself is UI-active: shown
  // No current layout when the object goes: its callback still leaves the
  // layout it was added to.
  zhost::SetLayoutPresent(false);
  Close(doc_);
  doc_ = nullptr;
  zhost::SetLayoutPresent(true);
  EXPECT_EQ(ZORDispatchCallbacks(layout, ZORFrmEditor::UIACTIVEOBJECT_CHANGED), 0);
  zhost::CloseEditor(editor);
}

}  // namespace
