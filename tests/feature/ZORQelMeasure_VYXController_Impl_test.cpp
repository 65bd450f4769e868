// The mock-up listener of measures: what each event of the controller does to
// an inertia measure of a product (marking, automatic update and its gates,
// work-mode refresh, clean-up of a part's selections, removal), and to a
// generic measure (recolouring, hidden selected objects).
#include <string>
#include <vector>

#include "ExpectKeptBody.h"
#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureCont_Init.h"
#include "ZORQelMeasureControllerServices.h"
#include "command/ZORCommand.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "math/ZORMathTransformation.h"
#include "product/ZORInit.h"
#include "product/ZORPrdSetWorkModeNotification.h"
#include "support/PlacedBodies.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZORIVisProperties.h"
#include "visu/ZORVisPropertiesValues.h"
#include "vyx/ZORIVYXListener.h"
#include "vyx/ZORVYXEventRecord.h"
#include "zhost/Frame.h"
#include "zhost/GenericMeasures.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Moves.h"
#include "zhost/Objects.h"
#include "zhost/Settings.h"
#include "zhost/Visu.h"
#include "zhost/Vyx.h"

namespace {

ZORMathTransformation Translation(double x, double y, double z) {
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
  return ZORMathTransformation(c);
}

// Masses of the fixture's part at the default density 1000 kg/m3: the pads
// 10 x 20 x 30 mm (0.006 kg) and 10 x 10 x 10 mm (0.001 kg); once the first
// pad is shrunk to a 10 mm cube, 0.001 + 0.001 kg.
constexpr double kMassBefore = 0.007;
constexpr double kMassShrunk = 0.002;

class ListenerTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The repository and the main window live with the session: made before the count.
    SetSetting("CheckUpdateProd", 1);
    SetSetting("CheckUpdateInertiaProd", 0);
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    product_ = Doc("ZORProduct");
    inst_ = zhost::AddInstance(zhost::RootProduct(product_), doc_, Translation(100, 0, 0));
    // A kept measure of the whole part in the product, measured once and
    // declared to the product document's controller.
    measure_ = NewInertia(product_);
    ZORPathElement* path = Keep(zhost::PathTo(zhost::PartOf(doc_), {inst_}));
    EXPECT_EQ(measure_->SetSelection(&path, 1), S_OK);
    measure_->RebuildSpecObjListAndSubscribe();
    ZORISpecObject_var feature(measure_);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
    feature->Update(nullptr);
    EXPECT_EQ(State(), ZORMeasUpToDate);
    EXPECT_NEAR(Mass(), kMassBefore, 1e-12);
    ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure_->GetImpl(0));
    Edit(product_, true);
  }
  void TearDown() override {
    measure_ = nullptr;
    // The tests set the idle record themselves; back to the value of a
    // process that has not been idle since a container was initialised.
    _IdleReached = 0;
    if (editor_) zhost::CloseEditor(editor_);
    FeatureTest::TearDown();
  }
  static void SetSetting(const char* key, int value) {
    zhost::Settings().Create("MeasureSettings")->WriteSetting(key, &value, 1, 0);
  }
  // Opens an editor on the document, with an active command or none.
  void Edit(ZORDocument* doc, bool activeCommand) {
    if (editor_) zhost::CloseEditor(editor_);
    editor_ = zhost::OpenInEditor(doc);
    if (activeCommand) {
      auto* command = new ZORCommand("SomeCommand");
      zhost::SetActivatedCommand(command, editor_);
      command->Release();
    }
  }
  ZORResult Receive(ZORBaseUnknown* measure, int mask, ZORVYXEventRecord* record = nullptr) {
    ZORIVYXListener_var listener(measure);
    EXPECT_TRUE(!!listener);
    return !listener ? E_NOINTERFACE : listener->ReceiveEvent(mask, record);
  }
  ZORMeasUpdateState State() {
    ZORMeasUpdateState s = ZORMeasUpToDate;
    ZORQelMeasFeatServices::CheckMeasureUpdateState(measure_, s, 0);
    return s;
  }
  double Mass() {
    double m = 0;
    measure_->GetMass(m);
    return m;
  }
  int FirstStamp() {
    ZORRawCollInt stamps;
    ZORQelMeasFeatServices::GetUpdateStampList(measure_, stamps);
    return stamps.Size() > 0 ? stamps[1] : 0;
  }
  // Declarations of the measure logged since the log was last cleared.
  int Declarations() {
    int n = 0;
    const std::string id = zhost::SessionId(measure_->GetImpl(0));
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == "vyx" && e.operation == "DeclareListener" && e.target == id) ++n;
    return n;
  }
  void ShrinkFirstPad() { zhost::Modify(pad1_, Box(0, 0, 0, 10, 10, 10)); }
  // A generic measure of the product selecting the first pad through the
  // instance, its watched feature and stamp stored, with two items (null when
  // the selection is refused).
  ZORISiMeasure_var GenericOfFirstPad() {
    ZORISiMeasure_var generic = NewGeneric(product_);
    ZORPathElement* path = Keep(zhost::PathTo(pad1_, {inst_}));
    if (generic->SetSelection(1, path) != S_OK) return nullptr;
    ZORQelMeasFeatServices::SetSpecObjList_i(1, generic, path, 0);
    ZORQelMeasFeatServices::SetUpdateStampList_i(1, generic, path, 0);
    zhost::SetMeasureItems(generic, 2);
    return generic;
  }
  void ShowFirstPad(bool shown) {
    ZORIVisProperties_var properties(static_cast<ZORBaseUnknown*>(pad1_));
    ZORVisPropertiesValues values;
    values.SetShowAttr(shown ? ZORShowAttr : ZORNoShowAttr);
    properties->SetPropertiesAtt(values, ZORVPShow, 0, 0, 0);
  }

  ZORDocument* product_ = nullptr;
  ZORProductObject* inst_ = nullptr;
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
};

