// The main inertia dialog: where its display flags come from, what its
// result area holds for each item type, 2-D flag, mode and choice of flags,
// how a result is written into it, and its callbacks driving the inertia
// command. Texts come from the catalog "ZORDlgMeasureInertiaDialog"; the
// widgets are read and used through the widget driver, as a user would.
#include "CommandFixture.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "ZORDlgFileInertiaExport.h"
#include "ZORDlgMagnitudeEditor.h"
#include "ZORDlgMeasureInertiaCustomDialog.h"
#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgLabel.h"
#include "dialog/ZORDlgPushButton.h"
#include "dialog/ZORDlgRadioButton.h"
#include "dialog/ZORDlgTabContainer.h"
#include "dialog/ZORDlgTabPage.h"
#include "feature/ZORSpecFeatureObject.h"
#include "frame/ZORApplicationFrame.h"
#include "knowledge/ZORParmDictionary.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORModelObjects.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZORViewer.h"
#include "vyx/ZORVYXGeoCreationPanel.h"
#include "zhost/Features.h"
#include "zhost/Objects.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"
#include "zhost/Visu.h"

namespace {

namespace fs = std::filesystem;
using Dialog = ZORDlgMeasureInertiaDialog;
using Flags = std::vector<int>;
// Widget paths are names joined by "/" and start below the dialog. At and TextAt hand them to
// Ui::Find, and a path that leads nowhere gives null. The tests use this to tell a frame that was
// not built from one that is merely hidden or greyed.
constexpr const char* kResult = "MainFrame/ResultFrame";
constexpr const char* kCharac = "MainFrame/ResultFrame/CharacAndCoFGFrame/CharacFrame";
constexpr const char* kCentre = "MainFrame/ResultFrame/CharacAndCoFGFrame/CenterOfGravityFrame";
constexpr const char* kButtons = "MainFrame/ButtonFrame";
// The tab container holding one page per reference of the inertia matrix. In 3-D it has five
// pages, with the point page at index 2, the axis page at 3 and the axis system page at 4; in 2-D
// it has the single page at G.
constexpr const char* kTabs = "MainFrame/TabResultFrame/TabResultCont";

// The 40 flags with the given indices set.
Flags Only(std::initializer_list<int> set) {
  // Forty entries, because the tests pass the array with that length to ReadSetting and
  // WriteSetting. An index of 40 or more would write past the end, as operator[] does not check.
  // Only({14, 15}), for example, gives 38 zeros with the two options on.
  Flags f(40, 0);
  for (int i : set)
    f[i] = 1;
  return f;
}

// Drives a dialog made without a command, so everything it shows comes from what the test hands
// it. A test calls Open, then Show or SetSelectionText, then reads widgets by path. The session
// and document come from CommandTest, and a test that ends the session itself must replace them.
class DialogTest : public CommandTest {
protected:
  // The base set-up comes first because the result and the dialog need its running session.
  // Notifications left from it are dropped, so that a test can demand an empty list or exactly one
  // entry.
  void SetUp() override {
    CommandTest::SetUp();
    zhost::ClearNotifications();
    // A result of hand-made values: a non-symmetric matrix at G so that a
    // transposed layout shows.
    result_ = std::make_unique<ZORMeasureInertiaAssembly>();
    // The values do not agree with each other: 6e-6 m3 at 2000 kg/m3 would weigh 0.012 kg, not 12.
    // A shown mass of 12 can therefore only be the stored one and not a product worked out on the
    // way.
    result_->SetVolume(6e-6);
    result_->SetArea(2.2e-3);
    result_->SetMass(12.0);
    result_->SetDensity(2000.0);
    // The centre is given in metres and shown in millimetres, so 0.0123 must appear as 12.3 and
    // -0.5 as -500. The three coordinates cover a fraction, a zero and a negative number.
    ZORMathPoint g(0.0123, 0.0, -0.5);
    result_->SetInertiaCenter(g);
    // Read row by row, the lower triangle holds 4, 7 and 8 and the upper one 2, 3 and 6. IXY shown
    // as 4 therefore proves which half is read.
    const double m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ZORMath3x3Matrix matrix(m);
    result_->SetInertiaMatrix(matrix);
    // The same pattern raised by 10. A page at O filled from the matrix at G would show 4 where 14
    // is expected.
    const double o[9] = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    ZORMath3x3Matrix atOrigin(o);
    result_->SetInertiaMatrixO(atOrigin);
    // Three different moments, so that a swapped or repeated row shows.
    double moments[3] = {0.25, 0.5, 0.75};
    result_->SetPrincipalMoments(moments);
    // Read by columns, the first axis is (0.1, 0.4, 0.7). Nine different coefficients make a row
    // taken for a column visible; they do not form unit vectors, and the tests that need real
    // directions set their own axes.
    const double a[9] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    result_->SetPrincipalAxes(ZORMath3x3Matrix(a));
  }
  // The order matters: the dialog keeps a plain pointer to the result, so it must be destroyed in
  // the idle before the result is freed, and both before the base ends the session. A test that
  // destroys its own dialog and runs the idle has to set dialog_ to null, or this check would read
  // a deleted object.
  void TearDown() override {
    if (dialog_ && !dialog_->IsDestructionPending()) dialog_->RequestDelayedDestruction();
    zhost::RunIdle();
    result_.reset();
    CommandTest::TearDown();
  }

  // A dialog of its own (no command) under the main window.
  Dialog* Open(int mode = 0, int twoD = 0, ZORISiMeasureInertia_var measure = nullptr) {
    // The null third argument is the command. The previous dialog is not closed here, so a test
    // that opens several in a loop destroys each one before the next call.
    dialog_ =
        new Dialog(ZORApplicationFrame::GetFrame()->GetMainWindow(), measure, nullptr, mode, twoD);
    return dialog_;
  }
  // Shows the fixture's result as item type `type` with the given flags.
  void Show(int type, const Flags& flags, int twoD = 0) {
    // The flags are applied before the result arrives, so the area built for the new item type
    // already follows them. The 0 after the type is the calculation mode, shown as "Exact"; a test
    // that needs another mode calls SetSelectionText itself.
    dialog_->ApplyCustomisation(flags.data());
    dialog_->SetSelectionText("Part1", "", result_.get(), type, 0, twoD);
  }
  ZORDialog* At(const std::string& path) const { return zhost::Ui::Find(dialog_, path); }
  std::string TextAt(const std::string& path) const {
    auto* editor = zhost::Ui::Find<ZORDlgEditor>(dialog_, path);
    return editor ? editor->GetText().ConvertToChar() : "<none>";
  }
  std::string RowText(const std::string& parent, const std::string& labelFrame) const {
    return shown::RowText(At(parent), labelFrame);
  }
  // The array starts at -1, so a missing repository or an entry that was not read cannot pass for
  // a stored 0 or 1.
  static std::vector<int> Stored(const char* repository) {
    std::vector<int> v(40, -1);
    ZORSettingRepository* r = ZORSettingRepository::GetRepository(repository);
    if (r) r->ReadSetting("MeasInertiaCustomisation", v.data(), 40);
    return v;
  }
  // Filled with -1 beforehand, so that an entry the dialog fails to write shows up in the
  // comparison with the expected zeros.
  Flags FlagsOf(Dialog* d) const {
    Flags f(40, -1);
    d->GetDisplayFlags(f.data());
    return f;
  }

