// The value row of the measure dialogs: numbers handed in storage units are
// shown in the user's unit, tiny values as 0, huge ones not at all; what the
// user types is read back in the storage unit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ZORDlgMagnitudeEditor.h"
#include "dialog/ZORDlgDialog.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgLabel.h"
#include "frame/ZORApplicationFrame.h"
#include "zhost/Errors.h"
#include "zhost/Idle.h"
#include "zhost/Knowledge.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"
#include "zhost/Ui.h"

namespace {

namespace Ui = zhost::Ui;

// Counts the editor's text-modify notifications.
class Listener : public ZORCommand {
public:
  void On(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback) { ++heard; }
  int heard = 0;

protected:
  ~Listener() override = default;
};

class MagnitudeEditor : public ::testing::Test {
protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    session_.emplace();
    dialog = new ZORDlgDialog(ZORApplicationFrame::GetFrame()->GetMainWindow(), "Dlg",
                              ZORDlgOkCancelStyle);
    dialog->SetVisibility(ZORDlgShow);
    frame = new ZORDlgFrame(dialog, "FrameDataName");
    // Lengths are shown in inches, so that a missing conversion shows.
    ASSERT_TRUE(zhost::SetCurrentUnit("LENGTH", "in"));
    ASSERT_TRUE(zhost::SetCurrentUnit("DENSITY", "g_cm3"));
    ASSERT_TRUE(zhost::SetCurrentUnit("INERTIA", "mm4"));
  }
  void TearDown() override {
    dialog->RequestDelayedDestruction();
    zhost::RunIdle();
    EXPECT_EQ(zhost::Errors().escaped, 0);
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORDlgMagnitudeEditor* Row(const char* magnitude, int readOnly = 1, const char* label = "Spacer") {
    return new ZORDlgMagnitudeEditor(frame, ZORUnicodeString(magnitude), "EditorName", label,
                                     readOnly);
  }
  static std::string Text(ZORDlgMagnitudeEditor* row) {
    return row->GetEditor()->GetText().ConvertToChar();
  }
  ZORDlgDialog* dialog = nullptr;
  ZORDlgFrame* frame = nullptr;

private:
  std::optional<zhost::Session> session_;
  long live_ = 0;
};

TEST_F(MagnitudeEditor, ShowsStorageValuesInTheCurrentUnitWithThresholds) {
  // Units sheet: 3 decimals; "%.3e" below 1e-3 of the shown value.
  struct Case {
    const char* magnitude;
    double value; // in the storage unit
    const char* shown;
  };
  const Case cases[] = {
      {"LENGTH", 25.4, "1.000 in"},           // 25.4 mm = 1 in
      {"LENGTH", 5e-10, "0.000 in"},          // below 1e-9 mm
      {"LENGTH", -5e-10, "0.000 in"},
      {"LENGTH", 2e-9, "7.874e-11 in"},       // 2e-12 m / 0.0254 = 7.874e-11 in
      {"AREA", 5e-19, "0.000 m2"},            // below 1e-18
      {"AREA", 2e-18, "2.000e-18 m2"},
      {"VOLUME", 5e-28, "0.000 m3"},          // below 1e-27
      {"INERTIAMOMENT", 5e-28, "0.000 kgxm2"},
      {"SURFACICMASS", 5e-28, "0.000 kg_m2"},
      {"MASS", 1e-30, "1.000e-30 kg"},        // no threshold
      {"DENSITY", 1000, "1.000 g_cm3"},       // 1000 kg_m3 = 1 g_cm3
      {"INERTIA", 1e-12, "1.000 mm4"},        // 1e-12 m4 = 1 mm4
      {"SCALAR", 0.5, "0.500000"},            // bare number, 6 decimals
      {"SCALAR", 5e-10, "0.000000"},          // below 1e-9
      {"SCALAR", 2e-9, "2.000000e-09"},
      {"FOO", 1e-30, "1.000000e-30"},         // unknown: bare, no threshold
      {"LENGTH", 1e37, "3.937e+35 in"},       // 1e34 m / 0.0254, still shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.magnitude) + " " + std::to_string(c.value));
    ZORDlgMagnitudeEditor* row = Row(c.magnitude);
    row->SetValue(c.value);
    EXPECT_EQ(Text(row), c.shown);
    // Beyond ±1e37 the editor is emptied.
    row->SetValue(1e38);
    EXPECT_EQ(Text(row), "");
    row->SetValue(c.value);
    row->SetValue(-1e38);
    EXPECT_EQ(Text(row), "");
  }
}

TEST_F(MagnitudeEditor, ProgrammaticTextsNeverNotify) {
  ZORDlgMagnitudeEditor* row = Row("LENGTH", 0);
  auto* listener = new Listener();
  listener->AddCallback(row->GetEditor(), ZORDlgEditor::TEXT_MODIFIED, &Listener::On);
  row->SetValue(25.4);
  row->SetText(ZORUnicodeString("refused"));
  EXPECT_EQ(Text(row), "refused");
  row->ClearText();
  EXPECT_EQ(Text(row), "");
  EXPECT_EQ(listener->heard, 0);
  Ui::Type(row->GetEditor(), "2 in");
  EXPECT_EQ(listener->heard, 1);
  listener->RequestDelayedDestruction();
}

TEST_F(MagnitudeEditor, ReadsTheTypedNumberBackInTheStorageUnit) {
  struct Case {
    const char* magnitude;
    const char* typed;
    double value;
  };
  const Case cases[] = {
      {"LENGTH", "2", 50.8},          // 2 in = 50.8 mm
      {"LENGTH", " 2 in", 50.8},
      {"LENGTH", "12abc", 304.8},     // the leading number counts
      {"LENGTH", "-1", -25.4},
      {"DENSITY", "2.5 g_cm3", 2500}, // kg_m3
      {"SCALAR", "0.25", 0.25},
      {"FOO", "7", 7},
      // No number, or one that is not finite: -1.
      {"LENGTH", "", -1.0},
      {"LENGTH", "abc", -1.0},
      {"DENSITY", "nan", -1.0},
      {"DENSITY", "inf", -1.0},
      {"DENSITY", "-inf", -1.0},
      {"SCALAR", "1e999", -1.0},
      {"LENGTH", "1e308", -1.0},      // 2.54e309 mm overflows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.magnitude) + " '" + c.typed + "'");
    ZORDlgMagnitudeEditor* row = Row(c.magnitude, 0);
    Ui::Type(row->GetEditor(), c.typed);
    EXPECT_DOUBLE_EQ(row->GetValue(), c.value);
  }
  // What the row shows reads back as what it was given.
  ZORDlgMagnitudeEditor* row = Row("LENGTH");
  row->SetValue(25.4);
  EXPECT_DOUBLE_EQ(row->GetValue(), 25.4);
}

TEST_F(MagnitudeEditor, PlacesLabelAndEditorOnRowZeroOfTheFrame) {
  using Tabs = std::vector<std::pair<int, int>>;
  ZORDlgMagnitudeEditor* row = Row("LENGTH", 1, "Spacer");
  ASSERT_NE(row->GetLabel(), nullptr);
  ZORDlgEditor* editor = row->GetEditor();
  // The row object is an invisible dialog of the frame, before its widgets.
  ASSERT_EQ(frame->GetChildren().size(), 3u);
  EXPECT_EQ(frame->GetChildren()[0], row);
  EXPECT_STREQ(row->GetName(), "");
  EXPECT_EQ(row->GetStyle(), 0u);
  EXPECT_EQ(row->GetVisibility(), ZORDlgHide);
  EXPECT_EQ(frame->GetChildren()[1], row->GetLabel());
  EXPECT_EQ(frame->GetChildren()[2], editor);
  EXPECT_STREQ(row->GetLabel()->GetName(), "Spacer");
  EXPECT_EQ(row->GetLabel()->GetGridRow(), 0);
  EXPECT_EQ(row->GetLabel()->GetGridRowMode(), 5);
  EXPECT_EQ(row->GetLabel()->GetGridTabulations(), (Tabs{{0, 1}, {1, 3}}));
  EXPECT_EQ(editor->GetGridRow(), 0);
  EXPECT_EQ(editor->GetGridTabulations(), (Tabs{{2, 1}, {3, 4}}));
  EXPECT_TRUE(editor->IsReadOnly());
  EXPECT_TRUE(editor->HasTitle());
  EXPECT_EQ(editor->GetShownTitle(), "");
  EXPECT_EQ(editor->GetVisibleTextWidth(), 9);
  EXPECT_THROW(Ui::Type(editor, "3"), Ui::UiRefused);

  auto* other = new ZORDlgFrame(dialog, "Other");
  auto* alone = new ZORDlgMagnitudeEditor(other, ZORUnicodeString("MASS"), "EditorName", "", 0);
  EXPECT_EQ(alone->GetLabel(), nullptr);
  EXPECT_EQ(other->GetChildren().size(), 2u);
  EXPECT_EQ(alone->GetEditor()->GetGridTabulations(), (Tabs{{0, 1}, {1, 4}}));
  EXPECT_FALSE(alone->GetEditor()->IsReadOnly());
  EXPECT_EQ(Ui::Find<ZORDlgEditor>(dialog, "Other/EditorName"), alone->GetEditor());
}

TEST_F(MagnitudeEditor, GoesWithItsFrame) {
  const long before = zhost::LiveObjects();
  auto* rowFrame = new ZORDlgFrame(dialog, "Row");
  new ZORDlgMagnitudeEditor(rowFrame, ZORUnicodeString("MASS"), "EditorName", "Spacer", 1);
  EXPECT_EQ(zhost::LiveObjects(), before + 4); // the frame, the row, its label and editor
  rowFrame->RequestDelayedDestruction();
  zhost::RunIdle();
  EXPECT_EQ(zhost::LiveObjects(), before);
  // Without a frame nothing is made and nothing is read.
  auto* orphan = new ZORDlgMagnitudeEditor(nullptr, ZORUnicodeString("LENGTH"), "E", "L", 0);
  EXPECT_EQ(orphan->GetEditor(), nullptr);
  orphan->SetValue(1.0);
  orphan->ClearText();
  EXPECT_EQ(orphan->GetValue(), -1.0);
  orphan->RequestDelayedDestruction();
}

} // namespace
