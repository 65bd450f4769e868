// The measure features of the inertia command: one measure per measurement,
// kept or removed by the keep-state option, OK and Cancel; an axis system
// picked stores itself in a new measure; modifier picks rewrite the current
// measure; an edited measure is read back instead of measured.
#include "CommandFixture.h"

#include <algorithm>
#include <cmath>

#include "MeasureCommandArgument.h"
#include "ZORDlgFileInertiaExport.h"
#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "command/ZORDialogAgent.h"
#include "dialog/ZORDlgCheckButton.h"
#include "feature/LifeCycleObject.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORSpecFeatureObject.h"
#include "frame/ZORApplicationFrame.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxValue.h"
#include "knowledge/ZORIParmPublisher.h"
#include "math/ZORMathAxis.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "path/ZORListPtrZORPathElement.h"
#include "product/ZORIContainer.h"
#include "product/ZORModelObjects.h"
#include "support/PublishedValue.h"
#include "support/UpdateKeys.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Features.h"
#include "zhost/Objects.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"
#include "zhost/Visu.h"

namespace {

// A [0,10]x[0,20]x[0,30], B [100,110]x[0,10]x[0,10], C [0,20]x[50,70]x[0,5] (mm).
constexpr double kVA = 6000e-9, kVB = 1000e-9, kVC = 2000e-9;

// Holds the running command in cmd, which StartWith sets and End clears. The helpers read results
// from the document's measure container rather than from the command, so a test can still check
// what remains after the command is gone.
class FeaturesTest : public CommandTest {
protected:
  // A test that stops at a failed ASSERT, or that simply does not call End, leaves cmd set. It is
  // then ended as a Cancel, before the base fixture takes down what the command still works on.
  void TearDown() override {
    if (cmd) End(false);
    CommandTest::TearDown();
  }
  ZORSiLaMeasureInertiaCmd* StartWith(int keep) {
    cmd = Start();
    // EXPECT is used because gtest's ASSERT macros need a function returning void. A failed start
    // therefore returns null, and SetKeepState is skipped.
    EXPECT_NE(cmd, nullptr);
    if (cmd) cmd->SetKeepState(keep);
    return cmd;
  }
  // The dialog's OK (confirmed) or Cancel, then the idle that ends it.
  void End(bool ok) {
    // Clearing the not-confirmed flag is all that separates OK from Cancel here; the rest of the
    // ending is the same.
    if (ok) cmd->SetNotConfirmed(0);
    // This call only requests the end; the work is done in RunIdle. Checks on the remaining
    // measures must come after the idle, and cmd is cleared then because it no longer points to a
    // usable command.
    cmd->RequestDelayedDestruction();
    zhost::RunIdle();
    cmd = nullptr;
  }
  // The inertia measures of the part's measure container, in order.
  std::vector<ZORISiMeasureInertia_var> Measures() {
    std::vector<ZORISiMeasureInertia_var> out;
    void* found = nullptr;
    // A failed search gives an empty list, so callers can't tell a missing container from one
    // without inertia measures.
    if (ZOR_FAILED(ZORSiMuFindMeasureContainers(doc_, "ZORIContainer", "contmeasure", 0, &found)))
      return out;
    ZORIContainer_var container(static_cast<ZORIContainer*>(found));
    // The reference handed back through found is released once container holds its own; that one
    // keeps the object alive for ListMembers.
    static_cast<ZORIContainer*>(found)->Release();
    ZORListValZORBaseUnknown_var* members = nullptr;
    container->ListMembers("ZORISiMeasureInertia", members);
    // These lists count from 1. The test on members covers a ListMembers that leaves the pointer
    // null.
    for (int i = 1; members && i <= members->Size(); ++i)
      out.emplace_back(ZORISiMeasureInertia_var((*members)[i]));
    // The caller owns the list itself. Its entries were already turned into handles in out, so
    // deleting it does not lose the measures.
    delete members;
    return out;
  }
  static double VolumeOf(const ZORISiMeasureInertia_var& m) {
    // The start value -1 can't match an expected volume, so a GetVolume that sets nothing makes
    // the comparison fail.
    double v = -1;
    m->GetVolume(v);
    return v;
  }
  // The leaves of the stored selections.
  static std::vector<ZORBaseUnknown*> SelectionLeaves(const ZORISiMeasureInertia_var& m) {
    ZORListPtrZORPathElement list;
    m->GetSelectionList(list);
    std::vector<ZORBaseUnknown*> leaves;
    // Each path is moved to its leaf, read, then released, since the list does not release its
    // entries by itself. GetImpl(0) gives the implementation pointer, so leaves can be compared by
    // address whichever interface they were reached through.
    for (int i = 1; i <= list.Size(); ++i) {
      list[i]->InitToLeafElement();
      leaves.push_back(list[i]->NextFatherElement()->GetImpl(0));
      list[i]->Release();
    }
    return leaves;
  }
  // A published parameter's value (SI), NaN when the measure has none.
  static double Published(const ZORISiMeasureInertia_var& m, const std::string& name) {
    return testsupport::PublishedValue(m, name);
  }
  static std::string AliasOf(const ZORISiMeasureInertia_var& m) {
    ZORILinkableObject_var linkable(m);
    return !linkable ? "" : linkable->GetAlias().ConvertToChar();
  }
  // Two empty handles do not count as the same measure: both must be set before their
  // implementations are compared.
  static bool Same(const ZORISiMeasureInertia_var& a, const ZORISiMeasureInertia_var& b) {
    return !!a && !!b && a->GetImpl(0) == b->GetImpl(0);
  }
  // Counts over the whole log, including updates made while picking. A caller interested in one
  // step must take the count before and after it.
  int UpdatesOf(const ZORISiMeasureInertia_var& m) {
    int n = 0;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == "feature" && e.operation == "Update" &&
          e.target == zhost::SessionId(m->GetImpl(0)))
        ++n;
    return n;
  }
  ZORSiLaMeasureInertiaCmd* cmd = nullptr;
};