  // Owned by the fixture and lent to the dialog as a plain pointer. Tests change it in place and
  // must then call SetSelectionText or fill a tab again for the change to be shown.
  std::unique_ptr<ZORMeasureInertiaAssembly> result_;
  Dialog* dialog_ = nullptr;
};

// --- Construction -------------------------------------------------------------

TEST_F(DialogTest, DisplayFlagsComeFromTheSettingInCommandModeAndFromTheMeasureInEditMode) {
  // The flags used when nothing is stored: 0 to 6 and 8 on, so the principal axes (7), the pages
  // other than G, the equivalent (13) and both options (14, 15) start off.
  const Flags defaults = {1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char* what;
    int mode;
    bool stored;        // "MeasInertiaCustomisation" holds flags 9, 14 and 15 set
    int granularity;    // edit mode: -1 for a measure without customization list
    int keep, onlyMain; // expected options
    Flags first16;
  };
  // In edit mode the setting is stored as well but must have no effect. The measure without a list
  // shows this best: the main bodies option is 1 while flag 15 stays 0, so the option comes from
  // the measure and not from the flags.
  const Case cases[] = {
      {"command, nothing stored", 0, false, 0, 0, 0, defaults},
      {"command, stored", 0, true, 0, 1, 1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}},
      {"edit, measure without list",
       1,
       true,
       -1,
       0,
       1,
       {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"edit, axes but no box, granularity 1",
       1,
       true,
       1,
       0,
       0,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case gets its own session, so no repository or document of the case before is left. The
    // document has to be made and opened again because the old one went with its session.
    session_.reset();
    session_.emplace();
    doc_ = zhost::NewDocument("ZORPart");
    zhost::OpenInEditor(doc_);
    // Written before the dialog is made, since the constructor is what reads the setting.
    if (c.stored) {
      ZORSettingRepository* r = zhost::Settings().Create("Wendrix");
      const Flags s = Only({1, 9, 14, 15});
      r->WriteSetting("MeasInertiaCustomisation", s.data(), 40);
    }
    ZORISiMeasureInertia_var measure;
    if (c.mode == 1 && c.granularity < 0)
      measure = ZORISiMeasureInertia_var(zhost::InstantiateLegacy(doc_));
    // A measure keeps 13 entries in an order of its own. Entry 0 becomes flag 13, entry 11 becomes
    // flag 10 and entry 12 becomes flag 12. Entry 9 is set here too, yet flag 7 must stay 0.
    // Granularity 1 means every body, hence an expected main bodies option of 0.
    if (c.mode == 1 && c.granularity >= 0) {
      measure = ZORISiMeasureInertia_var(zhost::NewMeasure(doc_, "MEASURE_INERTIA"));
      // Equivalent, principal axes (index 9, not read), matrix at O and in
      // an axis system.
      const int list[13] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1};
      ASSERT_EQ(measure->SetCustomization(list), S_OK);
      ASSERT_EQ(measure->SetGranularity(c.granularity), S_OK);
    }
    Dialog* d = Open(c.mode, 0, measure);
    const Flags f = FlagsOf(d);
    EXPECT_EQ(Flags(f.begin(), f.begin() + 16), c.first16) << c.what;
    // The 24 entries after the first 16 must come back as 0, not as the -1 that FlagsOf put there.
    EXPECT_EQ(Flags(f.begin() + 16, f.end()), Flags(24, 0)) << c.what;
    EXPECT_EQ(d->GetKeepOption(), c.keep) << c.what;
    EXPECT_EQ(d->GetOnlyMainBodiesOption(), c.onlyMain) << c.what;
    // Type 5 is the state with nothing measured. The dialog returns to it after ResetResults,
    // after a failed pick and after a change of dimension.
    EXPECT_EQ(d->GetItemType(), 5) << c.what;
    // The check buttons are compared in command mode alone; in edit mode the keep button is hidden
    // and the main bodies button cannot be used.
    if (c.mode == 0) {
      auto* keep = zhost::Ui::Find<ZORDlgCheckButton>(d, std::string(kButtons) + "/KeepState");
      auto* only = zhost::Ui::Find<ZORDlgCheckButton>(d, std::string(kButtons) + "/OnlyMainBodies");
      ASSERT_NE(keep, nullptr);
      EXPECT_EQ(keep->GetState(), c.keep ? ZORDlgChecked : ZORDlgUnchecked) << c.what;
      EXPECT_EQ(only->GetState(), c.onlyMain ? ZORDlgChecked : ZORDlgUnchecked) << c.what;
    }
    // The dialog goes first, then the test's handle on the measure, and the session at the start
    // of the next round. Any other order would leave one of them holding something already gone.
    d->RequestDelayedDestruction();
    zhost::RunIdle();
    dialog_ = nullptr;
    measure = nullptr;
  }
  result_.reset();
}

// Flag 14 is the keep option and flag 15 the main bodies option. Both are read while the dialog is
// built, and the dialog passes them on to its command, so the setting must exist before Start.
TEST_F(DialogTest, TheOptionsStoredInTheSettingReachTheCommand) {
  ZORSettingRepository* r = zhost::Settings().Create("Wendrix");
  const Flags s = Only({0, 14, 15});
  r->WriteSetting("MeasInertiaCustomisation", s.data(), 40);
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  EXPECT_EQ(cmd->GetKeepState(), 1);
  EXPECT_EQ(cmd->GetOnlyMainBodies(), 1);
  cmd->RequestDelayedDestruction();
}

// A new dialog may switch an option of its command on, but must not switch one off. The first
// round has a setting with both options at 0, the second has no repository, and in both the
// command's options must still be 1 afterwards while the dialog's own are 0.
TEST_F(DialogTest, OptionsTheSettingDoesNotHoldLeaveTheCommandsAlone) {
  // The command's options already on; a setting with both off, and no
  // setting at all: a new dialog for it turns neither off.
  ZORSiLaMeasureInertiaCmd* cmd = Start();
  ASSERT_NE(cmd, nullptr);
  for (bool stored : {true, false}) {
    if (stored) {
      const Flags s = Only({0});
      zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", s.data(), 40);
    }
    cmd->SetKeepState(1);
    cmd->SetOnlyMainBodies(1);
    // A second dialog for the same running command, made after the command's options were set by
    // hand.
    auto* d = new Dialog(ZORApplicationFrame::GetFrame()->GetMainWindow(), nullptr, cmd, 0, 0);
    EXPECT_EQ(d->GetKeepOption(), 0) << stored;
    EXPECT_EQ(d->GetOnlyMainBodiesOption(), 0) << stored;
    EXPECT_EQ(cmd->GetKeepState(), 1) << stored;
    EXPECT_EQ(cmd->GetOnlyMainBodies(), 1) << stored;
    // A dialog destroyed while still attached ends its command, as a later test shows. Detaching
    // it first keeps the command alive for the rest of the round.
    d->DetachCommand();
    d->RequestDelayedDestruction();
    zhost::RunIdle();
    // The paths point at objects of the session, so they are dropped before it can be ended.
    paths_.clear();
    if (!stored) break;
    // The next round without any repository.
    cmd->RequestDelayedDestruction();
    zhost::RunIdle();
    session_.reset();
    session_.emplace();
    doc_ = zhost::NewDocument("ZORPart");
    zhost::OpenInEditor(doc_);
    header_ = new ZORCommandHeader("MeasureInertia", "ZORQelInertia", "ZORSiLaMeasureInertiaCmd");
    cmd = Start();
    ASSERT_NE(cmd, nullptr);
    // Confirms that neither the new session nor the start of the command has created the
    // repository; otherwise this round would repeat the first one.
    ASSERT_EQ(ZORSettingRepository::GetRepository("Wendrix"), nullptr);
  }
  cmd->RequestDelayedDestruction();
}

TEST_F(DialogTest, TitlesAndTheDefinitionAreaFollowTheMode) {
  Dialog* d = Open(0, 0);
  EXPECT_STREQ(d->IsA(), "ZORDlgMeasureInertiaDialog");
  EXPECT_TRUE(d->IsAKindOf("ZORDlgMeasureInertiaDialog"));
  EXPECT_EQ(d->GetMetaObject()->GetKind(), ZORImplementation);
  EXPECT_STREQ(d->GetMetaObject()->GetFramework(), "Brenvost");
  EXPECT_EQ(d->GetResourceFilename(0), ZORString("ZORDlgMeasureInertiaDialog"));
  EXPECT_EQ(d->GetShownTitle(), "Measure Inertia");
  EXPECT_EQ(d->GetOKButton()->GetSensitivity(), ZORDlgInsensitive);
  EXPECT_EQ(d->GetVisibility(), ZORDlgShow);
  EXPECT_EQ(TextAt("DefFrame/SubDefFrame/SelectionFrame/EditorSelection"), "No selection");
  EXPECT_EQ(zhost::Ui::Snapshot(At("DefFrame/SubDefFrame/RadioButtonFrame")),
            "Frame RadioButtonFrame\n"
            "  Radio RadioButton3D (*) enabled\n"
            "  Radio RadioButton2D ( ) enabled\n");
  // OK is insensitive until there is a result, and the widget driver refuses a press on an
  // insensitive button, as a real user would find it.
  EXPECT_THROW(zhost::Ui::Ok(d), zhost::Ui::UiRefused);
  d->RequestDelayedDestruction();
  zhost::RunIdle();

  d = Open(1, 0);
  EXPECT_EQ(d->GetShownTitle(), "Edit Inertia Measure");
  EXPECT_EQ(d->GetOKButton()->GetSensitivity(), ZORDlgInsensitive);
  // Edit mode has nothing to confirm, so the Cancel button carries the title "Close" and OK stays
  // insensitive.
  EXPECT_EQ(d->GetCancelButton()->GetShownTitle(), "Close");
  // The dimension buttons are hidden, not left out: the path still finds them, and their
  // visibility is what differs between the modes.
  EXPECT_EQ(At("DefFrame/SubDefFrame/RadioButtonFrame/RadioButton3D")->GetVisibility(), ZORDlgHide);
  EXPECT_EQ(At("DefFrame/SubDefFrame/RadioButtonFrame/RadioButton2D")->GetVisibility(), ZORDlgHide);
}

// --- Result area ------------------------------------------------------------

TEST_F(DialogTest, TheResultAreaHoldsWhatTheItemTypeTheFlagsTheModeAndTheDimensionAllow) {
  // Each case lists paths that must exist and paths that must not. A path in "absent" has to be
  // spelled exactly as the dialog would build it, since a misspelt one is also not found and would
  // pass.
  struct Case {
    const char* what;
    int mode, type, twoD;
    Flags flags;
    std::vector<std::string> present, absent;
  };
  const std::string g = std::string(kTabs) + "/TabPageInertiaG/FrameInertiaG";
  // Flag 0 alone builds no result frame at all; with the equivalent beside it the description
  // frame appears. In the plate case the moment flag gives M2 but no M3, and the matrix keeps the
  // three coefficients of the plane. The density frame carries a different label for a surface
  // (SurfacicMass) than for a volume (VolumicMass).
  const Case cases[] = {
      {"only the description",
       0,
       3,
       0,
       Only({0}),
       {kButtons},
       {kResult, "MainFrame/TabResultFrame"}},
      {"equivalent of a fourth-category item",
       0,
       4,
       0,
       Only({0, 13}),
       {std::string(kResult) + "/DescriptionFrame/TypeItemFrame/TypeItemResultLabel",
        std::string(kResult) + "/EquivalentFrame/EquivalentFrame_E/Equivalent"},
       {std::string(kResult) + "/CharacAndCoFGFrame", "MainFrame/TabResultFrame"}},
      {"centre alone",
       0,
       3,
       0,
       Only({3}),
       {std::string(kCentre) + "/CoFGxFrame_E/X", std::string(kCentre) + "/CoFGzFrame_E/Z"},
       {kCharac, std::string(kResult) + "/DescriptionFrame"}},
      {"2-D plate",
       0,
       8,
       1,
       Only({2, 3, 6, 7, 8}),
       {std::string(kCharac) + "/AreaFrame_E/Area", g + "/InertiaMatrixG/IXX_F",
        g + "/InertiaMatrixG/IYY_F", g + "/InertiaMatrixG/IXY_F", g + "/PrincipalMomentG/M2_F",
        g + "/PrincipalAxisG/A3Z_F"},
       {std::string(kCharac) + "/DensityFrame_E", g + "/InertiaMatrixG/IZZ_F",
        g + "/InertiaMatrixG/IXZ_F", g + "/PrincipalMomentG/M3_F",
        std::string(kTabs) + "/TabPageInertiaO"}},
      {"surface density",
       0,
       2,
       0,
       Only({4}),
       {std::string(kCharac) + "/DensityFrame_L/SurfacicMass"},
       {}},
      {"volume density",
       0,
       3,
       0,
       Only({4}),
       {std::string(kCharac) + "/DensityFrame_L/VolumicMass"},
       {}},
  };
  for (const Case& c : cases) {
    // Opened as 3-D in every case, the plate included: the dimension the area is built for arrives
    // later with the result.
    Open(c.mode);
    Show(c.type, c.flags, c.twoD);
    for (const std::string& path : c.present)
      EXPECT_NE(At(path), nullptr) << c.what << ": " << path;
    for (const std::string& path : c.absent)
      EXPECT_EQ(At(path), nullptr) << c.what << ": " << path;
    dialog_->RequestDelayedDestruction();
    zhost::RunIdle();
  }
  // The last dialog was deleted in the idle, so the pointer is cleared before TearDown looks at
  // it.
  dialog_ = nullptr;
}

// The two buttons that work on a result start disabled and become sensitive with the first one.
// The snapshot lists each widget in order, so an added, renamed or moved button changes it.
TEST_F(DialogTest, RightAfterConstructionOnlyTheButtonsAreShownAndNothingCanBeExported) {
  Dialog* d = Open();
  EXPECT_EQ(zhost::Ui::Snapshot(At("MainFrame")),
            "Frame MainFrame\n"
            "  Frame ButtonFrame\n"
            "    Check KeepState [ ] enabled\n"
            "    Check OnlyMainBodies [ ] enabled\n"
            "    Push CreateGeometry \"Create geometry\" disabled\n"
            "    Push ExportButton \"Export\" disabled\n"
            "    Push Customise \"Customize...\" enabled\n"
            "  Frame MeasShownElemsFrame\n"
            "    Check MeasShownElemsCheckButton [ ] enabled\n");
  EXPECT_EQ(d->GetItemType(), 5);
}

// Buttons that make no sense in 2-D are hidden but still built, while the pages other than G are
// not built at all: the page count drops from five to one.
TEST_F(DialogTest, TwoDHidesTheGeometryAndBodyOptionsAndUsesPlanarInertia) {
  Open(0, 1);
  Show(8, Only({0, 2, 3, 6, 7, 8}), 1);
  EXPECT_EQ(At(std::string(kButtons) + "/CreateGeometry")->GetVisibility(), ZORDlgHide);
  EXPECT_EQ(At(std::string(kButtons) + "/OnlyMainBodies")->GetVisibility(), ZORDlgHide);
  auto* tabs = zhost::Ui::Find<ZORDlgTabContainer>(dialog_, kTabs);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->GetPageCount(), 1);
  // Planar inertia ("INERTIA", kg·m² per unit) is shown by its own unit.
  const std::string g = std::string(kTabs) + "/TabPageInertiaG/FrameInertiaG/InertiaMatrixG";
  // Storage value 1 goes through the "INERTIA" magnitude here and through "INERTIAMOMENT" in 3-D.
  // Using the wrong one would print another unit for the same number.
  EXPECT_EQ(RowText(g, "IXX_F"), shown::Printed("INERTIA", 1));
  EXPECT_EQ(RowText(g, "IYY_F"), shown::Printed("INERTIA", 5));
  EXPECT_EQ(RowText(g, "IXY_F"), shown::Printed("INERTIA", 4));
}

