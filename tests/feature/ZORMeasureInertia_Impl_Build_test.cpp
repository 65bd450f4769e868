// Recompute of an inertia measure on a two-part product, end to end: the
// geometry changes, the measure reads not up to date, the container update
// measures it again and writes every result back.
#include <cmath>

#include "FeatureFixture.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORMeasureInertiaCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelProviders.h"
#include "feature/ZORIBuild.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORIUpdateProvider.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxValue.h"
#include "knowledge/ZORIParmPublisher.h"
#include "math/ZORMathPlane.h"
#include "math/ZORMathTransformation.h"
#include "product/ZORIContainer.h"
#include "system/ZORSettingRepository.h"
#include "zhost/AxisSystems.h"
#include "zhost/Documents.h"
#include "zhost/Frame.h"
#include "zhost/Moves.h"
#include "zhost/Settings.h"
#include "zhost/System.h"
#include "zhost/Visu.h"

namespace {

ZORMathTransformation Translation(double x, double y, double z) {
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
  return ZORMathTransformation(c);
}

struct Stored {
  double mass = 0, cofg[3] = {0, 0, 0}, mat[6] = {0, 0, 0, 0, 0, 0};
};

Stored Read(ZORISiMeasureInertia_var& m) {
  Stored s;
  m->GetMass(s.mass);
  m->GetCoFG(s.cofg[0], s.cofg[1], s.cofg[2]);
  m->GetInertiaMat(s.mat[0], s.mat[1], s.mat[2], s.mat[3], s.mat[4], s.mat[5]);
  return s;
}

}  // namespace

class BuildTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The repository lives with the session, so it is made before the count.
    // The repository and the main window (which the measurement reaches) live
    // with the session, so they are made before the count.
    SetFlags(1, 1);
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    // Part A: a box 10 x 20 x 30 mm at its origin; part B: a cube of 10 mm.
    // Default density 1000 kg/m3: A weighs 0.006 kg, B 0.001 kg.
    partA_ = Doc("ZORPart");
    padA_ = zhost::AddPad(zhost::MainBody(partA_), Box(0, 0, 0, 10, 20, 30));
    partB_ = Doc("ZORPart");
    padB_ = zhost::AddPad(zhost::MainBody(partB_), Box(0, 0, 0, 10, 10, 10));
    product_ = Doc("ZORProduct");
    root_ = zhost::RootProduct(product_);
    instA_ = zhost::AddInstance(root_, partA_);
    instB_ = zhost::AddInstance(root_, partB_, Translation(100, 0, 0));
    SetFlags(1, 1);
  }
  void TearDown() override {
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    FeatureTest::TearDown();

  }
  static void SetFlags(int general, int inertia) {
    ZORSettingRepository* r = zhost::Settings().Create("MeasureSettings");
    r->WriteSetting("CheckUpdateProd", &general, 1, 0);
    r->WriteSetting("CheckUpdatePart", &general, 1, 0);
    r->WriteSetting("CheckUpdateInertiaProd", &inertia, 1, 0);
    r->WriteSetting("CheckUpdateInertiaPart", &inertia, 1, 0);
  }
  // The two parts of the product as two selection paths, kept as the
  // interactive command keeps a measurement (its values are written again by
  // the first update).
  void TwoPartMeasure() {
    paths2_[0] = Keep(zhost::PathTo(zhost::PartOf(partA_), {instA_}));
    paths2_[1] = Keep(zhost::PathTo(zhost::PartOf(partB_), {instB_}));
    editor_ = zhost::OpenInEditor(product_);
    measure_ = NewKeptVolumeMeasure("MultiSelection", "Part1", paths2_, 2);
    ASSERT_FALSE(!measure_);
    MarkAndUpdate();
  }
  // The SI value of the measure's published parameter `name` (NaN when missing).
  double Parameter(const std::string& name) { return PublishedValue(measure_, name); }
  void MarkAndUpdate() {
    ZORISpecObject_var f(measure_);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
    ASSERT_EQ(UpdateContainer(), S_OK);
  }
  ZORResult UpdateContainer() {
    ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(product_)));
    return ZORQelMeasFeatServices::UpdateMeasures(c, nullptr);
  }
  ZORMeasUpdateState State() {
    ZORMeasUpdateState s = ZORMeasUpToDate;
    ZORQelMeasFeatServices::CheckMeasureUpdateState(measure_, s);
    return s;
  }
  // A fresh measurement of the paths through the driver.
  static void Fresh(ZORPathElement** paths, int n, ZORMeasureInertiaAssembly& a) {
    int status = 0;
    ZORSiMeasureItemType t = ItemNone;
    ASSERT_GE(ComputeInertiaFromPaths(paths, n, "MultiSelection", &a, &status, &t, 1, 0, 1, 1, 1,
                                      1, 1, 0, 1),
              0);
  }
  static void ExpectMatrixOf(const Stored& s, const ZORMeasureInertiaAssembly& a) {
    const ZORMath3x3Matrix& m = a.GetInertiaMatrix();
    const double six[6] = {m.GetCoef(1, 1), m.GetCoef(2, 2), m.GetCoef(3, 3),
                           m.GetCoef(1, 2), m.GetCoef(1, 3), m.GetCoef(2, 3)};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(s.mat[k], six[k], 1e-15) << k;
  }

  ZORDocument* partA_ = nullptr;
  ZORDocument* partB_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORFeatureObject* padA_ = nullptr;
  ZORFeatureObject* padB_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* instA_ = nullptr;
  ZORProductObject* instB_ = nullptr;
  ZORPathElement* paths2_[2] = {nullptr, nullptr};
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
};

