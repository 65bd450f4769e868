#pragma once
// The inertia command with every page of its result area, on parts placed in
// a product: a steel L of two blocks with an axis system, placed by a turn
// about a skew axis and a shift, and a block placed by a turn about z.
// References are picked through instances; what the command holds is read
// back in metres and compared with the closed forms of tests/support/PlacedBodies.h.
#include "CommandFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dialog/ZORDlgCheckButton.h"
#include "frame/ZORApplicationFrame.h"
#include "math/ZORMathLine.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "support/PlacedBodies.h"
#include "support/RigidPlacement.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Features.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"

namespace placedrefs {

using namespace testsupport;

inline constexpr const char* kCharac = "MainFrame/ResultFrame/CharacAndCoFGFrame/CharacFrame";
inline constexpr const char* kButtons = "MainFrame/ButtonFrame";
inline constexpr const char* kTabs = "MainFrame/TabResultFrame/TabResultCont/";
inline constexpr const char* kAxisSystemButton =
    "TabPageInertiaAS/FrameInertiaAS/SelectAxisSytemAS/AxisSystem";
inline constexpr const char* kPointButton =
    "TabPageInertiaP/FrameInertiaP/SelectPointP/ButtonPointP";
inline constexpr const char* kLineButton = "TabPageInertiaA/FrameInertiaA/SelectAxisA/ButtonAxisA";

inline constexpr double kSteel = 7800;
inline const std::vector<BlockMm> kL = {{0, 0, 0, 60, 10, 20}, {0, 10, 0, 10, 40, 20}};
inline const BlockMm kBlock{0, 0, 0, 30, 20, 10};
inline const Rigid kLPlaced = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
inline const Rigid kBlockPlaced = Turn(0, 0, 1, 30 * M_PI / 180, 100, -50, 20);
// The L's axis system in its part (mm): origin (5, 5, 0), turned 90° about z.
inline const V3 kAxisOriginMm{5, 5, 0};
inline const std::array<V3, 3> kAxisDirs{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};

// The L's axis system placed with the L by `p`: its origin (m) and its directions.
inline PlacedAxes AxesPlaced(const Rigid& p) { return AxesPlaced(p, kAxisOriginMm, kAxisDirs); }

// Whether `P` is one of the corners of `b`.
inline bool IsACorner(const Body& b, const V3& P) {
  return std::any_of(b.corners.begin(), b.corners.end(), [&](const V3& c) {
    return std::fabs(c[0] - P[0]) + std::fabs(c[1] - P[1]) + std::fabs(c[2] - P[2]) < 1e-12;
  });
}

// Whether `u` runs along an edge of a block placed by `p`.
inline bool AlongAPlacedEdge(const Rigid& p, const V3& u) {
  bool along = false;
  for (int k = 0; k < 3; ++k) {
    const V3 e = Apply(p, {k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0}, 0);
    along = along || std::fabs(std::fabs(Dot(e, u)) - 1) < 1e-12;
  }
  return along;
}

// A point of `line` (m) and its unit direction.
inline std::pair<V3, V3> PointAndDirection(const ZORMathLine& line) {
  const double n = line.GetDirection().Norm();
  return {{line.GetOrigin().GetX() * 1e-3, line.GetOrigin().GetY() * 1e-3,
           line.GetOrigin().GetZ() * 1e-3},
          {line.GetDirection().GetX() / n, line.GetDirection().GetY() / n,
           line.GetDirection().GetZ() / n}};
}

// A kept measure's mass, G and matrices at G and in its axis system against
// the closed form `b`, and the axis system it keeps (`axes`, `origin` in m).
inline void ExpectKept(const ZORISiMeasureInertia_var& m, const Body& b, const M3& inAxes,
                       const PlacedAxes& placed, double tol) {
  const auto& [origin, axes] = placed;
  double mass = 0, g[3] = {0, 0, 0}, matG[6], matA[6], coords[12];
  m->GetMass(mass);
  m->GetCoFG(g[0], g[1], g[2]);
  m->GetInertiaMat(matG[0], matG[1], matG[2], matG[3], matG[4], matG[5]);
  m->GetInertiaMatAS(matA[0], matA[1], matA[2], matA[3], matA[4], matA[5]);
  ASSERT_EQ(m->GetASystemCoord(coords), S_OK);
  EXPECT_NEAR(mass, b.mass, 1e-12 * b.mass);
  const std::array<double, 6> wantG = Six(b.I), wantA = Six(inAxes);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(g[k], b.g[k], 1e-12) << k;
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(matG[k], wantG[k], tol) << k;
    EXPECT_NEAR(matA[k], wantA[k], 50 * tol) << k;
  }
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(coords[3 * i + k], axes[i][k], 1e-12) << i << k;
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(coords[9 + k], origin[k] * 1e3, 1e-9) << k;
}

} // namespace placedrefs

