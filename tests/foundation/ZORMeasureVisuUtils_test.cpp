// Colours, settings and show/no-show of measures, measures of a part while it
// is UI-active in an assembly, the part's tree redraw, visualisation
// connection, current selection set and sight direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PathFixtures.h"
#include "ZORMeasureVisuUtils.h"
#include "feature/ZORILinkableObject.h"
#include "frame/ZORSO.h"
#include "math/ZORMathVector.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureItems.h"
#include "product/ZORIContainer.h"
#include "system/ZORListsOfObjects.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORIVisProperties.h"
#include "visu/ZORViewer.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Reps.h"
#include "zhost/Settings.h"
#include "zhost/Visu.h"

namespace {

using pathfix::Typed;

// A measure with graphical items (each item a plain counted object: the
// host gives every object visual properties and model events).
class GraphicMeasure : public ZORImplements<ZORNativeObject, ZORISiMeasure, ZORISiMeasureItems> {
public:
  // Each item is created with one reference that this measure owns; the destructor gives it back.
  // With items = 0 the measure exists but has nothing to colour, which the refusal tests rely on.
  explicit GraphicMeasure(int items) : ZORImplements("ZORTestMeasure") {
    for (int i = 0; i < items; ++i)
      items_.push_back(new Typed("ZORTestMeasureItem"));
  }
  int GetNbItems() override { return static_cast<int>(items_.size()); }
  // Indices run from 0 to GetNbItems() - 1, and anything outside gives null. A returned item
  // carries an extra reference that the caller must release, unlike the pointer from Item().
  ZORBaseUnknown* GetItem(int index) override {
    if (index < 0 || index >= GetNbItems()) return nullptr;
    items_[index]->AddRef();
    return items_[index];
  }
  // Borrowed pointer for the test's own checks: no reference is added and the index is not
  // checked, so it must not be released or used after the measure is gone.
  ZORBaseUnknown* Item(int index) const { return items_[index]; }
  // The generic measure's selection operations, as the feature modeler
  // declares them (unused here).
  ZORResult GetSelection(int, ZORPathElement*) { return E_FAIL; }
  ZORResult SetSelection(int, ZORPathElement*) { return E_FAIL; }
  ZORResult GetMeasureKind(int&) { return E_FAIL; }

protected:
  // Protected, so a GraphicMeasure cannot live on the stack or be deleted directly; it ends
  // through Release(), which is why the tests create it with new.
  ~GraphicMeasure() override {
    for (ZORBaseUnknown* item : items_)
      item->Release();
  }

private:
  std::vector<ZORBaseUnknown*> items_;
};

// Measures show in the 3-D view (an empty bag, as the host's measures).
ZORRep* MeasureRep(ZORBaseUnknown*) { return new ZOR3DBagRep(); }

// A measure container of a document.
class MeasureContainer : public ZORImplements<ZORNativeObject, ZORIContainer, ZORILinkableObject> {
public:
  // The document is kept as a plain pointer without a reference, so it must outlive the container.
  explicit MeasureContainer(ZORDocument* document)
      : ZORImplements("contmeasure"), document_(document) {}
  void Add(ZORBaseUnknown* member) { members_.Append(ZORBaseUnknown_var(member)); }
  // Filters members by asking each for the named interface. The reference gained by a successful
  // query is dropped at once, since the list stores the member and not the interface pointer.
  // `out` is a new list that passes to the caller, and it may be empty while the result is still
  // S_OK. The host list counts from 1, hence the loop bounds.
  ZORResult ListMembers(const char* ifaceName, ZORListValZORBaseUnknown_var*& out) override {
    out = new ZORListValZORBaseUnknown_var();
    for (int i = 1; i <= members_.Size(); ++i) {
      void* iface = nullptr;
      if (ZOR_SUCCEEDED(members_[i]->QueryInterface(ifaceName, &iface))) {
        out->Append(members_[i]);
        static_cast<ZORBaseUnknown*>(iface)->Release();
      }
    }
    return S_OK;
  }
  ZORUnicodeString GetAlias() override { return ZORUnicodeString("Measures"); }
  ZORDocument* GetDocument() override { return document_; }

private:
  ZORDocument* document_;
  ZORListValZORBaseUnknown_var members_;
};

// The notifications dispatched since the last ClearLog, as "<target> <detail>".
std::vector<std::string> Dispatched() {
  // Log order is kept, so comparing the result with a vector checks the sequence and the number of
  // notifications as well as their content.
  std::vector<std::string> out;
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.operation == "DispatchNotification") out.push_back(e.target + " " + e.detail);
  return out;
}

