// The inertia command as the user drives it: start by name, refusals, the
// single running instance, the end of the command and what it releases.
#include "CommandFixture.h"

#include "MeasureCommandArgument.h"
#include "command/ZORDialogAgent.h"
#include "frame/ZORApplicationFrame.h"
#include "visu/ZORViewer.h"
#include "feature/ZORSpecFeatureObject.h"
#include "zhost/Features.h"
#include "zhost/Ui.h"
#include "zhost/Visu.h"

namespace {

TEST_F(CommandTest, StartedByNameItOpensItsDialogAndWaitsForAPick) {
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->IsActive(), 1);
  EXPECT_EQ(cmd->GetName(), std::string("MeasInertiaCmd"));
  EXPECT_EQ(zhost::Ui::RunningStateCommand(), cmd);
  ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetParent(), ZORApplicationFrame::GetFrame()->GetMainWindow());
  EXPECT_EQ(dialog->GetCommand(), cmd);
  EXPECT_EQ(dialog->GetMode(), 0);
  // Nothing measured yet: no result area beyond the buttons.
  EXPECT_EQ(dialog->GetItemType(), 5);
  EXPECT_EQ(dialog->GetShownResult(), nullptr);
  EXPECT_EQ(zhost::Ui::Find(dialog, "MainFrame/ResultFrame"), nullptr);
  EXPECT_NE(zhost::Ui::Find(dialog, "MainFrame/ButtonFrame/ExportButton"), nullptr);
  EXPECT_EQ(StateText(cmd), "Select the parts, products or bodies to measure");
  EXPECT_EQ(cmd->GetCursorKind(), 0);
  EXPECT_EQ(ZORViewer::GetCurrentViewer()->GetCursor(), 16u);
  EXPECT_EQ(LogOf("frame", "SetAvailability"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(LogOf("measure", "ZORSiMuLoadCatalog"), (std::vector<std::string>{"1"}));
  // The five agents the dialog values.
  for (const char* name : {"ItemToAxisSystem", "ItemToPt", "ItemToAxis", "MesureTo3D", "MesureTo2D"})
    EXPECT_NE(cmd->GetDialogAgent(name), nullptr) << name;
  EXPECT_EQ(cmd->GetDialogAgent("Inertia"), nullptr);

  struct Level {
    int level;
    const char* file;
    const char* cls;
    int other;
  };
  for (const Level& l : {Level{-1, "BrenvostCmd", "ZORSiLaMeasureInertiaCmd", 1},
                         Level{0, "BrenvostCmd", "ZORSiLaMeasureInertiaCmd", 1},
                         Level{1, "", "", 0}, Level{3, "", "", 0}}) {
    EXPECT_EQ(cmd->GetResourceFilename(l.level), ZORString(l.file)) << l.level;
    EXPECT_EQ(cmd->GetResourceClass(l.level), ZORString(l.cls)) << l.level;
    EXPECT_EQ(cmd->IsOtherResourceFile(l.level), l.other) << l.level;
  }
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

// Each refusal of a start, with its message; a refused command has no
// dialog and no graph, ends at the next idle and gives the undo engine back.
struct Refusal {
  const char* name;
  void (*arrange)(CommandTest* test);
  const char* catalog;  // null: no message
  const char* text;
};

class RefusalTest : public CommandTest, public ::testing::WithParamInterface<Refusal> {
public:
  ZORDocument* Doc() { return doc_; }
};

void AnalysisWithProductActive(CommandTest*) {
  // The product analysed is UI-active in the analysis document's editor.
  ZORDocument* product = zhost::NewDocument("ZORProduct");
  zhost::OpenInEditor(zhost::NewDocument("ZORAnalysis"));
  ZORPathElement* path = zhost::PathTo(zhost::RootProduct(product));
  ASSERT_NE(path, nullptr);
  zhost::SetUIActive(path);
  path->Release();
}
void WysiwygOn(CommandTest*) { zhost::SetWysiwygMode(1); }
void PlaneViewer(CommandTest*) {
  zhost::SetCurrentWindow(zhost::AddWindow("ZORFrm2DWindow"));
}
void NoHideShow(CommandTest*) { zhost::SetHideShow(true, 0); }

TEST_P(RefusalTest, ARefusedStartOpensNothingAndEnds) {
  const Refusal& r = GetParam();
  r.arrange(this);
  zhost::ClearNotifications();
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->IsActive(), 0);
  EXPECT_EQ(cmd->GetDialog(), nullptr);
  EXPECT_EQ(zhost::Ui::RunningStateCommand(), nullptr);
  EXPECT_TRUE(cmd->IsDestructionPending());
  const auto& shown = zhost::Notifications();
  if (r.catalog) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Information");
    EXPECT_EQ(shown[0].text, r.text);
    EXPECT_EQ(shown[0].style, 0x4000000u);
  } else {
    EXPECT_TRUE(shown.empty());
  }
  EXPECT_EQ(LogOf("frame", "SetAvailability"), (std::vector<std::string>{"0", "1"}));
  zhost::RunIdle();
  // Nothing is left of it: a new start in a sound session works.
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        Refusal{"ProductInAnalysis", &AnalysisWithProductActive, "ZORDlgMeasureInertiaDialog",
                "Inertia cannot be measured in an analysis document."},
        Refusal{"Wysiwyg", &WysiwygOn, "ZORDlgMeasureEdgeDialog",
                "Measures cannot be made while the rendered view is on."},
        Refusal{"PlaneViewer", &PlaneViewer, nullptr, nullptr},
        Refusal{"NoHideShow", &NoHideShow, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(CommandTest, WithoutAnEditorTheCommandStaysInactiveAndEndsAtTheNextIdle) {
  zhost::SetCurrentEditor(nullptr);
  const long live = zhost::LiveObjects();
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->IsActive(), 0);
  EXPECT_EQ(cmd->GetDialog(), nullptr);
  EXPECT_EQ(zhost::Ui::RunningStateCommand(), nullptr);
  EXPECT_TRUE(zhost::Notifications().empty());
  // Nobody else would release it: it goes at the next idle.
  EXPECT_TRUE(cmd->IsDestructionPending());
  EXPECT_EQ(zhost::RunIdle(), 1);
  EXPECT_EQ(zhost::LiveObjects(), live);
}

TEST_F(CommandTest, OnlyOneRunsAndARefusedSecondStartLeavesItAlone) {
  ZORSiLaMeasureInertiaCmd* first = Start();
  ASSERT_EQ(first->IsActive(), 1);
  first->SetOnlyShownStatus(1);  // the dialog's choice, against the settings (0)
  for (int attempt = 0; attempt < 2; ++attempt) {
    ZORSiLaMeasureInertiaCmd* other = Start();
    EXPECT_EQ(other->IsActive(), 0);
    EXPECT_EQ(other->GetDialog(), nullptr);
    zhost::RunIdle();
    EXPECT_EQ(zhost::Ui::RunningStateCommand(), first);
    EXPECT_NE(first->GetDialog(), nullptr);
    EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 1);
  }
  // The running command owns the undo switch: only it turned it off.
  EXPECT_EQ(LogOf("frame", "SetAvailability"), (std::vector<std::string>{"0", "0", "0"}));
  first->RequestDelayedDestruction();
  zhost::RunIdle();
  // After the end the settings' option is back, read again at the next use.
  EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 0);
  EXPECT_EQ(ZORQelPathUtilsIn::_OnlyShownStatusSetThoughUI, 1);
  ZORSiLaMeasureInertiaCmd* again = Start();
  EXPECT_EQ(again->IsActive(), 1);
  again->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(CommandTest, SeveralSelectedObjectsAreDeselectedAndASingleOneIsMeasuredAtOnce) {
  ZORCSO* cso = Editor()->GetCSO();
  cso->AddElement(PathTo(padA_));
  cso->AddElement(PathTo(padB_));
  cso->AddElement(PathTo(padC_));
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  EXPECT_EQ(cso->GetSize(), 0);
  EXPECT_EQ(cmd->GetSelectedCount(), 0);
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();

  cso->AddElement(PathTo(padA_));
  cmd = Start();
  EXPECT_EQ(cso->GetSize(), 1);
  // The selection client took it: box A, 10 x 20 x 30 mm.
  ASSERT_NE(cmd->GetResult(), nullptr);
  EXPECT_NEAR(cmd->GetResult()->GetVolume(), 6000e-9, 1e-15);
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

TEST_F(CommandTest, AMeasureThatCannotBeLoadedOpensTheCommandMode) {
  ZORSpecFeatureObject* measure = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ASSERT_NE(measure, nullptr);
  ZORSiLaMeasureInertiaCmd* cmd = StartEditing(measure);
  EXPECT_EQ(cmd->IsEditMode(), 0);
  ASSERT_NE(cmd->GetDialog(), nullptr);
  EXPECT_EQ(cmd->GetDialog()->GetMode(), 0);
  EXPECT_NE(zhost::Ui::RunningStateCommand(), nullptr);
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

// The end of the command, by an interruption of the host (Cancel, then the
// destruction) and by the dialog's OK (which detaches the dialog): every
// path, result, agent, state and the dialog go; the sets are emptied; the
// undo engine is given back. The first round only makes what the session
// keeps once it is asked for (the main window, the bodies' visualisation).
TEST_F(CommandTest, TheEndReleasesEverythingTheCommandHeld) {
  for (int round = 0; round < 3; ++round) {
    const bool byDialog = round == 2;
    const long live = zhost::LiveObjects();
    const auto before = zhost::LiveObjectsByClass();
    ZORSiLaMeasureInertiaCmd* cmd = Start();
    zhost::Ui::Hover(PathTo(padB_));
    zhost::Ui::Pick({PathTo(padA_)});
    zhost::Ui::Hover(PathTo(padC_));
    ASSERT_EQ(cmd->GetSelectedCount(), 1);
    EXPECT_EQ(Editor()->GetHSO()->GetSize(), 1);
    EXPECT_EQ(Editor()->GetPSO()->GetSize(), 1);
    if (byDialog) {
      ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
      cmd->SetNotConfirmed(0);
      dialog->RequestClose();  // the dialog closes itself ...
      cmd->SetDialog(nullptr); // ... and detaches from the command
    } else {
      cmd->RequestDelayedDestruction();
    }
    // The command, its dialog and the result area that the first result replaced.
    EXPECT_EQ(zhost::RunIdle(), 3);
    EXPECT_EQ(Editor()->GetHSO()->GetSize(), 0);
    EXPECT_EQ(Editor()->GetPSO()->GetSize(), 0);
    EXPECT_EQ(zhost::Ui::RunningStateCommand(), nullptr);
    EXPECT_EQ(LogOf("frame", "SetAvailability").back(), "1");
    EXPECT_EQ(ZORViewer::GetCurrentViewer()->GetCursor(), 1u);  // the plain cursor again
    paths_.clear();
    if (round == 0) continue;
    EXPECT_EQ(zhost::LiveObjects(), live) << (byDialog ? "dialog" : "host");
    for (const auto& [cls, n] : zhost::LiveObjectsByClass())
      if (before.count(cls) == 0 || before.at(cls) != n) ADD_FAILURE() << cls << " " << n;
  }
}

TEST_F(CommandTest, CancelWhileTheDialogIsOpenDetachesItBeforeTheResultGoes) {
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  zhost::Ui::Pick({PathTo(padA_)});
  ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
  ASSERT_EQ(dialog->GetShownResult(), cmd->GetResult());
  cmd->Cancel(nullptr, nullptr);
  // The dialog no longer points at the command or its result, and closes.
  EXPECT_EQ(dialog->GetCommand(), nullptr);
  EXPECT_EQ(dialog->GetShownResult(), nullptr);
  EXPECT_TRUE(dialog->IsDestructionPending());
  EXPECT_EQ(cmd->GetDialog(), nullptr);
  EXPECT_EQ(cmd->GetResult(), nullptr);
  EXPECT_EQ(cmd->GetCursorResets(), 1);
  cmd->RequestDelayedDestruction();
  zhost::RunIdle();
}

} // namespace