TEST_F(BuildTest, EnlargedBoxIsMeasuredAgainByTheContainerUpdate) {
  TwoPartMeasure();
  Stored before = Read(measure_);
  EXPECT_NEAR(before.mass, 0.007, 1e-12);
  EXPECT_EQ(State(), ZORMeasUpToDate);

  // B becomes 20 x 10 x 10 mm: 0.002 kg centred at (110, 5, 5) mm.
  zhost::Modify(padB_, Box(0, 0, 0, 20, 10, 10));
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
  EXPECT_NEAR(Read(measure_).mass, 0.007, 1e-12);  // nothing recomputed yet

  ASSERT_EQ(UpdateContainer(), S_OK);
  Stored after = Read(measure_);
  // Mass 0.006 + 0.002; centre (0.006 (5, 10, 15) + 0.002 (110, 5, 5)) / 0.008 mm.
  EXPECT_NEAR(after.mass, 0.008, 1e-12);
  EXPECT_NEAR(after.cofg[0], 0.03125, 1e-12);
  EXPECT_NEAR(after.cofg[1], 0.00875, 1e-12);
  EXPECT_NEAR(after.cofg[2], 0.0125, 1e-12);
  ZORMeasureInertiaAssembly fresh;
  Fresh(paths2_, 2, fresh);
  EXPECT_NEAR(fresh.GetMass(), 0.008, 1e-12);
  ExpectMatrixOf(after, fresh);
  // The published parameters follow the stored values (SI).
  EXPECT_DOUBLE_EQ(Parameter("Mass"), after.mass);
  EXPECT_NEAR(Parameter("Gx"), after.cofg[0], 1e-15);
  EXPECT_NEAR(Parameter("Gz"), after.cofg[2], 1e-15);
  EXPECT_DOUBLE_EQ(Parameter("IoxG"), after.mat[0]);
  EXPECT_DOUBLE_EQ(Parameter("IxyG"), after.mat[3]);
  ZORUnicodeString name;
  measure_->GetProductName(name);
  EXPECT_EQ(name, ZORUnicodeString("MultiSelection"));
  EXPECT_EQ(State(), ZORMeasUpToDate);
  // No axis system: the canonical frame, and the matrix in it is the one at the origin.
  double coords[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  ASSERT_EQ(measure_->GetASystemCoord(coords), S_OK);
  const double canonical[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(coords[k], canonical[k]) << k;
  double o[6], as[6];
  measure_->GetInertiaMatO(o[0], o[1], o[2], o[3], o[4], o[5]);
  measure_->GetInertiaMatAS(as[0], as[1], as[2], as[3], as[4], as[5]);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(as[k], o[k], 1e-15) << k;
}

TEST_F(BuildTest, UpToDateMeasureIsOnlyRedrawn) {
  TwoPartMeasure();
  ZORISpecObject_var f(measure_);
  const int stamp = f->GetUpdateStamp();
  ZORIBuild_var build(measure_);
  ASSERT_TRUE(!!build);
  EXPECT_EQ(build->Build(), S_OK);
  EXPECT_EQ(f->GetUpdateStamp(), stamp);  // no attribute written
  // The container update leaves a measure in state 0 unmarked: the host's
  // update finds it up to date and does not build it (no redraw).
  const int redraws = zhost::Redraws(f);
  EXPECT_EQ(UpdateContainer(), S_OK);
  EXPECT_EQ(zhost::Redraws(f), redraws);
  EXPECT_EQ(f->GetUpdateStamp(), stamp);
}

TEST_F(BuildTest, DisabledKindIsLeftAlone) {
  TwoPartMeasure();
  zhost::Modify(padB_, Box(0, 0, 0, 20, 10, 10));
  SetFlags(0, 0);
  EXPECT_EQ(UpdateContainer(), E_FAIL);
  EXPECT_NEAR(Read(measure_).mass, 0.007, 1e-12);
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
}

TEST_F(BuildTest, FailedRecomputeDoesNotLookUpToDate) {
  ZORPathElement* path = Keep(zhost::PathTo(zhost::PartOf(partB_), {instB_}));
  measure_ = NewInertia(product_);
  ASSERT_EQ(measure_->SetSelection(&path, 1), S_OK);
  MarkAndUpdate();
  // B's pad becomes an open skin: its body keeps no closed shell, so the
  // part has nothing to measure.
  const zhost::geom::Vec3 skin[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  ZORPolyGeometry plate;
  zhost::geom::Plate(skin, plate);
  zhost::Modify(padB_, std::move(plate));
  ZORMeasureInertiaAssembly fresh;
  int status = 0;
  ZORSiMeasureItemType t = ItemNone;
  ASSERT_LT(ComputeInertiaFromPath(path, &fresh, &status, &t, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1), 0);

  ASSERT_EQ(UpdateContainer(), S_OK);
  Stored s = Read(measure_);
  EXPECT_EQ(s.mass, 0.0);
  for (double v : s.mat) EXPECT_EQ(v, 0.0);
  ZORISpecObject_var f(measure_);
  EXPECT_FALSE(f->IsUpToDate());
  EXPECT_EQ(State(), ZORMeasNotUpToDate);

  // A box again: the next update measures it.
  zhost::Modify(padB_, Box(0, 0, 0, 10, 10, 10));
  ASSERT_EQ(UpdateContainer(), S_OK);
  EXPECT_NEAR(Read(measure_).mass, 0.001, 1e-12);
  EXPECT_EQ(State(), ZORMeasUpToDate);
  EXPECT_TRUE(f->IsUpToDate());
}

TEST_F(BuildTest, MovedInstanceMovesTheCentreByItsDisplacement) {
  ZORPathElement* path = Keep(zhost::PathTo(instB_, {instB_}));
  measure_ = NewInertia(product_);
  ASSERT_EQ(measure_->SetSelection(&path, 1), S_OK);
  MarkAndUpdate();
  Stored before = Read(measure_);
  EXPECT_NEAR(before.cofg[0], 0.105, 1e-12);

  // With the product key off the move only marks the measure; the container
  // update then measures it again.
  SetFlags(0, 0);
  EXPECT_EQ(zhost::MoveProduct(instB_, Translation(130, -20, 40)), 1);
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
  EXPECT_NEAR(Read(measure_).cofg[0], 0.105, 1e-12);
  SetFlags(1, 1);
  ASSERT_EQ(UpdateContainer(), S_OK);
  Stored after = Read(measure_);
  const double d[3] = {0.030, -0.020, 0.040};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(after.cofg[k], before.cofg[k] + d[k], 1e-12) << k;
  EXPECT_NEAR(after.mass, before.mass, 1e-15);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(after.mat[k], before.mat[k], 1e-15) << k;
  EXPECT_EQ(State(), ZORMeasUpToDate);
}

// A whole product measured: an edit of one of its parts marks the measure,
// and the container update measures the product again.
TEST_F(BuildTest, AMeasureOfTheWholeProductFollowsAnEditOfOneOfItsParts) {
  ZORPathElement* path = Keep(zhost::PathTo(root_, {}));
  measure_ = NewInertia(product_);
  ASSERT_EQ(measure_->SetSelection(&path, 1), S_OK);
  ASSERT_EQ(measure_->RebuildSpecObjListAndSubscribe(), S_OK);  // as at its creation
  MarkAndUpdate();
  EXPECT_NEAR(Read(measure_).mass, 0.007, 1e-12);
  ASSERT_EQ(State(), ZORMeasUpToDate);

  zhost::Modify(padB_, Box(0, 0, 0, 20, 10, 10));
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
  ASSERT_EQ(UpdateContainer(), S_OK);
  Stored after = Read(measure_);
  EXPECT_NEAR(after.mass, 0.008, 1e-12);
  EXPECT_NEAR(after.cofg[0], 0.03125, 1e-12);
  EXPECT_EQ(State(), ZORMeasUpToDate);
}

// A selection stored from inside the edited part, [part, body, pad], is
// replaced by the pad's full path [root, part, body, pad] while the part is
// edited in place.
TEST_F(BuildTest, SelectionsAreReplacedWhileAPartIsEdited) {
  ZORPathElement* inside = Keep(zhost::PathInActivePart(pad1_));
  ZORISiMeasureInertia_var m = NewInertia(doc_);
  ASSERT_EQ(m->SetSelection(&inside, 1), S_OK);
  ZORFrmEditor* editor = zhost::OpenInEditor(doc_);
  zhost::SetUIActive(PathTo(zhost::PartOf(doc_)), editor);
  ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  const std::string out = zhost::CaptureStdout([&] { ZORQelMeasFeatServices::UpdateMeasures(c, nullptr); });
  EXPECT_EQ(out, "Replace Measure Selections\n");
  ZORListPtrZORPathElement paths;
  ASSERT_EQ(m->GetSelectionList(paths), S_OK);
  ASSERT_EQ(paths.Size(), 1);
  EXPECT_EQ(Aliases(paths[1]), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.1"}));
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
  // Stored as built now: a second update replaces nothing.
  EXPECT_EQ(zhost::CaptureStdout([&] { ZORQelMeasFeatServices::UpdateMeasures(c, nullptr); }), "");
  m = nullptr;
  zhost::CloseEditor(editor);
}

// The host's document update runs the container's update provider, which
// updates the measures the settings let update.
TEST_F(BuildTest, DocumentUpdateRunsTheContainerUpdateProvider) {
  ZORPathElement* path = PathTo(pad1_);
  measure_ = NewInertia(doc_);
  ZORISiMeasureInertia_var& m = measure_;
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ASSERT_EQ(QEL_UpdateProvider(doc_, c), S_OK);
  ZORISpecObject_var f(m);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
  ASSERT_EQ(zhost::UpdateDocument(doc_), S_OK);
  // Pad.1 is 10 x 20 x 30 mm at 1000 kg/m3: 0.006 kg.
  EXPECT_NEAR(Read(m).mass, 0.006, 1e-12);

  // Enlarged to 20 x 20 x 30 mm: 0.012 kg, centre (10, 10, 15) mm.
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
  ASSERT_EQ(zhost::UpdateDocument(doc_), S_OK);
  Stored s = Read(m);
  EXPECT_NEAR(s.mass, 0.012, 1e-12);
  EXPECT_NEAR(s.cofg[0], 0.01, 1e-12);
  EXPECT_NEAR(s.cofg[1], 0.01, 1e-12);
  EXPECT_NEAR(s.cofg[2], 0.015, 1e-12);
  EXPECT_EQ(State(), ZORMeasUpToDate);
  EXPECT_TRUE(f->IsUpToDate());

  // The provider itself: 1 when the measures were updated; 0 when the
  // settings let none update (the measure keeps its values).
  ZORIUpdateProvider_var provider(c);
  ASSERT_TRUE(!!provider);
  EXPECT_EQ(provider->Update(zhost::PartOf(doc_), nullptr), 1);
  zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 30));
  SetFlags(0, 0);
  EXPECT_EQ(provider->Update(zhost::PartOf(doc_), nullptr), 0);
  EXPECT_NEAR(Read(m).mass, 0.012, 1e-12);
  EXPECT_EQ(State(), ZORMeasNotUpToDate);

  EXPECT_EQ(zhost::UpdateDocument(nullptr), E_FAIL);
}

// A recompute caused by the selection alone keeps the axis system's stamp,
// so a later move of the axis system is still followed: only the matrix in
// the axis system is computed again, from the stored mass, centre and matrix.
TEST_F(BuildTest, AxisSystemIsFollowedAfterAGeometryChange) {
  ZORPathElement* path = PathTo(pad1_);
  ZORISiMeasureInertia_var m = NewInertia(doc_);
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ASSERT_EQ(m->SetASystemPathElem(PathTo(axis_)), S_OK);
  ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ZORISpecObject_var f(m);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
  ASSERT_EQ(ZORQelMeasFeatServices::UpdateMeasures(c, zhost::PartOf(doc_)), S_OK);

  // 20 x 20 x 30 mm: m = 0.012 kg, G = (0.01, 0.01, 0.015) m, at G
  // diag(m/12 (b² + c²), m/12 (a² + c²), m/12 (a² + b²)) = diag(1.3e-6, 1.3e-6, 8e-7).
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  ASSERT_EQ(ZORQelMeasFeatServices::UpdateMeasures(c, zhost::PartOf(doc_)), S_OK);
  Stored s = Read(m);
  EXPECT_NEAR(s.mass, 0.012, 1e-12);

  // The axis system moves to (1000, 0, 0) mm. d = G - O = (-0.99, 0.01, 0.015) m,
  // |d|² = 0.980425; in the axis system I = I_G + m (|d|² E - d dᵀ).
  ZORMathAxis moved(ZORMathPoint(1000, 0, 0), ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0),
                    ZORMathVector(0, 0, 1));
  zhost::MoveAxisSystem(axis_, moved);
  ZORIBuild_var build(m);
  ASSERT_EQ(build->Build(), S_OK);
  double as[6];
  ASSERT_EQ(m->GetInertiaMatAS(as[0], as[1], as[2], as[3], as[4], as[5]), S_OK);
  const double expected[6] = {1.3e-6 + 0.012 * (0.980425 - 0.9801),
                              1.3e-6 + 0.012 * (0.980425 - 0.0001),
                              8e-7 + 0.012 * (0.980425 - 0.000225),
                              -0.012 * (-0.99 * 0.01),
                              -0.012 * (-0.99 * 0.015),
                              -0.012 * (0.01 * 0.015)};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(as[k], expected[k], 1e-15) << k;
  double coords[12];
  ASSERT_EQ(m->GetASystemCoord(coords), S_OK);
  EXPECT_EQ(coords[9], 1000.0);
  // The stored results of the selection are kept.
  Stored after = Read(m);
  EXPECT_EQ(after.mass, s.mass);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(after.mat[k], s.mat[k]) << k;
}

// A measure saved without its axis-system feature follows the feature on its
// axis-system path: each recompute stores that feature's stamp, so every
// later move of the axis system is followed, not only the first.
TEST_F(BuildTest, AnAxisSystemKeptOnlyAsAPathIsFollowedAfterEveryRecompute) {
  ZORPathElement* path = PathTo(pad1_);
  ZORISiMeasureInertia_var m = NewInertia(doc_);
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ASSERT_EQ(m->SetASystemPathElem(PathTo(axis_)), S_OK);
  ASSERT_EQ(ZORQelMeasFeatServices::RemoveSpecObjAxisSystem(m), S_OK);
  ZORISpecObject_var f(m);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
  ZORIBuild_var build(m);
  ASSERT_TRUE(!!build);
  ASSERT_EQ(build->Build(), S_OK);
  ZORISpecObject_var axisFeature(static_cast<ZORBaseUnknown*>(axis_));
  for (const double x : {0.0, 1000.0, 2500.0}) {
    SCOPED_TRACE(x);
    if (x != 0.0) {
      zhost::MoveAxisSystem(axis_, ZORMathAxis(ZORMathPoint(x, 0, 0), ZORMathVector(1, 0, 0),
                                               ZORMathVector(0, 1, 0), ZORMathVector(0, 0, 1)));
      ASSERT_EQ(build->Build(), S_OK);
    }
    int stamp = 0;
    ASSERT_EQ(ZORQelMeasFeatServices::GetUpdateStampAxisSystem(m, stamp), S_OK);
    EXPECT_EQ(stamp, axisFeature->GetUpdateStamp());
    double coords[12];
    ASSERT_EQ(m->GetASystemCoord(coords), S_OK);
    EXPECT_EQ(coords[9], x);
    ZORMeasUpdateState overall = ZORMeasBroken, selection = ZORMeasBroken, axis = ZORMeasBroken;
    ZORQelMeasFeatServices::CheckMeasureInertiaUpdateState(m, overall, selection, axis, 1);
    EXPECT_EQ(axis, ZORMeasUpToDate);
  }
}

// Two faces of 0.1 x 0.2 m, A over [0, 0.1] x [0, 0.2] and B over
// [0.2, 0.3] x [0, 0.2], kept as one planar measure (density 1.0, 0.02 kg
// each, G = (0.15, 0.1, 0)): the recompute gives the moments of the pair,
//   about x: 0.04 · 0.2² / 12; about y: 0.04 · 0.1² / 12 + 0.04 · 0.1²; about z: their sum,
// and the matrix in the canonical frame is the pair's at the origin,
//   xx = 0.04 · (0.2² / 12 + 0.1²), yy = Σ 0.02 · (0.1² / 12 + x²), xy = -Σ 0.02 · x · 0.1.
TEST_F(BuildTest, TwoPlanarFacesAreMeasuredAgainWithTheirMoments) {
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(doc_), "HybridBody");
  ZORPathElement* paths[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    const double x0 = 200.0 * i;
    const zhost::geom::Vec3 corners[4] = {
        {x0, 0, 0}, {x0 + 100, 0, 0}, {x0 + 100, 200, 0}, {x0, 200, 0}};
    ZORPolyGeometry plate;
    ASSERT_EQ(zhost::geom::Plate(corners, plate), S_OK);
    paths[i] = PathTo(zhost::AddFeature(set, "Extrude", std::move(plate)));
  }
  ZORISiMeasureInertia_var m = NewInertia(doc_);
  ASSERT_EQ(m->SetSelection(paths, 2), S_OK);
  ASSERT_EQ(m->SetItemType(ItemPlanar), S_OK);
  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE(build);
    ZORISpecObject_var f(m);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
    ASSERT_EQ(ZORIBuild_var(m)->Build(), S_OK);
    const double mass = 0.04;
    double m1 = 0, m2 = 0, m3 = 0;
    m->GetInertiaMoment(m1, m2, m3);
    EXPECT_NEAR(m1, mass * 0.04 / 12, 1e-15);
    EXPECT_NEAR(m2, mass * 0.01 / 12 + mass * 0.01, 1e-15);
    EXPECT_NEAR(m3, mass * 0.05 / 12 + mass * 0.01, 1e-15);
    double as[6];
    m->GetInertiaMatAS(as[0], as[1], as[2], as[3], as[4], as[5]);
    const double xx = mass * (0.04 / 12 + 0.01);
    const double yy = 0.02 * (0.01 / 12 + 0.0025) + 0.02 * (0.01 / 12 + 0.0625);
    const double expected[6] = {xx, yy, xx + yy, -0.02 * (0.05 + 0.25) * 0.1, 0, 0};
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(as[k], expected[k], 1e-15) << k;
  }
}