// As soon as one page flag is set, all five pages exist and those without a flag are greyed. With
// flag 12 alone the selection must skip four inactive pages and land on index 4.
TEST_F(DialogTest, PagesFollowTheirFlagsAndTheFirstActivePageIsSelected) {
  Open();
  Show(3, Only({12}));
  auto* tabs = zhost::Ui::Find<ZORDlgTabContainer>(dialog_, kTabs);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetPageCount(), 5);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(tabs->GetPage(i)->GetSensitivity(), ZORDlgInsensitive) << i;
  EXPECT_EQ(tabs->GetPage(4)->GetSensitivity(), ZORDlgSensitive);
  EXPECT_EQ(tabs->GetSelectedPage(), 4);
  EXPECT_EQ(TextAt(std::string(kTabs) + "/TabPageInertiaAS/FrameInertiaAS/SelectAxisSytemAS/"
                                        "AxisSystemEditor"),
            "No selection");
}

// The flags of the point page (11) and the axis page (9) are on here, yet both pages are
// insensitive: in edit mode the mode outweighs the flags, because a new reference would have to be
// picked through the command.
TEST_F(DialogTest, EditModeShowsButCannotChange) {
  ZORISiMeasureInertia_var measure(zhost::NewMeasure(doc_, "MEASURE_INERTIA"));
  Open(1, 0, measure);
  Show(3, Only({0, 4, 8, 10, 11, 9, 12}));
  auto* tabs = zhost::Ui::Find<ZORDlgTabContainer>(dialog_, kTabs);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->GetPage(2)->GetSensitivity(), ZORDlgInsensitive); // point
  EXPECT_EQ(tabs->GetPage(3)->GetSensitivity(), ZORDlgInsensitive); // axis
  EXPECT_EQ(At(std::string(kTabs) + "/TabPageInertiaAS/FrameInertiaAS/SelectAxisSytemAS/AxisSystem")
                ->GetSensitivity(),
            ZORDlgInsensitive);
  // The two options are treated differently: the keep button is hidden, while the main bodies
  // button stays in view but cannot be pressed.
  EXPECT_EQ(At(std::string(kButtons) + "/KeepState")->GetVisibility(), ZORDlgHide);
  EXPECT_EQ(At(std::string(kButtons) + "/OnlyMainBodies")->GetSensitivity(), ZORDlgInsensitive);
  auto* density =
      zhost::Ui::Find<ZORDlgEditor>(dialog_, std::string(kCharac) + "/DensityFrame_E/Density");
  ASSERT_NE(density, nullptr);
  EXPECT_TRUE(density->IsReadOnly());
  // The description frame itself is built, as flag 0 is set, but without the line for the
  // calculation mode.
  EXPECT_EQ(At(std::string(kResult) + "/DescriptionFrame/CalculationModeFrame"), nullptr);
  EXPECT_EQ(At("MainFrame/MeasShownElemsFrame")->GetSensitivity(), ZORDlgInsensitive);
  // In edit mode no result enables OK.
  EXPECT_EQ(dialog_->GetOKButton()->GetSensitivity(), ZORDlgInsensitive);
}

// --- Result filling ---------------------------------------------------------

TEST_F(DialogTest, AResultIsWrittenInTheStorageUnitOfEachQuantity) {
  // Expected texts come from shown::Printed, given the magnitude and the storage value, so the
  // test does not depend on the unit the user has chosen. A value handed over in the wrong storage
  // unit gives another text.
  Open();
  Show(3, Only({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13}));
  EXPECT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"), shown::Printed("VOLUME", 6e-6));
  EXPECT_EQ(TextAt(std::string(kCharac) + "/AreaFrame_E/Area"), shown::Printed("AREA", 2.2e-3));
  EXPECT_EQ(TextAt(std::string(kCharac) + "/MassFrame_E/Mass"), shown::Printed("MASS", 12.0));
  EXPECT_EQ(TextAt(std::string(kCharac) + "/DensityFrame_E/Density"), shown::Printed("DENSITY", 2000.0));
  // The centre (m) reaches its editors in millimetres.
  EXPECT_EQ(TextAt(std::string(kCentre) + "/CoFGxFrame_E/X"), shown::Printed("LENGTH", 12.3));
  EXPECT_EQ(TextAt(std::string(kCentre) + "/CoFGyFrame_E/Y"), shown::Printed("LENGTH", 0));
  EXPECT_EQ(TextAt(std::string(kCentre) + "/CoFGzFrame_E/Z"), shown::Printed("LENGTH", -500));
  // Bare numbers: the host's number display with 6 decimals.
  EXPECT_EQ(TextAt(std::string(kResult) + "/EquivalentFrame/EquivalentFrame_E/Equivalent"),
            "0.000000");
  // The lower triangle of the matrices, column by column.
  const std::string g = std::string(kTabs) + "/TabPageInertiaG/FrameInertiaG/";
  // The six independent coefficients of the matrix {1..9}: the diagonal 1, 5, 9 and below it 4, 7,
  // 8. A transposed read would give 2, 3 and 6 in the last three rows.
  const std::pair<const char*, double> atG[] = {{"IXX_F", 1}, {"IYY_F", 5}, {"IZZ_F", 9},
                                                {"IXY_F", 4}, {"IXZ_F", 7}, {"IYZ_F", 8}};
  for (const auto& [frame, value] : atG)
    EXPECT_EQ(RowText(g + "InertiaMatrixG", frame), shown::Printed("INERTIAMOMENT", value)) << frame;
  const std::string o = std::string(kTabs) + "/TabPageInertiaO/FrameInertiaO/InertiaMatrixO";
  // From the matrix at the origin, 11 to 19: row 2 column 1 is 14 and row 3 column 2 is 18.
  EXPECT_EQ(RowText(o, "IXY_O_F"), shown::Printed("INERTIAMOMENT", 14));
  EXPECT_EQ(RowText(o, "IYZ_O_F"), shown::Printed("INERTIAMOMENT", 18));
  EXPECT_EQ(RowText(g + "PrincipalMomentG", "M3_F"), shown::Printed("INERTIAMOMENT", 0.75));
  // Axis k is column k of the principal axes.
  const std::pair<const char*, const char*> axes[] = {{"A1X_F", "0.100000"},
                                                      {"A1Y_F", "0.400000"},
                                                      {"A1Z_F", "0.700000"},
                                                      {"A2X_F", "0.200000"},
                                                      {"A3Z_F", "0.900000"}};
  for (const auto& [frame, text] : axes)
    EXPECT_EQ(RowText(g + "PrincipalAxisG", frame), text) << frame;
  EXPECT_EQ(zhost::Ui::Find<ZORDlgLabel>(dialog_,
                                         std::string(kResult) +
                                             "/DescriptionFrame/TypeItemFrame/TypeItemResultLabel")
                ->GetShownTitle(),
            "Volume");
  EXPECT_EQ(zhost::Ui::Find<ZORDlgLabel>(dialog_, std::string(kResult) +
                                                      "/DescriptionFrame/CalculationModeFrame/"
                                                      "InertiaCalculationModeResult")
                ->GetShownTitle(),
            "Exact");
  // OK, geometry creation and export become usable together once a result of a measurable type is
  // shown.
  EXPECT_EQ(dialog_->GetOKButton()->GetSensitivity(), ZORDlgSensitive);
  EXPECT_EQ(At(std::string(kButtons) + "/CreateGeometry")->GetSensitivity(), ZORDlgSensitive);
  EXPECT_EQ(At(std::string(kButtons) + "/ExportButton")->GetSensitivity(), ZORDlgSensitive);

  // Mixed densities show the assembly's label; a reset empties the values.
  result_->SetDensity(-1.0);
  // A density of -1 in the result stands for bodies of different densities, and the editor then
  // shows a word instead of a number. The result was changed in place, so it must be handed over
  // again to be read.
  dialog_->SetSelectionText("Part1", "", result_.get(), 3, 1, 0);
  EXPECT_EQ(TextAt(std::string(kCharac) + "/DensityFrame_E/Density"), "Mixed");
  dialog_->ResetResults();
  EXPECT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"), "");
  EXPECT_EQ(RowText(g + "InertiaMatrixG", "IYZ_F"), "");
  EXPECT_EQ(dialog_->GetItemType(), 5);
}