// The gates of the automatic update. Each case starts from a measure whose
// part has changed since it was measured (its state reads not up to date)
// and whose own flag was cleared, as the moved-products interface leaves it.
TEST_F(ListenerTest, AutomaticUpdateRunsOnlyWhenEveryGateIsOpen) {
  struct Case {
    const char* name;
    int mask;
    int idleReached;
    bool activeCommand;
    int setting;
    bool editOtherDocument;
    bool persistencyFails;
    bool updated;
    bool marked;  // the first stamp reads -1 (when not updated)
  };
  const Case cases[] = {
      {"move before the first idle", 0x80, 0, true, 1, false, false, false, false},
      {"move after the first idle", 0x80, 1, true, 1, false, false, true, false},
      {"other event before the first idle", 0x10, 0, true, 1, false, false, true, true},
      {"no active command", 0x10, 1, false, 1, false, false, false, true},
      {"modification without active command", 1, 1, false, 1, false, false, true, true},
      {"setting off", 0x10, 1, true, 0, false, false, false, true},
      {"measure of another document than the edited one", 0x10, 1, true, 1, true, false, false,
       true},
      {"documents not found", 0x10, 1, true, 1, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to the measured part, measured again.
    zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 30));
    ZORISpecObject_var feature(measure_);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
    feature->Update(nullptr);
    ASSERT_NEAR(Mass(), kMassBefore, 1e-12);

    ShrinkFirstPad();
    feature->SetUpToDate(0);
    ASSERT_EQ(State(), ZORMeasNotUpToDate);
    _IdleReached = c.idleReached;
    SetSetting("CheckUpdateProd", c.setting);
    Edit(c.editOtherDocument ? doc_ : product_, c.activeCommand);
    if (c.persistencyFails) zhost::Inject("vyx.persistency", zhost::Fail);
    const int redraws = zhost::Redraws(measure_);

    EXPECT_EQ(Receive(measure_, c.mask), S_OK);
    EXPECT_NEAR(Mass(), c.updated ? kMassShrunk : kMassBefore, 1e-12);
    EXPECT_EQ(State(), c.updated ? ZORMeasUpToDate : ZORMeasNotUpToDate);
    if (!c.updated) {
      EXPECT_EQ(FirstStamp() == -1, c.marked);
    }
    EXPECT_GT(zhost::Redraws(measure_), redraws);
    zhost::ClearInjections();
  }
}

// A measure that is up to date is neither marked nor updated by a move; any
// other event marks it (and updates it when the gates are open).
TEST_F(ListenerTest, OnlyAnEventWithoutTheMoveBitMarksTheMeasure) {
  _IdleReached = 1;
  const int stamp = FirstStamp();
  ASSERT_GT(stamp, 0);
  EXPECT_EQ(Receive(measure_, 0x80), S_OK);
  EXPECT_EQ(FirstStamp(), stamp);
  EXPECT_EQ(State(), ZORMeasUpToDate);

  SetSetting("CheckUpdateProd", 0);
  EXPECT_EQ(Receive(measure_, 0x10001), S_OK);
  EXPECT_EQ(FirstStamp(), -1);
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
}