// Three picks in a row leave one measure at a time. body_ holds boxes A and B, so the first volume
// is 6000 + 1000 = 7000 mm3; the next picks give 2000 and 6000.
TEST_F(FeaturesTest, WithKeepStateOffEachMeasurementReplacesTheLastAndNoneRemains) {
  StartWith(0);
  const struct {
    ZORBaseUnknown* picked;
    double volume;
  } picks[] = {{body_, kVA + kVB}, {body2_, kVC}, {padA_, kVA}};
  for (const auto& p : picks) {
    zhost::Ui::Pick({PathTo(p.picked)});
    const auto measures = Measures();
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_TRUE(Same(measures[0], cmd->GetCurrentMeasure()));
    EXPECT_NEAR(VolumeOf(measures[0]), p.volume, 1e-15);
    // Named before the previous one goes: "Inertia Volume.1" or ".2".
    EXPECT_EQ(AliasOf(measures[0]).rfind("Inertia Volume.", 0), 0u);
    // The count stays at 1 after each pick, so a replaced measure also leaves the command's list
    // of temporary ones.
    EXPECT_EQ(cmd->GetTemporaryMeasureCount(), 1);
  }
  End(true); // OK too removes the last one
  EXPECT_TRUE(Measures().empty());
}

// Runs the same two picks twice, ended by Cancel and then by OK. The first half must leave the
// container empty, or the sizes checked in the second half would be wrong.
TEST_F(FeaturesTest, WithKeepStateOnCancelRemovesEveryMeasureAndOKKeepsAndUpdatesThem) {
  StartWith(1);
  zhost::Ui::Pick({PathTo(padA_)});
  zhost::Ui::Pick({PathTo(body2_)});
  EXPECT_EQ(Measures().size(), 2u);
  End(false);
  EXPECT_TRUE(Measures().empty());

  StartWith(1);
  zhost::Ui::Pick({PathTo(padA_)});
  zhost::Ui::Pick({PathTo(body2_)});
  const auto measures = Measures();
  ASSERT_EQ(measures.size(), 2u);
  // Taken before End because the log may already hold updates from the picks. Only the growth
  // after this point belongs to OK.
  const int firstUpdates = UpdatesOf(measures[0]);
  const int secondUpdates = UpdatesOf(measures[1]);
  End(true);
  ASSERT_EQ(Measures().size(), 2u);
  EXPECT_NEAR(VolumeOf(Measures()[0]), kVA, 1e-15);
  EXPECT_NEAR(VolumeOf(Measures()[1]), kVC, 1e-15);
  // Only the last measure is brought up to date on OK.
  EXPECT_EQ(UpdatesOf(measures[0]), firstUpdates);
  EXPECT_GT(UpdatesOf(measures[1]), secondUpdates);
}

