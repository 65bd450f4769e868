// Creation of inertia measures from a kept measurement: the factory of the
// document's measure container or of the analysis result on the picked path,
// the values stored, the parameters' units, the controller declaration and
// the refresh of the views.
#include <cmath>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORMeasureInertiaCreation.h"
#include "ZORQelRepPaths.h"
#include "frame/ZORApplicationFrame.h"
#include "feature/ZORIProviders.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxValue.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORAnalysisResultObject.h"
#include "path/ZORModelForSubElement.h"
#include "measure/ZORISiMeasureInertiaFactory.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "feature/ZORISpecAttrAccess.h"
#include "product/ZORDocument.h"
#include "zhost/Frame.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Visu.h"
#include "zhost/Vyx.h"

namespace {

// One measurement of the box 10 x 20 x 30 mm at the origin, density 1000
// kg/m3, worked by hand:
//   V = 6000 mm3 = 6e-6 m3, A = 2 (200 + 600 + 300) mm2 = 2.2e-3 m2,
//   m = 6e-3 kg, G = (5, 10, 15) mm = (0.005, 0.01, 0.015) m,
//   at G: Ixx = m (b2 + c2) / 12 = 6e-3 (4e-4 + 9e-4) / 12 = 6.5e-7,
//         Iyy = m (a2 + c2) / 12 = 6e-3 (1e-4 + 9e-4) / 12 = 5e-7,
//         Izz = m (a2 + b2) / 12 = 6e-3 (1e-4 + 4e-4) / 12 = 2.5e-7, no products;
//   at O: Ixx + m (Gy2 + Gz2) = 6.5e-7 + 6e-3 (1e-4 + 2.25e-4) = 2.6e-6,
//         Iyy + m (Gx2 + Gz2) = 5e-7 + 6e-3 (2.5e-5 + 2.25e-4) = 2e-6,
//         Izz + m (Gx2 + Gy2) = 2.5e-7 + 6e-3 (2.5e-5 + 1e-4) = 1e-6,
//         Ixy = -m Gx Gy = -3e-7, Ixz = -m Gx Gz = -4.5e-7, Iyz = -m Gy Gz = -9e-7;
//   principal moments sorted 2.5e-7, 5e-7, 6.5e-7 along z, y, x; the box in
//   that frame from (-15, -10, -5) mm with lengths (30, 20, 10) mm.
struct Measurement {
  int nbEquiv = 0;
  int itemType = 3;
  double area = 2.2e-3, volume = 6e-6, density = 1000.0, mass = 6e-3;
  double cofg[3] = {0.005, 0.01, 0.015};
  double mat[6] = {6.5e-7, 5e-7, 2.5e-7, 0, 0, 0};
  double moments[3] = {2.5e-7, 5e-7, 6.5e-7};
  double axes[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
  double boxO[3] = {-0.015, -0.01, -0.005};
  double boxL[3] = {0.03, 0.02, 0.01};
  double matO[6] = {2.6e-6, 2e-6, 1e-6, -3e-7, -4.5e-7, -9e-7};
  double matAS[6] = {2.6e-6, 2e-6, 1e-6, -3e-7, -4.5e-7, -9e-7};
  // The canonical axis system: directions x, y, z, origin (0, 0, 0) mm.
  double asCoord[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  int custom[13] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
};

class CreationTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The main window, viewer and viewpoint the driver works in live as long
    // as the session: made before the count is taken.
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    MEAS_GetViewPoint();
    MEAS_GetViewer();
    FeatureTest::SetUp();
  }
  ZORResult Create(ZORPathElement** paths, int count, ZORISiMeasureInertia_var& out,
                   int granularity = 0, const char* key = "InertiaVolume",
                   ZORPathElement* axis = nullptr) {
    const Measurement& m = m_;
    return CreateMeasureInertiaFeature(ZORUnicodeString(key), ZORUnicodeString("Product1"),
                                       ZORUnicodeString("Pad.1"), paths, count, axis, m.nbEquiv,
                                       m.itemType, m.area, m.volume, m.density, m.mass, m.cofg,
                                       m.mat, m.moments, m.axes, m.boxO, m.boxL, m.matO, m.matAS,
                                       m.asCoord, m.custom, out, granularity);
  }
  // A product document holding one instance of the fixture's part.
  ZORDocument* Assembly(ZORProductObject*& instance) {
    ZORDocument* product = Doc("ZORProduct");
    instance = zhost::AddInstance(zhost::RootProduct(product), doc_);
    return product;
  }
  static std::vector<ZORBaseUnknown*> Members(ZORDocument* doc) {
    auto* c = doc->MeasureContainer();
    return c ? c->Members() : std::vector<ZORBaseUnknown*>{};
  }
  void ExpectStoredValues(ZORISiMeasureInertia_var& measure) {
    const Measurement& m = m_;
    int i = -1;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    EXPECT_EQ(measure->GetNbEquiv(i), S_OK);
    EXPECT_EQ(i, m.nbEquiv);
    EXPECT_EQ(measure->GetItemType(i), S_OK);
    EXPECT_EQ(i, m.itemType);
    EXPECT_EQ(measure->GetArea(a), S_OK);
    EXPECT_DOUBLE_EQ(a, m.area);
    EXPECT_EQ(measure->GetVolume(a), S_OK);
    EXPECT_DOUBLE_EQ(a, m.volume);
    EXPECT_EQ(measure->GetDensity(a), S_OK);
    EXPECT_DOUBLE_EQ(a, m.density);
    EXPECT_EQ(measure->GetMass(a), S_OK);
    EXPECT_DOUBLE_EQ(a, m.mass);
    // Stored in metres: the millimetres go to the parameters only.
    EXPECT_EQ(measure->GetCoFG(a, b, c), S_OK);
    EXPECT_DOUBLE_EQ(a, 0.005);
    EXPECT_DOUBLE_EQ(b, 0.01);
    EXPECT_DOUBLE_EQ(c, 0.015);
    EXPECT_EQ(measure->GetInertiaMat(a, b, c, d, e, f), S_OK);
    EXPECT_DOUBLE_EQ(a, 6.5e-7);
    EXPECT_DOUBLE_EQ(b, 5e-7);
    EXPECT_DOUBLE_EQ(c, 2.5e-7);
    EXPECT_EQ(measure->GetInertiaMatO(a, b, c, d, e, f), S_OK);
    EXPECT_DOUBLE_EQ(a, 2.6e-6);
    EXPECT_DOUBLE_EQ(d, -3e-7);
    EXPECT_DOUBLE_EQ(e, -4.5e-7);
    EXPECT_DOUBLE_EQ(f, -9e-7);
    EXPECT_EQ(measure->GetInertiaMatAS(a, b, c, d, e, f), S_OK);
    EXPECT_DOUBLE_EQ(b, 2e-6);
    EXPECT_DOUBLE_EQ(c, 1e-6);
    EXPECT_EQ(measure->GetInertiaMoment(a, b, c), S_OK);
    EXPECT_DOUBLE_EQ(a, 2.5e-7);
    EXPECT_DOUBLE_EQ(c, 6.5e-7);
    double ax[9] = {};
    EXPECT_EQ(measure->GetInertiaAxis(ax[0], ax[1], ax[2], ax[3], ax[4], ax[5], ax[6], ax[7], ax[8]),
              S_OK);
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(ax[k], m.axes[k]) << k;
    EXPECT_EQ(measure->GetBoundBoxO(a, b, c), S_OK);
    EXPECT_DOUBLE_EQ(a, -0.015);
    EXPECT_DOUBLE_EQ(c, -0.005);
    EXPECT_EQ(measure->GetBoundBoxL(a, b, c), S_OK);
    EXPECT_DOUBLE_EQ(a, 0.03);
    EXPECT_DOUBLE_EQ(b, 0.02);
    double coords[12] = {};
    EXPECT_EQ(measure->GetASystemCoord(coords), S_OK);
    for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(coords[k], m.asCoord[k]) << k;
    int custom[13] = {};
    EXPECT_EQ(measure->GetCustomization(custom), S_OK);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(custom[k], m.custom[k]) << k;
    ZORUnicodeString name;
    EXPECT_EQ(measure->GetProductName(name), S_OK);
    EXPECT_STREQ(name.ConvertToChar(), "Product1");
    EXPECT_EQ(measure->GetLeafName(name), S_OK);
    EXPECT_STREQ(name.ConvertToChar(), "Pad.1");
  }
  static int SelectionCount(ZORISiMeasureInertia_var& measure) {
    ZORListPtrZORPathElement list;
    measure->GetSelectionList(list);
    const int n = list.Size();
    for (int k = 1; k <= n; ++k)
      if (list[k]) list[k]->Release();
    return n;
  }
  Measurement m_;
};

TEST_F(CreationTest, ProductDocumentMeasureLivesInItsContainerWithTheStoredValues) {
  ZORProductObject* instance = nullptr;
  ZORDocument* product = Assembly(instance);
  ZORFrmEditor* editor = zhost::OpenInEditor(product);
  ZORPathElement* path = Keep(zhost::PathTo(pad1_, {instance}));
  ZORISiMeasureInertia_var measure;
  ASSERT_EQ(Create(&path, 1, measure), S_OK);
  ASSERT_TRUE(!!measure);

  // In the product document's measure container, named from the catalog.
  ZORISpecObject_var feature(static_cast<ZORISiMeasureInertia*>(measure));
  ASSERT_EQ(Members(product).size(), 1u);
  EXPECT_EQ(Members(product)[0], ZORIdentityOf(feature));
  EXPECT_STREQ(feature->GetName().ConvertToChar(), "Inertia Volume.1");
  EXPECT_EQ(Logged("StartUpNameModification", feature), 1);
  // The start-up's own name, then the display name the instance takes.
  const std::string id = zhost::SessionId(ZORIdentityOf(feature));
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.operation == "StartUpNameModification" && e.target == id) {
      EXPECT_EQ(e.detail, "MEASURE_INERTIA|Inertia Volume");
    }
  EXPECT_EQ(Logged("SetDocumentRoot", feature), 1);
  ZORISpecAttrAccess_var attrs(static_cast<ZORISpecObject*>(feature));
  ZORSpecAttrKey* nameKey = ZORKeySetZORSiMuStUpDocument::GetKey(attrs, "FeatureName");
  EXPECT_NE(nameKey, nullptr);  // defined by the creation
  if (nameKey) nameKey->Release();
  ExpectStoredValues(measure);
  EXPECT_EQ(SelectionCount(measure), 1);
  // The parameters received millimetres and hold SI values again.
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "Gx"), 0.005);
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "Gz"), 0.015);
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "BBOx"), -0.015);
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "BBLy"), 0.02);
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "Mass"), 6e-3);
  int granularity = -1;
  EXPECT_EQ(measure->GetGranularity(granularity), S_OK);
  EXPECT_EQ(granularity, 0);
  ZORISpecObject_var father;
  EXPECT_EQ(measure->GetFather(father), E_FAIL);  // a container is no feature
  EXPECT_TRUE(!father);

  // The update and parameter providers, not the navigation one (no part document).
  EXPECT_EQ(product->ListProviders("ZORIUpdateProvider").size(), 1u);
  EXPECT_EQ(product->ListProviders("ZORIParmProvider").size(), 1u);
  EXPECT_EQ(product->ListProviders("ZORINavigateProvider").size(), 0u);
  // The container is told, the part tree is not redrawn.
  EXPECT_EQ(Logged("ZORSiMuModifSpecEvent", product->MeasureContainer()), 1);
  EXPECT_EQ(zhost::Redraws(zhost::PartOf(doc_)), 0);

  // Declared for the instance (passes 1, 2 and 3) and its root (pass 2):
  // 0x4000 | 0x80 | 0x10071 and 0x80.
  std::vector<zhost::VyxEntry> entries = zhost::Vyx(product).Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].listener, ZORIdentityOf(feature));
  EXPECT_EQ(entries[0].product, ZORIdentityOf(instance));
  EXPECT_EQ(entries[0].mask, 0x140f1);
  EXPECT_EQ(entries[1].product, ZORIdentityOf(zhost::RootProduct(product)));
  EXPECT_EQ(entries[1].mask, 0x80);
  zhost::CloseEditor(editor);
}