// The command's dialog with every page, and picks of references through instances.
class PlacedReferencesTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    // Every page of the result area, so that the reference buttons exist.
    int flags[40] = {};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
      flags[i] = 1;
    zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", flags, 40);
  }
  void TearDown() override {
    if (cmd_) {
      zhost::Ui::Cancel(dialog_);
      zhost::RunIdle();
    }
    if (editor_) zhost::CloseEditor(editor_);
    zhost::RunIdle();
    CommandTest::TearDown();
  }
  // The steel L with its axis system, in a part of its own: `partL_`, its
  // first pad `bar_` and `axisSystem_`.
  void MakeL() {
    partL_ = zhost::NewDocument("ZORPart");
    zhost::SetMaterial(zhost::PartOf(partL_), placedrefs::kSteel);
    for (const testsupport::BlockMm& b : placedrefs::kL) {
      ZORFeatureObject* pad =
          zhost::AddPad(zhost::MainBody(partL_), Box(b.x0, b.y0, b.z0, b.dx, b.dy, b.dz));
      if (!bar_) bar_ = pad;
    }
    axisSystem_ = zhost::AddAxisSystem(
        zhost::MainBody(partL_),
        testsupport::HostAxis(placedrefs::kAxisOriginMm, placedrefs::kAxisDirs));
  }
  // The block, without material, in a part of its own.
  ZORDocument* MakeBlock() {
    ZORDocument* part = zhost::NewDocument("ZORPart");
    const testsupport::BlockMm& b = placedrefs::kBlock;
    zhost::AddPad(zhost::MainBody(part), Box(b.x0, b.y0, b.z0, b.dx, b.dy, b.dz));
    return part;
  }
  // The command started with the keep option on, `path` picked.
  void Measure(ZORPathElement* path) {
    cmd_ = Start();
    ASSERT_NE(cmd_, nullptr);
    dialog_ = cmd_->GetDialog();
    zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
        dialog_, std::string(placedrefs::kButtons) + "/KeepState"));
    zhost::Ui::Pick({path});
  }
  void TypeDensity(const char* text) {
    auto* density = zhost::Ui::Find<ZORDlgEditor>(dialog_, std::string(placedrefs::kCharac) +
                                                               "/DensityFrame_E/Density");
    ASSERT_NE(density, nullptr);
    zhost::Ui::Type(density, text);
  }
  // OK, then the last measure kept in `doc`.
  ZORISiMeasureInertia_var OkAndKept(ZORDocument* doc) {
    zhost::Ui::Ok(dialog_);
    zhost::RunIdle();
    cmd_ = nullptr;
    ZORISiMeasureInertia_var last;
    for (ZORBaseUnknown* m : zhost::MeasureContainer(doc)->Members())
      if (ZORISiMeasureInertia_var measure(m); !!measure) last = measure;
    return last;
  }
  ZORDlgCheckButton* Button(const std::string& path) {
    return zhost::Ui::Find<ZORDlgCheckButton>(dialog_, placedrefs::kTabs + path);
  }
  std::string Row(const std::string& parent, const std::string& frame) const {
    return shown::RowText(zhost::Ui::Find(dialog_, placedrefs::kTabs + parent), frame);
  }
  // `element` hovered and picked through `instances`, outermost first.
  void PickThrough(std::initializer_list<ZORProductObject*> instances, ZORBaseUnknown* element) {
    ZORPathElement* path = Keep(zhost::PathTo(element, instances));
    zhost::Ui::Hover(path);
    zhost::Ui::Pick({path});
  }

  // A vertex picked as reference point; the point the command holds (m).
  testsupport::V3 PickPoint(ZORProductObject* instance, ZORFeatureObject* feature, int k) {
    zhost::Ui::Toggle(Button(placedrefs::kPointButton));
    ZORBRepElement* vertex = zhost::Vertex(feature, k);
    PickThrough({instance}, vertex);
    vertex->Release();
    EXPECT_NE(cmd_->GetHeldReferencePoint(), nullptr);
    if (!cmd_->GetHeldReferencePoint()) return {0, 0, 0};
    const ZORMathPoint& P = *cmd_->GetHeldReferencePoint();
    return {P.GetX() * 1e-3, P.GetY() * 1e-3, P.GetZ() * 1e-3};
  }
  // An edge picked as reference line: a point of it (m) and its unit direction.
  std::pair<testsupport::V3, testsupport::V3> PickLine(ZORProductObject* instance,
                                                       ZORFeatureObject* feature, int k) {
    zhost::Ui::Toggle(Button(placedrefs::kLineButton));
    ZORBRepElement* edge = zhost::Edge(feature, k);
    PickThrough({instance}, edge);
    edge->Release();
    const ZORMathLine* line = dialog_->GetReferenceAxis();
    EXPECT_NE(line, nullptr);
    if (!line) return {};
    return placedrefs::PointAndDirection(*line);
  }

  ZORDocument* partL_ = nullptr;
  ZORFeatureObject* bar_ = nullptr;
  ZORFeatureObject* axisSystem_ = nullptr;
  ZORFrmEditor* editor_ = nullptr;
  ZORSiLaMeasureInertiaCmd* cmd_ = nullptr;
  ZORDlgMeasureInertiaDialog* dialog_ = nullptr;
};