// Even with keep-state on, picking an axis system does not add a second measure: box A is measured
// into a new feature and the former one goes, so the container still holds one.
TEST_F(FeaturesTest, APickedAxisSystemReplacesTheMeasureWithOneThatHoldsIt) {
  const ZORMathAxis axis(ZORMathPoint(5, 6, 7), ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                         ZORMathVector(0, 0, 1));
  ZORFeatureObject* axisSystem = zhost::AddAxisSystem(body_, axis);
  StartWith(1);
  zhost::Ui::Pick({PathTo(padA_)});
  const ZORISiMeasureInertia_var first = cmd->GetCurrentMeasure();
  // The mode and the agent's acceptance must come before the pick, so that the picked axis system
  // is taken as the reference and not as an item to measure.
  cmd->SetAxisSystemMode(1);
  cmd->GetDialogAgent("ItemToAxisSystem")->Accept();
  zhost::Ui::Pick({PathTo(axisSystem)});

  const auto measures = Measures();
  ASSERT_EQ(measures.size(), 1u);
  EXPECT_FALSE(Same(measures[0], first));
  EXPECT_TRUE(Same(measures[0], cmd->GetCurrentMeasure()));
  ZORPathElement_var stored(new ZORPathElement());
  // The handle holds its own reference, so the one that came with new is given back at once;
  // otherwise the path would leak.
  stored->Release();
  ASSERT_EQ(measures[0]->GetASystemPathElem(stored), S_OK);
  stored->InitToLeafElement();
  EXPECT_TRUE(ZORIsSameObject(stored->NextFatherElement(), axisSystem));
  double c[12] = {};
  ASSERT_EQ(measures[0]->GetASystemCoord(c), S_OK);
  // Twelve numbers in the order U, V, W, origin: (0, 1, 0), (-1, 0, 0), (0, 0, 1), then (5, 6, 7)
  // as given to the axis above.
  const double expected[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 5, 6, 7};
  for (int k = 0; k < 12; ++k)
    EXPECT_DOUBLE_EQ(c[k], expected[k]) << k;
  EXPECT_NEAR(VolumeOf(measures[0]), kVA, 1e-15);
}

// The counterpart of the plain axis-system replacement: once ConfirmMeasure has been called, the
// former measure must survive both the replacement and a Cancel.
TEST_F(FeaturesTest, AConfirmedMeasureIsNeverRemovedByALaterReplacement) {
  ZORFeatureObject* axisSystem = zhost::AddAxisSystem(body_, ZORMathAxis());
  // Keep on, A then C measured, C confirmed (it drives geometry), then an
  // axis system picked: the replacement makes a new measure of C and
  // removes nothing the user kept. OK keeps the three, Cancel the confirmed
  // one only.
  const struct {
    bool ok;
    std::vector<double> volumes; // of the measures left, in order
  } cases[] = {{true, {kVA, kVC, kVC}}, {false, {kVC}}};
  for (const auto& c : cases) {
    StartWith(1);
    zhost::Ui::Pick({PathTo(padA_)});
    zhost::Ui::Pick({PathTo(body2_)});
    const ZORISiMeasureInertia_var confirmed = cmd->GetCurrentMeasure();
    cmd->ConfirmMeasure(confirmed);
    cmd->SetAxisSystemMode(1);
    cmd->GetDialogAgent("ItemToAxisSystem")->Accept();
    zhost::Ui::Pick({PathTo(axisSystem)});
    // The three are A, the confirmed C and the new C made for the axis system. Without the
    // confirmation the replacement would have removed the former C and left two.
    ASSERT_EQ(Measures().size(), 3u) << c.ok;
    EXPECT_FALSE(Same(cmd->GetCurrentMeasure(), confirmed)) << c.ok;
    End(c.ok);
    const auto left = Measures();
    ASSERT_EQ(left.size(), c.volumes.size()) << c.ok;
    for (std::size_t i = 0; i < left.size(); ++i)
      EXPECT_NEAR(VolumeOf(left[i]), c.volumes[i], 1e-15) << c.ok << i;
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [&](const ZORISiMeasureInertia_var& m) {
      return Same(m, confirmed);
    })) << c.ok;
    // The measures left by this round are removed by hand, so that the next one starts from an
    // empty container and its count of three holds.
    for (const auto& m : left)
      LifeCycleObject_var(m)->remove(0);
  }
}