// The inertia key is read only while the automatic-update option is offered,
// which this process (started without it) does not: the general key decides.
TEST_F(ListenerTest, WithoutTheOptionTheInertiaMeasureFollowsTheGeneralKey) {
  ShrinkFirstPad();
  SetSetting("CheckUpdateProd", 0);
  SetSetting("CheckUpdateInertiaProd", 1);
  EXPECT_EQ(Receive(measure_, 0x10), S_OK);
  EXPECT_NEAR(Mass(), kMassBefore, 1e-12);
  SetSetting("CheckUpdateProd", 1);
  SetSetting("CheckUpdateInertiaProd", 0);
  EXPECT_EQ(Receive(measure_, 0x10), S_OK);
  EXPECT_NEAR(Mass(), kMassShrunk, 1e-12);
}

// A product move reaches the measure twice: the moved-products interface
// marks it, then the controller's event (0x80) may update it.
TEST_F(ListenerTest, ProductMoveMarksAndThenUpdatesWhenAsked) {
  // Centre of gravity of the part in the product before the move: pads of
  // 0.006 kg at (105, 10, 15) mm and 0.001 kg at (205, 5, 5) mm, moved by
  // 100 mm along x with the instance.
  auto centreX = [&] {
    double x = 0, y = 0, z = 0;
    measure_->GetCoFG(x, y, z);
    return x;
  };
  const double before = (0.006 * 0.105 + 0.001 * 0.205) / 0.007;
  EXPECT_NEAR(centreX(), before, 1e-12);

  // Setting off: marked, kept as it was.
  SetSetting("CheckUpdateProd", 0);
  _IdleReached = 1;
  EXPECT_EQ(zhost::MoveProduct(inst_, Translation(130, 0, 0)), 1);
  EXPECT_EQ(FirstStamp(), -1);
  EXPECT_EQ(State(), ZORMeasNotUpToDate);
  EXPECT_NEAR(centreX(), before, 1e-12);

  // Setting on, after the first idle, a command active: the controller's
  // event updates the measure (30 mm further along x).
  SetSetting("CheckUpdateProd", 1);
  EXPECT_EQ(zhost::Vyx(product_).Fire(inst_, 0x80), 1);
  EXPECT_EQ(State(), ZORMeasUpToDate);
  EXPECT_NEAR(centreX(), before + 0.030, 1e-12);
}

// The initialisation of a container (as when its document loads) holds the
// automatic updates of moves back until the application has been idle.
TEST_F(ListenerTest, AfterAContainerInitialisationAMoveWaitsForTheFirstIdle) {
  SetSetting("CheckUpdateProd", 0);
  EXPECT_EQ(zhost::MoveProduct(inst_, Translation(130, 0, 0)), 1);
  ASSERT_EQ(State(), ZORMeasNotUpToDate);
  SetSetting("CheckUpdateProd", 1);

  ZORInit_var init(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(product_)));
  ASSERT_TRUE(!!init);
  init->Init(1);
  ASSERT_EQ(_IdleReached, 0);
  EXPECT_EQ(zhost::Vyx(product_).Fire(inst_, 0x80), 1);
  EXPECT_EQ(State(), ZORMeasNotUpToDate);

  zhost::RunIdle();
  ASSERT_EQ(_IdleReached, 1);
  EXPECT_EQ(zhost::Vyx(product_).Fire(inst_, 0x80), 1);
  EXPECT_EQ(State(), ZORMeasUpToDate);
}