// Same "<target> <detail>" form as Dispatched(), for an operation of the caller's choice; the
// operation name must match exactly.
std::vector<std::string> Logged(const std::string& operation) {
  std::vector<std::string> out;
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.operation == operation) out.push_back(e.target + " " + e.detail);
  return out;
}

// Builds the expected text in the form Dispatched() returns. For an object with session id X,
// Notice(object, 1, 0, "color=128,0,0,0") gives "X ZORModifyVisProperties object=X gtype=1 ptype=0
// color=128,0,0,0". The id appears twice because the object is both the target and the subject of
// the notification.
std::string Notice(ZORBaseUnknown* object, int gtype, int ptype, const std::string& values) {
  const std::string id = zhost::SessionId(object);
  return id + " ZORModifyVisProperties object=" + id + " gtype=" + std::to_string(gtype) +
         " ptype=" + std::to_string(ptype) + " " + values;
}

// The stored colour of (property 0, geometry g) of `object`, "r,g,b,a".
std::string StoredColour(ZORBaseUnknown* object, int g) {
  // Reads the stored attribute, not what is displayed. Notifications alone leave this value
  // unchanged, so the tests use it to tell a stored colour from one that was merely announced.
  ZORIVisProperties_var properties(object);
  ZORVisPropertiesValues values;
  properties->GetPropertiesAtt(values, ZORVPColor, g, 0, 0);
  unsigned int r = 0, gr = 0, b = 0, a = 0;
  values.GetColor(r, gr, b, a);
  return std::to_string(r) + "," + std::to_string(gr) + "," + std::to_string(b) + "," +
         std::to_string(a);
}

class MeasureVisuTest : public pathfix::PathTest {
protected:
  // The representation maker is registered before any test creates a measure. Clearing the log
  // comes last, so that entries from the base fixture's setup do not show up in the exact
  // comparisons of the tests.
  void SetUp() override {
    pathfix::PathTest::SetUp();
    zhost::detail::RegisterRepMaker("ZORTestMeasure", &MeasureRep);
    zhost::ClearLog();
  }
};

// ------------------------------------------------------ colour by state

TEST_F(MeasureVisuTest, BrokenMeasureIsNotifiedDarkRedAndOthersAreRedrawn) {
  GraphicMeasure* measure = new GraphicMeasure(2);
  // The cast chooses the ZORISiMeasure base explicitly. The handle takes a reference of its own
  // beside the creation reference in `measure`, so both have to be given up at the end of the
  // test.
  ZORISiMeasure_var handle(static_cast<ZORISiMeasure*>(measure));
  const std::string red = "color=128,0,0,0";

  EXPECT_EQ(ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(handle, ZORMeasBroken), S_OK);
  // Two items times geometry types 1, 3 and 4 make six notices, grouped by item: all three of item
  // 0 come before those of item 1.
  std::vector<std::string> expected;
  for (int i = 0; i < 2; ++i)
    for (int g : {1, 3, 4})
      expected.push_back(Notice(measure->Item(i), g, 0, red));
  EXPECT_EQ(Dispatched(), expected);
  // Stored properties untouched, no redraw event.
  EXPECT_TRUE(Logged("SetPropertiesAtt").empty());
  EXPECT_TRUE(Logged("ZORSiMuModifyModelEvent").empty());
  // Still the default colour: the dark red travels in the notification alone, so the item's own
  // colour is not lost when the measure is repaired.
  EXPECT_EQ(StoredColour(measure->Item(0), 1), "210,210,255,255");

  // Every state other than broken takes the redraw path: one model event per item and no colour
  // notification. The log is cleared in each round so that one state's events cannot satisfy the
  // next.
  for (ZORMeasUpdateState state : {ZORMeasUpToDate, ZORMeasNotUpToDate, ZORMeasNoStamps}) {
    SCOPED_TRACE(static_cast<int>(state));
    zhost::ClearLog();
    EXPECT_EQ(ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(handle, state), S_OK);
    const std::string of = " measure=" + zhost::SessionId(measure);
    EXPECT_EQ(Logged("ZORSiMuModifyModelEvent"),
              (std::vector<std::string>{zhost::SessionId(measure->Item(0)) + of,
                                        zhost::SessionId(measure->Item(1)) + of}));
    EXPECT_TRUE(Dispatched().empty());
  }
  // Handle first, then the creation reference: after these two steps the test holds nothing on the
  // measure.
  handle = nullptr;
  measure->Release();
}