// Starts with keep-state off, where even OK would remove the measure. The associative geometry
// depends on it, so the geometry dialog's OK has to change that before the main dialog is
// cancelled.
TEST_F(FeaturesTest, AnAssociativeGeometryOkKeepsItsMeasureThroughTheMainDialogsCancel) {
  testsupport::EnableEveryUpdateKey();
  StartWith(0);
  ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
  zhost::Ui::Pick({PathTo(padA_)});
  const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
  ASSERT_TRUE(!!measure);
  // The part of the measure is being edited: the geometry dialog opens at
  // once for it, offering associative geometry.
  zhost::SetUIActive(PathTo(zhost::PartOf(doc_)));
  zhost::Ui::Click(zhost::Ui::Find(dialog, "MainFrame/ButtonFrame/CreateGeometry"));
  auto* geometry = NewestWindow<ZORDlgMeasureInertiaGeometryCreation>();
  ASSERT_NE(geometry, nullptr);
  ASSERT_EQ(geometry->GetOption(), 1);
  zhost::Ui::Click(Named(geometry, "GeomCreationCOG"));
  zhost::Ui::Ok(geometry);
  // Keep-state has gone from 0 to 1, and the measure has left the temporary list, which is why the
  // Cancel below does not remove it.
  EXPECT_EQ(cmd->GetKeepState(), 1);
  EXPECT_EQ(cmd->GetTemporaryMeasureCount(), 0);

  // The dialog's own Cancel is clicked instead of calling End, so cmd has to be cleared here by
  // hand; otherwise TearDown would end the command a second time through a stale pointer.
  zhost::Ui::Cancel(dialog);
  zhost::RunIdle();
  cmd = nullptr;
  const auto left = Measures();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(Same(left[0], measure));
  // The point it drives sits at the centre of box A, (5, 10, 15) mm.
  ZORIMeasurablePoint_var point;
  // The point lies in a body that geometry creation added, so the search skips the fixture's two
  // bodies and looks for a Point among the children of any other.
  for (ZORModelObject* c : zhost::PartOf(doc_)->Children())
    if (auto* set = dynamic_cast<ZORBodyObject*>(c); set && c != body_ && c != body2_)
      for (ZORModelObject* g : set->Children())
        if (std::string(g->IsA()) == "Point") point = ZORIMeasurablePoint_var(g);
  ASSERT_TRUE(!!point);
  ZORMathPoint p;
  ASSERT_EQ(point->GetPoint(p), S_OK);
  EXPECT_NEAR(p.GetX(), 5, 1e-9);
  EXPECT_NEAR(p.GetY(), 10, 1e-9);
  EXPECT_NEAR(p.GetZ(), 15, 1e-9);
}

// Box A is in both selections on purpose: the second pick must not overwrite or share the paths
// stored with the first measure, which would show as C in place of B.
TEST_F(FeaturesTest, EachKeptMultipleSelectionHoldsItsOwnPaths) {
  StartWith(1);
  zhost::Ui::Pick({PathTo(padA_), PathTo(padB_)});
  zhost::Ui::Pick({PathTo(padA_), PathTo(padC_)});
  const auto measures = Measures();
  ASSERT_EQ(measures.size(), 2u);
  EXPECT_EQ(SelectionLeaves(measures[0]),
            (std::vector<ZORBaseUnknown*>{padA_->GetImpl(0), padB_->GetImpl(0)}));
  EXPECT_EQ(SelectionLeaves(measures[1]),
            (std::vector<ZORBaseUnknown*>{padA_->GetImpl(0), padC_->GetImpl(0)}));
  EXPECT_NEAR(VolumeOf(measures[0]), kVA + kVB, 1e-15);
  EXPECT_NEAR(VolumeOf(measures[1]), kVA + kVC, 1e-15);
}