// Work-mode changes: the measure is re-declared and resubscribed, and
// nothing else happens when the event is the work-mode event alone.
TEST_F(ListenerTest, WorkModeChangeRefreshesWithoutMarking) {
  const int stamp = FirstStamp();
  zhost::ClearLog();
  const int redraws = zhost::Redraws(measure_);
  EXPECT_EQ(zhost::ChangeWorkMode(inst_, "EditMode"), 1);
  EXPECT_GT(Declarations(), 0);
  EXPECT_EQ(FirstStamp(), stamp);
  EXPECT_EQ(zhost::Redraws(measure_), redraws + 1);

  // A mode that is neither edit nor B-rep: no refresh.
  zhost::ClearLog();
  EXPECT_EQ(zhost::ChangeWorkMode(inst_, "VisualizationMode"), 1);
  EXPECT_EQ(Declarations(), 0);
  EXPECT_EQ(FirstStamp(), stamp);

  // Two matching notifications in one record refresh twice; null entries,
  // other notifications and a record without list are skipped.
  zhost::SetWorkMode(inst_, "BRepMode");
  ZORVYXEventRecord_var record(new ZORVYXEventRecord());
  record->Release();
  EXPECT_EQ(Receive(measure_, 0x4000, record), S_OK);
  auto* notification = new ZORPrdSetWorkModeNotification(inst_);
  record->AddNotification(nullptr);
  record->AddNotification(notification);
  record->AddNotification(zhost::RootProduct(product_));
  record->AddNotification(notification);
  notification->Release();
  zhost::ClearLog();
  ZORQelMeasureControllerServices::DeclareMeasureToVYXController(measure_->GetImpl(0));
  const int perRefresh = Declarations();
  zhost::ClearLog();
  EXPECT_EQ(Receive(measure_, 0x4000, record), S_OK);
  EXPECT_EQ(Declarations(), 2 * perRefresh);
  EXPECT_EQ(Receive(measure_, 0x4000, nullptr), S_OK);
  EXPECT_EQ(Declarations(), 2 * perRefresh);
  EXPECT_EQ(FirstStamp(), stamp);
}

// The refresh completes a stored path whose top product now has fathers.
TEST_F(ListenerTest, WorkModeRefreshReRootsTheSelection) {
  ZORProductObject* sub = zhost::AddSubAssembly(zhost::RootProduct(product_), "Sub");
  ZORProductObject* inner = zhost::AddInstance(sub, doc_);
  ZORISiMeasureInertia_var m = NewInertia(product_);
  ZORPathElement* path = PathOf({sub, inner, zhost::PartOf(doc_), body_, pad1_});
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ZORQelMeasureControllerServices::DeclareMeasureToVYXController(m->GetImpl(0));
  EXPECT_GE(zhost::ChangeWorkMode(inner, "EditMode"), 1);
  ZORPathElement_var stored(new ZORPathElement());
  stored->Release();
  ASSERT_EQ(m->GetSelection(stored), S_OK);
  ASSERT_EQ(stored->GetSize(), 6);
  stored->InitToTopElement();
  EXPECT_EQ(stored->NextChildElement(), ZORIdentityOf(zhost::RootProduct(product_)));
  EXPECT_EQ(stored->NextChildElement(), ZORIdentityOf(sub));
}

// While the design-mode variable is set, the handled work-mode bit is
// 0x40000, which refreshes without a record; 0x4000 then marks the measure.
TEST_F(ListenerTest, DesignModeHandlesItsOwnWorkModeBit) {
  zhost::Session::SetEnv("DESIGN_MODE_MEASURE_PCS", "");
  SetSetting("CheckUpdateProd", 0);
  const int stamp = FirstStamp();
  zhost::ClearLog();
  EXPECT_EQ(Receive(measure_, 0x40000, nullptr), S_OK);
  EXPECT_GT(Declarations(), 0);
  EXPECT_EQ(FirstStamp(), stamp);

  zhost::ClearLog();
  EXPECT_EQ(zhost::ChangeWorkMode(inst_, "EditMode"), 1);
  EXPECT_EQ(Declarations(), 0);
  EXPECT_EQ(FirstStamp(), -1);
  zhost::Session::UnsetEnv("DESIGN_MODE_MEASURE_PCS");
}

