// An inertia measure of a two-part product kept through the product's
// document file: saved with its parts, reloaded, and measured again after an
// edit of a reloaded part.
#include <cmath>
#include <filesystem>
#include <map>

#include "FeatureFixture.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORMeasureInertiaCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxValue.h"
#include "knowledge/ZORIParmPublisher.h"
#include "math/ZORMathTransformation.h"
#include "product/ZORIContainer.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Frame.h"
#include "zhost/OpenDocuments.h"
#include "zhost/Settings.h"
#include "support/UpdateKeys.h"

namespace {

// What the measure stores and publishes.
struct Values {
  double mass = 0, cofg[3] = {0, 0, 0}, mat[6] = {0, 0, 0, 0, 0, 0};
  std::map<std::string, double> parameters; // SI
};

Values Read(ZORISiMeasureInertia_var& m) {
  Values v;
  m->GetMass(v.mass);
  m->GetCoFG(v.cofg[0], v.cofg[1], v.cofg[2]);
  m->GetInertiaMat(v.mat[0], v.mat[1], v.mat[2], v.mat[3], v.mat[4], v.mat[5]);
  v.parameters = testsupport::PublishedValues(m);
  return v;
}

ZORMathTransformation Translation(double x, double y, double z) {
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
  return ZORMathTransformation(c);
}

} // namespace

class ProductFileMeasureTest : public FeatureTest {
protected:
  void SetUp() override {
    // The settings and the main window live with the session: made before the count.
    testsupport::EnableEveryUpdateKey();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("zor_feature_product_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // Part A: a box 10 x 20 x 30 mm; part B: a cube of 10 mm placed at x = 100 mm.
    partA_ = Doc("ZORPart");
    zhost::AddPad(zhost::MainBody(partA_), Box(0, 0, 0, 10, 20, 30));
    partB_ = Doc("ZORPart");
    zhost::AddPad(zhost::MainBody(partB_), Box(0, 0, 0, 10, 10, 10));
    product_ = Doc("ZORProduct");
    ZORProductObject* root = zhost::RootProduct(product_);
    instA_ = zhost::AddInstance(root, partA_);
    instB_ = zhost::AddInstance(root, partB_, Translation(100, 0, 0));
  }
  void TearDown() override {
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    FeatureTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::string File(const char* name) const { return (dir_ / name).string(); }
  ZORResult UpdateContainer(ZORDocument* doc) {
    ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc)));
    return ZORQelMeasFeatServices::UpdateMeasures(c, nullptr);
  }
  ZORMeasUpdateState State() {
    ZORMeasUpdateState s = ZORMeasUpToDate;
    ZORQelMeasFeatServices::CheckMeasureUpdateState(measure_, s);
    return s;
  }

  std::filesystem::path dir_;
  ZORDocument* partA_ = nullptr;
  ZORDocument* partB_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORProductObject* instA_ = nullptr;
  ZORProductObject* instB_ = nullptr;
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
};