TEST_F(FeaturesTest, ModifierPicksRewriteTheMeasure) {
  StartWith(0);
  zhost::Ui::Pick({PathTo(padA_), PathTo(padB_)});
  // The hover comes before each modifier pick and uses the same path and modifier value, as when
  // the mouse passes over an item before the click.
  zhost::Ui::Hover(PathTo(padC_), 4);
  zhost::Ui::Pick({PathTo(padC_)}, 4);
  ASSERT_EQ(Measures().size(), 1u);
  // The handle is taken once and used to the end, so the later checks also prove that the picks
  // change this very feature instead of replacing it.
  const ZORISiMeasureInertia_var m = Measures()[0];
  EXPECT_NEAR(VolumeOf(m), kVA + kVB + kVC, 1e-15);
  EXPECT_EQ(SelectionLeaves(m).size(), 3u);
  // Its published parameters follow: Gx = (vA 5 + vB 105 + vC 10) / (vA + vB + vC) mm.
  const double gx = (kVA * 0.005 + kVB * 0.105 + kVC * 0.010) / (kVA + kVB + kVC);
  EXPECT_NEAR(Published(m, "Gx"), gx, 1e-12);
  EXPECT_NEAR(Published(m, "Mass"), (kVA + kVB + kVC) * kDensity, 1e-12);

  // A removal down to one path stores that path.
  zhost::Ui::Hover(PathTo(padA_), 4);
  // A modifier pick on a path already selected takes it out. From A, B, C this leaves B and C, and
  // the next one leaves C alone with 2000 mm3.
  zhost::Ui::Pick({PathTo(padA_)}, 4);
  zhost::Ui::Hover(PathTo(padB_), 4);
  zhost::Ui::Pick({PathTo(padB_)}, 4);
  EXPECT_NEAR(VolumeOf(m), kVC, 1e-15);
  EXPECT_EQ(SelectionLeaves(m), (std::vector<ZORBaseUnknown*>{padC_->GetImpl(0)}));
}

TEST_F(FeaturesTest, ATwoDMeasureIsAPlanarSurfaceAndAFailedModifierPickLeavesIt) {
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(doc_), "HybridBody");
  // Makes a 10 mm by 10 mm plate in the plane z = 0 starting at x0, hence the area of 100e-6 m2
  // expected below. The second plate starts at 50, clear of the first.
  auto plate = [&](double x0) {
    const zhost::geom::Vec3 square[4] = {
        {x0, 0, 0}, {x0 + 10, 0, 0}, {x0 + 10, 10, 0}, {x0, 10, 0}};
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Plate(square, g), S_OK);
    return zhost::AddFeature(set, "Surface", g);
  };
  ZORFeatureObject* first = plate(0);
  ZORFeatureObject* second = plate(50);
  StartWith(0);
  // The switch to 2-D comes before the pick because it drops the current measure when keep-state
  // is off.
  cmd->GetDialogAgent("MesureTo2D")->Accept();
  zhost::Ui::Pick({PathTo(first)});
  ASSERT_EQ(Measures().size(), 1u);
  const ZORISiMeasureInertia_var m = Measures()[0];
  int itemType = 0;
  m->GetItemType(itemType);
  EXPECT_EQ(itemType, 8);
  EXPECT_EQ(AliasOf(m), "Inertia 2D Surface.1");
  double area = 0;
  m->GetArea(area);
  EXPECT_NEAR(area, 100e-6, 1e-15);

  // In 2-D a modifier pick has nothing to add: the engine fails, the
  // warning shows and the measure keeps its values and its selection.
  zhost::Ui::Hover(PathTo(second), 4);
  zhost::Ui::Pick({PathTo(second)}, 4);
  // Exactly one notification for the failed pick. The measure count and the selection are then
  // read again, to show that the failure neither removed the feature nor added the second plate to
  // it.
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].title, "Warning");
  ASSERT_EQ(Measures().size(), 1u);
  m->GetArea(area);
  EXPECT_NEAR(area, 100e-6, 1e-15);
  EXPECT_EQ(SelectionLeaves(m), (std::vector<ZORBaseUnknown*>{first->GetImpl(0)}));
}