TEST_F(CreationTest, PartDocumentRegistersNavigationAndRedrawsThePartTree) {
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  ZORPathElement* path = PathTo(pad1_);
  ZORISiMeasureInertia_var measure;
  ASSERT_EQ(Create(&path, 1, measure, 0, "InertiaSurface"), S_OK);
  ASSERT_EQ(Members(doc_).size(), 1u);
  ZORISpecObject_var feature(static_cast<ZORISiMeasureInertia*>(measure));
  EXPECT_STREQ(feature->GetName().ConvertToChar(), "Inertia Surface.1");
  ExpectStoredValues(measure);
  EXPECT_EQ(doc_->ListProviders("ZORINavigateProvider").size(), 1u);
  EXPECT_EQ(zhost::Redraws(zhost::PartOf(doc_)), 1);
  EXPECT_EQ(Logged("ZORSiMuModifSpecEvent"), 0);
  // The root product of the part document is the path's nearest product.
  std::vector<zhost::VyxEntry> entries = zhost::Vyx(doc_).Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].product, ZORIdentityOf(zhost::RootProduct(doc_)));
  EXPECT_EQ(entries[0].mask & (0x4000 | 0x10071), 0x4000 | 0x10071);

  // A second measure: named .2, the providers are not registered twice.
  ZORISiMeasureInertia_var second;
  ASSERT_EQ(Create(&path, 1, second, 0, "InertiaSurface"), S_OK);
  ZORISpecObject_var feature2(static_cast<ZORISiMeasureInertia*>(second));
  EXPECT_STREQ(feature2->GetName().ConvertToChar(), "Inertia Surface.2");
  EXPECT_EQ(doc_->ListProviders("ZORINavigateProvider").size(), 1u);
  EXPECT_EQ(doc_->ListProviders("ZORIUpdateProvider").size(), 1u);
  zhost::CloseEditor(editor);
}