TEST_F(DialogTest, TheTypeTheCalculationModeAndTheDensityFollowTheResult) {
  // The fixture's result: density 2000, principal moments 0.25, 0.5, 0.75,
  // matrix at G with IXX 1, IYY 5, IXY 4 (lower triangle).
  const std::string g = std::string(kTabs) + "/TabPageInertiaG/FrameInertiaG/";
  const std::string description = std::string(kResult) + "/DescriptionFrame/";
  auto Title = [this](const std::string& path) -> std::string {
    auto* label = zhost::Ui::Find<ZORDlgLabel>(dialog_, path);
    return label ? label->GetShownTitle() : "<none>";
  };
  struct Case {
    const char* what;
    int type, calculationMode, twoD;
    const char* typeText;
    const char* modeText;
    const char* densityMagnitude; // null: no density row
  };
  // Calculation mode 0 reads "Exact" while 1 and 2 both read "Approximate"; types 2 and 8 both
  // read "Surface". The plate has the density flag set and still gets no density row, because 2-D
  // leaves it out.
  const Case cases[] = {
      {"exact surface", 2, 0, 0, "Surface", "Exact", "SURFACICMASS"},
      {"approximate volume", 3, 1, 0, "Volume", "Approximate", "DENSITY"},
      {"approximate plate", 8, 2, 1, "Surface", "Approximate", nullptr},
  };
  for (const Case& c : cases) {
    Open(0, c.twoD);
    Show(c.type, Only({0, 2, 4, 6, 8}), c.twoD);
    // Show hands the result over with mode 0, so a second call with the case's own mode is needed.
    // The type is unchanged, which also checks that the mode text is renewed without a rebuild.
    dialog_->SetSelectionText("Part1", "", result_.get(), c.type, c.calculationMode, c.twoD);
    EXPECT_EQ(Title(description + "TypeItemFrame/TypeItemResultLabel"), c.typeText) << c.what;
    EXPECT_EQ(Title(description + "CalculationModeFrame/InertiaCalculationModeResult"), c.modeText)
        << c.what;
    if (c.densityMagnitude)
      EXPECT_EQ(TextAt(std::string(kCharac) + "/DensityFrame_E/Density"),
                shown::Printed(c.densityMagnitude, 2000.0))
          << c.what;
    else
      EXPECT_EQ(At(std::string(kCharac) + "/DensityFrame_E"), nullptr) << c.what;
    // The principal moments, M3 only in 3-D; the matrix at G in the plane
    // only in 2-D.
    const char* inertia = c.twoD ? "INERTIA" : "INERTIAMOMENT";
    EXPECT_EQ(RowText(g + "PrincipalMomentG", "M1_F"), shown::Printed(inertia, 0.25)) << c.what;
    EXPECT_EQ(RowText(g + "PrincipalMomentG", "M2_F"), shown::Printed(inertia, 0.5)) << c.what;
    EXPECT_EQ(RowText(g + "PrincipalMomentG", "M3_F"),
              c.twoD ? "<none>" : shown::Printed(inertia, 0.75))
        << c.what;
    EXPECT_EQ(RowText(g + "InertiaMatrixG", "IXY_F"), shown::Printed(inertia, 4)) << c.what;
    EXPECT_EQ(RowText(g + "InertiaMatrixG", "IZZ_F"),
              c.twoD ? "<none>" : shown::Printed("INERTIAMOMENT", 9))
        << c.what;
    dialog_->RequestDelayedDestruction();
    zhost::RunIdle();
  }
  dialog_ = nullptr;
}

// The line reads "leaf/selection". When the leaf is empty or has the same name as the selection
// the name appears once, and without a selection the leaf stands alone with no slash.
TEST_F(DialogTest, TheSelectionLineNamesTheLeafInTheSelection) {
  struct Case {
    const char* selection;
    const char* leaf;
    const char* line;
  };
  const Case cases[] = {{"Part1", "Body", "Body/Part1"},
                        {"Part1", "", "Part1"},
                        {"Part1", "Part1", "Part1"},
                        {"", "Body", "Body"}};
  Open();
  for (const Case& c : cases) {
    dialog_->SetSelectionText(c.selection, c.leaf, result_.get(), 3, 0, 0);
    EXPECT_EQ(TextAt("DefFrame/SubDefFrame/SelectionFrame/EditorSelection"), c.line)
        << c.selection << "|" << c.leaf;
  }
}

// The address of MainFrame tells whether the area was rebuilt. The old frame can still be asked
// for its state because it is destroyed in the next idle, which this test does not run before that
// check. Widget pointers taken before a change of type must be fetched again.
TEST_F(DialogTest, TheResultAreaIsRebuiltOnlyWhenTheItemTypeChanges) {
  Open();
  dialog_->SetSelectionText("P", "", result_.get(), 3, 0, 0);
  ZORDialog* first = At("MainFrame");
  dialog_->SetSelectionText("P", "", result_.get(), 3, 0, 0);
  EXPECT_EQ(At("MainFrame"), first);
  dialog_->SetSelectionText("P", "", result_.get(), 2, 0, 0);
  EXPECT_NE(At("MainFrame"), first);
  EXPECT_TRUE(first->IsDestructionPending());
}

TEST_F(DialogTest, ReferenceTabsKeepCopiesOfWhatTheyWereGiven) {
  Open();
  // Without a result the point page stays empty and invalid.
  ZORMathPoint point(10, 20, 30);
  // Filling a tab before any result must leave no reference behind; the same is checked for the
  // axis system below.
  dialog_->FillPointTab(&point);
  EXPECT_EQ(dialog_->GetReferencePoint(), nullptr);
  // An origin with three different coordinates and axes turned about z: U = (0, 1, 0), V = (-1, 0,
  // 0). The expected "-1.000000" for VX proves that V is shown and not U.
  const ZORMathAxis frame(ZORMathPoint(7, 8, 9), ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                          ZORMathVector(0, 0, 1));
  const ZORUnicodeString frameName("Axis System.1");
  dialog_->FillAxisSystemTab(&frame, &frameName);
  EXPECT_EQ(dialog_->GetReferenceAxisSystem(), nullptr);

  // Flags 9, 11 and 12 build the axis, point and axis system pages, whose rows are read below.
  Show(3, Only({9, 11, 12}));
  const std::string as = std::string(kTabs) + "/TabPageInertiaAS/FrameInertiaAS/";
  const double inSystem[9] = {21, 22, 23, 24, 25, 26, 27, 28, 29};
  ZORMath3x3Matrix matrixAS(inSystem);
  // The matrix in the axis system is taken from the result when the tab is filled, so it is set
  // before the call. Row 3 column 1 of 21 to 29 is 27, the value expected for IXZ.
  result_->SetInertiaMatrixAS(matrixAS);
  dialog_->FillAxisSystemTab(&frame, &frameName);
  ASSERT_NE(dialog_->GetReferenceAxisSystem(), nullptr);
  EXPECT_EQ(TextAt(as + "SelectAxisSytemAS/AxisSystemEditor"), "Axis System.1");
  EXPECT_EQ(RowText(as + "AxisSytemAS", "OZ_AS_F"), shown::Printed("LENGTH", 9));
  EXPECT_EQ(RowText(as + "AxisSytemAS", "VX_AS_F"), "-1.000000");
  EXPECT_EQ(RowText(as + "InertiaMatrixAS", "IXZ_AS_F"), shown::Printed("INERTIAMOMENT", 27));
  // Clearing empties the rows but keeps the reference, so the dialog still knows the axis system
  // for a later computation.
  dialog_->ClearAxisSystemTab();
  EXPECT_EQ(RowText(as + "AxisSytemAS", "OZ_AS_F"), "");
  EXPECT_EQ(RowText(as + "InertiaMatrixAS", "IXZ_AS_F"), "");
  EXPECT_NE(dialog_->GetReferenceAxisSystem(), nullptr);
  const std::string a = std::string(kTabs) + "/TabPageInertiaA/FrameInertiaA/";
  {
    // The line lives in this block alone. Reading the reference axis after the block shows that
    // the dialog holds a copy and not the caller's pointer.
    auto line = std::make_unique<ZORMathLine>(ZORMathPoint(1, 2, 3), ZORMathVector(0, 0, 1));
    dialog_->FillAxisTab(line.get(), 2.0);
  } // the command's line goes away: the dialog kept its own
  ASSERT_NE(dialog_->GetReferenceAxis(), nullptr);
  EXPECT_EQ(dialog_->GetReferenceAxis()->GetOrigin().GetY(), 2.0);
  EXPECT_EQ(RowText(a + "AxisA", "OY_A_F"), shown::Printed("LENGTH", 2));
  EXPECT_EQ(RowText(a + "AxisA", "DZ_A_F"), "1.000000");
  EXPECT_EQ(TextAt(a + "InertiaMomentA/MomentAFrame_E/MomentA"), shown::Printed("INERTIAMOMENT", 2.0));
  // √(2 / 12) m in millimetres.
  EXPECT_EQ(TextAt(a + "InertiaMomentA/RadiusMomentAFrame_E/RadiusMomentA"),
            shown::Printed("LENGTH", std::sqrt(2.0 / 12.0) * 1000));
  // A mass too small for a radius: the moment shows, the radius is 0.
  result_->SetMass(1e-28);
  ZORMathLine line(ZORMathPoint(0, 0, 0), ZORMathVector(1, 0, 0));
  dialog_->FillAxisTab(&line, 2.0);
  EXPECT_EQ(TextAt(a + "InertiaMomentA/RadiusMomentAFrame_E/RadiusMomentA"), shown::Printed("LENGTH", 0));

  dialog_->FillPointTab(&point);
  ASSERT_NE(dialog_->GetReferencePoint(), nullptr);
  // References are kept in millimetres, so 30 is printed as it stands, unlike the centre of
  // gravity, which the result holds in metres.
  EXPECT_EQ(RowText(std::string(kTabs) + "/TabPageInertiaP/FrameInertiaP/PointP", "OZPt_F"),
            shown::Printed("LENGTH", 30));
  // Emptying a tab keeps the reference.
  dialog_->ClearPointTab();
  EXPECT_EQ(RowText(std::string(kTabs) + "/TabPageInertiaP/FrameInertiaP/PointP", "OZPt_F"), "");
  EXPECT_NE(dialog_->GetReferencePoint(), nullptr);
}

TEST_F(DialogTest, ADensityTheResultRefusesKeepsThePreviousOne) {
  // A solid and a surface together: no single density applies to both.
  auto* solid = new ZORMeasureInertia();
  solid->SetItemType(ItemVolume);
  solid->SetVolume(1e-6);
  auto* surface = new ZORMeasureInertia();
  surface->SetItemType(ItemSurface);
  surface->SetArea(1e-4);
  // The refusal comes from the contents of this list and not from the typed number: 5000 is a
  // valid density, but one value cannot serve both a volume and a surface.
  result_->AppendMeasureInertiaToList(solid);
  result_->AppendMeasureInertiaToList(surface);
  Open();
  Show(3, Only({4, 5}));
  auto* density =
      zhost::Ui::Find<ZORDlgEditor>(dialog_, std::string(kCharac) + "/DensityFrame_E/Density");
  ASSERT_NE(density, nullptr);
  // Typing notifies the dialog, which offers the density to the result. After the refusal the
  // dialog's density, the editor's text and the mass must all be as before, and no warning is
  // raised.
  zhost::Ui::Type(density, "5000");
  EXPECT_EQ(dialog_->GetDensity(), 2000.0);
  EXPECT_EQ(density->GetText().ConvertToChar(), shown::Printed("DENSITY", 2000.0));
  EXPECT_EQ(TextAt(std::string(kCharac) + "/MassFrame_E/Mass"), shown::Printed("MASS", 12.0));
  EXPECT_TRUE(zhost::Notifications().empty());
}