// Elements gone from a part (bits 0x20 and 0x40): a selection ending in the
// part loses its elements and its watched features; one ending in a product
// keeps them.
TEST_F(ListenerTest, ElementsGoneFromAPartCleanTheSelection) {
  SetSetting("CheckUpdateProd", 0);
  EXPECT_EQ(Receive(measure_, 0x20), S_OK);
  ZORPathElement_var path(new ZORPathElement());
  path->Release();
  EXPECT_EQ(measure_->GetSelection(path), E_FAIL);
  ZORListValZORISpecObject_var features;
  EXPECT_EQ(ZORQelMeasFeatServices::GetSpecObjList(measure_, features), E_FAIL);

  ZORISiMeasureInertia_var onProduct = NewInertia(product_);
  ZORPathElement* toInstance = PathOf({zhost::RootProduct(product_), inst_});
  ASSERT_EQ(onProduct->SetSelection(&toInstance, 1), S_OK);
  onProduct->RebuildSpecObjListAndSubscribe();
  ZORISpecObject_var feature(onProduct);
  EXPECT_EQ(ZORQelMeasFeatServices::RemoveSelectionElementInPart(1, feature), S_OK);
  ZORPathElement_var kept(new ZORPathElement());
  kept->Release();
  ASSERT_EQ(onProduct->GetSelection(kept), S_OK);
  EXPECT_EQ(kept->GetSize(), 2);
  EXPECT_EQ(ZORQelMeasFeatServices::GetSpecObjList(onProduct, features), E_FAIL);
  // An inertia measure has no second selection; an emptied one, nothing to clean.
  EXPECT_EQ(ZORQelMeasFeatServices::RemoveSelectionElementInPart(2, feature), E_FAIL);
  ZORISpecObject_var cleaned(measure_);
  EXPECT_EQ(ZORQelMeasFeatServices::RemoveSelectionElementInPart(1, cleaned), E_FAIL);
  ZORISpecObject_var none;
  EXPECT_EQ(ZORQelMeasFeatServices::RemoveSelectionElementInPart(1, none), E_FAIL);
}

// An inertia measure whose state cannot be read (no stamps) is taken out of
// the controller and the event ends there; an update that raises is caught.
TEST_F(ListenerTest, RefusalsRemovalAndARaisingUpdate) {
  ASSERT_FALSE(zhost::Vyx(product_).Entries().empty());
  ZORRawCollInt none;
  ZORQelMeasFeatServices::SetUpdateStampList(measure_, none);
  const int redraws = zhost::Redraws(measure_);
  EXPECT_EQ(Receive(measure_, 0x10), E_FAIL);
  EXPECT_TRUE(zhost::Vyx(product_).Entries().empty());
  EXPECT_EQ(zhost::Redraws(measure_), redraws);

  // The second operation serves nothing.
  ZORIVYXListener_var listener(measure_);
  EXPECT_EQ(listener->ReceiveRequest(nullptr), E_FAIL);

  ZORISiMeasureInertia_var other = NewInertia(product_);
  ZORPathElement* path = Keep(zhost::PathTo(zhost::PartOf(doc_), {inst_}));
  ASSERT_EQ(other->SetSelection(&path, 1), S_OK);
  zhost::Inject("spec.update", zhost::Throw, other->GetImpl(0));
  const int flushed = zhost::Errors().flushed;
  EXPECT_EQ(Receive(other, 0x10), S_OK);
  EXPECT_EQ(zhost::Errors().flushed, flushed + 1);
  EXPECT_EQ(zhost::Redraws(other), 1);
}

// A generic measure: recoloured by its state at every event, and not updated
// while one of its selected objects is hidden and it was kept with only
// shown elements, in mode 1.
TEST_F(ListenerTest, GenericMeasureIsRecolouredAndKeptWhileAnObjectIsHidden) {
  ZORISiMeasure_var generic = GenericOfFirstPad();
  ASSERT_FALSE(!generic);
  zhost::ClearLog();
  SetSetting("CheckUpdateProd", 0);
  EXPECT_EQ(Receive(generic, 0x80), S_OK);
  EXPECT_EQ(Logged("ZORSiMuModifyModelEvent"), 2);  // one per item: the state is not broken

  // Kept with only shown elements, mode 1, the pad now hidden: marked, not updated.
  SetSetting("CheckUpdateProd", 1);
  ZORQelMeasFeatServices::SetMeasShownElemsStatus(generic, 1);
  zhost::SetMeasureMode(generic, 1);
  ShowFirstPad(false);
  ZORISpecObject_var feature(generic);
  feature->SetUpToDate(1);
  EXPECT_EQ(Receive(generic, 0x10), S_OK);
  EXPECT_FALSE(feature->IsUpToDate());

  // Shown again: the same event updates it.
  ShowFirstPad(true);
  EXPECT_EQ(Receive(generic, 0x10), S_OK);
  EXPECT_TRUE(feature->IsUpToDate());
}

