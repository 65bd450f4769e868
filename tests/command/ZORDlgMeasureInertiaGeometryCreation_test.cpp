// The geometry dialog of the inertia command, used as a user would, on a box
// of 10 x 20 x 30 mm at the part's origin whose centre of gravity is
// (5, 10, 15) mm: which geometry it offers for which measure, what its
// buttons make, what OK keeps and Cancel removes, and its guards.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "ZORMeasureInertiaCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgPushButton.h"
#include "dialog/ZORDlgRadioButton.h"
#include "feature/FeatureFixture.h"
#include "feature/LifeCycleObject.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORSiMeasureItemType.h"
#include "product/ZORIContainer.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Dialog.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/Objects.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"
#include "support/UpdateKeys.h"

namespace {

namespace Ui = zhost::Ui;

// Tests compare these three texts with the dialog's notifications word for word, so a change of
// wording in the dialog must be repeated here.
constexpr const char* kCycle =
    "The geometry cannot be created: it would make an update cycle with the measure.";
constexpr const char* kCogError = "The center of gravity cannot be created.";
constexpr const char* kMatrixError =
    "The principal axis system cannot be created, or cannot be tied to the measure.";

// The first widget named `name` below `root`, depth first.
ZORDialog* FindNamed(ZORDialog* root, const std::string& name) {
  // A null root is accepted, so Keep() can search below an owner_ that is already gone and simply
  // get null back.
  if (!root) return nullptr;
  for (ZORDialog* child : root->GetChildren()) {
    // A widget waiting for its delayed destruction can still be listed under its parent. It is
    // skipped with everything below it, so a search cannot return part of a dialog that is
    // closing.
    if (child->IsDestructionPending()) continue;
    if (name == child->GetName()) return child;
    if (ZORDialog* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

// Builds a part holding one box, opens it in an editor and creates the main inertia dialog that
// owns the geometry dialogs. A test normally calls Measure() to fill measure_, then Open() to get
// a dialog, drives its widgets through Ui, and reads the outcome back from the part with Made(),
// MadeOf() and PointOf(), or from the notifications with Texts(). Dialogs die only when idle work
// runs, so the fixture holds its own reference on each one until TearDown.
class GeometryDialog : public FeatureTest {
protected:
  void SetUp() override {
    testsupport::EnableEveryUpdateKey();
    window_ = ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    partDoc_ = Doc("ZORPart");
    part_ = zhost::PartOf(partDoc_);
    body_ = zhost::MainBody(partDoc_);
    // The box spans 0 to 10, 0 to 20 and 0 to 30, so its centre is (5, 10, 15), the point that
    // Open() passes by default.
    pad_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
    editor_ = zhost::OpenInEditor(partDoc_);
    owner_ = new ZORDlgMeasureInertiaDialog(window_, ZORISiMeasureInertia_var(), nullptr, 0, 0);
    // Drops anything raised during set-up, so that Texts() starts empty for the test body.
    zhost::ClearNotifications();
  }
  // The order matters: destruction is requested first, idle work then carries it out, and only
  // afterwards are the references from opened_ given back. The measure handle is dropped before
  // the editor closes, so the fixture no longer holds a feature of the part at that point.
  void TearDown() override {
    if (owner_) owner_->RequestDelayedDestruction();
    // Reading IsDiscarded() is possible even for a dialog that was closed and destroyed by idle
    // work, because the reference taken when it was opened is still held.
    for (ZORDlgMeasureInertiaGeometryCreation* d : opened_)
      if (!d->IsDiscarded()) d->RequestDelayedDestruction();
    zhost::RunIdle();
    for (ZORDlgMeasureInertiaGeometryCreation* d : opened_)
      d->Release();
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    zhost::RunIdle();
    FeatureTest::TearDown();
  }

  // An inertia measure of `measured` kept in the part, measured once.
  void Measure(ZORBaseUnknown* measured) {
    // One zero array serves every double array argument of the creation call; the real values come
    // from the update in Rebuild().
    const double z[12] = {};
    const int custom[13] = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    ZORPathElement* paths[1] = {PathTo(measured)};
    // Stores the new feature in measure_. A failing ASSERT leaves only this helper, not the test
    // that called it.
    ASSERT_EQ(CreateMeasureInertiaFeature("InertiaVolume", "PartBody", "PartBody", paths, 1,
                                          nullptr, 0, ItemVolume, 0, 0, 0, 0, z, z, z, z, z, z, z,
                                          z, z, custom, measure_, 0),
              S_OK);
    // The selection has to be in place before the list of measured objects is rebuilt from it, and
    // both before the first update.
    ASSERT_EQ(measure_->SetSelection(paths, 1), S_OK);
    measure_->RebuildSpecObjListAndSubscribe();
    Rebuild();
  }
  // Marks the measure as out of date and then updates the measures of the part's container. Tests
  // call it again after changing the box, since modifying the pad alone is not what they rely on
  // to refresh the measure.
  void Rebuild() {
    ZORISpecObject_var f(measure_);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
    ZORIContainer_var c(&static_cast<ZORBaseUnknown&>(*zhost::MeasureContainer(partDoc_)));
    ASSERT_EQ(ZORQelMeasFeatServices::UpdateMeasures(
                  c, &static_cast<ZORBaseUnknown&>(static_cast<ZORIPrtPart&>(*part_))),
              S_OK);
  }
  // The dialog as the main dialog opens it for the part, with the centre and
  // the principal axes of the box (kept alive until the end of the test).
  ZORDlgMeasureInertiaGeometryCreation* Open(const ZORISiMeasureInertia_var* measure,
                                             ZORPathElement* path = nullptr,
                                             const double* centre = nullptr) {
    // Static, so the address given to the dialog stays valid after Open() returns.
    static const double kCentre[3] = {5, 10, 15};
    auto* d = new ZORDlgMeasureInertiaGeometryCreation(window_, owner_, path ? path : PathTo(part_),
                                                       measure, centre ? centre : kCentre, Axes());
    // This reference, released in TearDown, lets a test still query the dialog after OK, Cancel or
    // idle work.
    d->AddRef();
    opened_.push_back(d);
    return d;
  }
  // Hands over the address of the fixture's own handle, so measure_ must be filled by Measure()
  // beforehand if associative geometry is wanted.
  ZORDlgMeasureInertiaGeometryCreation* Open() { return Open(&measure_); }
  // Principal axes y, z, x: visibly not the identity.
  static ZORMath3x3Matrix Axes() {
    return ZORMath3x3Matrix(ZORMathVector(0, 1, 0), ZORMathVector(0, 0, 1), ZORMathVector(1, 0, 0));
  }
  static ZORDialog* W(ZORDlgDialog* d, const char* name) { return FindNamed(d, name); }
  // The name must belong to an existing radio button, as the result of the cast is used directly.
  static bool Checked(ZORDlgDialog* d, const char* name) {
    return dynamic_cast<ZORDlgRadioButton*>(W(d, name))->GetState() == ZORDlgChecked;
  }
  // The features the part holds besides its body: geometrical sets and
  // what they hold, by late type.
  std::vector<std::string> Made() {
    // Each child of the part other than the main body gives its type, followed by the types of its
    // direct children if it is a set. One set with a point and an axis system gives three entries,
    // so the set itself counts in size().
    std::vector<std::string> out;
    for (ZORModelObject* c : part_->Children()) {
      if (c == body_) continue;
      out.push_back(c->IsA());
      if (auto* set = dynamic_cast<ZORBodyObject*>(c))
        for (ZORModelObject* g : set->Children())
          out.push_back(g->IsA());
    }
    return out;
  }
  ZORModelObject* MadeOf(const char* lateType) {
    // Returns the first match in the part's order. When two dialogs have each left a point, it is
    // the one in the earlier set.
    for (ZORModelObject* c : part_->Children())
      if (auto* set = dynamic_cast<ZORBodyObject*>(c); set && c != body_)
        for (ZORModelObject* g : set->Children())
          if (std::string(g->IsA()) == lateType) return g;
    return nullptr;
  }
  static ZORMathPoint PointOf(ZORBaseUnknown* feature) {
    ZORIMeasurablePoint_var point(feature);
    ZORMathPoint p;
    // A feature that offers no measurable point leaves p as it was default-constructed.
    if (!!point) point->GetPoint(p);
    return p;
  }
  // Texts of all notifications since the last clearing, in the order they were raised.
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const zhost::Notification& n : Ui::Notifications())
      out.push_back(n.text);
    return out;
  }
  // The check button of the main dialog that decides whether the measure is kept. Null if the
  // owner is gone or has no such widget.
  ZORDlgCheckButton* Keep() {
    return dynamic_cast<ZORDlgCheckButton*>(FindNamed(owner_, "KeepState"));
  }

  ZORDialog* window_ = nullptr;
  ZORDocument* partDoc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
  ZORFrmEditor* editor_ = nullptr;
  ZORISiMeasureInertia_var measure_;
  // Set to null by a test that destroys the main dialog itself, which tells TearDown to leave it
  // alone.
  ZORDlgMeasureInertiaDialog* owner_ = nullptr;
  // Every dialog opened by the test, with one reference held for each.
  std::vector<ZORDlgMeasureInertiaGeometryCreation*> opened_;
};

// Runs the same checks over five kinds of measure, and only the one with a single readable
// selection may offer the associative choice. Afterwards it pins the dialog's full layout and the
// switching between the two radio buttons.
TEST_F(GeometryDialog, OffersAssociativeGeometryOnlyForAMeasureOfOneReadableSelection) {
  ZORISiMeasureInertia_var none;
  ZORISiMeasureInertia_var unmeasured = NewInertia(partDoc_); // no selection to read
  ZORISiMeasureInertia_var multi;
  {
    Measure(body_);
    // The measure still has one path in its selection; the product name alone makes it count as a
    // measure of several selections.
    measure_->SetProductName("MultiSelection");
    multi = measure_;
    measure_ = nullptr;
  }
  Measure(body_);
  struct Case {
    const char* what;
    const ZORISiMeasureInertia_var* measure;
    bool associative;
  };
  // "No measure" passes a pointer to a null handle, while "no handle" passes a null pointer. The
  // dialog has to cope with both.
  const Case cases[] = {{"one selection", &measure_, true},
                        {"no measure", &none, false},
                        {"no handle", nullptr, false},
                        {"no selection", &unmeasured, false},
                        {"several selections", &multi, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* d = Open(c.measure);
    EXPECT_EQ(d->GetVisibility(), ZORDlgShow);
    // Option 1 stands for associative geometry and 0 for plain geometry.
    EXPECT_EQ(d->GetOption(), c.associative ? 1 : 0);
    EXPECT_EQ(Checked(d, "AssocGeomRadioButton"), c.associative);
    EXPECT_EQ(Checked(d, "NoAssocGeomRadioButton"), !c.associative);
    EXPECT_EQ(W(d, "AssocGeomRadioButton")->GetSensitivity(),
              c.associative ? ZORDlgSensitive : ZORDlgInsensitive);
    Ui::Cancel(d);
  }
  // What the user sees.
  auto* d = Open();
  EXPECT_EQ(Ui::Snapshot(d), "Dialog MeasInertiaGeometryCreation \"Create geometry\"\n"
                             "  Push OK \"OK\" enabled\n"
                             "  Push Cancel \"Cancel\" enabled\n"
                             "  Frame AssociativeGeomFrame\n"
                             "    Radio AssocGeomRadioButton (*) enabled\n"
                             "    Radio NoAssocGeomRadioButton ( ) enabled\n"
                             "  Frame CreateGeomFrame\n"
                             "    Push GeomCreationCOG \"Center of gravity\" enabled\n"
                             "    Push GeomCreationMatrix \"Principal axis system\" enabled\n");
  // The user's choice sets the option, back and forth.
  Ui::Click(W(d, "NoAssocGeomRadioButton"));
  EXPECT_EQ(d->GetOption(), 0);
  Ui::Click(W(d, "AssocGeomRadioButton"));
  EXPECT_EQ(d->GetOption(), 1);
  // Clicking the button that is already checked must not toggle the option back to 0.
  Ui::Click(W(d, "AssocGeomRadioButton"));
  EXPECT_EQ(d->GetOption(), 1);
}

TEST_F(GeometryDialog, WithoutAPartItStaysInertAndHidden) {
  Measure(body_);
  // Neither a null path nor a path to the pad gives the dialog a part. The dialogs are built
  // directly because Open() would replace a null path with the path to the part.
  for (ZORPathElement* path : {static_cast<ZORPathElement*>(nullptr), PathTo(pad_)}) {
    auto* d =
        new ZORDlgMeasureInertiaGeometryCreation(window_, owner_, path, &measure_, nullptr, Axes());
    d->AddRef();
    opened_.push_back(d);
    EXPECT_EQ(d->GetVisibility(), ZORDlgHide);
    EXPECT_EQ(d->GetChildren().size(), 2u); // OK and Cancel only
    EXPECT_EQ(d->StoreTransformation(ZORMathTransformation()), E_FAIL);
  }
  // The counterpart: with a path to the part, the same call succeeds.
  EXPECT_EQ(Open()->StoreTransformation(ZORMathTransformation()), S_OK);
}

// Goes through the same steps twice, ending once with Cancel and once by closing the window, which
// must have the same effect. The second pass also relies on the first having emptied the part.
TEST_F(GeometryDialog, PlainGeometrySitsWhereGivenEachButtonOnceAndCancelRemovesIt) {
  Measure(body_);
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "window closed" : "Cancel");
    auto* d = Open();
    Ui::Click(W(d, "NoAssocGeomRadioButton"));
    Ui::Click(W(d, "GeomCreationCOG"));
    Ui::Click(W(d, "GeomCreationMatrix"));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Made(), (std::vector<std::string>{"HybridBody", "Point", "AxisSystem"}));
    const ZORMathPoint g = PointOf(MadeOf("Point"));
    EXPECT_NEAR(g.GetX(), 5, 1e-9);
    EXPECT_NEAR(g.GetY(), 10, 1e-9);
    EXPECT_NEAR(g.GetZ(), 15, 1e-9);
    // Each button works once.
    for (const char* name : {"GeomCreationCOG", "GeomCreationMatrix"}) {
      EXPECT_EQ(W(d, name)->GetSensitivity(), ZORDlgInsensitive);
      // The simulated click refuses an insensitive widget by throwing, so a second point or axis
      // system cannot be requested.
      EXPECT_THROW(Ui::Click(W(d, name)), Ui::UiRefused);
    }
    close ? Ui::Close(d) : Ui::Cancel(d);
    EXPECT_TRUE(d->IsDestructionPending());
    // Checked while the dialog is still only pending destruction: the geometry and the set that
    // held it are already gone.
    EXPECT_TRUE(Made().empty());
  }
}