TEST_F(MeasureVisuTest, MeasureWithoutItemsOrNullIsRefused) {
  GraphicMeasure* empty = new GraphicMeasure(0);
  ZORISiMeasure_var handle(static_cast<ZORISiMeasure*>(empty));
  ZORISiMeasure_var none;
  // One broken and one up-to-date state, because the two take different paths (colour notification
  // and redraw event) and each must refuse an empty or null measure by itself.
  for (ZORMeasUpdateState state : {ZORMeasBroken, ZORMeasUpToDate}) {
    SCOPED_TRACE(static_cast<int>(state));
    EXPECT_EQ(ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(handle, state), E_FAIL);
    EXPECT_EQ(ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(none, state), E_FAIL);
  }
  ZORVisPropertiesValues values;
  // A real colour is set so that the refusals below come from the measure and not from empty
  // values.
  values.SetColor(1, 2, 3, 4);
  EXPECT_EQ(ApplyVisPropertiesOnMeasure(handle, values, 1), E_FAIL);
  EXPECT_EQ(ApplyVisPropertiesOnMeasure(none, values, 1), E_FAIL);
  EXPECT_TRUE(zhost::Log().empty()) << "nothing is coloured";
  handle = nullptr;
  empty->Release();
}

TEST_F(MeasureVisuTest, AppliedColourIsStoredOnRequestAndAlwaysNotified) {
  GraphicMeasure* measure = new GraphicMeasure(2);
  // Without the interface, item 1 can neither store nor be notified. It is skipped and the call
  // still returns S_OK, so one such item does not spoil the colouring of its neighbours.
  zhost::HideInterface(measure->Item(1), "ZORIVisProperties"); // left alone
  ZORISiMeasure_var handle(static_cast<ZORISiMeasure*>(measure));
  ZORVisPropertiesValues values;
  values.SetColor(10, 20, 30, 40);
  // The last argument, 1, asks for the colour to be stored as well as notified. The broken-state
  // test above shows the other form, where notices go out and the stored colour stays.
  EXPECT_EQ(ApplyVisPropertiesOnMeasure(handle, values, 1), S_OK);
  for (int g : {1, 3, 4})
    EXPECT_EQ(StoredColour(measure->Item(0), g), "10,20,30,40") << g;
  // Geometry type 6 is outside the coloured set 1, 3, 4 and keeps its default.
  // SetPropertiesOnMeasure uses that type for the text colour, so colouring by state must not
  // reach it.
  EXPECT_EQ(StoredColour(measure->Item(0), 6), "210,210,255,255");
  std::vector<std::string> expected;
  for (int g : {1, 3, 4})
    expected.push_back(Notice(measure->Item(0), g, 0, "color=10,20,30,40"));
  EXPECT_EQ(Dispatched(), expected);
  handle = nullptr;
  measure->Release();
}

