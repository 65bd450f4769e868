// Inertia measures of a part referred to an axis system turned about a skew
// axis and shifted. The matrix a measure keeps in that axis system, and the
// parameters it publishes, equal the closed form of the body expressed in the
// turned frame (entry (i, j) = a_iᵀ·I_O·a_j, I_O the matrix at the frame's
// origin by the parallel-axis theorem), whether the geometry was measured
// again or only the axis system moved; for a solid L and for a turned plate
// kept as a planar measure. Then: an axis system whose feature is gone, and a
// measurement that fails.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "feature/ZORIBuild.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "partdesign/ZORShapeDesignObjects.h"
#include "product/ZORIContainer.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "support/UpdateKeys.h"
#include "zhost/AxisSystems.h"
#include "zhost/Inject.h"

using namespace testsupport; // the closed forms of the bodies

namespace {

constexpr double kDensity = 1000; // the default material

// The L prism 0..a × 0..10 ∪ 0..10 × 10..20 (mm), 10 mm high, as two blocks.
std::vector<BlockMm> LBlocks(double a) { return {{0, 0, 0, a, 10, 10}, {0, 10, 0, 10, 10, 10}}; }
ZORPolyGeometry LPrism(double a) {
  const zhost::geom::Point2 polygon[6] = {{0, 0}, {a, 0}, {a, 10}, {10, 10}, {10, 20}, {0, 20}};
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Prism(polygon, 10, g), S_OK);
  return g;
}
Body L(double a) {
  std::vector<Body> blocks;
  for (const BlockMm& b : LBlocks(a))
    blocks.push_back(Block(b, kDensity));
  return Sum(blocks);
}

// A rectangle of the xy plane turned and shifted by `p` (mm), as a plate.
ZORPolyGeometry TurnedPlate(const RectMm& r, const Rigid& p) {
  zhost::geom::Vec3 corners[4];
  const V3 local[4] = {
      {r.x0, r.y0, 0}, {r.x0 + r.a, r.y0, 0}, {r.x0 + r.a, r.y0 + r.b, 0}, {r.x0, r.y0 + r.b, 0}};
  for (int k = 0; k < 4; ++k) {
    const V3 c = Apply(p, local[k], 1.0);
    corners[k] = {c[0], c[1], c[2]};
  }
  ZORPolyGeometry g;
  EXPECT_EQ(zhost::geom::Plate(corners, g), S_OK);
  return g;
}

// A reference frame: the axes are the columns of the turn, the origin its
// shift (mm for the host, m for the closed form).
struct Frame {
  V3 originMm;
  std::array<V3, 3> axes;
  V3 OriginM() const { return {originMm[0] * 1e-3, originMm[1] * 1e-3, originMm[2] * 1e-3}; }
  ZORMathAxis Host() const { return HostAxis(originMm, axes); }
};
Frame FrameOf(const Rigid& p) {
  Frame f;
  for (int i = 0; i < 3; ++i) {
    f.originMm[i] = p.t[i];
    for (int k = 0; k < 3; ++k)
      f.axes[i][k] = p.R[k][i];
  }
  return f;
}

const Frame kA1 = FrameOf(Turn(1, 2, -2, 50 * M_PI / 180, 30, -40, 70));
const Frame kA2 = FrameOf(Turn(-3, 1, 2, 200 * M_PI / 180, -120, 15, 40));
const Frame kA3 = FrameOf(Turn(2, -1, 1, 110 * M_PI / 180, 5, 60, -25));
const Rigid kPlateTurn = Turn(1, 1, 1, 35 * M_PI / 180, 40, -10, 25);

const char* const kAsNames[6] = {"IoxA", "IoyA", "IozA", "IxyA", "IxzA", "IyzA"};

// What a measure keeps (SI; the axis system's origin in mm).
struct Kept {
  double mass = 0, g[3]{}, matG[6]{}, matA[6]{}, coords[12]{};
};
Kept Read(ZORISiMeasureInertia* m) {
  Kept k;
  m->GetMass(k.mass);
  m->GetCoFG(k.g[0], k.g[1], k.g[2]);
  m->GetInertiaMat(k.matG[0], k.matG[1], k.matG[2], k.matG[3], k.matG[4], k.matG[5]);
  m->GetInertiaMatAS(k.matA[0], k.matA[1], k.matA[2], k.matA[3], k.matA[4], k.matA[5]);
  m->GetASystemCoord(k.coords);
  return k;
}