// A part placed in a product turned 90° about z and moved by (100, 0, 0) mm
// receives a plain axis system at the centre, along the principal axes,
// both expressed in the part.
TEST_F(DialogTest, PlainGeometryInARotatedPartFollowsThePartsFrame) {
  ZORDocument* product = zhost::NewDocument("ZORProduct");
  // The three vectors are the images of the part's axes: its x goes to the product's y and its y
  // to the product's -x. Going back into the part takes away the (100, 0, 0) first and then
  // applies the inverse turn.
  const ZORMath3x3Matrix quarterTurn(ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                                     ZORMathVector(0, 0, 1));
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(product), doc_,
                                                  ZORMathTransformation(quarterTurn, {100, 0, 0}));
  // Principal axes along the product's y, z and x.
  result_->SetPrincipalAxes(
      ZORMath3x3Matrix(ZORMathVector(0, 1, 0), ZORMathVector(0, 0, 1), ZORMathVector(1, 0, 0)));
  Open();
  Show(3, Only({3, 7}));
  // The measure lives in the product: the part is picked in the panel.
  ZORISiMeasureInertia_var measure(zhost::NewMeasure(product, "MEASURE_INERTIA"));
  ASSERT_TRUE(!!measure);
  // The measure belongs to the product's document, so the dialog cannot take the edited part at
  // once and opens the panel. The panel's event then opens the geometry dialog.
  dialog_->SetEditedMeasure(measure);
  zhost::Ui::Click(At(std::string(kButtons) + "/CreateGeometry"));
  ASSERT_EQ(WindowsOf<ZORVYXGeoCreationPanel>().size(), 1u);
  WindowsOf<ZORVYXGeoCreationPanel>()[0]->SetPartPath(
      Keep(zhost::PathTo(zhost::PartOf(doc_), {instance})));
  WindowsOf<ZORVYXGeoCreationPanel>()[0]->RaiseCreateGeom();
  ASSERT_EQ(WindowsOf<ZORDlgMeasureInertiaGeometryCreation>().size(), 1u);
  ZORDlgMeasureInertiaGeometryCreation* geometry =
      WindowsOf<ZORDlgMeasureInertiaGeometryCreation>()[0];
  // The plain choice writes fixed numbers into the part, which is why the coordinates have to be
  // converted into the part's own frame.
  zhost::Ui::Click(Named(geometry, "NoAssocGeomRadioButton"));
  zhost::Ui::Click(Named(geometry, "GeomCreationMatrix"));
  ZORIMeasurableAxisSystem_var made;
  // The new axis system is not a direct child of the part but sits in one of its bodies, so the
  // search goes two levels deep. If there were several, the last one found would be checked.
  for (ZORModelObject* c : zhost::PartOf(doc_)->Children())
    if (auto* set = dynamic_cast<ZORBodyObject*>(c))
      for (ZORModelObject* g : set->Children())
        if (std::string(g->IsA()) == "AxisSystem") made = ZORIMeasurableAxisSystem_var(g);
  EXPECT_TRUE(zhost::Notifications().empty());
  ASSERT_TRUE(!!made);
  ZORMathAxis axis;
  ASSERT_EQ(made->GetAxis(axis), S_OK);
  // G (12.3, 0, -500) mm in the product is (0, 87.7, -500) in the part; the
  // product's x, y, z are the part's -y, x, z.
  const double expected[4][3] = {{0, 87.7, -500}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
  const ZORMathPoint& o = axis.GetOrigin();
  const ZORMathVector* d[3] = {&axis.GetFirstDirection(), &axis.GetSecondDirection(),
                               &axis.GetThirdDirection()};
  // Row 0 is the origin in millimetres, rows 1 to 3 are the directions, in the same order as the
  // expected table.
  const double got[4][3] = {{o.GetX(), o.GetY(), o.GetZ()},
                            {d[0]->GetX(), d[0]->GetY(), d[0]->GetZ()},
                            {d[1]->GetX(), d[1]->GetY(), d[1]->GetZ()},
                            {d[2]->GetX(), d[2]->GetY(), d[2]->GetZ()}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[r][c], expected[r][c], 1e-9) << r << c;
  zhost::Ui::Cancel(geometry);
  dialog_->SetEditedMeasure(nullptr);
}

// --- Callbacks with the command ---------------------------------------------

class DialogCommandTest : public DialogTest {
protected:
  // The setting is written before Start because the command's dialog reads it while being built.
  // Flags 8 to 12 give the five pages; the principal axes (7) and the equivalent (13) are left
  // off. From here on dialog_ is the command's own dialog.
  void SetUp() override {
    DialogTest::SetUp();
    // Every page of the result area, so that the reference buttons exist.
    ZORSettingRepository* r = zhost::Settings().Create("Wendrix");
    const Flags s = Only({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12});
    r->WriteSetting("MeasInertiaCustomisation", s.data(), 40);
    cmd = Start();
    ASSERT_NE(cmd, nullptr);
    dialog_ = cmd->GetDialog();
  }
  void TearDown() override {
    // Cancel ends the dialog and its command together. The pointer is then cleared so that the
    // base TearDown does not touch a dialog deleted by the idle.
    if (dialog_ && !dialog_->IsDestructionPending()) zhost::Ui::Cancel(dialog_);
    dialog_ = nullptr;
    zhost::RunIdle();
    DialogTest::TearDown();
  }
  // A new session whose part has no material (its bodies take the default
  // density) and, when `repository`, the setting with every page.
  void Restart(bool repository) {
    // The old command ends, the idle deletes it and the paths are dropped before the session goes.
    // Only the document, the main body and box A are made again: body2_ and padC_ still refer to
    // the former session, so a test must not use them after this call.
    zhost::Ui::Cancel(dialog_);
    zhost::RunIdle();
    paths_.clear();
    session_.reset();
    session_.emplace();
    doc_ = zhost::NewDocument("ZORPart");
    body_ = zhost::MainBody(doc_);
    padA_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
    zhost::OpenInEditor(doc_);
    if (repository) {
      const Flags s = Only({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12});
      zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", s.data(), 40);
    }
    header_ = new ZORCommandHeader("MeasureInertia", "ZORQelInertia", "ZORSiLaMeasureInertiaCmd");
    cmd = Start();
    dialog_ = cmd->GetDialog();
  }
  // Looked up again at each use, because a rebuild of the area replaces the buttons and makes
  // earlier pointers stale. It gives null when the page was not built.
  ZORDlgCheckButton* Button(const char* page, const char* select, const char* name) {
    return zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kTabs) + "/" + page + "/" +
                                                           select + "/" + name);
  }
  ZORDlgCheckButton* AxisButton() {
    return Button("TabPageInertiaA", "FrameInertiaA/SelectAxisA", "ButtonAxisA");
  }
  // Picks a vertex of box A as the reference point, as the user does.
  void PickVertexOfA() {
    // The point button must be on first, or the pick would be taken as a new selection to measure.
    // The hover makes the vertex the preselection before it is picked, and the test's own
    // reference is given back once the path is made.
    zhost::Ui::Toggle(PointButton());
    ZORBRepElement* vertex = zhost::Vertex(padA_, 1);
    ZORPathElement* vertexPath = PathTo(vertex);
    vertex->Release();
    zhost::Ui::Hover(vertexPath);
    zhost::Ui::Pick({vertexPath});
  }
  ZORDlgCheckButton* PointButton() {
    return Button("TabPageInertiaP", "FrameInertiaP/SelectPointP", "ButtonPointP");
  }
  ZORDlgCheckButton* AxisSystemButton() {
    return Button("TabPageInertiaAS", "FrameInertiaAS/SelectAxisSytemAS", "AxisSystem");
  }
  ZORDlgEditor* DensityEditor() {
    return zhost::Ui::Find<ZORDlgEditor>(dialog_, std::string(kCharac) + "/DensityFrame_E/Density");
  }
  ZORSiLaMeasureInertiaCmd* cmd = nullptr;
};

TEST_F(DialogCommandTest, ReferenceButtonsExcludeEachOtherAndDriveTheCommandsStates) {
  // A measured selection comes first: without a valid one the reference buttons refuse to start.
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_EQ(dialog_->GetItemType(), 3);
  zhost::Ui::Toggle(AxisButton());
  EXPECT_EQ(StateText(cmd), "Select a line");
  // The point button unchecks the axis button without its callback.
  zhost::Ui::Toggle(PointButton());
  EXPECT_EQ(AxisButton()->GetState(), ZORDlgUnchecked);
  EXPECT_EQ(StateText(cmd), "Select a point");
  zhost::Ui::Toggle(AxisSystemButton());
  EXPECT_EQ(PointButton()->GetState(), ZORDlgUnchecked);
  EXPECT_EQ(StateText(cmd), "Select an axis system");
  EXPECT_EQ(zhost::Ui::Find(dialog_, std::string(kTabs) +
                                         "/TabPageInertiaAS/FrameInertiaAS/SelectAxisSytemAS/"
                                         "AxisSystemEditor")
                ->GetSensitivity(),
            ZORDlgSensitive);
  // Pressing a checked button again ends the wait, and the command goes back to choosing what to
  // measure.
  zhost::Ui::Toggle(AxisSystemButton());
  EXPECT_EQ(StateText(cmd), "Select the parts, products or bodies to measure");
  // A reference taken: the command unchecks the button, whose callback ends
  // the mode.
  zhost::Ui::Toggle(PointButton());
  ASSERT_EQ(StateText(cmd), "Select a point");
  dialog_->UncheckPointButton(1);
  EXPECT_EQ(PointButton()->GetState(), ZORDlgUnchecked);
  EXPECT_EQ(StateText(cmd), "Select the parts, products or bodies to measure");
  // A checked button survives a rebuild of the area.
  zhost::Ui::Toggle(AxisButton());
  // The area is rebuilt with its own flags. AxisButton then finds a new widget, which must have
  // taken over the checked state of the old one.
  dialog_->ApplyCustomisation(dialog_->GetDisplayFlags());
  EXPECT_EQ(AxisButton()->GetState(), ZORDlgChecked);
  EXPECT_TRUE(zhost::Notifications().empty());
}

// Without this the command would still wait for a line that no page could show, and the user's
// next pick would be taken as that line instead of being measured.
TEST_F(DialogCommandTest, ARebuildThatRemovesTheAwaitedPageEndsTheWait) {
  // While a line is awaited, a customisation without the axis page: with
  // the other pages, or without any tab at all.
  const struct {
    const char* what;
    Flags flags;
  } cases[] = {{"other pages", Only({0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12})},
               {"no tab area", Only({0, 1, 2, 3, 4, 5})}};
  for (const auto& c : cases) {
    // Saved in each round so that the page can be brought back at the end, which also gives the
    // next round a full area to start from.
    const Flags all = FlagsOf(dialog_);
    zhost::Ui::Pick({PathTo(padA_)});
    zhost::Ui::Toggle(AxisButton());
    ASSERT_EQ(StateText(cmd), "Select a line") << c.what;
    dialog_->ApplyCustomisation(c.flags.data());
    EXPECT_EQ(StateText(cmd), "Select the parts, products or bodies to measure") << c.what;
    // The next pick measures what it picks: box C, 20 x 20 x 5 mm.
    zhost::Ui::Pick({PathTo(body2_)});
    EXPECT_NEAR(cmd->GetResult()->GetVolume(), 2000e-9, 1e-15) << c.what;
    EXPECT_EQ(cmd->GetSelectedCount(), 1) << c.what;
    // The page back: its button is unchecked and no line is awaited.
    dialog_->ApplyCustomisation(all.data());
    ASSERT_NE(AxisButton(), nullptr) << c.what;
    EXPECT_EQ(AxisButton()->GetState(), ZORDlgUnchecked) << c.what;
    EXPECT_EQ(StateText(cmd), "Select the parts, products or bodies to measure") << c.what;
  }
}

