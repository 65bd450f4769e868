// The main inertia dialog's result area: what it shows follows the item
// type of the shown result, the display flags, the 2-D flag and the mode,
// so every change of these builds the whole area again.
#include "ZORDlgMagnitudeEditor.h"
#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORDlgMeasureInertiaDialog_Grid.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMessages.h"
#include "ZORSiLaMeasureInertiaCmd.h"
#include "command/ZORDialogAgent.h"
#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgLabel.h"
#include "dialog/ZORDlgPushButton.h"
#include "dialog/ZORDlgSeparator.h"
#include "dialog/ZORDlgTabContainer.h"
#include "dialog/ZORDlgTabPage.h"

using namespace ZORQelDialogGrid;

namespace {

constexpr ZORDlgStyle kPlainFrame = 0x80000;
constexpr ZORDlgStyle kBorderFrame = 0x4c0000;
constexpr ZORDlgStyle kRowFrame = 0x480000;
constexpr ZORDlgStyle kGroupFrame = 0x400000;
constexpr ZORDlgStyle kCheckStyle = 0x40000;

// Gives every frame the same default orientation. The main frame and the shown-elements frame are
// created directly in BuildResultArea and so do not get this setting.
ZORDlgFrame* Frame(ZORDialog* parent, const char* name, ZORDlgStyle style) {
  auto* frame = new ZORDlgFrame(parent, name, style);
  frame->SetDefaultOrientation(1);
  return frame;
}

bool In(int t, std::initializer_list<int> types) {
  for (int v : types)
    if (v == t) return true;
  return false;
}

// Null entries are skipped, so an array whose rows were built only in part can be passed as well.
void Clear(ZORDlgMagnitudeEditor* const* editors, int n) {
  for (int i = 0; i < n; ++i)
    if (editors[i]) editors[i]->ClearText();
}

// What the area shows (see BuildResultArea).
struct Decisions {
  // One flag for each piece of the area. They are worked out once, before any widget exists, so
  // that the build steps and the choice of the first tab page rest on the same answers.
  bool description, equivalent, volume, area, mass, density, centre, matrixG, moments, axes;
  bool pageO, pageP, pageA, pageAS;
  bool characteristics() const { return volume || area || mass || density; }
  // The description is left out on purpose of this test: it is built inside the result frame but
  // does not open one by itself. With item type 4 and only f[0] set, `description` is true, yet no
  // result frame is built and its labels stay null.
  bool resultFrame() const { return equivalent || characteristics() || centre; }
  // The matrix, the principal moments and the principal axes share one tab page, so one of them is
  // enough to make that page active.
  bool pageG() const { return matrixG || moments || axes; }
  bool tabArea() const { return pageG() || pageO || pageP || pageA || pageAS; }
};

// Each piece needs its display flag in `f` and an item type that has such a value; some also need
// 3-D or the command mode. With all flags set in 3-D, type 8 gives description, area, centre,
// matrix G, moments and axes but no mass, density or further pages, while type 4 gives only
// description and equivalent. The highest index read is 13, so `f` must hold at least 14 entries.
Decisions Decide(int t, const int* f, bool threeD, bool commandMode) {
  Decisions d{};
  d.description = f[0] && In(t, {2, 3, 4, 8});
  d.equivalent = f[13] && In(t, {2, 3, 4});
  d.volume = f[1] && t == 3;
  d.area = f[2] && In(t, {2, 3, 8});
  d.mass = f[5] && In(t, {2, 3});
  d.density = f[4] && In(t, {2, 3}) && threeD;
  d.centre = f[3] && In(t, {2, 3, 8});
  d.matrixG = f[8] && In(t, {2, 3, 8});
  d.moments = f[6] && In(t, {2, 3, 8});
  d.axes = f[7] && In(t, {2, 3, 8});
  d.pageO = f[10] && In(t, {2, 3}) && threeD;
  // The point and axis pages also need the command mode, unlike pages O and AS, so outside it
  // their branches in BuildResultArea end the matching reference mode.
  d.pageP = f[11] && In(t, {2, 3}) && threeD && commandMode;
  d.pageA = f[9] && In(t, {2, 3}) && threeD && commandMode;
  d.pageAS = f[12] && In(t, {2, 3}) && threeD;
  return d;
}

// A single value row: a label frame and a value frame side by side on the
// next row of `parent`; the value frame holds the editor.
ZORDlgMagnitudeEditor* SingleRow(ZORDialog* parent, int& row, const char* labelFrameName,
                                 const char* valueFrameName, const char* labelName,
                                 const char* editorName, const char* magnitude, int readOnly,
                                 ZORDlgLabel** labelOut = nullptr) {
  ZORDlgFrame* labelFrame = Frame(parent, labelFrameName, kPlainFrame);
  ZORDlgFrame* valueFrame = Frame(parent, valueFrameName, kPlainFrame);
  // `row` is advanced before use, so a caller starts it at -1 and the first row lands on 0. Rows
  // that are not wanted simply never advance it, which leaves no gaps.
  PlaceRow(parent, ++row, {{labelFrame, false}, {valueFrame, false}});
  auto* label = new ZORDlgLabel(labelFrame, labelName, 0);
  PlaceRow(labelFrame, 0, {{label, false}});
  // Only the density row asks for its label back; the other callers leave `labelOut` null.
  if (labelOut) *labelOut = label;
  auto* editor = new ZORDlgMagnitudeEditor(valueFrame, ZORUnicodeString(magnitude),
                                           ZORString(editorName), ZORString("Spacer"), readOnly);
  // The editor may come without a label of its own, hence the test before its title is set from
  // the catalogue.
  if (editor->GetLabel())
    editor->GetLabel()->SetTitle(GetUnicodeStringFromCatalog(kCatalog, "SpacerLabel"));
  return editor;
}

} // namespace