TEST_F(FeaturesTest, TheTwoDSwitchWithKeepStateOffRemovesTheMeasureAndForgetsIt) {
  StartWith(0);
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_EQ(Measures().size(), 1u);
  cmd->GetDialogAgent("MesureTo2D")->Accept();
  EXPECT_TRUE(Measures().empty());
  // The command and its dialog each hold the measure, and both must let go of it; a handle left in
  // either would refer to a removed feature.
  EXPECT_TRUE(!cmd->GetCurrentMeasure());
  EXPECT_TRUE(!cmd->GetDialog()->GetEditedMeasure());
  // With no current measure there is nothing to write into, and the call reports that as E_FAIL.
  EXPECT_EQ(cmd->WriteResultIntoFeature(), E_FAIL);
}

TEST_F(FeaturesTest, AnEditedMeasureIsReadBackAndNeitherMadeNorRemoved) {
  const ZORMathAxis axis(ZORMathPoint(1, 2, 3), ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0),
                         ZORMathVector(0, 0, 1));
  ZORFeatureObject* axisSystem = zhost::AddAxisSystem(body_, axis);
  StartWith(1);
  zhost::Ui::Pick({PathTo(body_)});
  cmd->SetAxisSystemMode(1);
  cmd->GetDialogAgent("ItemToAxisSystem")->Accept();
  zhost::Ui::Pick({PathTo(axisSystem)});
  const ZORMeasureInertiaAssembly* measured = cmd->GetResult();
  // The values are copied out before End, because the result is reached through the command and
  // must not be read after it has ended.
  const double mass = measured->GetMass();
  const double gx = measured->GetInertiaCenter().GetX();
  const double ixx = measured->GetInertiaMatrix().GetCoef(1, 1);
  End(true);
  ASSERT_EQ(Measures().size(), 1u);
  ZORISiMeasureInertia_var measure = Measures()[0];

  cmd = StartEditing(measure);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->IsEditMode(), 1);
  EXPECT_TRUE(Same(cmd->GetEditedMeasure(), measure));
  EXPECT_TRUE(cmd->GetStates().empty()); // nothing new is picked
  EXPECT_EQ(cmd->GetDialog()->GetMode(), 1);
  const ZORMeasureInertiaAssembly* read = cmd->GetResult();
  // The volume of both boxes, 7000 mm3, comes from the stored feature, as the empty state list
  // above shows that no body was picked in this session.
  EXPECT_NEAR(read->GetVolume(), kVA + kVB, 1e-15);
  EXPECT_NEAR(read->GetMass(), mass, 1e-12);
  EXPECT_NEAR(read->GetInertiaCenter().GetX(), gx, 1e-12);
  EXPECT_NEAR(read->GetInertiaMatrix().GetCoef(1, 1), ixx, 1e-15);
  EXPECT_EQ(cmd->GetSelectedCount(), 1);
  EXPECT_EQ(cmd->GetItemType(), 3);
  // Its axis system is shown, and the principal axes are shown in the view.
  EXPECT_TRUE(cmd->GetDialog()->GetReferenceAxisSystem() != nullptr);
  EXPECT_DOUBLE_EQ(cmd->GetDialog()->GetReferenceAxisSystem()->GetOrigin().GetZ(), 3.0);
  EXPECT_NE(cmd->GetAxesRep(), nullptr);
  // A pick reaches no graph: nothing is measured, made or shown otherwise.
  zhost::Ui::Pick({PathTo(padC_)});
  EXPECT_NEAR(cmd->GetResult()->GetVolume(), kVA + kVB, 1e-15);
  EXPECT_EQ(cmd->GetSelectedCount(), 1);
  EXPECT_EQ(cmd->GetCursorKind(), -1);
  EXPECT_EQ(Measures().size(), 1u);
  // Cancel removes the measures made in a session, but this one existed before it, so it must stay
  // even though keep-state was not set for the edit.
  End(false);
  EXPECT_EQ(Measures().size(), 1u);
}