// Covers OK for both choices: associative geometry makes the main dialog keep its measure, plain
// geometry does not touch that option.
TEST_F(GeometryDialog, AssociativeGeometryStaysOnOkFollowsTheMeasureAndKeepsIt) {
  Measure(body_);
  ASSERT_NE(Keep(), nullptr);
  ASSERT_EQ(Keep()->GetState(), ZORDlgUnchecked);
  auto* d = Open();
  ASSERT_EQ(d->GetOption(), 1);
  Ui::Click(W(d, "GeomCreationCOG"));
  Ui::Click(W(d, "GeomCreationMatrix"));
  EXPECT_TRUE(Texts().empty());
  Ui::Ok(d);
  EXPECT_TRUE(d->IsDestructionPending());
  // Lets the dialog really go away, to show that the geometry outlives it.
  zhost::RunIdle();
  EXPECT_EQ(Made(), (std::vector<std::string>{"HybridBody", "Point", "AxisSystem"}));
  // The main dialog keeps the measure that drives them.
  EXPECT_EQ(Keep()->GetState(), ZORDlgChecked);
  // The point follows the measure when the box grows to 40 mm.
  zhost::Modify(pad_, Box(0, 0, 0, 40, 20, 30));
  Rebuild();
  // The new centre along x is 40 / 2 = 20, where it was 5 before.
  EXPECT_NEAR(PointOf(MadeOf("Point")).GetX(), 20, 1e-9);

  // Plain geometry and OK: kept, the keep option left alone.
  Keep()->SetState(ZORDlgUnchecked);
  auto* plain = Open();
  Ui::Click(W(plain, "NoAssocGeomRadioButton"));
  Ui::Click(W(plain, "GeomCreationCOG"));
  Ui::Ok(plain);
  // Three entries from the first dialog plus a second set with its own point make five.
  EXPECT_EQ(Made().size(), 5u);
  EXPECT_EQ(Keep()->GetState(), ZORDlgUnchecked);
}