// ------------------------------------------------------- user settings

TEST_F(MeasureVisuTest, MeasureTakesTheUserSettingsOrTheirDefaults) {
  struct Case {
    const char* name;
    bool stored;
    std::string geometry, text; // colours "r,g,b,a"
    int width, lineType;
  };
  // The order of the cases matters: the second creates the settings repository and nothing in the
  // loop removes it, so the defaults have to be tested first. Stored colours have three components
  // and the fourth is added by the code: 1,2,3 becomes "1,2,3,255" for geometry and 4,5,6 becomes
  // "4,5,6,0" for text.
  const Case cases[] = {
      {"no settings", false, "0,255,0,255", "0,0,0,0", 1, 0},
      {"stored settings", true, "1,2,3,255", "4,5,6,0", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) {
      ZORSettingRepository* settings = zhost::Settings().Create("MeasureSettings");
      const unsigned int colour[3] = {1, 2, 3}, text[3] = {4, 5, 6};
      const int width = 3, box = 1;
      settings->WriteSetting("ColorParam", colour, 3);
      settings->WriteSetting("TextColorParam", text, 3);
      settings->WriteSetting("WidthParam", &width, 1);
      settings->WriteSetting("CheckBoxDisplay", &box, 1);
    }
    GraphicMeasure* measure = new GraphicMeasure(1);
    ZORISiMeasure_var handle(static_cast<ZORISiMeasure*>(measure));
    // Cleared after the settings and the measure are made, leaving only the entries of the call
    // under test.
    zhost::ClearLog();
    EXPECT_EQ(ZORMeasureVisuUtils::SetPropertiesOnMeasure(handle), S_OK);

    const std::string id = zhost::SessionId(measure);
    const std::string w = std::to_string(c.width), lt = std::to_string(c.lineType);
    // The seven writes are compared in sequence: line type, text colour on geometry 6, geometry
    // colour on 1, 3 and 4, then width and symbol. They go to the measure itself, not to its items
    // as in the colouring by state.
    EXPECT_EQ(Logged("SetPropertiesAtt"), (std::vector<std::string>{
                                              id + " ptype=3 gtype=7 linetype=" + lt + " rc=0",
                                              id + " ptype=0 gtype=6 color=" + c.text + " rc=0",
                                              id + " ptype=0 gtype=1 color=" + c.geometry + " rc=0",
                                              id + " ptype=0 gtype=3 color=" + c.geometry + " rc=0",
                                              id + " ptype=0 gtype=4 color=" + c.geometry + " rc=0",
                                              id + " ptype=4 gtype=3 width=" + w + " rc=0",
                                              id + " ptype=2 gtype=4 symbol=5 rc=0",
                                          }));
    // Six notices with the last values: the geometry colour, symbol 5, the
    // line type and the width.
    const std::string last = "color=" + c.geometry + " symbol=5 linetype=" + lt + " width=" + w;
    // One set of values is reused for the writes, so each notice carries whatever was set last.
    // The geometry colour was written after the text colour, which is why no notice shows the text
    // colour.
    std::vector<std::string> expected;
    for (auto [g, p] :
         std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {3, 4}, {3, 0}, {4, 2}, {4, 0}})
      expected.push_back(Notice(measure, g, p, last));
    EXPECT_EQ(Dispatched(), expected);
    handle = nullptr;
    measure->Release();
  }
}

TEST_F(MeasureVisuTest, MeasureWithoutVisualPropertiesIsLeftAlone) {
  GraphicMeasure* measure = new GraphicMeasure(1);
  zhost::HideInterface(measure, "ZORIVisProperties");
  ZORISiMeasure_var handle(static_cast<ZORISiMeasure*>(measure));
  // Success although nothing was done: missing visual properties are not an error here, whereas
  // SetShowNoShowMode answers E_FAIL in the same situation.
  EXPECT_EQ(ZORMeasureVisuUtils::SetPropertiesOnMeasure(handle), S_OK);
  EXPECT_TRUE(zhost::Log().empty());
  handle = nullptr;
  measure->Release();
}