// One planar face of 0.1 x 0.2 m, A over [0, 0.1] x [0, 0.2] at density 1.0
// (m = 0.02 kg, G = (0.05, 0.1, 0)); at G in absolute axes
// diag(m 0.2²/12, m 0.1²/12, m 0.05/12). Its matrix in an axis system at O' with
// the absolute directions is I_G + m (|d|² E - d dᵀ), d = G - O', both when
// the selection is measured and when only the axis system moved (from the
// stored values, which show the matrix at G in the principal frame).
TEST_F(BuildTest, APlanarMeasureFollowsItsAxisSystemInAbsoluteAxes) {
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(doc_), "HybridBody");
  const zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {0, 200, 0}};
  ZORPolyGeometry plate;
  ASSERT_EQ(zhost::geom::Plate(corners, plate), S_OK);
  ZORPathElement* path = PathTo(zhost::AddFeature(set, "Extrude", std::move(plate)));
  ZORISiMeasureInertia_var m = NewInertia(doc_);
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ASSERT_EQ(m->SetItemType(ItemPlanar), S_OK);
  ASSERT_EQ(m->SetASystemPathElem(PathTo(axis_)), S_OK);
  ZORISpecObject_var f(m);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
  ZORIBuild_var build(m);
  ASSERT_EQ(build->Build(), S_OK);
  const double mass = 0.02, gx = 0.05, gy = 0.1;
  const double atG[3] = {mass * 0.04 / 12, mass * 0.01 / 12, mass * 0.05 / 12};
  for (const double x : {0.0, 1.0}) {
    SCOPED_TRACE(x);
    if (x != 0.0) {
      zhost::MoveAxisSystem(axis_, ZORMathAxis(ZORMathPoint(1000 * x, 0, 0), ZORMathVector(1, 0, 0),
                                               ZORMathVector(0, 1, 0), ZORMathVector(0, 0, 1)));
      ASSERT_EQ(build->Build(), S_OK);
    }
    const double dx = gx - x, dy = gy, d2 = dx * dx + dy * dy;
    const double expected[6] = {atG[0] + mass * (d2 - dx * dx),
                                atG[1] + mass * (d2 - dy * dy),
                                atG[2] + mass * d2,
                                -mass * dx * dy,
                                0,
                                0};
    double as[6];
    ASSERT_EQ(m->GetInertiaMatAS(as[0], as[1], as[2], as[3], as[4], as[5]), S_OK);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(as[k], expected[k], 1e-15) << k;
  }
}