TEST_F(GeometryDialog, RefusesAnUpdateCycleUntilThePlainChoice) {
  Measure(part_); // the measure measures the very part that would receive the geometry
  ZORListValZORISpecObject_var measured;
  ASSERT_GE(ZORQelMeasFeatServices::GetSpecObjList(measure_, measured), 0);
  auto* d = Open();
  // The associative choice is still offered here; the cycle is only detected when a button is
  // clicked.
  ASSERT_EQ(d->GetOption(), 1);
  Ui::Click(W(d, "GeomCreationCOG"));
  EXPECT_EQ(Texts(), std::vector<std::string>{kCycle});
  EXPECT_EQ(Ui::Notifications()[0].title, "Information");
  EXPECT_EQ(Ui::Notifications()[0].style, 0x4000000u);
  EXPECT_TRUE(Made().empty());
  // A refusal leaves the button usable, unlike a failed creation, so the user can switch to plain
  // geometry and click again.
  EXPECT_EQ(W(d, "GeomCreationCOG")->GetSensitivity(), ZORDlgSensitive);

  Ui::Click(W(d, "NoAssocGeomRadioButton"));
  Ui::Click(W(d, "GeomCreationCOG"));
  EXPECT_EQ(Made(), (std::vector<std::string>{"HybridBody", "Point"}));
  // Still just the earlier refusal: the plain creation raised nothing new.
  EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(GeometryDialog, AFailedCreationIsReportedAndTheButtonStaysUsed) {
  // Without a measure nothing can be made, plain geometry included.
  ZORISiMeasureInertia_var none;
  // With a null measure the dialog starts on the plain choice, so both clicks take the plain route
  // and still fail.
  auto* d = Open(&none);
  Ui::Click(W(d, "GeomCreationCOG"));
  Ui::Click(W(d, "GeomCreationMatrix"));
  // Fatal on purpose, since the next lines index the first two notifications.
  ASSERT_EQ(Ui::Notifications().size(), 2u);
  EXPECT_EQ(Ui::Notifications()[0].text, kCogError);
  EXPECT_EQ(Ui::Notifications()[1].text, kMatrixError);
  EXPECT_EQ(W(d, "GeomCreationCOG")->GetSensitivity(), ZORDlgInsensitive);
  EXPECT_EQ(MadeOf("Point"), nullptr);
  EXPECT_EQ(MadeOf("AxisSystem"), nullptr);
  Ui::Cancel(d);
  EXPECT_TRUE(Made().empty());

  // A measure removed from its document while the dialog is open gives no
  // associative geometry; Cancel still removes what was made before.
  Measure(body_);
  auto* late = Open();
  Ui::Click(W(late, "GeomCreationCOG"));
  // The set and its point.
  ASSERT_EQ(Made().size(), 2u);
  Ui::ClearNotifications();
  // Removes the feature while measure_ itself is not reset, so the open dialog was given a handle
  // whose feature has left the document.
  LifeCycleObject_var(static_cast<ZORBaseUnknown*>(measure_))->remove(0);
  Ui::Click(W(late, "GeomCreationMatrix"));
  EXPECT_EQ(Texts(), std::vector<std::string>{kMatrixError});
  // The failed axis system adds nothing and leaves the earlier point in place.
  EXPECT_EQ(Made().size(), 2u);
  Ui::Cancel(late);
  EXPECT_TRUE(Made().empty());
}

TEST_F(GeometryDialog, OkAfterTheMainDialogWentAwayKeepsTheGeometry) {
  Measure(body_);
  auto* d = Open();
  Ui::Click(W(d, "GeomCreationCOG"));
  owner_->RequestDelayedDestruction();
  // Keeps TearDown from requesting the destruction of the main dialog a second time.
  owner_ = nullptr;
  // The main dialog is destroyed before OK is pressed, so OK has no keep option left to set.
  zhost::RunIdle();
  Ui::Ok(d);
  EXPECT_TRUE(d->IsDestructionPending());
  zhost::RunIdle();
  EXPECT_EQ(Made(), (std::vector<std::string>{"HybridBody", "Point"}));
}

} // namespace