TEST_F(FeaturesTest, TheEditModeExportMeasuresAgainAndOpensOnlyOnSuccess) {
  // A measure of box A with an axis system at the origin turned 90 degrees
  // about z (U = y, V = -x).
  ZORFeatureObject* axisSystem =
      zhost::AddAxisSystem(body_, ZORMathAxis(ZORMathPoint(0, 0, 0), ZORMathVector(0, 1, 0),
                                              ZORMathVector(-1, 0, 0), ZORMathVector(0, 0, 1)));
  StartWith(1);
  zhost::Ui::Pick({PathTo(padA_)});
  cmd->SetAxisSystemMode(1);
  cmd->GetDialogAgent("ItemToAxisSystem")->Accept();
  zhost::Ui::Pick({PathTo(axisSystem)});
  End(true);
  ASSERT_EQ(Measures().size(), 1u);
  ZORISiMeasureInertia_var measure = Measures()[0];
  // Box A grows to 40 mm along x after the measure was made.
  zhost::Modify(padA_, Box(0, 0, 0, 40, 20, 30));

  cmd = StartEditing(measure);
  ASSERT_EQ(cmd->IsEditMode(), 1);
  ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
  ZORDialog* exportButton = zhost::Ui::Find(dialog, "MainFrame/ButtonFrame/ExportButton");
  ASSERT_NE(exportButton, nullptr);
  EXPECT_NEAR(cmd->GetResult()->GetVolume(), kVA, 1e-15); // as stored

  // A recomputation that fails opens nothing.
  zhost::SetVisManagerPresent(false);
  // Without the visualization manager the recomputation fails. The manager is put back straight
  // after the click, so that the second click meets normal conditions.
  zhost::Ui::Click(exportButton);
  zhost::SetVisManagerPresent(true);
  EXPECT_EQ(dialog->GetExportDialog(), nullptr);

  // Then the export measures the grown box again, with its matrix in the
  // stored axis system: the box's matrix at the origin with x and y
  // exchanged.
  zhost::Ui::Click(exportButton);
  ASSERT_NE(dialog->GetExportDialog(), nullptr);
  // The grown box measures 40 x 20 x 30 mm, that is 24000 mm3 against the 6000 still stored in the
  // measure. The two volumes tell a new measurement from values read back.
  const double a = 0.040, b = 0.020, c = 0.030, m = a * b * c * kDensity;
  const double g[3] = {a / 2, b / 2, c / 2};
  // Moments of a solid box about its corner at the origin, where b * b + c * c over 3 applies to
  // x. In units of m these are about 4.33e-4, 8.33e-4 and 6.67e-4 m2, all different, so an
  // exchange of axes can't go unnoticed.
  const double atOrigin[3] = {m * (b * b + c * c) / 3, m * (a * a + c * c) / 3,
                              m * (a * a + b * b) / 3};
  EXPECT_NEAR(cmd->GetResult()->GetVolume(), a * b * c, 1e-15);
  EXPECT_NEAR(cmd->GetResult()->GetInertiaCenter().GetX(), g[0], 1e-12);
  const ZORMath3x3Matrix& inSystem = cmd->GetResult()->GetInertiaMatrixAS();
  // U is y, so the first diagonal term is the moment about y; V is -x, and turning an axis around
  // leaves its moment unchanged, so the second is the one about x. The z term keeps its place.
  EXPECT_NEAR(inSystem.GetCoef(1, 1), atOrigin[1], 1e-15);
  EXPECT_NEAR(inSystem.GetCoef(2, 2), atOrigin[0], 1e-15);
  EXPECT_NEAR(inSystem.GetCoef(3, 3), atOrigin[2], 1e-15);
  zhost::Ui::Cancel(dialog->GetExportDialog());
  End(false);
  EXPECT_EQ(Measures().size(), 1u);
}