TEST_F(CreationTest, AResultOnThePathReceivesTheMeasureWithGranularityOne) {
  struct Case {
    const char* type;
  };
  for (const Case& c : {Case{"SECTION_RESULT"}, Case{"ITFCLASH_RESULT"}, Case{"DISTANCE_RESULT"}}) {
    SCOPED_TRACE(c.type);
    zhost::ClearLog();
    ZORSpecFeatureObject* result = zhost::AddAnalysisResult(doc_, c.type);
    ZORPathElement* path = PathOf({result, pad1_});
    ZORISiMeasureInertia_var measure;
    // No editor at all: the result alone gives the factory.
    ASSERT_EQ(Create(&path, 1, measure, 0), S_OK);
    ZORISpecObject_var feature(static_cast<ZORISiMeasureInertia*>(measure));
    // Made in the result's feature container, not in a measure container.
    EXPECT_EQ(feature->GetFeatContainer(), result->GetFeatContainer());
    EXPECT_TRUE(Members(doc_).empty());
    ZORISpecObject_var father;
    ASSERT_EQ(measure->GetFather(father), S_OK);
    EXPECT_EQ(ZORIdentityOf(father), ZORIdentityOf(result));
    auto* r = dynamic_cast<ZORAnalysisResultObject*>(ZORIdentityOf(result));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->ReceivedFeatures().size(), 1u);
    EXPECT_EQ(r->ReceivedFeatures()[0], ZORIdentityOf(feature));
    EXPECT_EQ(Logged("ReceiveFeature", result), 1);
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.operation == "ReceiveFeature") {
        EXPECT_EQ(e.detail, zhost::SessionId(ZORIdentityOf(feature)) + " 0");
      }
    int granularity = -1;
    EXPECT_EQ(measure->GetGranularity(granularity), S_OK);
    EXPECT_EQ(granularity, 1);
    ExpectStoredValues(measure);
    // The modification event goes to the father in a part document? No: a
    // part document redraws its tree instead.
    EXPECT_EQ(Logged("ZORSiMuModifSpecEvent"), 0);
  }
}

