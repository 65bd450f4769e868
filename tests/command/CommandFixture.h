#pragma once
// Session fixture of the inertia command tests: a part document with two
// boxes in its main body and a second body with a third box, open in the
// editor; the command started by name through a command header, as the
// workbench starts it; at the end no escaped error and the live count back.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "MeasureCommandArgument.h"
#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORSiLaMeasureInertiaCmd.h"
#include "command/ZORCommandHeader.h"
#include "dialog/ZORDlgEditor.h"
#include "frame/ZORApplicationFrame.h"
#include "knowledge/ZORParmDictionary.h"
#include "math/ZORMathTransformation.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORSO.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "zhost/Dialog.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Session.h"
#include "zhost/System.h"
#include "zhost/Ui.h"
#include "zhost/UiEvents.h"

// What the dialogs show, read through the widget driver.
namespace shown {

// The text of the editor at `path` below `root`, or "<none>".
inline std::string EditorText(ZORDialog* root, const std::string& path) {
  auto* editor = zhost::Ui::Find<ZORDlgEditor>(root, path);
  return editor ? editor->GetText().ConvertToChar() : "<none>";
}

// The editor of a value row: the value frame made right after the label
// frame `labelFrame` in `parent`.
inline std::string RowText(ZORDialog* parent, const std::string& labelFrame) {
  if (!parent) return "<no parent>";
  const auto& children = parent->GetChildren();
  for (std::size_t i = 0; i + 1 < children.size(); ++i)
    if (children[i]->GetName() == labelFrame) return EditorText(children[i + 1], "EditorName");
  return "<none>";
}

// `value`, given in the storage unit of `magnitude`, as the user's unit prints it.
inline std::string Printed(const char* magnitude, double value) {
  const ZORMoxMagnitude* m = ZORParmDictionary::FindMagnitude(magnitude);
  return m->GetCurrentUnit()->ValueToText(m->GetStorageUnit()->ToSI(value), 0).ConvertToChar();
}

} // namespace shown

// The windows of class T under the main window (not pending destruction).
template <class T> std::vector<T*> WindowsOf() {
  std::vector<T*> out;
  for (ZORDialog* child : ZORApplicationFrame::GetFrame()->GetMainWindow()->GetChildren())
    if (auto* w = dynamic_cast<T*>(child); w && !w->IsDestructionPending()) out.push_back(w);
  return out;
}
// The newest of them, or null.
template <class T> T* NewestWindow() {
  const std::vector<T*> all = WindowsOf<T>();
  return all.empty() ? nullptr : all.back();
}

// The first widget named `name` below `root`, at any depth.
inline ZORDialog* Named(ZORDialog* root, const std::string& name) {
  for (ZORDialog* child : root->GetChildren()) {
    if (child->GetName() == name && !child->IsDestructionPending()) return child;
    if (ZORDialog* found = Named(child, name)) return found;
  }
  return nullptr;
}

class CommandTest : public ::testing::Test {
protected:
  static constexpr double kDensity = 2000.0; // kg/m3

  void SetUp() override {
    liveBefore_ = zhost::LiveObjects();
    session_.emplace();
    zhost::SetOnlyShownElements(0);
    ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = -1;
    ZORFrmLayout::GetCurrentLayout();
    doc_ = zhost::NewDocument("ZORPart");
    body_ = zhost::MainBody(doc_);
    // Box A [0,10]x[0,20]x[0,30] mm, box B [100,110]x[0,10]x[0,10] mm.
    padA_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
    padB_ = zhost::AddPad(body_, Box(100, 0, 0, 10, 10, 10));
    body2_ = zhost::AddBody(zhost::PartOf(doc_));
    // Box C [0,20]x[50,70]x[0,5] mm.
    padC_ = zhost::AddPad(body2_, Box(0, 50, 0, 20, 20, 5));
    zhost::SetMaterial(zhost::PartOf(doc_), kDensity);
    zhost::OpenInEditor(doc_);
    header_ = new ZORCommandHeader("MeasureInertia", "ZORQelInertia", "ZORSiLaMeasureInertiaCmd");
  }
  void TearDown() override {
    zhost::RunIdle();
    paths_.clear();
    EXPECT_EQ(zhost::Errors().escaped, 0);
    session_.reset();
    EXPECT_EQ(zhost::LiveObjects(), liveBefore_);
  }