// A measure stored as planar (item type 8) is measured again in 2-D mode,
// without the real density: a rectangle of 0.1 x 0.2 m keeps type 8, density
// 1.0 and mass = area. The same rectangle stored as a surface measure is
// measured as a surface.
TEST_F(BuildTest, APlanarMeasureIsMeasuredAgainInTwoDimensionalMode) {
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(doc_), "HybridBody");
  const zhost::geom::Vec3 corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {0, 200, 0}};
  ZORPolyGeometry plate;
  ASSERT_EQ(zhost::geom::Plate(corners, plate), S_OK);
  ZORFeatureObject* surface = zhost::AddFeature(set, "Extrude", std::move(plate));
  ZORPathElement* path = PathTo(surface);
  for (const int stored : {int(ItemPlanar), int(ItemSurface)}) {
    SCOPED_TRACE(stored);
    ZORISiMeasureInertia_var m = NewInertia(doc_);
    ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
    ASSERT_EQ(m->SetItemType(stored), S_OK);
    ZORISpecObject_var f(m);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
    ASSERT_EQ(ZORIBuild_var(m)->Build(), S_OK);
    int type = 0;
    double area = 0, density = 0, mass = 0;
    m->GetItemType(type);
    m->GetArea(area);
    m->GetDensity(density);
    m->GetMass(mass);
    EXPECT_EQ(type, stored);
    EXPECT_NEAR(area, 0.02, 1e-15);
    if (stored == ItemPlanar) {
      EXPECT_EQ(density, 1.0);
      EXPECT_NEAR(mass, 0.02, 1e-15);
    } else {
      EXPECT_NE(density, 1.0);
    }
  }
}