TEST_F(CreationTest, AResultInAProductDocumentIsToldThroughItsFather) {
  ZORDocument* product = Doc("ZORProduct");
  ZORSpecFeatureObject* result = zhost::AddAnalysisResult(product, "SECTION_RESULT");
  ZORPathElement* path = PathOf({result, pad1_});
  ZORISiMeasureInertia_var measure;
  ASSERT_EQ(Create(&path, 1, measure), S_OK);
  EXPECT_EQ(Logged("ZORSiMuModifSpecEvent", result), 1);
}

TEST_F(CreationTest, SeveralPathsOrASubElementLeafStoreNoSelection) {
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  ZORPathElement* two[2] = {PathTo(pad1_), PathTo(pad2_)};
  ZORISiMeasureInertia_var measure;
  ASSERT_EQ(Create(two, 2, measure), S_OK);
  EXPECT_EQ(SelectionCount(measure), 0);
  ExpectStoredValues(measure);

  ZORModelForSubElement* sub = new ZORModelForSubElement(pad1_, 1);
  ZORPathElement* face = PathOf({zhost::RootProduct(doc_), zhost::PartOf(doc_), body_, pad1_, sub});
  sub->Release();
  ZORISiMeasureInertia_var onFace;
  ASSERT_EQ(Create(&face, 1, onFace), S_OK);
  EXPECT_EQ(SelectionCount(onFace), 0);
  ExpectStoredValues(onFace);
  zhost::CloseEditor(editor);
}