// The feature is filled by hand and no principal moments or axes are set, so the edit has to
// derive them from the matrix.
TEST_F(FeaturesTest, AnEditedMeasureWithoutPrincipalValuesGetsThemFromItsMatrix) {
  ZORISiMeasureInertia_var measure(zhost::NewMeasure(doc_, "MEASURE_INERTIA"));
  ASSERT_TRUE(!!measure);
  measure->SetItemType(3);
  measure->SetVolume(kVA);
  measure->SetMass(kVA * kDensity);
  measure->SetDensity(kDensity);
  measure->SetCoFG(0.005, 0.010, 0.015);
  // Only the diagonal is set, so the principal moments are the diagonal terms themselves: 3e-6,
  // 1e-6 and 2e-6.
  measure->SetInertiaMat(3e-6, 1e-6, 2e-6, 0, 0, 0);
  measure->SetGranularity(1);
  cmd = StartEditing(measure);
  ASSERT_EQ(cmd->IsEditMode(), 1);
  double moments[3];
  cmd->GetResult()->GetMoment(moments);
  // Sorted because the test does not depend on the order in which the principal moments come out.
  std::sort(moments, moments + 3);
  EXPECT_NEAR(moments[0], 1e-6, 1e-18);
  EXPECT_NEAR(moments[1], 2e-6, 1e-18);
  EXPECT_NEAR(moments[2], 3e-6, 1e-18);
  EXPECT_EQ(cmd->GetResult()->IsAxesValid(), 1);
  EXPECT_NEAR(cmd->GetResult()->GetMass(), kVA * kDensity, 1e-15);
}

TEST_F(FeaturesTest, ANewMeasureTakesTheDialogsDisplayChoicesAndShownElementsOption) {
  struct Case {
    const char* what;
    std::vector<int> setting; // display flags set; none: no setting
    bool onlyShown;           // the shown-elements option checked
    std::array<int, 13> list;
    int status;
  };
  // The order of the cases matters: the default one must run before the second writes its setting,
  // since nothing here takes that setting away again.
  const Case cases[] = {
      // Without a setting the dialog shows its default values.
      {"default", {}, false, {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 0},
      {"customised", {13, 0, 1, 7}, true, {1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    // The setting is written before StartWith, so that the new command and its dialog find it when
    // they start.
    if (!c.setting.empty()) {
      int flags[40] = {};
      for (int i : c.setting)
        flags[i] = 1;
      zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", flags, 40);
    }
    StartWith(1);
    if (c.onlyShown)
      zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
          cmd->GetDialog(), "MainFrame/MeasShownElemsFrame/MeasShownElemsCheckButton"));
    zhost::Ui::Pick({PathTo(padA_)});
    ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
    ASSERT_TRUE(!!measure) << c.what;
    int list[13] = {};
    ASSERT_EQ(measure->GetCustomization(list), S_OK) << c.what;
    EXPECT_EQ(std::vector<int>(list, list + 13), std::vector<int>(c.list.begin(), c.list.end()))
        << c.what;
    // Starts at -1 because 0 and 1 are both expected results; a status that was not filled in
    // would then fail in either case.
    int status = -1;
    EXPECT_EQ(ZORQelMeasFeatServices::GetMeasShownElemsStatus(measure, status), S_OK) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
    // Cancel removes the measure although keep-state is on, so the next case starts without it.
    End(false);
  }
}

TEST(CustomizationFromDisplayFlags, FollowsTheMeasuresOwnOrder) {
  struct Case {
    std::vector<int> shown; // display flags set to 1
    std::array<int, 13> list;
  };
  // Display flags and list entries are numbered differently: flag 0 sets entry 1, flag 1 sets
  // entry 3, and flag 7 sets both 9 and 10. The first three rows together reach all 13 entries, 2
  // + 2 + 9; the last shows flags that set none.
  const Case cases[] = {
      {{0, 1}, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // description and volume
      {{7}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}},    // axes and box together
      {{13, 2, 4, 5, 3, 8, 6, 10, 12}, {1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
      {{9, 11, 14, 15}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // not kept
  };
  for (const Case& c : cases) {
    int flags[40] = {};
    for (int i : c.shown)
      flags[i] = 1;
    // Left without start values on purpose of the check: the function has to write all 13 entries,
    // zeros included, for the comparison to hold.
    int list[13];
    ZORSiLaMeasureInertiaCmd::CustomizationFromDisplayFlags(flags, list);
    EXPECT_EQ(std::vector<int>(list, list + 13), std::vector<int>(c.list.begin(), c.list.end()));
  }
}

} // namespace