TEST_F(DialogCommandTest, TheDimensionSwitchClosesAnOpenExportSoNoFileMixesTwoStates) {
  // The process number in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("zor_switch_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  zhost::Ui::Pick({PathTo(padA_)});
  // A vertex of box A as the reference point.
  PickVertexOfA();
  ASSERT_NE(dialog_->GetReferencePoint(), nullptr);
  zhost::Ui::Click(At(std::string(kButtons) + "/ExportButton"));
  ZORDlgFileInertiaExport* exporter = dialog_->GetExportDialog();
  ASSERT_NE(exporter, nullptr);
  // The file is chosen but OK is not pressed, so nothing is on disk when the dimension changes.
  zhost::Ui::PickFile(exporter, "switch.txt", dir.string());

  zhost::Ui::Click(zhost::Ui::Find<ZORDlgRadioButton>(
      dialog_, "DefFrame/SubDefFrame/RadioButtonFrame/RadioButton2D"));
  ASSERT_EQ(cmd->Is2D(), 1);
  // The references the export was given are gone: so is the export.
  EXPECT_EQ(dialog_->GetExportDialog(), nullptr);
  EXPECT_TRUE(exporter->IsDestructionPending());
  // An export that is about to be destroyed refuses OK, so no file can be written from the
  // references of the former dimension.
  EXPECT_THROW(zhost::Ui::Ok(exporter), zhost::Ui::UiRefused);
  EXPECT_FALSE(fs::exists(dir / "switch.txt"));
  fs::remove_all(dir);
}

TEST_F(DialogCommandTest, AFailedMeasurementLeavesNoStaleValueToShowOrExport) {
  const fs::path dir = fs::temp_directory_path() / ("zor_failed_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  zhost::Ui::Pick({PathTo(padA_)});
  const std::string volumeA = shown::Printed("VOLUME", 6000e-9);
  ASSERT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"), volumeA);
  // Without the visualisation manager the engine cannot follow the picked
  // body to its representations: the pick fails.
  zhost::SetVisManagerPresent(false);
  // The manager is missing during this one pick and put back right after it, so the export below
  // runs under normal conditions.
  zhost::Ui::Pick({PathTo(body2_)});
  zhost::SetVisManagerPresent(true);
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].text, "The selection cannot be measured.");
  EXPECT_EQ(dialog_->GetItemType(), 5);
  EXPECT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"), "");
  // The export writes what the command holds now, nothing of box A.
  zhost::Ui::Click(At(std::string(kButtons) + "/ExportButton"));
  ZORDlgFileInertiaExport* exporter = dialog_->GetExportDialog();
  ASSERT_NE(exporter, nullptr);
  zhost::Ui::PickFile(exporter, "failed.txt", dir.string());
  zhost::Ui::Ok(exporter);
  std::ifstream in(dir / "failed.txt");
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The column heads and no row of values: the held result is empty.
  std::istringstream lines(written);
  // Head lines carry the column title, any other line with a bar is a row of values. One head
  // proves that the file was really written; without that check a missing file would also give
  // zero rows and pass.
  int heads = 0, rows = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("| Volume[m3]") != std::string::npos)
      ++heads;
    else if (line.find('|') != std::string::npos)
      ++rows;
  }
  EXPECT_EQ(heads, 1) << written;
  EXPECT_EQ(rows, 0) << written;
  fs::remove_all(dir);
}

TEST_F(DialogCommandTest, AReferenceAfterAnUnmeasurableSelectionIsRefused) {
  zhost::Ui::Pick({PathTo(padA_)});
  // The last preselection cannot be measured: a hidden body while only
  // shown elements are measured.
  cmd->SetOnlyShownStatus(1);
  ASSERT_TRUE(zhost::SetStoredShow(body2_, true));
  // Box C belongs to the body just hidden, so hovering it leaves an invalid preselection, although
  // box A was measured before. The check for a valid selection looks at this last state.
  zhost::Ui::Hover(PathTo(padC_));
  ASSERT_EQ(cmd->IsSelectionValid(), 0);
  zhost::Ui::Toggle(AxisSystemButton());
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  const zhost::Notification& n = zhost::Notifications()[0];
  EXPECT_EQ(n.title, "Axis system selection");
  EXPECT_EQ(n.text, "Measure a valid selection first.");
  EXPECT_EQ(n.style, 0x10000000u);
  EXPECT_EQ(n.parent, zhost::SessionId(dialog_));
  // The button goes back to unchecked by itself and the command stays where it was, so the refused
  // press leaves no half-started wait behind.
  EXPECT_EQ(AxisSystemButton()->GetState(), ZORDlgUnchecked);
  EXPECT_EQ(StateText(cmd), "Select the parts, products or bodies to measure");
}

TEST_F(DialogCommandTest, TheDimensionSwitchDropsTheReferencesAndEmptiesTheArea) {
  zhost::Ui::Pick({PathTo(padA_)});
  ZORMathPoint point(5, 10, 15);
  dialog_->FillPointTab(&point);
  ASSERT_NE(dialog_->GetReferencePoint(), nullptr);
  auto* radio2D = zhost::Ui::Find<ZORDlgRadioButton>(
      dialog_, "DefFrame/SubDefFrame/RadioButtonFrame/RadioButton2D");
  auto* radio3D = zhost::Ui::Find<ZORDlgRadioButton>(
      dialog_, "DefFrame/SubDefFrame/RadioButtonFrame/RadioButton3D");
  // The switch changes the command and the dialog together. What was measured in 3-D no longer
  // applies, so the type returns to 5, the reference point is dropped and the result frame
  // disappears with the use of the export.
  zhost::Ui::Click(radio2D);
  EXPECT_EQ(cmd->Is2D(), 1);
  EXPECT_EQ(dialog_->Is2D(), 1);
  EXPECT_EQ(dialog_->GetItemType(), 5);
  EXPECT_EQ(dialog_->GetReferencePoint(), nullptr);
  EXPECT_EQ(At(kResult), nullptr);
  EXPECT_EQ(At(std::string(kButtons) + "/ExportButton")->GetSensitivity(), ZORDlgInsensitive);
  // The checked button again changes nothing.
  ZORDialog* area = At("MainFrame");
  zhost::Ui::Click(radio2D);
  EXPECT_EQ(At("MainFrame"), area);
  EXPECT_EQ(cmd->Is2D(), 1);
  zhost::Ui::Click(radio3D);
  EXPECT_EQ(cmd->Is2D(), 0);
  EXPECT_EQ(dialog_->Is2D(), 0);
}

TEST_F(DialogCommandTest, ARefusedDensityWarnsAndShowsThePreviousOne) {
  zhost::Ui::Pick({PathTo(padA_)});
  const std::string before = DensityEditor()->GetText().ConvertToChar();
  struct Case {
    const char* typed;
    const char* text;
  };
  // Zero has a message of its own; the other three share one. The value row reads "abc" and "inf"
  // back as -1, so they are refused in the same way as a negative number typed by the user.
  const Case cases[] = {{"0", "Minimum density=1e-100 kg_m2"},
                        {"abc", "The density is not valid."},
                        {"-5", "The density is not valid."},
                        {"inf", "The density is not valid."}};
  for (const Case& c : cases) {
    // Cleared for each case so that exactly one warning per entry can be required.
    zhost::ClearNotifications();
    zhost::Ui::Type(DensityEditor(), c.typed);
    ASSERT_EQ(zhost::Notifications().size(), 1u) << c.typed;
    EXPECT_EQ(zhost::Notifications()[0].title, "Warning");
    EXPECT_EQ(zhost::Notifications()[0].text, c.text) << c.typed;
    EXPECT_EQ(zhost::Notifications()[0].style, 0x8000000u);
    EXPECT_EQ(DensityEditor()->GetText().ConvertToChar(), before) << c.typed;
    // The mass is still 6e-6 m3 times the part's own density, so the refused number did not reach
    // the result.
    EXPECT_NEAR(cmd->GetResult()->GetMass(), 6000e-9 * kDensity, 1e-12) << c.typed;
  }
}

TEST_F(DialogCommandTest, ANewDensityRecomputesTheResultAndThePointInMetres) {
  // The typed density replaces the default one only, so the test needs a part without a material;
  // the mass before shows the default, 1000 kg/m3.
  Restart(true);
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_NEAR(cmd->GetResult()->GetMass(), 6000e-9 * 1000, 1e-12);
  // A copy and not a reference: the new density changes the result in place, and the comparison
  // needs the matrix from before.
  const ZORMath3x3Matrix atG = cmd->GetResult()->GetInertiaMatrix();
  // The point at the centre of box A, in mm: the matrix there is the one at G
  // only when the point reaches the engine in metres.
  ZORMathPoint centre(5, 10, 15);
  dialog_->FillPointTab(&centre);
  zhost::Ui::Type(DensityEditor(), "4000");
  EXPECT_EQ(dialog_->GetDensity(), 4000.0);
  EXPECT_NEAR(cmd->GetResult()->GetMass(), 6000e-9 * 4000, 1e-12);
  const ZORMath3x3Matrix atP = cmd->GetResult()->GetInertiaMatrixP();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(atP.GetCoef(i, j), 4 * atG.GetCoef(i, j), 1e-15) << i << j;
  EXPECT_EQ(TextAt(std::string(kCharac) + "/MassFrame_E/Mass"), shown::Printed("MASS", 6000e-9 * 4000));
  double typed = 0;
  EXPECT_EQ(dialog_->GetDensityValue(typed), S_OK);
  EXPECT_NEAR(typed, 4000.0, 1e-9);
}