// -------------------------------------------------------- show, no show

TEST_F(MeasureVisuTest, ShowNoShowIsNotifiedNotStored) {
  Typed object("ZORTestMeasureItem");
  EXPECT_EQ(ZORMeasureVisuUtils::SetShowNoShowMode(&object, ZORNoShowAttr), S_OK);
  // Hiding appears as show=1 and showing as show=0, so the number reads as "no-show". The later
  // activation tests use the same convention.
  EXPECT_EQ(Dispatched(), std::vector<std::string>{Notice(&object, 0, 7, "show=1")});
  EXPECT_EQ(zhost::DisplayedShow(&object), 1);
  ZORIVisProperties_var properties(static_cast<ZORBaseUnknown*>(&object));
  ZORVisPropertiesValues values;
  // Starts at a value that is neither shown (0) nor hidden (1), so a read that fails to fill it
  // cannot pass as "shown".
  int stored = -1;
  properties->GetPropertiesAtt(values, ZORVPShow, 0, 0, 0);
  values.GetShowAttr(stored);
  EXPECT_EQ(stored, 0) << "the stored attribute stays";

  Typed bare("ZORTestMeasureItem");
  zhost::HideInterface(&bare, "ZORIVisProperties");
  EXPECT_EQ(ZORMeasureVisuUtils::SetShowNoShowMode(&bare, ZORNoShowAttr), E_FAIL);
  EXPECT_EQ(ZORMeasureVisuUtils::SetShowNoShowMode(nullptr, ZORShowAttr), E_FAIL);
}

// Fixture with a part's measure container holding three members: a shown measure, a measure hidden
// by the user, and an object that is no measure. Together they let one call prove that visible
// measures change while hidden ones and foreign members are left alone.
class UIActivationTest : public MeasureVisuTest {
protected:
  // The base setup must run first because it provides partDoc. Each measure ends up with two
  // owners, the fixture and the container, while `bare` is released here and lives on through the
  // container alone.
  void SetUp() override {
    MeasureVisuTest::SetUp();
    container_ = new MeasureContainer(partDoc);
    for (GraphicMeasure*& m : measures_) {
      m = new GraphicMeasure(1);
      container_->Add(m);
    }
    // The second measure is hidden by the user.
    ASSERT_TRUE(zhost::SetStoredShow(measures_[1], true));
    Typed* bare = new Typed("ZORTestNotVisualised");
    container_->Add(bare);
    bare->Release();
  }
  // The container goes before the base fixture is torn down, since it holds the document by plain
  // pointer. The measures survive its release through the fixture's own references, which are
  // given up next.
  void TearDown() override {
    container_->Release();
    for (GraphicMeasure* m : measures_)
      m->Release();
    MeasureVisuTest::TearDown();
  }
  // Opens an editor on `document` with the UI-active path `active`.
  void Activate(ZORDocument* document, const std::vector<ZORBaseUnknown*>& active) {
    // The new editor is added to the base fixture's list. An empty `active` returns early, leaving
    // an editor without a UI-active path and the log uncleared. Otherwise the path is built from
    // the outermost element inwards, and the local reference is dropped once the path has been
    // handed over.
    ZORFrmEditor* editor = zhost::OpenInEditor(document);
    editors.push_back(editor);
    if (active.empty()) return;
    ZORPathElement* path = pathfix::MakePath({});
    for (ZORBaseUnknown* e : active) path->AddChildElement(e);
    zhost::SetUIActive(path, editor);
    path->Release();
    zhost::ClearLog();
  }
  MeasureContainer* container_ = nullptr;
  GraphicMeasure* measures_[2] = {nullptr, nullptr};
};