namespace {

// The face of the pad whose measurable plane has its centre at (x, y, z) mm.
// A new reference, or null.
ZORBRepElement* FaceAt(ZORFeatureObject* pad, double cx, double cy, double z) {
  for (int k = 1;; ++k) {
    ZORBRepElement* face = zhost::Face(pad, k);
    if (!face) return nullptr;
    ZORMathPlane plane;
    const ZORMathPoint& o = plane.GetOrigin();
    if (face->GetPlane(plane) == S_OK && std::fabs(o.GetX() - cx) < 1e-9 &&
        std::fabs(o.GetY() - cy) < 1e-9 && std::fabs(o.GetZ() - z) < 1e-9)
      return face;
    face->Release();
  }
}

// The plane centre of the leaf of a stored path (mm), and the leaf's feature.
struct Leaf {
  double x = -1, y = -1, z = -1;
  std::string feature;
};
Leaf LeafOf(ZORPathElement* path) {
  Leaf out;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  auto* face = dynamic_cast<ZORBRepElement*>(leaf ? ZORIdentityOf(leaf) : nullptr);
  ZORMathPlane plane;
  if (!face || face->GetPlane(plane) != S_OK) return out;
  out.x = plane.GetOrigin().GetX();
  out.y = plane.GetOrigin().GetY();
  out.z = plane.GetOrigin().GetZ();
  out.feature = face->Owner()->AliasText();
  return out;
}

}  // namespace

