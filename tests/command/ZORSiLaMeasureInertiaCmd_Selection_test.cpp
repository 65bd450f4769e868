// Selection and measurement by the inertia command: what a hover and a pick
// measure, multiple and incremental selections, the refusals of a pick, and
// the warning of a failed computation. Expected values are those of the
// boxes of the fixture (density 2000 kg/m3).
#include "CommandFixture.h"

#include "command/ZORPathElementAgent.h"
#include "dialog/ZORDlgEditor.h"
#include "dialog/ZORDlgLabel.h"
#include "feature/ZORSpecFeatureObject.h"
#include "knowledge/ZORParmDictionary.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORMeasureObjects.h"
#include "path/ZORListPtrZORPathElement.h"
#include "visu/ZORViewer.h"
#include "zhost/Features.h"
#include "zhost/Frame.h"
#include "zhost/Inject.h"
#include "zhost/MeasureLists.h"
#include "zhost/Objects.h"
#include "zhost/Ui.h"
#include "zhost/Visu.h"

#include <array>
#include <utility>

namespace {

// Closed-form result of a set of boxes: volume (m3) and centre (m).
struct Expected {
  double volume;
  double gx, gy, gz;
};
// A [0,10]x[0,20]x[0,30], B [100,110]x[0,10]x[0,10], C [0,20]x[50,70]x[0,5] (mm).
constexpr double kVA = 6000e-9, kVB = 1000e-9, kVC = 2000e-9;
Expected Combine(std::initializer_list<std::pair<double, std::array<double, 3>>> boxes) {
  Expected e{0, 0, 0, 0};
  for (const auto& [v, g] : boxes) {
    e.volume += v;
    e.gx += v * g[0];
    e.gy += v * g[1];
    e.gz += v * g[2];
  }
  e.gx /= e.volume;
  e.gy /= e.volume;
  e.gz /= e.volume;
  return e;
}
const std::pair<double, std::array<double, 3>> A{kVA, {0.005, 0.010, 0.015}};
const std::pair<double, std::array<double, 3>> B{kVB, {0.105, 0.005, 0.005}};
const std::pair<double, std::array<double, 3>> C{kVC, {0.010, 0.060, 0.0025}};

class SelectionTest : public StartedCommandTest {
protected:
  void ExpectResult(const Expected& e, const std::string& what) {
    const ZORMeasureInertiaAssembly* r = cmd->GetResult();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->GetVolume(), e.volume, 1e-15) << what;
    EXPECT_NEAR(r->GetMass(), e.volume * kDensity, 1e-12) << what;
    EXPECT_NEAR(r->GetInertiaCenter().GetX(), e.gx, 1e-9) << what;
    EXPECT_NEAR(r->GetInertiaCenter().GetY(), e.gy, 1e-9) << what;
    EXPECT_NEAR(r->GetInertiaCenter().GetZ(), e.gz, 1e-9) << what;
    // The dialog shows what the command holds: the centre in mm.
    ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
    EXPECT_EQ(dialog->GetShownResult(), r) << what;
    const double g[3] = {e.gx, e.gy, e.gz};
    const char* names[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(ShownValue(dialog, names[i]), LengthText(g[i])) << what << " " << names[i];
  }
  // The text of the centre editor `name` ("X", "Y", "Z") of the dialog.
  static std::string ShownValue(ZORDialog* dialog, const std::string& name) {
    auto* editor = zhost::Ui::Find<ZORDlgEditor>(
        dialog, "MainFrame/ResultFrame/CharacAndCoFGFrame/CenterOfGravityFrame/CoFG" +
                    std::string(1, static_cast<char>(name[0] - 'X' + 'x')) + "Frame_E/" + name);
    return editor ? editor->GetText().ConvertToChar() : "<none>";
  }
  // A length of the result (m) as the dialog prints it in the user's unit.
  static std::string LengthText(double metres) {
    const ZORMoxMagnitude* length = ZORParmDictionary::FindMagnitude("LENGTH");
    return length->GetCurrentUnit()->ValueToText(metres, 0).ConvertToChar();
  }
  ZORBaseUnknown* HeldLeaf(int i) {
    ZORPathElement* p = cmd->GetSelectedPath(i);
    if (!p) return nullptr;
    p->InitToLeafElement();
    ZORBaseUnknown* leaf = p->NextFatherElement();
    p->InitToLeafElement();
    return leaf;
  }
  // What the dialog shows of the last result: "<item type> <calculation
  // mode, 0 exact> <2-D flag>".
  std::string LastText() const {
    ZORDlgMeasureInertiaDialog* dialog = cmd->GetDialog();
    auto* mode = zhost::Ui::Find<ZORDlgLabel>(
        dialog, "MainFrame/ResultFrame/DescriptionFrame/CalculationModeFrame/"
                "InertiaCalculationModeResult");
    const std::string exact = mode && mode->GetShownTitle() == "Exact" ? "0" : "1";
    return std::to_string(dialog->GetItemType()) + " " + exact + " " +
           std::to_string(dialog->Is2D());
  }
  // A square surface of side a (mm) at z = 0, corner (x0, y0), in a new
  // geometrical set of the part.
  ZORFeatureObject* Plate(double x0, double y0, double a) {
    if (!set_) set_ = zhost::AddBody(zhost::PartOf(doc_), "HybridBody");
    const zhost::geom::Vec3 polygon[4] = {{x0, y0, 0}, {x0 + a, y0, 0}, {x0 + a, y0 + a, 0}, {x0, y0 + a, 0}};
    ZORPolyGeometry g;
    EXPECT_EQ(zhost::geom::Plate(polygon, g), S_OK);
    return zhost::AddFeature(set_, "Surface", g);
  }
  ZORBodyObject* set_ = nullptr;
};

TEST_F(SelectionTest, APickMeasuresThePickedPartBodyOrFeature) {
  ZORBRepElement* edge = zhost::Edge(padA_, 1);
  struct Case {
    const char* what;
    ZORPathElement* path;
    ZORBaseUnknown* heldLeaf;  // where the held path ends
    Expected expected;
  };
  const Case cases[] = {
      {"pad", PathTo(padA_), padA_, Combine({A})},
      {"edge of a pad: its pad", PathTo(edge), padA_, Combine({A})},
      {"main body", PathTo(body_), body_, Combine({A, B})},
      {"second body", PathTo(body2_), body2_, Combine({C})},
      {"part", PathTo(zhost::PartOf(doc_)), zhost::PartOf(doc_), Combine({A, B, C})},
  };
  for (const Case& c : cases) {
    zhost::Ui::Hover(c.path);
    EXPECT_EQ(cmd->GetCursorKind(), 1) << c.what;
    EXPECT_EQ(cmd->IsSelectionValid(), 1) << c.what;
    EXPECT_EQ(Editor()->GetPSO()->GetSize(), 1) << c.what;
    zhost::Ui::Pick({c.path});
    EXPECT_EQ(cmd->GetSelectionKind(), 1) << c.what;
    EXPECT_EQ(cmd->GetItemType(), 3) << c.what;
    ASSERT_EQ(cmd->GetSelectedCount(), 1) << c.what;
    EXPECT_TRUE(ZORIsSameObject(HeldLeaf(0), c.heldLeaf)) << c.what;
    EXPECT_EQ(Editor()->GetHSO()->GetSize(), 1) << c.what;
    EXPECT_EQ(Editor()->GetPSO()->GetSize(), 0) << c.what;
    EXPECT_EQ(LastText(), "3 0 0") << c.what;
    ExpectResult(c.expected, c.what);
  }
  edge->Release();
}

TEST_F(SelectionTest, SeveralPathsAreMeasuredTogetherAndModifierPicksAddAndRemove) {
  zhost::Ui::Pick({PathTo(padA_), PathTo(padB_)});
  EXPECT_EQ(cmd->GetSelectionKind(), 2);
  EXPECT_STREQ(cmd->GetSelectionName().ConvertToChar(), "MultiSelection");
  EXPECT_EQ(Editor()->GetHSO()->GetSize(), 2);
  ExpectResult(Combine({A, B}), "A and B");

  // A new object under the modifier would be added, a held one removed:
  // the viewer shows the adding cursor (id 18), then the removing one (19).
  zhost::Ui::Hover(PathTo(padC_), 4);
  EXPECT_EQ(cmd->GetCursorKind(), 10);
  EXPECT_EQ(ZORViewer::GetCurrentViewer()->GetCursor(), 18u);
  zhost::Ui::Pick({PathTo(padC_)}, 4);
  EXPECT_EQ(cmd->GetSelectionKind(), 3);
  EXPECT_EQ(cmd->GetSelectedCount(), 3);
  ExpectResult(Combine({A, B, C}), "C added");

  zhost::Ui::Hover(PathTo(padA_), 4);
  EXPECT_EQ(cmd->GetCursorKind(), 11);
  EXPECT_EQ(ZORViewer::GetCurrentViewer()->GetCursor(), 19u);
  zhost::Ui::Pick({PathTo(padA_)}, 4);
  ASSERT_EQ(cmd->GetSelectedCount(), 2);
  EXPECT_TRUE(ZORIsSameObject(HeldLeaf(0), padB_));
  EXPECT_TRUE(ZORIsSameObject(HeldLeaf(1), padC_));
  EXPECT_FALSE(Editor()->GetHSO()->Contains(PathTo(padA_)));
  // What remains is measured again: B and C, not the sum minus one entry.
  ExpectResult(Combine({B, C}), "A removed");
}

TEST_F(SelectionTest, RemovingAHeldPathOfSeveralItemsMeasuresWhatRemains) {
  // A product of two instances of the part gives one item per instance, box
  // B of the first instance one more: the second held path is not the second
  // item. Removing it leaves the product alone: twice the part, in place.
  ZORDocument* productDoc = zhost::NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(productDoc);
  ZORProductObject* first = zhost::AddInstance(root, doc_);
  zhost::AddInstance(root, doc_);
  zhost::OpenInEditor(productDoc);
  ZORPathElement* boxB = Keep(zhost::PathTo(padB_, {first}));
  zhost::Ui::Pick({PathTo(root), boxB});
  ASSERT_EQ(cmd->GetSelectionKind(), 2);
  ASSERT_GT(cmd->GetResult()->GetNbOfSubComponent(), 2);
  zhost::Ui::Hover(boxB, 4);
  zhost::Ui::Pick({boxB}, 4);
  ASSERT_EQ(cmd->GetSelectedCount(), 1);
  EXPECT_TRUE(ZORIsSameObject(HeldLeaf(0), root));
  const Expected part = Combine({A, B, C});
  ExpectResult({2 * part.volume, part.gx, part.gy, part.gz}, "box B removed");
}

TEST_F(SelectionTest, AModifierPickWithoutAMeasuredSelectionChangesNothing) {
  zhost::Ui::Hover(PathTo(padC_), 4);
  zhost::Ui::Pick({PathTo(padC_)}, 4);
  EXPECT_EQ(cmd->GetSelectedCount(), 0);
  EXPECT_EQ(cmd->GetResult()->GetVolume(), 0.0);
  // The dialog still shows no result.
  EXPECT_EQ(cmd->GetDialog()->GetShownResult(), nullptr);
  EXPECT_EQ(cmd->GetDialog()->GetItemType(), 5);
  EXPECT_EQ(zhost::Ui::Find(cmd->GetDialog(), "MainFrame/ResultFrame"), nullptr);
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(SelectionTest, UnmeasurablePicksMeasureNothingAndSayNothing) {
  zhost::Ui::Pick({PathTo(padA_)});
  ASSERT_EQ(cmd->GetSelectedCount(), 1);
  // Objects of different item types together: a surface and a pad.
  zhost::Ui::Pick({PathTo(Plate(0, 0, 10)), PathTo(padB_)});
  EXPECT_EQ(cmd->GetSelectionKind(), 0);
  EXPECT_EQ(cmd->IsSelectionValid(), 0);
  // A hidden body while only shown elements are measured.
  cmd->SetOnlyShownStatus(1);
  ASSERT_TRUE(zhost::SetStoredShow(body2_, true));
  zhost::Ui::Hover(PathTo(padC_));
  EXPECT_EQ(cmd->IsSelectionValid(), 0);
  EXPECT_EQ(cmd->GetCursorKind(), 0);
  EXPECT_EQ(Editor()->GetPSO()->GetSize(), 0);
  zhost::Ui::Pick({PathTo(padC_)});
  EXPECT_EQ(cmd->GetSelectionKind(), 0);
  // The held selection and its result are those of the last measurement.
  EXPECT_EQ(cmd->GetSelectedCount(), 1);
  ExpectResult(Combine({A}), "after refused picks");
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(SelectionTest, NothingIsMeasuredOfASketchMeasureDataAHiddenBodyOrWhileHidingIsRefused) {
  ZORFeatureObject* sketch = zhost::AddFeature(body2_, "PRTSketch", Box(0, 0, 200, 10, 10, 10));
  // A measure of the part, picked in its measure container.
  ZORSpecFeatureObject* measure = zhost::NewMeasure(doc_, "MEASURE_INERTIA");
  ZORPathElement* measurePath = PathTo(zhost::PartOf(doc_));
  measurePath->AddChildElement(zhost::MeasureContainer(doc_));
  measurePath->AddChildElement(measure);
  struct Case {
    const char* what;
    ZORPathElement* path;
    void (*before)(ZORSiLaMeasureInertiaCmd*, ZORBodyObject*);
    void (*after)(ZORSiLaMeasureInertiaCmd*, ZORBodyObject*);
  };
  auto none = [](ZORSiLaMeasureInertiaCmd*, ZORBodyObject*) {};
  const Case cases[] = {
      // The body holding the sketch would be measurable: the sketch is not climbed.
      {"sketch", PathTo(sketch), none, none},
      {"measure data", measurePath, none, none},
      {"hidden body, only shown elements", PathTo(padC_),
       [](ZORSiLaMeasureInertiaCmd* c, ZORBodyObject* b) {
         c->SetOnlyShownStatus(1);
         zhost::SetStoredShow(b, true);
       },
       [](ZORSiLaMeasureInertiaCmd* c, ZORBodyObject* b) {
         c->SetOnlyShownStatus(0);
         zhost::SetStoredShow(b, false);
       }},
      {"hiding refused by the editor", PathTo(padC_),
       [](ZORSiLaMeasureInertiaCmd*, ZORBodyObject*) { zhost::SetHideShow(true, 0); },
       [](ZORSiLaMeasureInertiaCmd*, ZORBodyObject*) { zhost::SetHideShow(true, 1); }},
  };
  for (const Case& c : cases) {
    zhost::Ui::Pick({PathTo(padA_)});
    ASSERT_EQ(cmd->GetSelectionKind(), 1) << c.what;
    c.before(cmd, body2_);
    zhost::Ui::Hover(c.path);
    EXPECT_EQ(cmd->IsSelectionValid(), 0) << c.what;
    EXPECT_EQ(cmd->GetCursorKind(), 0) << c.what;
    EXPECT_EQ(Editor()->GetPSO()->GetSize(), 0) << c.what;
    zhost::Ui::Pick({c.path});
    EXPECT_EQ(cmd->GetSelectionKind(), 0) << c.what;
    EXPECT_EQ(cmd->IsSelectionValid(), 0) << c.what;
    c.after(cmd, body2_);
    // The held selection and its result are those of box A.
    ASSERT_EQ(cmd->GetSelectedCount(), 1) << c.what;
    EXPECT_TRUE(ZORIsSameObject(HeldLeaf(0), padA_)) << c.what;
    ExpectResult(Combine({A}), c.what);
  }
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(SelectionTest, ASurfaceAndAMeasureListAreMeasuredByTheirOwnItemType) {
  // A plate of 10 mm: a surface of 100 mm2 centred at (5, 5, 0) mm.
  ZORFeatureObject* plate = Plate(0, 0, 10);
  zhost::Ui::Pick({PathTo(plate)});
  ASSERT_EQ(cmd->GetSelectionKind(), 1);
  EXPECT_EQ(cmd->GetItemType(), 2);
  EXPECT_EQ(LastText(), "2 0 0");
  EXPECT_NEAR(cmd->GetResult()->GetArea(), 100e-6, 1e-15);
  EXPECT_NEAR(cmd->GetResult()->GetInertiaCenter().GetX(), 0.005, 1e-12);

  // A measure list holding an instance of the part is a compound leaf: it is
  // measured as the volumes of its member, boxes A, B and C.
  ZORDocument* productDoc = zhost::NewDocument("ZORProduct");
  ZORProductObject* instance = zhost::AddInstance(zhost::RootProduct(productDoc), doc_);
  zhost::OpenInEditor(productDoc);
  ZORBaseUnknown* list = zhost::NewMeasureList({instance});
  ZORPathElement* path = Keep(new ZORPathElement(list));
  list->Release();
  int itemType = 5;
  EXPECT_EQ(cmd->ClassifySelectedPath(path, itemType, nullptr), 1);
  EXPECT_EQ(itemType, 4);
  zhost::Ui::Pick({path});
  ASSERT_EQ(cmd->GetSelectionKind(), 1);
  EXPECT_EQ(cmd->GetItemType(), 3);
  EXPECT_EQ(LastText(), "3 0 0");
  ExpectResult(Combine({A, B, C}), "measure list");
}

TEST_F(SelectionTest, AHeldProductOfTheProductCannotBeRemovedAndStaysHeld) {
  // Two instances of the part picked together; under the modifier one of
  // them is found held, but its father is a product: it cannot be removed.
  ZORDocument* productDoc = zhost::NewDocument("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(productDoc);
  ZORProductObject* first = zhost::AddInstance(root, doc_);
  ZORProductObject* second = zhost::AddInstance(root, doc_);
  zhost::OpenInEditor(productDoc);
  const double part = Combine({A, B, C}).volume;
  zhost::Ui::Pick({PathTo(first), PathTo(second)});
  ASSERT_EQ(cmd->GetSelectionKind(), 2);
  ASSERT_EQ(cmd->GetSelectedCount(), 2);
  EXPECT_NEAR(cmd->GetResult()->GetVolume(), 2 * part, 1e-15);
  const ZORISiMeasureInertia_var measure = cmd->GetCurrentMeasure();
  ASSERT_TRUE(!!measure);
  auto storedPaths = [&] {
    ZORListPtrZORPathElement list;
    measure->GetSelectionList(list);
    for (int i = 1; i <= list.Size(); ++i)
      list[i]->Release();
    return list.Size();
  };
  auto storedVolume = [&] {
    double v = -1;
    measure->GetVolume(v);
    return v;
  };

  zhost::Ui::Hover(PathTo(first), 4);
  EXPECT_EQ(cmd->IsSelectionValid(), 0);
  EXPECT_EQ(cmd->GetCursorKind(), 0);
  zhost::Ui::Pick({PathTo(first)}, 4);
  // Nothing to measure: the warning, and the selection, the result and the
  // measure as they were.
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].text, "The selection cannot be measured.");
  EXPECT_EQ(cmd->GetSelectedCount(), 2);
  EXPECT_TRUE(Editor()->GetHSO()->Contains(PathTo(first)));
  EXPECT_NEAR(cmd->GetResult()->GetVolume(), 2 * part, 1e-15);
  EXPECT_NEAR(storedVolume(), 2 * part, 1e-15);
  EXPECT_EQ(storedPaths(), 2);

  // A third instance added after it: the measure holds the three and their
  // volume, in agreement.
  ZORProductObject* third = zhost::AddInstance(root, doc_);
  zhost::Ui::Hover(PathTo(third), 4);
  zhost::Ui::Pick({PathTo(third)}, 4);
  EXPECT_EQ(cmd->GetSelectedCount(), 3);
  EXPECT_NEAR(cmd->GetResult()->GetVolume(), 3 * part, 1e-15);
  EXPECT_NEAR(storedVolume(), 3 * part, 1e-15);
  EXPECT_EQ(storedPaths(), 3);
}

TEST_F(SelectionTest, AModifierPickInTwoDFailsWithAWarning) {
  cmd->GetDialogAgent("MesureTo2D")->Accept();
  ASSERT_EQ(cmd->Is2D(), 1);
  ZORFeatureObject* plate = Plate(0, 0, 10);
  ZORFeatureObject* other = Plate(50, 0, 10);
  zhost::Ui::Pick({PathTo(plate)});
  ASSERT_EQ(cmd->GetSelectionKind(), 1);
  EXPECT_EQ(cmd->GetItemType(), 8);
  EXPECT_EQ(LastText(), "8 0 1");
  // A square of 10 mm: 100 mm2.
  EXPECT_NEAR(cmd->GetResult()->GetArea(), 100e-6, 1e-15);
  // Several plates picked together are not measured in 2-D.
  zhost::Ui::Pick({PathTo(plate), PathTo(other)});
  EXPECT_EQ(cmd->GetSelectionKind(), 0);
  EXPECT_EQ(cmd->IsSelectionValid(), 0);
  EXPECT_EQ(cmd->GetSelectedCount(), 1);
  EXPECT_NEAR(cmd->GetResult()->GetArea(), 100e-6, 1e-15);
  EXPECT_TRUE(zhost::Notifications().empty());
  zhost::Ui::Pick({PathTo(plate)});
  // In 2-D a preselection never prepares an addition: the pick has nothing
  // to measure and the engine fails.
  zhost::Ui::Hover(PathTo(other), 4);
  zhost::Ui::Pick({PathTo(other)}, 4);
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  const zhost::Notification& n = zhost::Notifications()[0];
  EXPECT_EQ(n.title, "Warning");
  EXPECT_EQ(n.text, "The selection cannot be measured.");
  EXPECT_EQ(n.style, 0x8000000u);
  EXPECT_EQ(n.parent, zhost::SessionId(cmd->GetDialog()));
}

TEST_F(SelectionTest, ATrimIsMeasuredOnItsBodyButKeptInAnOrderedSet) {
  // A trim of the second body: the body is measured (C and the trim's box
  // [0,10]x[0,10]x[100,110] mm).
  ZORFeatureObject* trim = zhost::AddFeature(body2_, "Trim", Box(0, 0, 100, 10, 10, 10));
  zhost::Ui::Pick({PathTo(trim)});
  ASSERT_EQ(cmd->GetSelectedCount(), 1);
  EXPECT_TRUE(ZORIsSameObject(HeldLeaf(0), body2_));
  ExpectResult(Combine({C, {1000e-9, {0.005, 0.005, 0.105}}}), "trim in a body");
  // Under an ordered set the trim keeps its leaf.
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(doc_), "TOVTool");
  ZORFeatureObject* ordered = zhost::AddFeature(set, "Trim", Box(0, 0, 200, 10, 10, 10));
  zhost::Ui::Pick({PathTo(ordered)});
  ASSERT_EQ(cmd->GetSelectedCount(), 1);
  EXPECT_TRUE(ZORIsSameObject(HeldLeaf(0), ordered));
}

TEST_F(SelectionTest, ASinglePickInThePartBeingEditedIsHeldFromThePart) {
  // The part document is open and its part is the UI-active object: the
  // held path of a single pick starts at the part; several picks, or a
  // pick while no part is being edited, keep their whole paths.
  auto top = [&](int i) {
    ZORPathElement* p = cmd->GetSelectedPath(i);
    p->InitToTopElement();
    ZORBaseUnknown* element = p->NextChildElement();
    p->InitToTopElement();
    return element;
  };
  const struct {
    const char* what;
    bool edited;
    std::vector<ZORPathElement*> picked;
    ZORBaseUnknown* top;
    int size;
  } cases[] = {
      {"single pick", true, {PathTo(padA_)}, zhost::PartOf(doc_), 3},
      {"two picks", true, {PathTo(padA_), PathTo(padB_)}, zhost::RootProduct(doc_), 4},
      {"nothing edited", false, {PathTo(padA_)}, zhost::RootProduct(doc_), 4},
  };
  for (const auto& c : cases) {
    if (!c.edited) zhost::SetUIActive(nullptr);
    zhost::Ui::Pick(c.picked);
    ASSERT_EQ(cmd->GetSelectedCount(), static_cast<int>(c.picked.size())) << c.what;
    for (int i = 0; i < cmd->GetSelectedCount(); ++i) {
      EXPECT_TRUE(ZORIsSameObject(top(i), c.top)) << c.what << " " << i;
      EXPECT_EQ(cmd->GetSelectedPath(i)->GetSize(), c.size) << c.what << " " << i;
    }
    ExpectResult(c.picked.size() == 1 ? Combine({A}) : Combine({A, B}), c.what);
  }
}

TEST_F(SelectionTest, APartPickedAloneWhileEditedInAnAssemblyIsMeasuredInItsOwnAxes) {
  // The part, placed 1000 mm along x in an assembly, is edited there: a pick
  // of the part alone is measured, and measured again, in the part's axes,
  // as any pick inside the part being edited.
  EditThePartPlacedInAnAssembly();
  zhost::Ui::Pick({Keep(zhost::PathInActivePart(zhost::PartOf(doc_)))});
  ASSERT_EQ(cmd->GetSelectedCount(), 1);
  ASSERT_EQ(cmd->GetSelectedPath(0)->GetSize(), 1);
  ExpectResult(Combine({A, B, C}), "pick");
  cmd->SetOnlyMainBodies(1);
  EXPECT_EQ(cmd->RecomputeIfSelected(), S_OK);
  cmd->RefreshDialogResult();
  ExpectResult(Combine({A, B}), "only main bodies");
}

TEST_F(SelectionTest, ASelectionInTheTreeIsMeasuredLikeAPick) {
  zhost::Ui::SelectInTree({PathTo(padB_)});
  EXPECT_EQ(cmd->GetSelectionKind(), 1);
  ExpectResult(Combine({B}), "tree");
}

} // namespace