double Scale(const Body& b) { return std::max({b.I[0][0], b.I[1][1], b.I[2][2]}); }

// The measure's mass and centre are the body's; its matrix in the axis system
// and the published "IoxA" to "IyzA" are the body's in `f` (a planar measure
// publishes no matrix in an axis system); its stored frame is `f`.
void ExpectInFrame(ZORISiMeasureInertia* m, const Body& body, const Frame& f,
                   bool published = true) {
  const Kept k = Read(m);
  EXPECT_NEAR(k.mass, body.mass, 1e-9 * body.mass);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(k.g[i], body.g[i], 1e-12) << "G " << i;
  const std::array<double, 6> want = Six(InAxes(body, f.OriginM(), f.axes));
  const double tol = 1e-9 * Scale(body) * 50;
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(k.matA[i], want[i], tol) << kAsNames[i];
    if (published) {
      EXPECT_NEAR(PublishedValue(m, kAsNames[i]), want[i], tol) << kAsNames[i];
    } else {
      EXPECT_TRUE(std::isnan(PublishedValue(m, kAsNames[i]))) << kAsNames[i];
    }
  }
  for (int d = 0; d < 3; ++d)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(k.coords[3 * d + c], f.axes[d][c], 1e-12) << "direction " << d;
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(k.coords[9 + c], f.originMm[c], 1e-9) << "origin";
}

struct States {
  ZORMeasUpdateState overall = ZORMeasBroken, selection = ZORMeasBroken, axis = ZORMeasBroken;
};
States StatesOf(ZORISiMeasureInertia* measure) {
  ZORISiMeasureInertia_var m(measure);
  States s;
  ZORQelMeasFeatServices::CheckMeasureInertiaUpdateState(m, s.overall, s.selection, s.axis, 1);
  return s;
}

// The steps of both tests: a geometry edit is measured again (selection
// state 1), a move of the axis system alone recomputes only what depends on
// it (selection state 0, axis-system state 1) and keeps the stored results.
struct Step {
  const char* what;
  bool edit;          // the geometry changes to the step's
  const Frame* frame; // the axis system moves there
};

} // namespace