TEST_F(CreationTest, AnEmptyKeyTakesTheCatalogsEmptyText) {
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  ZORPathElement* path = PathTo(pad1_);
  ZORISiMeasureInertia_var measure;
  ASSERT_EQ(Create(&path, 1, measure, 0, ""), S_OK);
  // The empty text: the start-up's own name numbers the feature.
  ZORISpecObject_var feature(static_cast<ZORISiMeasureInertia*>(measure));
  EXPECT_STREQ(feature->GetName().ConvertToChar(), "MEASURE_INERTIA.1");
  zhost::CloseEditor(editor);
}

TEST_F(CreationTest, BadArgumentsAndAMissingFactoryMakeNothing) {
  ZORPathElement* path = PathTo(pad1_);
  ZORPathElement* none[1] = {nullptr};
  ZORISiMeasureInertia_var kept = NewInertia();  // an output that must stay untouched
  const std::size_t before = Members(doc_).size();
  ZORISiMeasureInertia_var out = kept;

  EXPECT_EQ(Create(nullptr, 1, out), E_FAIL);
  EXPECT_EQ(static_cast<ZORISiMeasureInertia*>(out), static_cast<ZORISiMeasureInertia*>(kept));
  EXPECT_EQ(Create(none, 1, out), E_FAIL);
  EXPECT_EQ(static_cast<ZORISiMeasureInertia*>(out), static_cast<ZORISiMeasureInertia*>(kept));
  // No editor and no result on the path: no factory, E_FAIL, no host error.
  const int raised = zhost::Errors().raised;
  EXPECT_EQ(Create(&path, 1, out), E_FAIL);
  EXPECT_EQ(zhost::Errors().raised, raised);
  EXPECT_EQ(static_cast<ZORISiMeasureInertia*>(out), static_cast<ZORISiMeasureInertia*>(kept));
  EXPECT_EQ(Members(doc_).size(), before);

  // A missing value array is refused by the factory before anything is made.
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  void* found = nullptr;
  ASSERT_EQ(ZORSiMuFindMeasureContainers(doc_, ZORISiMeasureInertiaFactory::ClassName(),
                                         "contmeasure", 1, &found),
            S_OK);
  ZORISiMeasureInertiaFactory_var factory(static_cast<ZORISiMeasureInertiaFactory*>(found));
  static_cast<ZORISiMeasureInertiaFactory*>(found)->Release();
  const Measurement& m = m_;
  ZORISpecObject_var feature(static_cast<ZORBaseUnknown*>(pad1_));
  EXPECT_EQ(factory->CreateMeasureInertia(ZORUnicodeString("InertiaVolume"), ZORUnicodeString(""),
                                          ZORUnicodeString(""), &path, 1, nullptr, 0, 3, 1, 1, 1, 1,
                                          nullptr, m.mat, m.moments, m.axes, m.boxO, m.boxL, m.matO,
                                          m.matAS, m.asCoord, m.custom, feature, 0),
            E_FAIL);
  EXPECT_EQ(ZORIdentityOf(feature), ZORIdentityOf(pad1_));
  EXPECT_EQ(Members(doc_).size(), before);
  // No start-up: E_FAIL, nothing made, the output cleared.
  zhost::Inject("startup.retrieve", zhost::Fail);
  EXPECT_EQ(factory->CreateMeasureInertia(ZORUnicodeString("InertiaVolume"), ZORUnicodeString(""),
                                          ZORUnicodeString(""), &path, 1, nullptr, 0, 3, 1, 1, 1, 1,
                                          m.cofg, m.mat, m.moments, m.axes, m.boxO, m.boxL, m.matO,
                                          m.matAS, m.asCoord, m.custom, feature, 0),
            E_FAIL);
  EXPECT_TRUE(!feature);
  EXPECT_EQ(Members(doc_).size(), before);
  zhost::CloseEditor(editor);
}

