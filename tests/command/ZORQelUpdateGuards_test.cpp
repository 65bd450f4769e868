// The guards of the update commands: broken measures are refused with their
// deletion message, measures that cannot be checked are refused unless the
// caller is quiet, everything else passes; messages go over the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelUpdateGuards.h"
#include "feature/FeatureFixture.h"
#include "frame/ZORApplicationFrame.h"
#include "zhost/Dialog.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/System.h"
#include "zhost/Visu.h"

namespace {

using S = ZORQelMeasFeatServices;

class UpdateGuards : public FeatureTest {
protected:
  // No catalog files: every text shows as "<catalog>:<key>". The main
  // window, made at first use, lives as long as the session.
  void SetUp() override {
    FeatureTest::SetUp();
    const long before = zhost::LiveObjects();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    live_ += zhost::LiveObjects() - before;
    zhost::SetCatalogDirectory(TempFile("no_catalogs"));
  }
  void TearDown() override {
    zhost::SetMainWindowPresent(true);
    zhost::RunIdle();
    FeatureTest::TearDown();
  }
  // What the guards told the user, as "<title> | <text>".
  static std::vector<std::string> Told() {
    std::vector<std::string> out;
    for (const zhost::Notification& n : zhost::Notifications()) {
      EXPECT_EQ(n.parent, "MainWindow");
      EXPECT_EQ(n.style, 0x4000000u);
      out.push_back(n.title + " | " + n.text);
    }
    zhost::ClearNotifications();
    return out;
  }
  // An inertia measure of pad 1 (stamps stored with the selection).
  ZORISiMeasureInertia_var Inertia() {
    ZORISiMeasureInertia_var m = NewInertia();
    ZORPathElement* path = PathTo(pad1_);
    EXPECT_EQ(m->SetSelection(&path, 1), S_OK);
    return m;
  }
  // A generic measure of pad 1 with its stamps.
  ZORISiMeasure_var Generic() {
    ZORISiMeasure_var g = NewGeneric();
    EXPECT_EQ(g->SetSelection(1, PathTo(pad1_)), S_OK);
    EXPECT_EQ(S::SetSpecObjList_i(1, g, PathTo(pad1_), 0), S_OK);
    EXPECT_EQ(S::SetUpdateStampList_i(1, g, PathTo(pad1_), 0), S_OK);
    return g;
  }
};

const std::string kInertiaDelete =
    "ZORDlgMeasureInertiaDialog:Information | ZORDlgMeasureInertiaDialog:MeasureInertiaDelete";
const std::string kNotPossible =
    "ZORDlgMeasureInertiaDialog:Information | ZORDlgMeasureInertiaDialog:MeasureUpdateNotPossible";

TEST_F(UpdateGuards, InertiaMeasuresUpToDateOrNotPassAndBrokenOnesAreRefused) {
  ZORISiMeasureInertia_var m = Inertia();
  for (int quiet : {0, 1}) {
    EXPECT_EQ(CheckInertiaMeasureBeforeUpdate(m, quiet), 0); // up to date: the caller decides
  }
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  for (int quiet : {0, 1}) EXPECT_EQ(CheckInertiaMeasureBeforeUpdate(m, quiet), 0);
  EXPECT_TRUE(Told().empty());

  // Measured objects gone from what the measure may see: broken, quiet or not.
  ASSERT_EQ(S::SetMeasShownElemsStatus(m, 1), S_OK);
  ASSERT_TRUE(zhost::SetStoredShow(body_, true));
  for (int quiet : {0, 1}) {
    SCOPED_TRACE(quiet);
    EXPECT_EQ(CheckInertiaMeasureBeforeUpdate(m, quiet), E_FAIL);
    EXPECT_EQ(Told(), std::vector<std::string>{kInertiaDelete});
  }
  // Without a main window nothing is shown and the answer is the same.
  zhost::SetMainWindowPresent(false);
  EXPECT_EQ(CheckInertiaMeasureBeforeUpdate(m, 0), E_FAIL);
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(UpdateGuards, GenericMeasuresFollowTheSameRulesWithTheirOwnDeletionMessages) {
  ZORISiMeasure_var g = Generic();
  EXPECT_EQ(CheckMeasureBeforeUpdate(g, 0), 0);
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_EQ(CheckMeasureBeforeUpdate(g, 0), 0);
  EXPECT_TRUE(Told().empty());

  // Broken: stamps stored, selection gone. The message follows the type
  // object, whose code is 0 between two items (kind 1) and 1 for one item
  // (kind 0); arcs (kind 3) and a measure without a kind get none.
  ASSERT_EQ(g->SetSelection(1, nullptr), S_OK);
  struct Case {
    int kind;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {1, {"ZORDlgMeasureBtwnDialog:Information | ZORDlgMeasureBtwnDialog:MeasureBtwnDelete"}},
      {0, {"ZORDlgMeasureEdgeDialog:Information | ZORDlgMeasureEdgeDialog:MeasureItemDelete"}},
      {3, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    zhost::SetMeasureKind(g, c.kind);
    for (int quiet : {0, 1}) {
      SCOPED_TRACE(std::to_string(c.kind) + " quiet " + std::to_string(quiet));
      EXPECT_EQ(CheckMeasureBeforeUpdate(g, quiet), E_FAIL);
      EXPECT_EQ(Told(), c.told);
    }
  }
}

TEST_F(UpdateGuards, AMeasureThatCannotBeCheckedPassesOnlyWhenQuiet) {
  ZORISiMeasure_var fresh = NewGeneric(); // no stamps stored
  EXPECT_EQ(CheckMeasureBeforeUpdate(fresh, 1), 0);
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(CheckMeasureBeforeUpdate(fresh, 0), E_FAIL);
  EXPECT_EQ(Told(), std::vector<std::string>{kNotPossible});
}

TEST_F(UpdateGuards, ANullMeasureIsRefusedSilently) {
  ZORISiMeasureInertia_var inertia;
  ZORISiMeasure_var generic;
  for (int quiet : {0, 1}) {
    EXPECT_EQ(CheckInertiaMeasureBeforeUpdate(inertia, quiet), E_FAIL);
    EXPECT_EQ(CheckMeasureBeforeUpdate(generic, quiet), E_FAIL);
  }
  EXPECT_TRUE(Told().empty());
}

} // namespace