class TurnedAxisSystemTest : public FeatureTest {
protected:
  void SetUp() override {
    // The repository and the main window live with the session.
    testsupport::EnableEveryUpdateKey();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    zhost::Modify(pad1_, LPrism(20));
    zhost::MoveAxisSystem(axis_, kA1.Host());
    editor_ = zhost::OpenInEditor(doc_);
  }
  void TearDown() override {
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    FeatureTest::TearDown();
  }
  // A measure of `path` referred to the axis system, as the interactive
  // command keeps it (zero values), then built once.
  void KeepMeasure(ZORPathElement* path, int itemType, const char* key) {
    const double z[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const int custom[13] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_EQ(CreateMeasureInertiaFeature(key, "Part1", "Leaf", &path, 1, PathTo(axis_), 0,
                                          itemType, 0, 0, 0, 0, z, z, z, z, z, z, z, z, z, custom,
                                          measure_, 0),
              S_OK);
    ASSERT_TRUE(!!measure_);
    ZORISpecObject_var f(measure_);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
    ASSERT_EQ(Build(), S_OK);
  }
  ZORResult Build() { return ZORIBuild_var(measure_)->Build(); }
  // Step `s`: `edit` run when it edits, the axis system moved to its frame;
  // the states before the build, the build, `expect`, the stored results of
  // the selection when only the axis system moved, and the measure up to date.
  void RunStep(const Step& s, const std::function<void()>& edit,
               const std::function<void()>& expect) {
    const Kept before = Read(measure_);
    if (s.edit) edit();
    if (s.frame != current_) zhost::MoveAxisSystem(axis_, s.frame->Host());
    current_ = s.frame;
    const States st = StatesOf(measure_);
    EXPECT_EQ(st.selection, s.edit ? ZORMeasNotUpToDate : ZORMeasUpToDate);
    if (!s.edit) {
      EXPECT_EQ(st.axis, ZORMeasNotUpToDate);
    }
    ASSERT_EQ(Build(), S_OK);
    expect();
    if (!s.edit) {
      // Only the axis system moved: the results of the selection are kept as stored.
      const Kept after = Read(measure_);
      EXPECT_EQ(after.mass, before.mass);
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(after.matG[i], before.matG[i]) << i;
    }
    EXPECT_EQ(StatesOf(measure_).overall, ZORMeasUpToDate);
  }

  const Frame* current_ = &kA1; // where the axis system stands
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
};

TEST_F(TurnedAxisSystemTest, AVolumeMeasureKeepsItsMatrixInTheTurnedAxisSystem) {
  KeepMeasure(PathTo(pad1_), ItemVolume, "InertiaVolume");
  {
    SCOPED_TRACE("first update");
    ExpectInFrame(measure_, L(20), kA1);
  }
  struct VolumeStep : Step {
    double bar;
  };
  const VolumeStep steps[] = {
      {{"the L made longer", true, &kA1}, 45},
      {{"the axis system turned and moved", false, &kA2}, 45},
      {{"the L made shorter and the axis system moved", true, &kA3}, 15},
      {{"the axis system moved back", false, &kA1}, 15},
  };
  for (const VolumeStep& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_NO_FATAL_FAILURE(RunStep(
        s, [&] { zhost::Modify(pad1_, LPrism(s.bar)); },
        [&] { ExpectInFrame(measure_, L(s.bar), *s.frame); }));
    EXPECT_EQ(StatesOf(measure_).axis, ZORMeasUpToDate);
  }
}

// A plate turned out of the xy plane, kept as a planar measure (density 1,
// mass = area): its matrix at G is stored in its principal frame, and the
// matrix in the turned axis system still equals the plate's closed form.
TEST_F(TurnedAxisSystemTest, APlanarMeasureKeepsItsMatrixInTheTurnedAxisSystem) {
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(doc_), "HybridBody");
  const RectMm first{0, 0, 100, 200}, second{-20, 10, 60, 150};
  ZORFeatureObject* plate = zhost::AddFeature(set, "Extrude", TurnedPlate(first, kPlateTurn));
  KeepMeasure(PathTo(plate), ItemPlanar, "Inertia2DSurface");
  {
    SCOPED_TRACE("first update");
    ExpectInFrame(measure_, Placed(Plate(first, 1.0), kPlateTurn), kA1, false);
    int type = 0;
    measure_->GetItemType(type);
    EXPECT_EQ(type, ItemPlanar);
  }
  struct PlanarStep : Step {
    const RectMm* rect;
  };
  const PlanarStep steps[] = {
      {{"the plate made smaller", true, &kA1}, &second},
      {{"the axis system turned and moved", false, &kA2}, &second},
      {{"the plate made larger and the axis system moved", true, &kA3}, &first},
      {{"the axis system moved back", false, &kA1}, &first},
  };
  for (const PlanarStep& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_NO_FATAL_FAILURE(RunStep(
        s, [&] { zhost::Modify(plate, TurnedPlate(*s.rect, kPlateTurn)); },
        [&] {
          ExpectInFrame(measure_, Placed(Plate(*s.rect, 1.0), kPlateTurn), *s.frame, false);
        }));
  }
}