TEST_F(ProductFileMeasureTest, ReloadedMeasureKeepsItsValuesAndFollowsTheReloadedParts) {
  // The measure of both parts, as the interactive command keeps it.
  ZORPathElement* paths[2] = {Keep(zhost::PathTo(zhost::PartOf(partA_), {instA_})),
                              Keep(zhost::PathTo(zhost::PartOf(partB_), {instB_}))};
  editor_ = zhost::OpenInEditor(product_);
  measure_ = NewKeptVolumeMeasure("MultiSelection", "Part1", paths, 2);
  ASSERT_FALSE(!measure_);
  ZORISpecObject_var feature(measure_);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  ASSERT_EQ(UpdateContainer(product_), S_OK);
  const Values before = Read(measure_);
  // Default density 1000 kg/m3: A 0.006 kg centred at (5, 10, 15) mm, B
  // 0.001 kg at (105, 5, 5) mm; together 0.007 kg at (135, 65, 95) / 7 mm.
  EXPECT_NEAR(before.mass, 0.007, 1e-12);
  EXPECT_NEAR(before.cofg[0], 0.135 / 7, 1e-12);
  EXPECT_NEAR(before.cofg[1], 0.065 / 7, 1e-12);
  EXPECT_NEAR(before.cofg[2], 0.095 / 7, 1e-12);
  EXPECT_EQ(before.parameters.at("Mass"), before.mass);
  ASSERT_GE(before.parameters.size(), 4u);

  // Everything goes: the measure, the paths, the editor and the three documents.
  measure_ = nullptr;
  feature = nullptr;
  ZORDocument* back = nullptr; // reopens both parts, then the product
  ASSERT_NO_FATAL_FAILURE(SaveCloseReload(
      {{partA_, File("A.zdoc")}, {partB_, File("B.zdoc")}, {product_, File("P.zdoc")}}, editor_, 3,
      back));
  ZORProductObject* root = zhost::RootProduct(back);
  ASSERT_EQ(root->Children().size(), 2u);
  auto* a = dynamic_cast<ZORProductObject*>(root->Children()[0]);
  auto* b = dynamic_cast<ZORProductObject*>(root->Children()[1]);
  ASSERT_TRUE(a && b && a->ShapePart() && b->ShapePart());
  ZORMeasureContainerObject* container = zhost::MeasureContainer(back);
  ASSERT_EQ(container->Members().size(), 1u);
  measure_ = ZORISiMeasureInertia_var(container->Members()[0]);
  ASSERT_TRUE(!!measure_);

  // Stored values and published parameters as they were saved (exact: the
  // file keeps every bit), and nothing to do for the update.
  const Values reloaded = Read(measure_);
  EXPECT_EQ(reloaded.mass, before.mass);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(reloaded.cofg[k], before.cofg[k]) << k;
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(reloaded.mat[k], before.mat[k]) << k;
  EXPECT_EQ(reloaded.parameters, before.parameters);
  EXPECT_EQ(State(), ZORMeasUpToDate);

  // The stored paths lead through the reloaded instances to the reloaded parts.
  ZORListPtrZORPathElement stored;
  ASSERT_EQ(measure_->GetSelectionList(stored), S_OK);
  ASSERT_EQ(stored.Size(), 2);
  const std::vector<std::vector<ZORBaseUnknown*>> expected = {{root, a, a->ShapePart()},
                                                              {root, b, b->ShapePart()}};
  for (int i = 1; i <= 2; ++i) {
    std::vector<ZORBaseUnknown*> elements;
    stored[i]->InitToTopElement();
    while (ZORBaseUnknown* e = stored[i]->NextChildElement())
      elements.push_back(ZORIdentityOf(e));
    EXPECT_EQ(elements, expected[i - 1]) << i;
  }

  // B becomes 20 x 10 x 10 mm: 0.002 kg centred at (110, 5, 5) mm, so the
  // product weighs 0.008 kg centred at (0.03 + 0.22, 0.06 + 0.01, 0.09 + 0.01)
  // / 0.008 mm = (31.25, 8.75, 12.5) mm.
  // The container's initialisation subscribed the measure at load; asking
  // again changes nothing.
  measure_->RebuildSpecObjListAndSubscribe();
  auto* padB = dynamic_cast<ZORFeatureObject*>(b->ShapePart()->MainBody()->Children()[0]);
  ASSERT_NE(padB, nullptr);
  zhost::Modify(padB, Box(0, 0, 0, 20, 10, 10));
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
  ASSERT_EQ(UpdateContainer(back), S_OK);
  EXPECT_EQ(State(), ZORMeasUpToDate);
  const Values after = Read(measure_);
  EXPECT_NEAR(after.mass, 0.008, 1e-12);
  EXPECT_NEAR(after.cofg[0], 0.03125, 1e-12);
  EXPECT_NEAR(after.cofg[1], 0.00875, 1e-12);
  EXPECT_NEAR(after.cofg[2], 0.0125, 1e-12);
  // A fresh measurement of the stored paths gives the same values.
  ZORPathElement* fresh[2] = {stored[1], stored[2]};
  ZORMeasureInertiaAssembly assembly;
  int status = 0;
  ZORSiMeasureItemType type = ItemNone;
  ASSERT_GE(ComputeInertiaFromPaths(fresh, 2, "MultiSelection", &assembly, &status, &type, 1, 0, 1,
                                    1, 1, 1, 1, 0, 1),
            0);
  ZORQelPathUtilsIn::DeleteptrListPathElem(stored);
  EXPECT_NEAR(assembly.GetMass(), after.mass, 1e-15);
  const ZORMathPoint& g = assembly.GetInertiaCenter();
  EXPECT_NEAR(g.GetX(), after.cofg[0], 1e-15);
  EXPECT_NEAR(g.GetY(), after.cofg[1], 1e-15);
  EXPECT_NEAR(g.GetZ(), after.cofg[2], 1e-15);
  const ZORMath3x3Matrix& m = assembly.GetInertiaMatrix();
  const double six[6] = {m.GetCoef(1, 1), m.GetCoef(2, 2), m.GetCoef(3, 3),
                         m.GetCoef(1, 2), m.GetCoef(1, 3), m.GetCoef(2, 3)};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(after.mat[k], six[k], 1e-15) << k;
  // The published parameters follow.
  EXPECT_EQ(after.parameters.at("Mass"), after.mass);
  EXPECT_NEAR(after.parameters.at("Gx"), after.cofg[0], 1e-15);
  EXPECT_NEAR(after.parameters.at("IoxG"), after.mat[0], 1e-15);
  measure_ = nullptr;
}