TEST_F(DialogCommandTest, ANewDensityRecomputesTheMatrixInTheAxisSystemAtItsOriginInMetres) {
  // Box A, 10 x 20 x 30 mm at the origin, of the default density (a typed
  // density replaces only that one); the axis system at (10, 0, 0) mm
  // turned 90 degrees about z: U = y, V = -x, W = z.
  Restart(true);
  ZORFeatureObject* axisSystem =
      zhost::AddAxisSystem(body_, ZORMathAxis(ZORMathPoint(10, 0, 0), ZORMathVector(0, 1, 0),
                                              ZORMathVector(-1, 0, 0), ZORMathVector(0, 0, 1)));
  zhost::Ui::Pick({PathTo(padA_)});
  zhost::Ui::Toggle(AxisSystemButton());
  zhost::Ui::Hover(PathTo(axisSystem));
  zhost::Ui::Pick({PathTo(axisSystem)});
  ASSERT_NE(dialog_->GetReferenceAxisSystem(), nullptr);
  // The diagonal in the system: G - O = (-5, 10, 15) mm has the coordinates
  // u = 10, v = 5, w = 15 mm there, and the axes at G exchange x and y.
  auto diagonal = [](double density) {
    const double a = 0.010, b = 0.020, c = 0.030, m = a * b * c * density;
    const double u = 0.010, v = 0.005, w = 0.015;
    return std::array<double, 3>{m * (a * a + c * c) / 12 + m * (v * v + w * w),
                                 m * (b * b + c * c) / 12 + m * (u * u + w * w),
                                 m * (a * a + b * b) / 12 + m * (u * u + v * v)};
  };
  const std::string as = std::string(kTabs) + "/TabPageInertiaAS/FrameInertiaAS/InertiaMatrixAS";
  const char* frames[3] = {"IXX_AS_F", "IYY_AS_F", "IZZ_AS_F"};
  // The first round checks the matrix worked out when the axis system was picked, the second the
  // one worked out again after the density changed.
  for (double density : {1000.0, 4000.0}) {
    if (density != 1000.0) zhost::Ui::Type(DensityEditor(), "4000");
    const std::array<double, 3> expected = diagonal(density);
    const ZORMath3x3Matrix& held = cmd->GetResult()->GetInertiaMatrixAS();
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(held.GetCoef(k + 1, k + 1), expected[k], 1e-15) << density << " " << k;
      EXPECT_EQ(RowText(as, frames[k]), shown::Printed("INERTIAMOMENT", expected[k]))
          << density << " " << k;
    }
  }
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(DialogCommandTest, APartPickedAloneWhileEditedIsMeasuredAgainOnEveryRoad) {
  // Box A alone, 10 x 20 x 30 mm at the origin, of the default density, in
  // the part being edited: the held path of a pick of the part holds the
  // part alone, and every later computation must still measure the box.
  Restart(true);
  ZORFeatureObject* axisSystem =
      zhost::AddAxisSystem(body_, ZORMathAxis(ZORMathPoint(10, 0, 0), ZORMathVector(0, 1, 0),
                                              ZORMathVector(-1, 0, 0), ZORMathVector(0, 0, 1)));
  zhost::Ui::Pick({PathTo(zhost::PartOf(doc_))});
  ASSERT_EQ(cmd->GetSelectedCount(), 1);
  // The held path contains the part and no body below it, so each computation has to find the
  // bodies on its own.
  ASSERT_EQ(cmd->GetSelectedPath(0)->GetSize(), 1);
  cmd->GetSelectedPath(0)->InitToTopElement();
  ASSERT_TRUE(ZORIsSameObject(cmd->GetSelectedPath(0)->NextChildElement(), zhost::PartOf(doc_)));

  const double a = 0.010, b = 0.020, c = 0.030, volume = a * b * c;
  const double g[3] = {a / 2, b / 2, c / 2};
  // Run after every step with the name of that step in the messages. The matrix at G has zeros off
  // the diagonal because the box lies along the axes; with m = 0.006 kg its first moment is 0.006
  // x 0.0013 / 12 = 6.5e-7. The ASSERT leaves the lambda alone, not the test.
  auto expectBox = [&](double density, const std::string& road) {
    const ZORMeasureInertiaAssembly* r = cmd->GetResult();
    ASSERT_NE(r, nullptr) << road;
    const double m = volume * density;
    const double atG[3] = {m * (b * b + c * c) / 12, m * (a * a + c * c) / 12,
                           m * (a * a + b * b) / 12};
    EXPECT_NEAR(r->GetVolume(), volume, 1e-15) << road;
    EXPECT_NEAR(r->GetMass(), m, 1e-12) << road;
    const ZORMathPoint& centre = r->GetInertiaCenter();
    EXPECT_NEAR(centre.GetX(), g[0], 1e-12) << road;
    EXPECT_NEAR(centre.GetY(), g[1], 1e-12) << road;
    EXPECT_NEAR(centre.GetZ(), g[2], 1e-12) << road;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(r->GetInertiaMatrix().GetCoef(i, j), i == j ? atG[i - 1] : 0.0, 1e-15)
            << road << " " << i << j;
    EXPECT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"),
              shown::Printed("VOLUME", volume))
        << road;
  };
  expectBox(1000, "first measurement");
  EXPECT_TRUE(zhost::Notifications().empty());

  // Only the main bodies and back: both measure the box again.
  auto onlyMain = [&] {
    return zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/OnlyMainBodies");
  };
  zhost::Ui::Toggle(onlyMain());
  ASSERT_EQ(cmd->GetOnlyMainBodies(), 1);
  expectBox(1000, "only main bodies");
  zhost::Ui::Toggle(onlyMain());
  ASSERT_EQ(cmd->GetOnlyMainBodies(), 0);
  expectBox(1000, "every body");
  // What the edit-mode export runs before it writes.
  EXPECT_EQ(cmd->RecomputeIfSelected(), S_OK);
  expectBox(1000, "recompute of the held selection");

  // A vertex of box A as the reference point: the matrix there is the
  // matrix at G moved by d = G - P.
  PickVertexOfA();
  const ZORMathPoint* picked = dialog_->GetReferencePoint();
  ASSERT_NE(picked, nullptr);
  // The reference point is in millimetres and the centre in metres, hence the division by 1000.
  const double d[3] = {g[0] - picked->GetX() / 1000, g[1] - picked->GetY() / 1000,
                       g[2] - picked->GetZ() / 1000};
  // The axis system at (10, 0, 0) mm turned 90 degrees about z (U = y,
  // V = -x, W = z): G has the coordinates u = 10, v = 5, w = 15 mm there.
  zhost::Ui::Toggle(AxisSystemButton());
  zhost::Ui::Hover(PathTo(axisSystem));
  zhost::Ui::Pick({PathTo(axisSystem)});
  ASSERT_NE(dialog_->GetReferenceAxisSystem(), nullptr);
  const double u[3] = {0.010, 0.005, 0.015};
  // U runs along y and V along -x, so the first two sides change places: 20, 10 and 30 mm.
  const double sides[3] = {b, a, c}; // along U, V and W

  for (double density : {1000.0, 4000.0}) {
    const std::string road = density == 1000.0 ? "references" : "a new density";
    if (density != 1000.0) zhost::Ui::Type(DensityEditor(), "4000");
    expectBox(density, road);
    const double m = volume * density;
    const double atG[3] = {m * (b * b + c * c) / 12, m * (a * a + c * c) / 12,
                           m * (a * a + b * b) / 12};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const ZORMath3x3Matrix& atP = cmd->GetResult()->GetInertiaMatrixP();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(atP.GetCoef(i + 1, j + 1), (i == j ? atG[i] + m * dd : 0.0) - m * d[i] * d[j],
                    1e-15)
            << road << " " << i << j;
    const ZORMath3x3Matrix& inSystem = cmd->GetResult()->GetInertiaMatrixAS();
    for (int k = 0; k < 3; ++k) {
      // The moment about axis k needs the two other sides and distances. For k = 0 these are
      // entries 1 and 2: sides 10 and 30 mm, distances 5 and 15 mm.
      const double s1 = sides[(k + 1) % 3], s2 = sides[(k + 2) % 3];
      const double r1 = u[(k + 1) % 3], r2 = u[(k + 2) % 3];
      EXPECT_NEAR(inSystem.GetCoef(k + 1, k + 1),
                  m * (s1 * s1 + s2 * s2) / 12 + m * (r1 * r1 + r2 * r2), 1e-15)
          << road << " " << k;
    }
  }
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(DialogCommandTest, OnlyMainBodiesMeasuresAgainAndRewritesTheMeasure) {
  // The part: its main body holds boxes A and B, a second body box C. It is
  // being edited, so the held path holds the part alone.
  const double mainBodies = 6000e-9 + 1000e-9, every = mainBodies + 2000e-9;
  zhost::Ui::Pick({PathTo(zhost::PartOf(doc_))});
  const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
  ASSERT_TRUE(!!measure);
  const struct {
    int granularity;
    double volume;
  } steps[] = {{0, mainBodies}, {1, every}};
  // The first press turns the option on and must write granularity 0, the second turns it off and
  // must write 1. The stored number is the opposite of the option.
  for (const auto& s : steps) {
    zhost::Ui::Toggle(
        zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/OnlyMainBodies"));
    EXPECT_EQ(cmd->GetOnlyMainBodies(), s.granularity == 0 ? 1 : 0);
    // Starts at a value that is neither 0 nor 1, so a call that leaves it unwritten cannot pass.
    int granularity = -1;
    ASSERT_EQ(measure->GetGranularity(granularity), S_OK);
    EXPECT_EQ(granularity, s.granularity);
    EXPECT_NEAR(cmd->GetResult()->GetVolume(), s.volume, 1e-15) << s.granularity;
    double stored = -1;
    measure->GetVolume(stored);
    EXPECT_NEAR(stored, s.volume, 1e-15) << s.granularity;
    EXPECT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"),
              shown::Printed("VOLUME", s.volume))
        << s.granularity;
    // Once a measure exists the shown-elements option stays insensitive.
    EXPECT_EQ(At("MainFrame/MeasShownElemsFrame")->GetSensitivity(), ZORDlgInsensitive);
  }
  // A measurement that fails does not empty the measure's values.
  zhost::SetVisManagerPresent(false);
  zhost::Ui::Toggle(
      zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/OnlyMainBodies"));
  zhost::SetVisManagerPresent(true);
  double stored = -1;
  measure->GetVolume(stored);
  // The third press asks for the main bodies only, but the computation fails, so the measure must
  // still hold the volume of all bodies from the step before.
  EXPECT_NEAR(stored, every, 1e-15);
}

TEST_F(DialogCommandTest, KeepAndOnlyMainBodiesFlipTheCommandsOptionsAndAreStored) {
  zhost::Ui::Pick({PathTo(zhost::PartOf(doc_))});
  auto* keep = zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/KeepState");
  // One press changes three places: the command's option, the dialog's flag 14 and the stored
  // setting, with a single save of the repository.
  zhost::Ui::Toggle(keep);
  EXPECT_EQ(cmd->GetKeepState(), 1);
  EXPECT_EQ(FlagsOf(dialog_)[14], 1);
  EXPECT_EQ(Stored("Wendrix")[14], 1);
  EXPECT_EQ(zhost::Settings().Saves("Wendrix"), 1);
  zhost::Ui::Toggle(keep);
  EXPECT_EQ(cmd->GetKeepState(), 0);
  EXPECT_EQ(Stored("Wendrix")[14], 0);

  // Only the main bodies: the command measures again and the area shows it.
  ZORDialog* area = At("MainFrame");
  zhost::Ui::Toggle(
      zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/OnlyMainBodies"));
  EXPECT_EQ(cmd->GetOnlyMainBodies(), 1);
  EXPECT_EQ(Stored("Wendrix")[15], 1);
  // Unlike the keep option, this one changes the numbers, so the area is built again and filled
  // from the command's new result. The dialog must point to that same result, not to the one shown
  // before.
  EXPECT_NE(At("MainFrame"), area);
  EXPECT_EQ(dialog_->GetShownResult(), cmd->GetResult());
  EXPECT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"),
            shown::Printed("VOLUME", cmd->GetResult()->GetVolume()));
  EXPECT_EQ(zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/OnlyMainBodies")
                ->GetState(),
            ZORDlgChecked);

  // CheckKeepState(1) checks the button as the user would; 0 does nothing.
  dialog_->CheckKeepState(0);
  EXPECT_EQ(cmd->GetKeepState(), 0);
  dialog_->CheckKeepState(1);
  EXPECT_EQ(cmd->GetKeepState(), 1);
  EXPECT_EQ(dialog_->GetKeepOption(), 1);
}

TEST_F(DialogCommandTest, WithoutTheRepositoryTheOptionsChangeButNothingIsWritten) {
  Restart(false);
  zhost::Ui::Toggle(
      zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/KeepState"));
  EXPECT_EQ(cmd->GetKeepState(), 1);
  EXPECT_EQ(dialog_->GetKeepOption(), 1);
  // The option lives apart from the flags. Flag 14 stays 0 when there is no repository to write
  // to, and the press must not create one.
  EXPECT_EQ(FlagsOf(dialog_)[14], 0);
  EXPECT_EQ(ZORSettingRepository::GetRepository("Wendrix"), nullptr);
}

TEST_F(DialogCommandTest, TheShownElementsOptionGoesToTheCommandAndIntoEachMeasure) {
  auto* button = zhost::Ui::Find<ZORDlgCheckButton>(
      dialog_, "MainFrame/MeasShownElemsFrame/MeasShownElemsCheckButton");
  zhost::Ui::Toggle(button);
  int status = 0;
  cmd->GetOnlyShownStatus(status);
  EXPECT_EQ(status, 1);
  ZORISiMeasureInertia_var measure(zhost::NewMeasure(doc_, "MEASURE_INERTIA"));
  // The option is first held by the command; this call copies it into a measure, where the service
  // below reads it back.
  EXPECT_EQ(dialog_->PushShownElemsStatus(measure), S_OK);
  status = -1;
  EXPECT_EQ(ZORQelMeasFeatServices::GetMeasShownElemsStatus(measure, status), S_OK);
  EXPECT_EQ(status, 1);
  // Once a result is shown the option can no longer change.
  zhost::Ui::Pick({PathTo(padA_)});
  // The values on screen were worked out with the option as it was, so it is locked from the first
  // result on.
  EXPECT_EQ(At("MainFrame/MeasShownElemsFrame")->GetSensitivity(), ZORDlgInsensitive);
  EXPECT_THROW(zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
                   dialog_, "MainFrame/MeasShownElemsFrame/MeasShownElemsCheckButton")),
               zhost::Ui::UiRefused);
}