// The axis system deleted from the part, and the part saved and loaded
// again: the measure's axis-system path no longer leads to an object while
// its stamp is stored (axis-system state 2). The next build keeps the
// results of the selection and refers the matrix to the canonical frame: it
// stores the frame 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0 and the matrix at the
// origin, and no axis-system stamp from then on (state 3).
TEST_F(TurnedAxisSystemTest, AnAxisSystemWhoseFeatureIsGoneGivesTheCanonicalFrame) {
  KeepMeasure(PathTo(pad1_), ItemVolume, "InertiaVolume");
  ExpectInFrame(measure_, L(20), kA1);
  ASSERT_EQ(ZORRemoveModelChild(body_, axis_), S_OK);
  axis_ = nullptr;
  measure_ = nullptr;
  ZORDocument* back = nullptr;
  ASSERT_NO_FATAL_FAILURE(SaveCloseReload({{doc_, TempFile("gone.zdoc")}}, editor_, 1, back));
  doc_ = back;
  editor_ = zhost::OpenInEditor(back);
  ASSERT_EQ(zhost::MeasureContainer(back)->Members().size(), 1u);
  measure_ = ZORISiMeasureInertia_var(zhost::MeasureContainer(back)->Members()[0]);
  ASSERT_TRUE(!!measure_);
  const Kept before = Read(measure_);

  ZORMeasUpdateState axis = ZORMeasUpToDate;
  EXPECT_EQ(ZORQelMeasFeatServices::CheckMeasureASUpdateState(measure_, axis), 2);
  EXPECT_EQ(axis, ZORMeasBroken);
  const States st = StatesOf(measure_);
  EXPECT_EQ(st.selection, ZORMeasUpToDate);
  EXPECT_EQ(st.overall, ZORMeasNotUpToDate);

  ASSERT_EQ(Build(), S_OK);
  const Kept after = Read(measure_);
  const double canonical[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(after.coords[i], canonical[i]) << i;
  const Body l = L(20);
  const std::array<double, 6> atO = Six(AtPoint(l, {0, 0, 0}));
  const double tol = 50e-9 * Scale(l);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(after.matA[i], atO[i], tol) << kAsNames[i];
    EXPECT_NEAR(PublishedValue(measure_, kAsNames[i]), atO[i], tol) << kAsNames[i];
    EXPECT_EQ(after.matG[i], before.matG[i]) << i;
  }
  EXPECT_EQ(after.mass, before.mass);
  int stamp = -1; // a stored 0 reads as no stamp
  EXPECT_EQ(ZORQelMeasFeatServices::GetUpdateStampAxisSystem(measure_, stamp), E_FAIL);
  const States done = StatesOf(measure_);
  EXPECT_EQ(done.axis, ZORMeasNoStamps);
  EXPECT_EQ(done.overall, ZORMeasUpToDate);
}

// A measurement of the whole part that fails (the host's volume measurement
// of the part answers a failure; a part measured as a whole has no other
// road): the measure is written with zeros, its frame the canonical one and
// its item type kept, every published parameter reads 0, and the measure
// reads not up to date, so the next update measures it again. The part is
// the L and the 10 mm cube of the fixture at x = 100 mm.
TEST_F(TurnedAxisSystemTest, AFailedMeasurementPublishesZerosAndReadsNotUpToDate) {
  const auto part = [](double bar) {
    return Sum({L(bar), Block({100, 0, 0, 10, 10, 10}, kDensity)});
  };
  KeepMeasure(PathTo(zhost::PartOf(doc_)), ItemVolume, "InertiaVolume");
  ExpectInFrame(measure_, part(20), kA1);
  const std::map<std::string, double> kept = PublishedValues(measure_);
  ASSERT_FALSE(kept.empty());

  zhost::Modify(pad1_, LPrism(45));
  zhost::Inject("ops.volumeResults", zhost::Fail);
  ZORIContainer_var container(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ASSERT_EQ(ZORQelMeasFeatServices::UpdateMeasures(container, zhost::PartOf(doc_)), S_OK);
  EXPECT_GE(zhost::Calls("ops.volumeResults"), 1);
  const Kept k = Read(measure_);
  EXPECT_EQ(k.mass, 0.0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(k.g[i], 0.0) << i;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(k.matG[i], 0.0) << i;
    EXPECT_EQ(k.matA[i], 0.0) << i;
  }
  const double canonical[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(k.coords[i], canonical[i]) << i;
  int type = 0;
  measure_->GetItemType(type);
  EXPECT_EQ(type, ItemVolume);
  const std::map<std::string, double> published = PublishedValues(measure_);
  EXPECT_EQ(published.size(), kept.size());
  for (const auto& [name, value] : published)
    EXPECT_EQ(value, 0.0) << name;
  ZORISpecObject_var f(measure_);
  EXPECT_FALSE(f->IsUpToDate());
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measure_, state, 0);
  EXPECT_EQ(state, ZORMeasNotUpToDate);

  // The host measures again: the next update gives the closed form.
  zhost::ClearInjections();
  ASSERT_EQ(ZORQelMeasFeatServices::UpdateMeasures(container, zhost::PartOf(doc_)), S_OK);
  ExpectInFrame(measure_, part(45), kA1);
  EXPECT_EQ(StatesOf(measure_).overall, ZORMeasUpToDate);
  EXPECT_TRUE(f->IsUpToDate());
}