  static ZORPolyGeometry Box(double x0, double y0, double z0, double dx, double dy, double dz) {
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Box({x0, y0, z0}, dx, dy, dz, g), S_OK);
    return g;
  }
  // The rectangle [x0, x0 + a] × [y0, y0 + b] in the plane z = 0 (mm).
  static ZORPolyGeometry Rectangle(double x0, double y0, double a, double b) {
    const zhost::geom::Vec3 corners[4] = {
        {x0, y0, 0}, {x0 + a, y0, 0}, {x0 + a, y0 + b, 0}, {x0, y0 + b, 0}};
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Plate(corners, g), S_OK);
    return g;
  }
  ZORSiLaMeasureInertiaCmd* Start() {
    return dynamic_cast<ZORSiLaMeasureInertiaCmd*>(header_->StartCommand());
  }
  // The command started in edit mode on `measure`, handed over as the
  // command's argument for the start alone.
  ZORSiLaMeasureInertiaCmd* StartEditing(ZORBaseUnknown* measure) {
    MeasureCommandArgument argument(measure);
    header_->SetArgument(&argument);
    ZORSiLaMeasureInertiaCmd* cmd = Start();
    header_->SetArgument(nullptr);
    return cmd;
  }
  // A path kept until the end of the test.
  ZORPathElement* Keep(ZORPathElement* path) {
    paths_.emplace_back(path);
    if (path) path->Release();
    return path;
  }
  ZORPathElement* PathTo(ZORBaseUnknown* object) { return Keep(zhost::PathTo(object)); }
  // The part placed 1000 mm along x in a new assembly, opened in an editor and
  // edited there.
  void EditThePartPlacedInAnAssembly() {
    ZORDocument* productDoc = zhost::NewDocument("ZORProduct");
    const double placement[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1000, 0, 0};
    ZORProductObject* instance =
        zhost::AddInstance(zhost::RootProduct(productDoc), doc_, ZORMathTransformation(placement));
    zhost::OpenInEditor(productDoc);
    zhost::SetUIActive(Keep(zhost::PathTo(zhost::PartOf(doc_), {instance})));
  }
  static ZORFrmEditor* Editor() { return ZORFrmEditor::GetCurrentEditor(); }
  static std::vector<std::string> LogOf(const std::string& area, const std::string& operation) {
    std::vector<std::string> out;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == area && e.operation == operation) out.push_back(e.detail);
    return out;
  }
  // The command's current state, by its catalog text.
  static std::string StateText(ZORSiLaMeasureInertiaCmd* cmd) {
    ZORDialogState* s = cmd ? cmd->GetCurrentState() : nullptr;
    return s ? s->GetId() : "none";
  }

  std::optional<zhost::Session> session_;
  long liveBefore_ = 0;
  ZORDocument* doc_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORBodyObject* body2_ = nullptr;
  ZORFeatureObject* padA_ = nullptr;
  ZORFeatureObject* padB_ = nullptr;
  ZORFeatureObject* padC_ = nullptr;
  ZORCommandHeader* header_ = nullptr;
  std::vector<ZORPathElement_var> paths_;
};

// A command started for each test and let go at its end.
class StartedCommandTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    cmd = Start();
    ASSERT_NE(cmd, nullptr);
    zhost::ClearNotifications();
  }
  void TearDown() override {
    cmd->RequestDelayedDestruction();
    zhost::RunIdle();
    CommandTest::TearDown();
  }

  ZORSiLaMeasureInertiaCmd* cmd = nullptr;
};