// Forgets the widgets without destroying them; BuildResultArea asks for the destruction of their
// main frame beforehand. Afterwards a null member means that its piece is not built, which is why
// this has to run before each rebuild. The button states are kept in members of their own and are
// not touched, so the new buttons can take them over.
void ZORDlgMeasureInertiaDialog::ClearResultAreaReferences() {
  mainFrame_ = nullptr;
  typeItemResultLabel_ = nullptr;
  calculationModeResult_ = nullptr;
  customiseButton_ = exportButton_ = createGeometryButton_ = nullptr;
  axisButton_ = pointButton_ = axisSystemButton_ = nullptr;
  axisSystemNameEditor_ = nullptr;
  keepButton_ = onlyMainBodiesButton_ = shownElemsButton_ = nullptr;
  shownElemsFrame_ = nullptr;
  densityLabel_ = nullptr;
  momentEditor_ = radiusEditor_ = areaEditor_ = volumeEditor_ = nullptr;
  densityEditor_ = massEditor_ = equivalentEditor_ = nullptr;
  // These five arrays are all walked to six entries: three diagonal and three off-diagonal terms
  // for a matrix, origin and direction for the axis. The loop bound has to follow if one of them
  // changes size.
  for (auto* group : {axisEditors_, matrixG_, matrixO_, matrixP_, matrixAS_})
    for (int i = 0; i < 6; ++i)
      group[i] = nullptr;
  for (int i = 0; i < 3; ++i)
    centreEditors_[i] = pointEditors_[i] = momentsEditors_[i] = nullptr;
  for (auto*& e : axisSystemEditors_)
    e = nullptr;
  for (auto*& e : axesEditors_)
    e = nullptr;
}

// Lays out up to three label and value pairs side by side on the next row and stores each new
// editor through `editors`. Entries from `count` on are neither read nor written, so their members
// stay null after ClearResultAreaReferences. Returns 0 without touching `row` if there is no
// parent, else 1.
int ZORDlgMeasureInertiaDialog::BuildValueRow(ZORDialog* parent, int& row,
                                              const char* const labelFrames[3],
                                              const char* const labels[3],
                                              const ZORUnicodeString& magnitude,
                                              ZORDlgMagnitudeEditor** const editors[3], int count) {
  if (!parent) return 0;
  // A count outside 1 to 3 is brought back into range, since the local frame arrays and the
  // caller's name arrays hold three entries.
  if (count < 1) count = 1;
  if (count > 3) count = 3;
  ZORDlgFrame* labelFrame[3] = {};
  ZORDlgFrame* valueFrame[3] = {};
  for (int i = 0; i < count; ++i) {
    labelFrame[i] = Frame(parent, labelFrames[i], kPlainFrame);
    valueFrame[i] = Frame(parent, "FrameDataName", kPlainFrame);
  }
  // Advanced once for the whole group, because all pairs share this row; the next call then
  // continues below it.
  ++row;
  // Each pair takes four vertical attachments, two for the label frame and two for the value
  // frame. Pair 0 uses positions 0 to 3 and pair 1 uses 4 to 7, so three pairs reach position 11
  // and no two frames share a position. The right side of the value frame is the one that
  // stretches.
  for (int i = 0; i < count; ++i) {
    parent->SetHorizontalAttachment(row, kRowMode, {labelFrame[i], valueFrame[i]});
    parent->SetVerticalAttachment(4 * i, 1, {labelFrame[i]});
    parent->SetVerticalAttachment(4 * i + 1, kFixed, {labelFrame[i]});
    parent->SetVerticalAttachment(4 * i + 2, 1, {valueFrame[i]});
    parent->SetVerticalAttachment(4 * i + 3, kStretch, {valueFrame[i]});
  }
  for (int i = 0; i < count; ++i) {
    auto* label = new ZORDlgLabel(labelFrame[i], labels[i], 0);
    PlaceRow(labelFrame[i], 0, {{label, false}});
    // The last argument is the one SingleRow passes as `readOnly`; rows built here always give 1,
    // so the density editor, which can be editable, has to go through SingleRow.
    auto* editor = new ZORDlgMagnitudeEditor(valueFrame[i], magnitude, ZORString("EditorName"),
                                             ZORString("Spacer"), 1);
    if (editor->GetLabel())
      editor->GetLabel()->SetTitle(GetUnicodeStringFromCatalog(kCatalog, "SpacerLabel"));
    *editors[i] = editor;
  }
  return 1;
}

// Adds a page and returns the bordered frame that takes its content. An inactive page is still
// created, only insensitive and empty, so that the later pages keep their index in the container;
// the page selection in BuildResultArea relies on that.
ZORDlgFrame* ZORDlgMeasureInertiaDialog::BuildTabPage(ZORDlgTabContainer* container,
                                                      const char* pageName, const char* frameName,
                                                      int active) {
  auto* page = new ZORDlgTabPage(container, pageName, 0);
  page->SetSensitivity(active == 1 ? ZORDlgSensitive : ZORDlgInsensitive);
  ZORDlgFrame* frame = Frame(page, frameName, kBorderFrame);
  PlaceRow(page, 0, {{frame, true}});
  return frame;
}