// A broken generic measure (kept with only shown elements, its pad now
// hidden) is not refreshed by a work-mode change, but it is recoloured as
// broken and redrawn.
TEST_F(ListenerTest, BrokenGenericMeasureIsRecolouredButNotRefreshed) {
  ZORISiMeasure_var generic = GenericOfFirstPad();
  ASSERT_FALSE(!generic);
  ZORQelMeasFeatServices::SetMeasShownElemsStatus(generic, 1);
  ShowFirstPad(false);
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(generic), state);
  ASSERT_EQ(state, ZORMeasBroken);

  zhost::SetWorkMode(inst_, "EditMode");
  ZORVYXEventRecord_var record(new ZORVYXEventRecord());
  record->Release();
  auto* notification = new ZORPrdSetWorkModeNotification(inst_);
  record->AddNotification(notification);
  notification->Release();
  zhost::ClearLog();
  const int redraws = zhost::Redraws(generic);
  EXPECT_EQ(Receive(generic, 0x4000, record), S_OK);
  EXPECT_EQ(Logged("DeclareListener", generic), 0);
  EXPECT_EQ(Logged("RebuildSpecObjListAndSubscribe", generic), 0);
  EXPECT_EQ(Logged("ZORSiMuModifyModelEvent"), 0);  // the broken colour is set on the items instead
  EXPECT_EQ(zhost::Redraws(generic), redraws + 1);

  // Shown again, the same event refreshes it.
  ShowFirstPad(true);
  zhost::ClearLog();
  EXPECT_EQ(Receive(generic, 0x4000, record), S_OK);
  EXPECT_GT(Logged("DeclareListener", generic), 0);
  EXPECT_EQ(Logged("RebuildSpecObjListAndSubscribe", generic), 1);
}

// A kept measure of a part turned about a skew axis inside a turned
// sub-product, or of the root product holding them: the move of the part's
// instance two levels down, then of the sub-product, each updates the measure
// at once (setting on, a command active, the application idle since the last
// load), to the closed form of the pads placed by both turns.
class MovesBelowTheRootTest : public ListenerTest {
protected:
  void MeasureAndMove(bool wholeProduct) {
    using namespace testsupport;
    const Rigid module = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
    const Rigid inner = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
    const Rigid innerMoved = Turn(-1, 4, 1, -35 * M_PI / 180, 5, -60, 30);
    const Rigid moduleMoved = Turn(3, -2, 1, 160 * M_PI / 180, -120, 90, 15);
    ZORProductObject* sub =
        zhost::AddSubAssembly(zhost::RootProduct(product_), "Module", Host(module));
    ZORProductObject* placed = zhost::AddInstance(sub, doc_, Host(inner));
    ZORISiMeasureInertia_var m = NewInertia(product_);
    ZORPathElement* path = Keep(wholeProduct ? zhost::PathTo(zhost::RootProduct(product_))
                                             : zhost::PathTo(zhost::PartOf(doc_), {sub, placed}));
    ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
    m->RebuildSpecObjListAndSubscribe();
    ZORISpecObject_var feature(m);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
    feature->Update(nullptr);
    ZORQelMeasureControllerServices::DeclareMeasureToVYXController(m->GetImpl(0));
    _IdleReached = 1;

    const std::vector<BlockMm> pads = {{0, 0, 0, 10, 20, 30}, {100, 0, 0, 10, 10, 10}};
    auto expect = [&](const Rigid& p, const char* step) {
      SCOPED_TRACE(step);
      std::vector<Body> blocks;
      for (const BlockMm& b : pads) {
        blocks.push_back(Placed(Block(b, 1000), p));
        // The whole product also holds the fixture's instance, 100 mm along x.
        if (wholeProduct) blocks.push_back(Placed(Block(b, 1000), Turn(0, 0, 1, 0, 100, 0, 0)));
      }
      const Body b = Sum(blocks);
      ZORMeasUpdateState state = ZORMeasNotUpToDate;
      ZORQelMeasFeatServices::CheckMeasureUpdateState(m, state, 0);
      EXPECT_EQ(state, ZORMeasUpToDate);
      ExpectKeptBody(m, b, 1e-12);
    };
    expect(Then(module, inner), "measured");
    EXPECT_GE(zhost::MoveProduct(placed, Host(innerMoved)), 1);
    expect(Then(module, innerMoved), "the part moved in the sub-product");
    EXPECT_GE(zhost::MoveProduct(sub, Host(moduleMoved)), 1);
    expect(Then(moduleMoved, innerMoved), "the sub-product moved");
    m = nullptr;
  }
};

TEST_F(MovesBelowTheRootTest, AMeasureOfThePartFollowsThem) { MeasureAndMove(false); }

TEST_F(MovesBelowTheRootTest, AMeasureOfTheWholeProductFollowsThem) { MeasureAndMove(true); }

}  // namespace