// A measure on the top face of a box whose body is rebuilt (the box made
// 15 x 25 x 30 mm from the same corner): while part A is edited in place the
// update replaces the stored path by the face's full path, which the
// selection repairs to the rebuilt box's top face; the measure then watches
// the new feature, and a second update finds nothing to replace. A face is
// not measurable by itself, so the values are the zeros of a refused
// measurement, as before the rebuild.
TEST_F(BuildTest, AMeasureOnAFaceOfARebuiltBodyFollowsTheFacesSuccessor) {
  ZORBRepElement* top = FaceAt(padA_, 5, 10, 30);
  ASSERT_NE(top, nullptr);
  paths2_[0] = Keep(zhost::PathInActivePart(top));
  top->Release();
  measure_ = NewInertia(product_);
  ASSERT_EQ(measure_->SetSelection(paths2_, 1), S_OK);
  ZORFeatureObject* rebuilt = zhost::Rebuild(padA_, Box(0, 0, 0, 15, 25, 30));
  ASSERT_NE(rebuilt, nullptr);

  editor_ = zhost::OpenInEditor(product_);
  zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(partA_), {instA_})), editor_);
  // Nothing of a product is updated while one of its parts is edited.
  EXPECT_EQ(zhost::CaptureStdout([&] { EXPECT_EQ(UpdateContainer(), E_FAIL); }),
            "Replace Measure Selections\n");
  ZORListPtrZORPathElement paths;
  ASSERT_EQ(measure_->GetSelectionList(paths), S_OK);
  ASSERT_EQ(paths.Size(), 1);
  const Leaf leaf = LeafOf(paths[1]);
  EXPECT_EQ(leaf.feature, "Pad.2");
  EXPECT_NEAR(leaf.x, 7.5, 1e-9);
  EXPECT_NEAR(leaf.y, 12.5, 1e-9);
  EXPECT_NEAR(leaf.z, 30.0, 1e-9);
  EXPECT_EQ(Aliases(paths[1]).size(), 5u); // [part document's root, part, body, feature, face]
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
  ZORListValZORISpecObject_var watched;
  ASSERT_EQ(ZORQelMeasFeatServices::GetSpecObjList(measure_, watched), S_OK);
  ASSERT_EQ(watched.Size(), 1);
  ZORISpecObject* rebuiltObject = rebuilt;
  EXPECT_EQ(ZORIdentityOf(watched[1]), ZORIdentityOf(rebuiltObject));
  EXPECT_EQ(zhost::CaptureStdout([&] { UpdateContainer(); }), "");
  // Edited no more: the measure repaired is updated.
  zhost::SetUIActive(Keep(zhost::PathTo(root_)), editor_);
  EXPECT_EQ(UpdateContainer(), S_OK);
  double area = -1;
  measure_->GetArea(area);
  EXPECT_EQ(area, 0.0);
}