TEST_F(CreationTest, TheMeasureKeepsWhatTheDriverMeasured) {
  // The driver measures the 10 x 20 x 30 mm pad at 1000 kg/m3 (the closed
  // forms of Measurement), and the command keeps the measurement.
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  ZORPathElement* path = PathTo(pad1_);
  ZORMeasureInertiaAssembly assembly;
  int status = 0;
  ZORSiMeasureItemType type{};
  ASSERT_EQ(ComputeInertiaFromPath(path, &assembly, &status, &type, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1),
            S_OK);
  ASSERT_NEAR(assembly.GetMass(), 6e-3, 1e-15);
  ASSERT_NEAR(assembly.GetInertiaMatrix().GetCoef(1, 1), 6.5e-7, 1e-18);

  Measurement& m = m_;
  m.itemType = static_cast<int>(assembly.GetItemType());
  m.area = assembly.GetArea();
  m.volume = assembly.GetVolume();
  m.density = assembly.GetDensity();
  m.mass = assembly.GetMass();
  m.nbEquiv = assembly.GetNbOfEquivalent();
  const ZORMathPoint g = assembly.GetInertiaCenter();
  m.cofg[0] = g.GetX();
  m.cofg[1] = g.GetY();
  m.cofg[2] = g.GetZ();
  auto six = [](const ZORMath3x3Matrix& a, double out[6]) {
    out[0] = a.GetCoef(1, 1);
    out[1] = a.GetCoef(2, 2);
    out[2] = a.GetCoef(3, 3);
    out[3] = a.GetCoef(1, 2);
    out[4] = a.GetCoef(1, 3);
    out[5] = a.GetCoef(2, 3);
  };
  six(assembly.GetInertiaMatrix(), m.mat);
  six(assembly.GetInertiaMatrixO(), m.matO);
  six(assembly.GetInertiaMatrixAS(), m.matAS);
  assembly.GetMoment(m.moments);
  assembly.GetPrincipalAxes().GetCoef(m.axes);
  assembly.GetBoundingBoxOrigin(m.boxO);
  assembly.GetBoundingBoxLength(m.boxL);

  ZORISiMeasureInertia_var measure;
  ASSERT_EQ(Create(&path, 1, measure, assembly.GetGranularityMode()), S_OK);
  // Every stored value is the assembly's.
  int i = -1;
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  EXPECT_EQ(measure->GetItemType(i), S_OK);
  EXPECT_EQ(i, m.itemType);
  EXPECT_EQ(measure->GetMass(a), S_OK);
  EXPECT_DOUBLE_EQ(a, m.mass);
  EXPECT_EQ(measure->GetVolume(a), S_OK);
  EXPECT_NEAR(a, 6e-6, 1e-18);
  EXPECT_EQ(measure->GetDensity(a), S_OK);
  EXPECT_DOUBLE_EQ(a, 1000.0);
  EXPECT_EQ(measure->GetCoFG(a, b, c), S_OK);
  EXPECT_NEAR(a, 0.005, 1e-15);
  EXPECT_NEAR(b, 0.01, 1e-15);
  EXPECT_NEAR(c, 0.015, 1e-15);
  EXPECT_EQ(measure->GetInertiaMat(a, b, c, d, e, f), S_OK);
  const double stored[6] = {a, b, c, d, e, f};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(stored[k], m.mat[k]) << k;
  EXPECT_NEAR(b, 5e-7, 1e-18);
  EXPECT_NEAR(c, 2.5e-7, 1e-18);
  EXPECT_EQ(measure->GetInertiaMatO(a, b, c, d, e, f), S_OK);
  const double storedO[6] = {a, b, c, d, e, f};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(storedO[k], m.matO[k]) << k;
  EXPECT_NEAR(a, 2.6e-6, 1e-17);
  EXPECT_EQ(measure->GetInertiaMoment(a, b, c), S_OK);
  EXPECT_DOUBLE_EQ(a, m.moments[0]);
  EXPECT_DOUBLE_EQ(c, m.moments[2]);
  double ax[9] = {};
  EXPECT_EQ(measure->GetInertiaAxis(ax[0], ax[1], ax[2], ax[3], ax[4], ax[5], ax[6], ax[7], ax[8]),
            S_OK);
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(ax[k], m.axes[k]) << k;
  EXPECT_EQ(measure->GetBoundBoxL(a, b, c), S_OK);
  EXPECT_DOUBLE_EQ(a, m.boxL[0]);
  EXPECT_DOUBLE_EQ(c, m.boxL[2]);
  // The published mass and centre follow the same measurement.
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "Mass"), m.mass);
  EXPECT_NEAR(PublishedValue(measure, "Gy"), 0.01, 1e-15);
  zhost::CloseEditor(editor);
}