TEST_F(DialogCommandTest, ACustomisationIsStoredInTheCurrentMeasureAndRebuildsTheArea) {
  zhost::Ui::Pick({PathTo(padA_)});
  ZORISiMeasureInertia_var measure(zhost::NewMeasure(doc_, "MEASURE_INERTIA"));
  dialog_->SetEditedMeasure(measure);
  const int redraws = zhost::Redraws(measure);
  // Entry 0 of the measure's list follows flag 13, entry 11 flag 10 and entry 12 flag 12, the same
  // pairs as when a list is read. Those flags are off here, so the three entries must be 0.
  dialog_->ApplyCustomisation(Only({0, 1, 7}).data());
  int list[13] = {};
  ASSERT_EQ(measure->GetCustomization(list), S_OK);
  EXPECT_EQ(std::vector<int>(list, list + 13),
            (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0}));
  // The measure is drawn again exactly once for the whole customisation, not once for each changed
  // entry.
  EXPECT_EQ(zhost::Redraws(measure), redraws + 1);
  EXPECT_EQ(At("MainFrame/MeasShownElemsFrame")->GetSensitivity(), ZORDlgInsensitive);
  EXPECT_NE(At(std::string(kCharac) + "/VolumeFrame_E/Volume"), nullptr);
  EXPECT_EQ(At(std::string(kCharac) + "/AreaFrame_E/Area"), nullptr);
  // The rebuilt area is filled again from the result already held; the customisation needs no new
  // pick.
  EXPECT_EQ(TextAt(std::string(kCharac) + "/VolumeFrame_E/Volume"), shown::Printed("VOLUME", 6000e-9));
}

TEST_F(DialogCommandTest, SecondaryDialogsOpenOnceAndCloseWithTheMainDialog) {
  zhost::Ui::Pick({PathTo(padA_)});
  zhost::Ui::Click(At(std::string(kButtons) + "/Customise"));
  ZORDlgMeasureInertiaCustomDialog* custom = dialog_->GetCustomDialog();
  ASSERT_NE(custom, nullptr);
  zhost::Ui::Click(At(std::string(kButtons) + "/Customise"));
  EXPECT_EQ(dialog_->GetCustomDialog(), custom);
  zhost::Ui::Click(At(std::string(kButtons) + "/ExportButton"));
  ZORDlgFileInertiaExport* exported = dialog_->GetExportDialog();
  ASSERT_NE(exported, nullptr);
  EXPECT_EQ(exported->GetVisibility(), ZORDlgShow);
  zhost::Ui::Click(At(std::string(kButtons) + "/ExportButton"));
  EXPECT_EQ(dialog_->GetExportDialog(), exported);
  // The command's Cancel while both are open: they are detached and closed
  // before the result and the references go.
  cmd->Cancel(nullptr, nullptr);
  EXPECT_TRUE(custom->IsDestructionPending());
  EXPECT_TRUE(exported->IsDestructionPending());
  EXPECT_EQ(dialog_->GetShownResult(), nullptr);
  EXPECT_EQ(dialog_->GetCustomDialog(), nullptr);
  EXPECT_EQ(dialog_->GetExportDialog(), nullptr);
  // A late OK of the detached export dialog reaches nothing that went.
  exported->OnOK(ZORDlgDialog::DIALOG_OK, exported, nullptr, nullptr, 0);
  // The command was not ended through the dialog, so the test asks for its destruction, and clears
  // dialog_ so that TearDown does not press Cancel on it.
  cmd->RequestDelayedDestruction();
  dialog_ = nullptr;
}

TEST_F(DialogCommandTest, ADialogDestroyedWhileAttachedEndsItsCommand) {
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_EQ(cmd->GetTemporaryMeasureCount(), 1);
  ZORViewer* viewer = cmd->GetViewer();
  ASSERT_NE(viewer, nullptr);
  // Destroyed by the toolkit without OK, Cancel or close.
  dialog_->RequestDelayedDestruction();
  dialog_ = nullptr;
  // The first idle deletes the dialog, which in turn ends the command; the second one carries out
  // what that end has requested.
  zhost::RunIdle();
  zhost::RunIdle();
  cmd = nullptr;
  // The command ended as by Cancel: no measure left, nothing shown.
  EXPECT_EQ(zhost::Ui::RunningStateCommand(), nullptr);
  // The viewer is not the command's, so it can still be asked here whether any of the command's
  // drawings remained.
  EXPECT_TRUE(viewer->GetDisplayedReps().empty());
  EXPECT_TRUE(zhost::MeasureContainer(doc_)->Members().empty());
}

TEST_F(DialogCommandTest, OkAndCancelEndTheDialogAndTheCommand) {
  // The first round uses the command started by SetUp; the second has to start a new one, since OK
  // ended the first.
  for (bool ok : {true, false}) {
    if (!ok) {
      cmd = Start();
      dialog_ = cmd->GetDialog();
    }
    zhost::Ui::Pick({PathTo(padA_)});
    Dialog* d = dialog_;
    if (ok)
      zhost::Ui::Ok(d);
    else
      zhost::Ui::Cancel(d);
    EXPECT_TRUE(d->IsDestructionPending()) << ok;
    EXPECT_TRUE(cmd->IsDestructionPending()) << ok;
    // Each side forgets the other at once, before the idle deletes them, so neither can call into
    // an object already deleted.
    EXPECT_EQ(cmd->GetDialog(), nullptr) << ok;
    EXPECT_EQ(d->GetCommand(), nullptr) << ok;
    // A second close is ignored.
    d->RequestClose();
    zhost::RunIdle();
    EXPECT_EQ(zhost::Ui::RunningStateCommand(), nullptr) << ok;
    dialog_ = nullptr;
  }
}

TEST_F(DialogCommandTest, AnEditedPartOfTheMeasuresDocumentReceivesTheGeometryAtOnce) {
  zhost::Ui::Pick({PathTo(padA_)});
  ZORISiMeasureInertia_var measure(zhost::NewMeasure(doc_, "MEASURE_INERTIA"));
  dialog_->SetEditedMeasure(measure);
  // With the part of the measure's own document being edited, the target is known: the geometry
  // dialog opens directly and no panel asks for a part.
  zhost::SetUIActive(PathTo(zhost::PartOf(doc_)));
  zhost::Ui::Click(At(std::string(kButtons) + "/CreateGeometry"));
  EXPECT_EQ(WindowsOf<ZORDlgMeasureInertiaGeometryCreation>().size(), 1u);
  EXPECT_TRUE(WindowsOf<ZORVYXGeoCreationPanel>().empty());
}

TEST_F(DialogCommandTest, TheGeometryPanelIsSubscribedOnceAndNotAfterTheDialog) {
  zhost::Ui::Pick({PathTo(padA_)});
  auto panels = [] { return WindowsOf<ZORVYXGeoCreationPanel>(); };
  // Without a measure the dialog works on, no part of its document can take
  // the geometry at once: the panel opens.
  dialog_->SetEditedMeasure(ZORISiMeasureInertia_var());
  zhost::Ui::Click(At(std::string(kButtons) + "/CreateGeometry"));
  ASSERT_EQ(panels().size(), 1u);
  zhost::Ui::Click(At(std::string(kButtons) + "/CreateGeometry"));
  ASSERT_EQ(panels().size(), 2u);
  ZORVYXGeoCreationPanel* first = panels()[0];
  ZORVYXGeoCreationPanel* second = panels()[1];
  // Only the newest panel is listened to.
  EXPECT_EQ(first->RaiseCreateGeom(), 0);
  second->SetPartPath(PathTo(zhost::PartOf(doc_)));
  EXPECT_EQ(second->RaiseCreateGeom(), 1);
  EXPECT_EQ(WindowsOf<ZORDlgMeasureInertiaGeometryCreation>().size(), 1u);
  EXPECT_EQ(second->RaiseCreateGeom(), 0); // one event, then unsubscribed
  zhost::Ui::Click(At(std::string(kButtons) + "/CreateGeometry"));
  ZORVYXGeoCreationPanel* third = panels().back();
  zhost::Ui::Cancel(dialog_);
  zhost::RunIdle();
  dialog_ = nullptr;
  // The panel outlives the dialog that opened it. The dialog must therefore drop its subscription
  // when it ends, or this event would be delivered to a deleted object.
  EXPECT_EQ(third->RaiseCreateGeom(), 0);
}

} // namespace