// Every selection stored passes through the repair: a path to a face of the
// box taken in, given to an inertia measure or to a generic one, is stored
// as the path to the rebuilt box's face; the caller's path is repaired in
// place. A path to a cell that has no successor is stored as it is.
TEST_F(BuildTest, StoredSelectionsDesignateTheSuccessorsFace) {
  ZORBRepElement* top = FaceAt(padA_, 5, 10, 30);
  ZORBRepElement* side = FaceAt(padA_, 10, 10, 15); // the face x = 10 moves to x = 15
  ASSERT_TRUE(top && side);
  ASSERT_NE(zhost::Rebuild(padA_, Box(0, 0, 0, 15, 25, 30)), nullptr);
  struct Row {
    const char* name;
    ZORBRepElement* face;
    bool inertia;
    const char* feature;
    double x, y, z;
  };
  const Row rows[] = {
      {"inertia, top face", top, true, "Pad.2", 7.5, 12.5, 30},
      {"generic, top face", top, false, "Pad.2", 7.5, 12.5, 30},
      {"inertia, moved face", side, true, "Pad.1", 10, 10, 15},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZORPathElement* path = Keep(zhost::PathTo(row.face, {instA_}));
    ZORListPtrZORPathElement stored;
    if (row.inertia) {
      ZORISiMeasureInertia_var m = NewInertia(product_);
      ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
      ASSERT_EQ(m->GetSelectionList(stored), S_OK);
    } else {
      ZORISiMeasure_var g = NewGeneric(product_);
      ASSERT_EQ(ZORQelMeasFeatServices::AddSelectionInMultiSel_i(1, g, path, 0), S_OK);
      ASSERT_EQ(ZORQelMeasFeatServices::GetSelections(g, stored), S_OK);
      ZORListValZORISpecObject_var watched;
      ASSERT_EQ(ZORQelMeasFeatServices::GetSpecObjList_i(1, g, watched), S_OK);
      ASSERT_EQ(watched.Size(), 1);
      EXPECT_EQ(dynamic_cast<ZORModelObject*>(ZORIdentityOf(watched[1]))->AliasText(), row.feature);
    }
    ASSERT_GE(stored.Size(), 1);
    for (ZORPathElement* p : {stored[1], path}) {
      const Leaf leaf = LeafOf(p);
      EXPECT_EQ(leaf.feature, row.feature);
      EXPECT_NEAR(leaf.x, row.x, 1e-9);
      EXPECT_NEAR(leaf.y, row.y, 1e-9);
      EXPECT_NEAR(leaf.z, row.z, 1e-9);
    }
    EXPECT_EQ(Aliases(stored[1]).size(), 6u); // [root, instance, part, body, feature, face]
    ZORQelPathUtilsIn::DeleteptrListPathElem(stored);
  }
  top->Release();
  side->Release();
}