// Replaces the whole area: the old frame is hidden and given up, all widget members are reset, and
// the pieces chosen by Decide are built under a new hidden main frame that is shown at the end.
// Pieces left out keep null members, so other methods must test a member before using it. Ending
// the wait of the command's agents comes last, after the new area is complete.
void ZORDlgMeasureInertiaDialog::BuildResultArea() {
  // 1. Tear down (the shown-elements frame goes with the main frame).
  if (mainFrame_) {
    // Destruction is only requested here, so the old frame can still exist while its successor is
    // built in the same place. Hiding it first keeps the two from being seen together.
    mainFrame_->SetVisibility(ZORDlgHide);
    mainFrame_->RequestDelayedDestruction();
  }
  // Must come after the old frame has been given up, because it resets mainFrame_, and before the
  // build, because it would wipe the new pointers.
  ClearResultAreaReferences();

  // 2. Decisions.
  const bool threeD = twoD_ == 0;
  const bool commandMode = mode_ == 0;
  const int t = itemType_;
  const Decisions d = Decide(t, flags_, threeD, commandMode);
  // In 2-D a matrix has only the terms XX, YY and XY, hence two diagonal entries and one
  // off-diagonal entry; in 3-D it has three of each.
  const int diagonal = threeD ? 3 : 2;
  const int offDiagonal = threeD ? 3 : 1;
  // Used for matrix G and the principal moments, which exist in 2-D too. The other matrices are
  // built only in 3-D and use the fixed `moment` magnitude further down.
  const ZORUnicodeString matrixMagnitude(threeD ? "INERTIAMOMENT" : "INERTIA");

  // 3. The root of the area, hidden while it is built.
  mainFrame_ = new ZORDlgFrame(this, "MainFrame", kBorderFrame);
  mainFrame_->SetVisibility(ZORDlgHide);
  PlaceRow(this, 1, {{mainFrame_, false}});
  // Counts the rows of the main frame. The result frame and the tab area are both optional, so the
  // buttons land on row 0, 1 or 2 depending on what was built before them.
  int mainRow = -1;

  // 4. Result frame.
  if (d.resultFrame()) {
    // Read again when the export button is set up, so it has to be set before step 6.
    resultsBuilt_ = 1;
    ZORDlgFrame* resultFrame = Frame(mainFrame_, "ResultFrame", kBorderFrame);
    PlaceRow(mainFrame_, ++mainRow, {{resultFrame, true}});
    int row = -1;
    ZORDlgFrame* separatorFrame = Frame(resultFrame, "SeparatorResultFrame", kPlainFrame);
    PlaceRow(resultFrame, ++row, {{separatorFrame, true}});
    auto* label = new ZORDlgLabel(separatorFrame, "LabelResult", 0);
    auto* separator = new ZORDlgSeparator(separatorFrame, "SeparatorResult", 0x40000);
    PlaceRow(separatorFrame, 0, {{label, false}, {separator, true}});

    if (d.description) {
      ZORDlgFrame* description = Frame(resultFrame, "DescriptionFrame", kPlainFrame);
      PlaceRow(resultFrame, ++row, {{description, true}});
      int descriptionRow = -1;
      // The calculation mode row exists only in command mode. Outside it calculationModeResult_
      // stays null and the type row moves up to row 0 of the description.
      if (commandMode) {
        ZORDlgFrame* modeFrame = Frame(description, "CalculationModeFrame", kPlainFrame);
        PlaceRow(description, ++descriptionRow, {{modeFrame, true}});
        auto* modeLabel = new ZORDlgLabel(modeFrame, "InertiaCalculationMode", 0);
        calculationModeResult_ = new ZORDlgLabel(modeFrame, "InertiaCalculationModeResult", 0);
        calculationModeResult_->SetTitle("");
        PlaceRow(modeFrame, 0, {{modeLabel, false}, {calculationModeResult_, true}});
      }
      ZORDlgFrame* typeFrame = Frame(description, "TypeItemFrame", kPlainFrame);
      PlaceRow(description, ++descriptionRow, {{typeFrame, true}});
      auto* typeLabel = new ZORDlgLabel(typeFrame, "TypeItemLabel", 0);
      typeItemResultLabel_ = new ZORDlgLabel(typeFrame, "TypeItemResultLabel", 0);
      typeItemResultLabel_->SetTitle("");
      PlaceRow(typeFrame, 0, {{typeLabel, false}, {typeItemResultLabel_, true}});
    }

    if (d.equivalent) {
      ZORDlgFrame* equivalent = Frame(resultFrame, "EquivalentFrame", kPlainFrame);
      PlaceRow(resultFrame, ++row, {{equivalent, false}});
      int equivalentRow = -1;
      equivalentEditor_ =
          SingleRow(equivalent, equivalentRow, "EquivalentFrame_L", "EquivalentFrame_E",
                    "EquivalentLabel", "Equivalent", "SCALAR", 1);
    }

    // One outer frame holds both groups side by side. Either group may be missing, but not both,
    // as the condition guarantees at least one.
    if (d.characteristics() || d.centre) {
      ZORDlgFrame* both = Frame(resultFrame, "CharacAndCoFGFrame", kRowFrame);
      PlaceRow(resultFrame, ++row, {{both, true}});
      ZORDlgFrame* charac = d.characteristics() ? Frame(both, "CharacFrame", kGroupFrame) : nullptr;
      ZORDlgFrame* centre = d.centre ? Frame(both, "CenterOfGravityFrame", kGroupFrame) : nullptr;
      PlaceRow(both, 0, {{charac, false}, {centre, false}}, 1);
      // Shared by the rows of the characteristics group, so absent values close up. With all flags
      // set in 3-D, type 3 puts volume, area, mass and density on rows 0 to 3, while type 2 has no
      // volume and starts with area on row 0.
      int characRow = -1;
      if (d.volume)
        volumeEditor_ = SingleRow(charac, characRow, "VolumeFrame_L", "VolumeFrame_E",
                                  "VolumeLabel", "Volume", "VOLUME", 1);
      if (d.area)
        areaEditor_ = SingleRow(charac, characRow, "AreaFrame_L", "AreaFrame_E", "AreaLabel",
                                "Area", "AREA", 1);
      if (d.mass)
        massEditor_ = SingleRow(charac, characRow, "MassFrame_L", "MassFrame_E", "MassLabel",
                                "Mass", "MASS", 1);
      if (d.density) {
        // Decide allows the density only for types 2 and 3, so the other case here is type 2, with
        // a density per surface instead of per volume. Label and magnitude have to change
        // together.
        const bool volumic = t == 3;
        densityEditor_ =
            SingleRow(charac, characRow, "DensityFrame_L", "DensityFrame_E",
                      volumic ? "VolumicMass" : "SurfacicMass", "Density",
                      volumic ? "DENSITY" : "SURFACICMASS", commandMode ? 0 : 1, &densityLabel_);
        // In command mode the density row is the one result the user can edit, so only then is a
        // modification callback attached. It goes on the inner editor, which may be null.
        if (commandMode && densityEditor_->GetEditor())
          AddCallback(densityEditor_->GetEditor(), ZORDlgEditor::TEXT_MODIFIED,
                      &ZORDlgMeasureInertiaDialog::OnDensityChanged, nullptr);
      }
      int centreRow = -1;
      // All three coordinates are shown in 2-D as well; unlike the matrix rows, the centre does
      // not depend on the 2-D flag.
      if (d.centre) {
        centreEditors_[0] = SingleRow(centre, centreRow, "CoFGxFrame_L", "CoFGxFrame_E", "GXLabel",
                                      "X", "LENGTH", 1);
        centreEditors_[1] = SingleRow(centre, centreRow, "CoFGyFrame_L", "CoFGyFrame_E", "GYLabel",
                                      "Y", "LENGTH", 1);
        centreEditors_[2] = SingleRow(centre, centreRow, "CoFGzFrame_L", "CoFGzFrame_E", "GZLabel",
                                      "Z", "LENGTH", 1);
      }
    }
  }

  // 5. Tab area.
  // The reference modes whose page this build leaves out (bit 0 axis, 1
  // point, 2 axis system).
  int awaited = 0;
  // Without a tab area the branches below that end the mode of a missing page do not run, so in
  // 3-D all three modes are ended here instead.
  if (!d.tabArea() && threeD)
    for (int which = 0; which < 3; ++which)
      EndReferenceMode(which, awaited);
  if (d.tabArea()) {
    resultsBuilt_ = 1;
    ZORDlgFrame* tabFrame = Frame(mainFrame_, "TabResultFrame", kBorderFrame);
    // Kept hidden while the pages are added and shown again once the starting page is selected.
    tabFrame->SetVisibility(ZORDlgHide);
    PlaceRow(mainFrame_, ++mainRow, {{tabFrame, true}});
    auto* tabs = new ZORDlgTabContainer(tabFrame, "TabResultCont", kBorderFrame);
    PlaceRow(tabFrame, 0, {{tabs, true}});

    using Row = const char* const[3];
    const ZORUnicodeString scalar("SCALAR"), length("LENGTH"), moment("INERTIAMOMENT");
    // Fills a six-entry matrix array in the order XX, YY, ZZ, XY, XZ, YZ: the diagonal on one row,
    // the other terms on the next. Off-diagonal terms start at entry 3 whatever the counts are.
    // With the 2-D counts 2 and 1, entries 0, 1 and 3 get an editor while 2, 4 and 5 stay null.
    auto matrixRows = [&](ZORDialog* parent, int& row, const char* const diagonalFrames[3],
                          const char* const offFrames[3], const ZORUnicodeString& magnitude,
                          ZORDlgMagnitudeEditor** m, int nDiagonal, int nOff) {
      static constexpr Row diagonalLabels = {"IXXLabel", "IYYLabel", "IZZLabel"};
      static constexpr Row offLabels = {"IXYLabel", "IXZLabel", "IYZLabel"};
      ZORDlgMagnitudeEditor** const first[3] = {&m[0], &m[1], &m[2]};
      ZORDlgMagnitudeEditor** const second[3] = {&m[3], &m[4], &m[5]};
      BuildValueRow(parent, row, diagonalFrames, diagonalLabels, magnitude, first, nDiagonal);
      BuildValueRow(parent, row, offFrames, offLabels, magnitude, second, nOff);
    };

    // Page G is created even when nothing goes into it, so that it keeps index 0 in the container.
    ZORDlgFrame* pageG = BuildTabPage(tabs, "TabPageInertiaG", "FrameInertiaG", d.pageG());
    // The matrix, moments and axes groups are each optional, so this counter stacks those present
    // without gaps. The row counters inside the groups are separate.
    int gRow = -1;
    if (d.matrixG) {
      ZORDlgFrame* f = Frame(pageG, "InertiaMatrixG", kGroupFrame);
      PlaceRow(pageG, ++gRow, {{f, true}});
      int row = -1;
      static constexpr Row diagonalFrames = {"IXX_F", "IYY_F", "IZZ_F"};
      static constexpr Row offFrames = {"IXY_F", "IXZ_F", "IYZ_F"};
      matrixRows(f, row, diagonalFrames, offFrames, matrixMagnitude, matrixG_, diagonal,
                 offDiagonal);
    }
    if (d.moments) {
      ZORDlgFrame* f = Frame(pageG, "PrincipalMomentG", kGroupFrame);
      PlaceRow(pageG, ++gRow, {{f, true}});
      int row = -1;
      static constexpr Row frames = {"M1_F", "M2_F", "M3_F"};
      static constexpr Row labels = {"M1Label", "M2Label", "M3Label"};
      ZORDlgMagnitudeEditor** const members[3] = {&momentsEditors_[0], &momentsEditors_[1],
                                                  &momentsEditors_[2]};
      // One principal moment for each dimension: three in 3-D, two in 2-D, where the third entry
      // stays null.
      BuildValueRow(f, row, frames, labels, matrixMagnitude, members, diagonal);
    }
    if (d.axes) {
      ZORDlgFrame* f = Frame(pageG, "PrincipalAxisG", kGroupFrame);
      PlaceRow(pageG, ++gRow, {{f, true}});
      int row = -1;
      static constexpr Row frames[3] = {
          {"A1X_F", "A2X_F", "A3X_F"}, {"A1Y_F", "A2Y_F", "A3Y_F"}, {"A1Z_F", "A2Z_F", "A3Z_F"}};
      static constexpr Row labels[3] = {{"A1XLabel", "A2XLabel", "A3XLabel"},
                                        {"A1YLabel", "A2YLabel", "A3YLabel"},
                                        {"A1ZLabel", "A2ZLabel", "A3ZLabel"}};
      // Row c holds component c of axes 1, 2 and 3; members go axis by axis.
      for (int c = 0; c < 3; ++c) {
        // Component c of axis a is entry 3 * a + c, so the row for c = 1 fills entries 1, 4 and 7.
        // Code that writes the values has to use the same layout.
        ZORDlgMagnitudeEditor** const members[3] = {&axesEditors_[c], &axesEditors_[3 + c],
                                                    &axesEditors_[6 + c]};
        BuildValueRow(f, row, frames[c], labels[c], scalar, members, 3);
      }
    }

    // In 2-D page G is the only page. Decide already refuses the other four there, so the page
    // selection below cannot ask for one that does not exist.
    if (threeD) {
      ZORDlgFrame* pageO = BuildTabPage(tabs, "TabPageInertiaO", "FrameInertiaO", d.pageO);
      if (d.pageO) {
        ZORDlgFrame* f = Frame(pageO, "InertiaMatrixO", kGroupFrame);
        PlaceRow(pageO, 0, {{f, true}});
        int row = -1;
        static constexpr Row diagonalFrames = {"IXX_O_F", "IYY_O_F", "IZZ_O_F"};
        static constexpr Row offFrames = {"IXY_O_F", "IXZ_O_F", "IYZ_O_F"};
        matrixRows(f, row, diagonalFrames, offFrames, moment, matrixO_, 3, 3);
      }

      ZORDlgFrame* pageP = BuildTabPage(tabs, "TabPageInertiaP", "FrameInertiaP", d.pageP);
      if (d.pageP) {
        ZORDlgFrame* select = Frame(pageP, "SelectPointP", kBorderFrame);
        PlaceRow(pageP, 0, {{select, true}});
        pointButton_ = new ZORDlgCheckButton(select, "ButtonPointP", kCheckStyle);
        // The saved state is put back before the callback is attached, so restoring it does not
        // run OnButtonPointP as if the user had clicked. The axis and axis system buttons follow
        // the same order.
        pointButton_->SetState(static_cast<int>(pointButtonState_), 0);
        PlaceRow(select, 0, {{pointButton_, false}});
        AddCallback(pointButton_, ZORDlgCheckButton::CHECK_CHANGED,
                    &ZORDlgMeasureInertiaDialog::OnButtonPointP, nullptr);
        ZORDlgFrame* coordinates = Frame(pageP, "PointP", kBorderFrame);
        PlaceRow(pageP, 1, {{coordinates, true}});
        int row = -1;
        static constexpr Row frames = {"OXPt_F", "OYPt_F", "OZPt_F"};
        static constexpr Row labels = {"OXPtLabel", "OYPtLabel", "OZPtLabel"};
        ZORDlgMagnitudeEditor** const members[3] = {&pointEditors_[0], &pointEditors_[1],
                                                    &pointEditors_[2]};
        BuildValueRow(coordinates, row, frames, labels, length, members, 3);
        ZORDlgFrame* matrix = Frame(pageP, "InertiaMatrixP", kGroupFrame);
        PlaceRow(pageP, 2, {{matrix, true}});
        // The matrix has a frame of its own, so its rows are counted from the start again.
        row = -1;
        static constexpr Row diagonalFrames = {"IXX_P_F", "IYY_P_F", "IZZ_P_F"};
        static constexpr Row offFrames = {"IXY_P_F", "IXZ_P_F", "IYZ_P_F"};
        matrixRows(matrix, row, diagonalFrames, offFrames, moment, matrixP_, 3, 3);
        // Point coordinates and matrix start out blank; values shown before the rebuild are not
        // carried over to the new editors.
        Clear(pointEditors_, 3);
        Clear(matrixP_, 6);
      } else {
        // Without its page the point can be neither seen nor changed, so the mode, the command's
        // selection and the validity flag are all dropped together. Leaving one of them set would
        // let the dialog and the command disagree about having a point.
        EndReferenceMode(1, awaited);
        if (command_) command_->SetPointSelected(0);
        pointValid_ = 0;
      }

      ZORDlgFrame* pageA = BuildTabPage(tabs, "TabPageInertiaA", "FrameInertiaA", d.pageA);
      if (d.pageA) {
        ZORDlgFrame* select = Frame(pageA, "SelectAxisA", kBorderFrame);
        PlaceRow(pageA, 0, {{select, true}});
        axisButton_ = new ZORDlgCheckButton(select, "ButtonAxisA", kCheckStyle);
        axisButton_->SetState(static_cast<int>(axisButtonState_), 0);
        PlaceRow(select, 0, {{axisButton_, false}});
        AddCallback(axisButton_, ZORDlgCheckButton::CHECK_CHANGED,
                    &ZORDlgMeasureInertiaDialog::OnButtonAxisA, nullptr);
        ZORDlgFrame* line = Frame(pageA, "AxisA", kBorderFrame);
        PlaceRow(pageA, 1, {{line, true}});
        int row = -1;
        static constexpr Row originFrames = {"OX_A_F", "OY_A_F", "OZ_A_F"};
        static constexpr Row originLabels = {"OXAxisLabel", "OYAxisLabel", "OZAxisLabel"};
        static constexpr Row directionFrames = {"DX_A_F", "DY_A_F", "DZ_A_F"};
        static constexpr Row directionLabels = {"DXAxisLabel", "DYAxisLabel", "DZAxisLabel"};
        // Entries 0 to 2 hold the origin as lengths, entries 3 to 5 the direction as plain
        // numbers, which is why the two rows get different magnitudes.
        ZORDlgMagnitudeEditor** const origin[3] = {&axisEditors_[0], &axisEditors_[1],
                                                   &axisEditors_[2]};
        ZORDlgMagnitudeEditor** const direction[3] = {&axisEditors_[3], &axisEditors_[4],
                                                      &axisEditors_[5]};
        BuildValueRow(line, row, originFrames, originLabels, length, origin, 3);
        BuildValueRow(line, row, directionFrames, directionLabels, scalar, direction, 3);
        ZORDlgFrame* about = Frame(pageA, "InertiaMomentA", kGroupFrame);
        PlaceRow(pageA, 2, {{about, true}});
        row = -1;
        momentEditor_ = SingleRow(about, row, "MomentAFrame_L", "MomentAFrame_E", "MomentALabel",
                                  "MomentA", "INERTIAMOMENT", 1);
        radiusEditor_ = SingleRow(about, row, "RadiusMomentAFrame_L", "RadiusMomentAFrame_E",
                                  "RadiusMomentALabel", "RadiusMomentA", "LENGTH", 1);
        Clear(axisEditors_, 6);
        momentEditor_->ClearText();
        radiusEditor_->ClearText();
      } else {
        // Same steps as for a missing point page, here for the axis.
        EndReferenceMode(0, awaited);
        if (command_) command_->SetAxisSelected(0);
        axisValid_ = 0;
      }

      ZORDlgFrame* pageAS = BuildTabPage(tabs, "TabPageInertiaAS", "FrameInertiaAS", d.pageAS);
      if (d.pageAS) {
        ZORDlgFrame* select = Frame(pageAS, "SelectAxisSytemAS", kBorderFrame);
        PlaceRow(pageAS, 0, {{select, true}});
        axisSystemButton_ = new ZORDlgCheckButton(select, "AxisSystem", kCheckStyle);
        axisSystemButton_->SetState(static_cast<int>(axisSystemButtonState_), 0);
        // This page also exists outside the command mode. The button then shows the saved state
        // but cannot be changed.
        if (!commandMode) axisSystemButton_->SetSensitivity(ZORDlgInsensitive);
        axisSystemNameEditor_ = new ZORDlgEditor(select, "AxisSystemEditor", 0);
        // The name field only displays the chosen axis system and is locked in both modes; the
        // choice itself is made through the button. It starts with the catalogue's text for no
        // selection.
        axisSystemNameEditor_->SetSensitivity(ZORDlgInsensitive);
        axisSystemNameEditor_->SetVisibleLineCount(1);
        axisSystemNameEditor_->SetVisibleTextWidth(9);
        axisSystemNameEditor_->SetLine(
            GetUnicodeStringFromCatalog(kCatalog, "AxisSystemNoSelection"), 0);
        select->SetHorizontalAttachment(0, kRowMode, {axisSystemButton_, axisSystemNameEditor_});
        select->SetVerticalAttachment(0, 1, {axisSystemButton_});
        select->SetVerticalAttachment(1, 1, {axisSystemNameEditor_});
        AddCallback(axisSystemButton_, ZORDlgCheckButton::CHECK_CHANGED,
                    &ZORDlgMeasureInertiaDialog::OnAxisSystemButton, nullptr);
        ZORDlgFrame* frame = Frame(pageAS, "AxisSytemAS", kBorderFrame);
        PlaceRow(pageAS, 1, {{frame, true}});
        int row = -1;
        static constexpr Row frames[4] = {{"OX_AS_F", "OY_AS_F", "OZ_AS_F"},
                                          {"UX_AS_F", "UY_AS_F", "UZ_AS_F"},
                                          {"VX_AS_F", "VY_AS_F", "VZ_AS_F"},
                                          {"WX_AS_F", "WY_AS_F", "WZ_AS_F"}};
        static constexpr Row labels[4] = {{"OX_AS_Label", "OY_AS_Label", "OZ_AS_Label"},
                                          {"UX_AS_Label", "UY_AS_Label", "UZ_AS_Label"},
                                          {"VX_AS_Label", "VY_AS_Label", "VZ_AS_Label"},
                                          {"WX_AS_Label", "WY_AS_Label", "WZ_AS_Label"}};
        for (int k = 0; k < 4; ++k) {
          // Group k is the origin for 0 and the directions U, V and W for 1 to 3, with its
          // components at 3 * k onwards. The Y component of V is therefore entry 7. Only the
          // origin is a length, the directions are plain numbers.
          ZORDlgMagnitudeEditor** const members[3] = {&axisSystemEditors_[3 * k],
                                                      &axisSystemEditors_[3 * k + 1],
                                                      &axisSystemEditors_[3 * k + 2]};
          BuildValueRow(frame, row, frames[k], labels[k], k == 0 ? length : scalar, members, 3);
        }
        ZORDlgFrame* matrix = Frame(pageAS, "InertiaMatrixAS", kGroupFrame);
        PlaceRow(pageAS, 2, {{matrix, true}});
        row = -1;
        static constexpr Row diagonalFrames = {"IXX_AS_F", "IYY_AS_F", "IZZ_AS_F"};
        static constexpr Row offFrames = {"IXY_AS_F", "IXZ_AS_F", "IYZ_AS_F"};
        matrixRows(matrix, row, diagonalFrames, offFrames, moment, matrixAS_, 3, 3);
        Clear(matrixAS_, 6);
        Clear(axisSystemEditors_, 12);
      } else {
        // Same steps as for a missing point page, here for the axis system.
        EndReferenceMode(2, awaited);
        if (command_) command_->SetAxisSystemSelected(0);
        axisSystemValid_ = 0;
      }
    }

    // Opens the first active page in the order of creation: G, O, P, A, AS. Inactive pages keep
    // their place, so if G and O are inactive and P is active the index is 2, not 0. A new page
    // has to be added at the same position in both places.
    int page = 0;
    if (d.pageG())
      page = 0;
    else if (d.pageO)
      page = 1;
    else if (d.pageP)
      page = 2;
    else if (d.pageA)
      page = 3;
    else if (d.pageAS)
      page = 4;
    tabs->SetSelectedPage(page, 0);
    tabFrame->SetVisibility(ZORDlgShow);
  }

  // 6. Option and action buttons.
  ZORDlgFrame* buttons = Frame(mainFrame_, "ButtonFrame", kRowFrame);
  PlaceRow(mainFrame_, ++mainRow, {{buttons, true}});
  keepButton_ = new ZORDlgCheckButton(buttons, "KeepState", kCheckStyle);
  keepButton_->SetState(static_cast<int>(keepButtonState_), 0);
  // The button is created in either case and only hidden outside the command mode, so keepButton_
  // is valid after every build.
  if (!commandMode) {
    keepButton_->SetVisibility(ZORDlgHide);
  } else {
    keepButton_->SetVisibility(ZORDlgShow);
    // The option wins over the saved state. The saved state is updated along with the button so
    // that the two agree at the next rebuild.
    if (keepOption_ == 1) {
      keepButtonState_ = ZORDlgChecked;
      keepButton_->SetState(ZORDlgChecked, 0);
    }
    AddCallback(keepButton_, ZORDlgCheckButton::CHECK_CHANGED,
                &ZORDlgMeasureInertiaDialog::OnKeepState, nullptr);
  }
  onlyMainBodiesButton_ = new ZORDlgCheckButton(buttons, "OnlyMainBodies", kCheckStyle);
  onlyMainBodiesButton_->SetState(static_cast<int>(onlyMainBodiesButtonState_), 0);
  // Three cases: hidden in 2-D, visible but locked in 3-D outside the command mode, and usable
  // with its callback in 3-D command mode.
  if (!threeD) {
    onlyMainBodiesButton_->SetVisibility(ZORDlgHide);
  } else {
    onlyMainBodiesButton_->SetVisibility(ZORDlgShow);
    if (onlyMainBodies_ == 1) {
      onlyMainBodiesButtonState_ = ZORDlgChecked;
      onlyMainBodiesButton_->SetState(ZORDlgChecked, 0);
    }
    if (!commandMode)
      onlyMainBodiesButton_->SetSensitivity(ZORDlgInsensitive);
    else
      AddCallback(onlyMainBodiesButton_, ZORDlgCheckButton::CHECK_CHANGED,
                  &ZORDlgMeasureInertiaDialog::OnOnlyMainBodies, nullptr);
  }
  createGeometryButton_ = new ZORDlgPushButton(buttons, "CreateGeometry", 0);
  // Starts insensitive at each rebuild, so any earlier enabling is lost and has to be done again
  // once the area is built.
  createGeometryButton_->SetSensitivity(ZORDlgInsensitive);
  if (!threeD) createGeometryButton_->SetVisibility(ZORDlgHide);
  AddCallback(createGeometryButton_, ZORDlgPushButton::ACTIVATED,
              &ZORDlgMeasureInertiaDialog::OnCreateGeometry, nullptr);
  exportButton_ = new ZORDlgPushButton(buttons, "ExportButton", 0);
  exportButton_->SetVisibility(ZORDlgShow);
  // The callback is attached only together with the sensitive state.
  if (resultsBuilt_ == 1) {
    exportButton_->SetSensitivity(ZORDlgSensitive);
    AddCallback(exportButton_, ZORDlgPushButton::ACTIVATED, &ZORDlgMeasureInertiaDialog::OnExport,
                nullptr);
  } else {
    exportButton_->SetSensitivity(ZORDlgInsensitive);
  }
  customiseButton_ = new ZORDlgPushButton(buttons, "Customise", 0);
  AddCallback(customiseButton_, ZORDlgPushButton::ACTIVATED,
              &ZORDlgMeasureInertiaDialog::OnCustomise, nullptr);
  PlaceRow(buttons, 0,
           {{keepButton_, false},
            {onlyMainBodiesButton_, false},
            {createGeometryButton_, true},
            {exportButton_, true},
            {customiseButton_, true}});

  // 7. The shown-elements option.
  shownElemsFrame_ = new ZORDlgFrame(mainFrame_, "MeasShownElemsFrame", kPlainFrame);
  mainFrame_->SetHorizontalAttachment(++mainRow, 1, {shownElemsFrame_});
  mainFrame_->SetVerticalAttachment(0, 1, {shownElemsFrame_});
  mainFrame_->SetVerticalAttachment(1, kFixed, {shownElemsFrame_});
  shownElemsButton_ =
      new ZORDlgCheckButton(shownElemsFrame_, "MeasShownElemsCheckButton", kCheckStyle);
  shownElemsFrame_->SetHorizontalAttachment(0, kRowMode, {shownElemsButton_});
  shownElemsFrame_->SetVerticalAttachment(0, 1, {shownElemsButton_});
  // The current measure is asked first and the command only if there is no measure. With neither,
  // the status stays 0 and the button is unchecked, as it is for any value other than 1.
  int status = 0;
  if (!!currentMeasure_)
    ZORQelMeasFeatServices::GetMeasShownElemsStatus(currentMeasure_, status);
  else if (command_)
    command_->GetOnlyShownStatus(status);
  // Unlike the other option buttons, this one does not take over its saved state; the state is
  // derived again at each rebuild and then saved.
  shownElemsButtonState_ = status == 1 ? ZORDlgChecked : ZORDlgUnchecked;
  shownElemsButton_->SetState(static_cast<int>(shownElemsButtonState_), 0);
  if (!commandMode) {
    // Locks the whole frame, and the button with it, as the option can be changed only in command
    // mode.
    shownElemsFrame_->SetSensitivity(ZORDlgInsensitive);
  } else {
    AddCallback(shownElemsButton_, ZORDlgCheckButton::CHECK_CHANGED,
                &ZORDlgMeasureInertiaDialog::OnMeasShownElems, nullptr);
    shownElemsButton_->SetVisibility(ZORDlgShow);
  }

  // 8. Shown.
  mainFrame_->SetVisibility(ZORDlgShow);
  SetDefaultButton(0);

  // A reference awaited through a page that is gone can no longer be picked
  // nor its wait ended by the user: its agent is accepted as unchecking the
  // button does, so that the command leaves the state that awaits it.
  static constexpr const char* kAgents[3] = {"ItemToAxis", "ItemToPt", "ItemToAxisSystem"};
  for (int which = 0; which < 3; ++which)
    if ((awaited & (1 << which)) && command_)
      if (ZORDialogAgent* agent = command_->GetDialogAgent(kAgents[which]))
        agent->Accept(nullptr, 0);
}

// Unchecks the saved state of one reference button and switches the command's matching mode off.
// `which` is 0 for the axis, 1 for the point and 2 for the axis system. The selection and validity
// flags are not changed here; the branches for missing pages do that themselves.
void ZORDlgMeasureInertiaDialog::EndReferenceMode(int which, int& awaited) {
  unsigned int& state = which == 0   ? axisButtonState_
                        : which == 1 ? pointButtonState_
                                     : axisSystemButtonState_;
  // Has to be read before the state is reset on the next line. Only a button that was checked
  // counts as awaited, so agents of modes that were off are left alone.
  if (state == ZORDlgChecked) awaited |= 1 << which;
  state = ZORDlgUnchecked;
  if (!command_) return;
  if (which == 0) command_->SetAxisMode(0);
  if (which == 1) command_->SetPointMode(0);
  if (which == 2) command_->SetAxisSystemMode(0);
}