TEST_F(CreationTest, TheRewriteGivesTheParametersNewValuesInMillimetres) {
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  ZORPathElement* path = PathTo(pad1_);
  ZORISiMeasureInertia_var measure;
  ASSERT_EQ(Create(&path, 1, measure), S_OK);
  const Measurement& m = m_;
  // The box moved by (40, 50, 60) mm: G = (45, 60, 75) mm, the mass doubled.
  const double cofgMm[3] = {45.0, 60.0, 75.0};
  const double boxOMm[3] = {-15.0, -10.0, -5.0}, boxLMm[3] = {30.0, 20.0, 10.0};
  EXPECT_EQ(UpdateMeasureInertiaParameters(measure, 0, 3, m.area, m.volume, 2000.0, 1.2e-2, cofgMm,
                                           m.mat, m.moments, m.axes, boxOMm, boxLMm, m.matO,
                                           m.matAS),
            S_OK);
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "Gx"), 0.045);
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "Gy"), 0.06);
  EXPECT_DOUBLE_EQ(PublishedValue(measure, "Mass"), 1.2e-2);
  // The stored values are the command's to write: the rewrite leaves them.
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(measure->GetCoFG(x, y, z), S_OK);
  EXPECT_DOUBLE_EQ(x, 0.005);
  zhost::CloseEditor(editor);
}

TEST_F(CreationTest, ANullMeasureHasNoParametersToUpdate) {
  const Measurement& m = m_;
  EXPECT_EQ(UpdateMeasureInertiaParameters(ZORISiMeasureInertia_var(), 0, 3, 1, 1, 1, 1, m.cofg,
                                           m.mat, m.moments, m.axes, m.boxO, m.boxL, m.matO, m.matAS),
            S_OK);
}

}  // namespace