TEST_F(UIActivationTest, MeasuresOfThePartAreHiddenWhileAnInstanceIsUIActive) {
  // "Sub" holds an instance of the same part, so activating it involves the part indirectly: the
  // instance lies below the active object rather than being the active object.
  ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub");
  zhost::AddInstance(sub, partDoc);
  struct Case {
    const char* name;
    std::vector<ZORBaseUnknown*> active;
  };
  const Case cases[] = {
      {"an instance of the part", {root, inst1}},
      {"a sub-assembly above an instance", {root, sub}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Activate(assembly, c.active);
    // In the second round measure 0 is already displayed as hidden, yet the notice is expected
    // again. The decision rests on the stored attribute, which a notification does not change, so
    // repeated calls repeat the notice.
    EXPECT_EQ(PerformShowNoShowOnUIActivation(container_), S_OK);
    // The shown measure is hidden; the hidden one is not touched.
    EXPECT_EQ(Dispatched(), std::vector<std::string>{Notice(measures_[0], 0, 7, "show=1")});
    EXPECT_EQ(zhost::DisplayedShow(measures_[0]), 1);
  }
}

TEST_F(UIActivationTest, MeasuresStayAsTheyAreWhileThePartItselfIsUIActive) {
  Activate(partDoc, {zhost::RootProduct(partDoc), part});
  EXPECT_EQ(PerformShowNoShowOnUIActivation(container_), S_OK);
  // With the part active in its own document the shown measure is announced with show=0, even
  // though nothing had hidden it. The user-hidden measure gets no notice and stays hidden, so
  // returning to the part never reveals what the user put away.
  EXPECT_EQ(Dispatched(), std::vector<std::string>{Notice(measures_[0], 0, 7, "show=0")});
  EXPECT_EQ(zhost::DisplayedShow(measures_[0]), 0);
  EXPECT_EQ(zhost::DisplayedShow(measures_[1]), 1);
}

TEST_F(UIActivationTest, NothingChangesWithoutAMatchingActivation) {
  struct Case {
    const char* name;
    ZORDocument* editorDocument; // null: no editor
    std::vector<ZORBaseUnknown*> active;
    bool otherContainer; // a container of the assembly document (root no part)
  };
  // Each case breaks a different condition: no current editor, an active instance whose part is
  // not the container's, and a container whose document has no part as its root. The third uses an
  // activation that would succeed with container_.
  const Case cases[] = {
      {"no editor", nullptr, {}, false},
      {"an instance of another part", assembly, {root, instOther}, false},
      {"container of an assembly", assembly, {root, inst1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the editor left by the previous round, so the cases do not depend on each other.
    zhost::SetCurrentEditor(nullptr);
    if (c.editorDocument) Activate(c.editorDocument, c.active);
    MeasureContainer* other = new MeasureContainer(assembly);
    // Given a shown measure, so the refusal in the third case cannot be explained by an empty
    // container.
    other->Add(measures_[0]);
    zhost::ClearLog();
    MeasureContainer* target = c.otherContainer ? other : container_;
    EXPECT_EQ(PerformShowNoShowOnUIActivation(&static_cast<ZORBaseUnknown&>(*target)), E_FAIL);
    EXPECT_TRUE(Dispatched().empty());
    other->Release();
  }
  // Bears the container's type name but lacks the container interface, showing that the name alone
  // is not enough.
  Typed notContainer("contmeasure");
  EXPECT_EQ(PerformShowNoShowOnUIActivation(&notContainer), E_FAIL);
  EXPECT_EQ(PerformShowNoShowOnUIActivation(nullptr), E_FAIL);
}

TEST_F(UIActivationTest, EveryMeasureAlreadyHiddenGivesAFailureCode) {
  // Now both measures are stored as hidden. The activation is one that succeeds in the earlier
  // test, so the hidden state is what makes the difference: E_FAIL here means that no measure was
  // changed.
  ASSERT_TRUE(zhost::SetStoredShow(measures_[0], true));
  Activate(assembly, {root, inst1});
  EXPECT_EQ(PerformShowNoShowOnUIActivation(container_), E_FAIL);
  EXPECT_TRUE(Dispatched().empty());
}

// ------------------------------------------- redraw, connection, editor, viewer

TEST_F(MeasureVisuTest, PartTreeIsRedrawnForAPartDocumentOnly) {
  EXPECT_EQ(QEL_RedrawPartTree(partDoc), S_OK);
  EXPECT_EQ(zhost::Redraws(part), 1);
  EXPECT_EQ(QEL_RedrawPartTree(assembly), E_FAIL);
  EXPECT_EQ(QEL_RedrawPartTree(nullptr), E_FAIL);
  // The count is still 1, so the two refused calls did not redraw the part on their way to
  // failing.
  EXPECT_EQ(zhost::Redraws(part), 1);
}

TEST_F(MeasureVisuTest, ConnectionAnnouncesTheCreationOnce) {
  Typed father("ZORTestFather");
  Typed child("ZORTestMeasureItem");
  // In and out: 1 asks for a creation notice, and a successful call resets it to 0. The second
  // call therefore connects the child again but announces nothing, giving two ConnectChild entries
  // and a single ZORCreate.
  int announce = 1;
  EXPECT_EQ(VisuConnection(&child, &father, announce), S_OK);
  EXPECT_EQ(announce, 0);
  EXPECT_EQ(VisuConnection(&child, &father, announce), S_OK);
  const std::string childId = zhost::SessionId(&child), fatherId = zhost::SessionId(&father);
  EXPECT_EQ(Logged("ConnectChild"),
            (std::vector<std::string>{fatherId + " " + childId, fatherId + " " + childId}));
  EXPECT_EQ(Dispatched(), std::vector<std::string>{childId + " ZORCreate child=" + childId +
                                                   " father=" + fatherId + " mode=0"});

  zhost::ClearLog();
  int again = 1;
  EXPECT_EQ(VisuConnection(nullptr, &father, again), E_FAIL);
  EXPECT_EQ(VisuConnection(&child, nullptr, again), E_FAIL);
  // Only the father loses its model events; the child keeps them. The empty log below shows that
  // the connection is refused before anything is connected or announced.
  zhost::HideInterface(&father, "ZORIModelEvents");
  EXPECT_EQ(VisuConnection(&child, &father, again), E_FAIL);
  // A failed call leaves the request standing, so a caller can retry with the same variable and
  // still get its announcement.
  EXPECT_EQ(again, 1);
  EXPECT_TRUE(zhost::Log().empty());
}

TEST_F(MeasureVisuTest, SelectionSetAndSightDirectionOfTheCurrentView) {
  EXPECT_EQ(ZORMeasureVisuUtils::MEAS_GetCSO(), nullptr) << "no editor";
  ZORFrmEditor* editor = zhost::OpenInEditor(assembly);
  editors.push_back(editor);
  EXPECT_EQ(ZORMeasureVisuUtils::MEAS_GetCSO(), editor->GetCSO());

  ZORViewer* viewer = ZORViewer::GetCurrentViewer();
  ASSERT_NE(viewer, nullptr);
  // These three values are exact in both float and double, which allows the plain equality checks
  // on the coordinates below.
  viewer->GetMain3DViewpoint().SetSightDirection(0.5f, -1.0f, 2.0f);
  ZORMathVector direction(9, 9, 9);
  EXPECT_EQ(ZORMeasureVisuUtils::MEAS_GetSightDirection(direction), S_OK);
  EXPECT_EQ(direction.GetX(), 0.5);
  EXPECT_EQ(direction.GetY(), -1.0);
  EXPECT_EQ(direction.GetZ(), 2.0);

  // The editor stays open; what goes away is the layout. The call must then fail and leave the
  // caller's vector as it was, which the 9s make visible.
  zhost::SetLayoutPresent(false);
  ZORMathVector untouched(9, 9, 9);
  EXPECT_EQ(ZORMeasureVisuUtils::MEAS_GetSightDirection(untouched), E_FAIL);
  EXPECT_EQ(untouched.GetX(), 9.0);
}

} // namespace
