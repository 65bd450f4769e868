// Geometry made in a part from an inertia measure: a box of 10 x 20 x 30 mm
// at the part's origin (density 1000 kg/m3), whose centre of gravity is
// (5, 10, 15) mm in the part and whose principal axes run along the part's
// axes. Plain geometry sits at the coordinates given; associative geometry
// follows the measure when the box grows to 40 x 20 x 30 mm (centre
// (20, 10, 15) mm) and the measure is rebuilt, also in a part placed in a
// product.
#include <cmath>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORMeasureInertiaCreation.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureGeomCreation.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "feature/ZORIStructureAnalyse.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORSiMeasureItemType.h"
#include "partdesign/ZORIMf3DAxisSystem.h"
#include "product/ZORIContainer.h"
#include "system/ZORSettingRepository.h"
#include "support/ParameterSets.h"
#include "zhost/Dialog.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"
#include "zhost/Settings.h"
#include "zhost/Traces.h"
#include "zhost/Visu.h"

namespace {

// The twelve numbers are the rotation row by row, then the translation in mm, so x' = c[0]*x +
// c[1]*y + c[2]*z + c[9]. MeasureInProduct relies on this layout when it works out the expected
// centre by hand.
ZORMathTransformation Placement(const double c[12]) { return ZORMathTransformation(c); }

// 90 degrees about z, then (100, 50, 20) mm.
const double kTurned[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 100, 50, 20};
// The same shift as kTurned with no rotation, so a test that runs both shows what the turn alone
// changes.
const double kShifted[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 50, 20};

// The object is asked for a parameter first and for a relation second, so one helper can name the
// entries of lists that mix both. An object that is neither gives an empty string, which no lookup
// by name in these tests asks for.
std::string NameOf(ZORBaseUnknown* o) {
  ZORIMoxParm_var p(o);
  if (!!p) return p->GetName().ConvertToChar();
  ZORIMoxRelation_var r(o);
  return !r ? std::string() : std::string(r->GetName().ConvertToChar());
}

// Coordinates are in mm, while the measure publishes metres: a published 0.005 is compared here as
// 5. The ASSERT lines leave this helper only, and the calling test runs on after a failure.
void ExpectPoint(ZORBaseUnknown* feature, double x, double y, double z) {
  ZORIMeasurablePoint_var point(feature);
  ASSERT_TRUE(!!point);
  ZORMathPoint p;
  ASSERT_EQ(point->GetPoint(p), S_OK);
  EXPECT_NEAR(p.GetX(), x, 1e-9);
  EXPECT_NEAR(p.GetY(), y, 1e-9);
  EXPECT_NEAR(p.GetZ(), z, 1e-9);
}

// `v` is parallel to `axis`, either way.
void ExpectAlong(const ZORMathVector& v, const ZORMathVector& axis) {
  // The absolute dot product equals the product of the norms exactly when the vectors are
  // parallel, and taking the absolute value accepts both senses. A zero vector would also pass, so
  // the length has to be checked elsewhere if it matters.
  EXPECT_NEAR(std::fabs(v.Dot(axis)), v.Norm() * axis.Norm(), 1e-9);
}

}  // namespace

// Sets up a part with the box, then keeps an inertia measure either in the part's own document or
// in a product that holds the part as a placed instance. A test calls MeasureInPart or
// MeasureInProduct first, since both fill measure_ and identityFrame_, which Creator reads. It
// then makes geometry through the creator, and Grow changes the box and measures again. The
// remaining helpers read back what arose: children of the part, entries of its parameter sets,
// ties, formulas and notifications.
class GeomCreationTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The settings repository and the main window live with the session.
    SetFlags();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    NewPart();
  }
  // A new part document holding the box, and no measure yet.
  void NewPart() {
    // Tests that loop over placements call NewPart again, so the measure and editor of the
    // previous round have to go before their successors are made.
    creatorsDone();
    partDoc_ = Doc("ZORPart");
    part_ = zhost::PartOf(partDoc_);
    body_ = zhost::MainBody(partDoc_);
    pad_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
    // Tests compare the whole list of notifications, so whatever building the box may have posted
    // is dropped here.
    zhost::ClearNotifications();
  }
  // The measure handle is released before the editor on its document closes. Setting editor_ back
  // to null lets this run again, or TearDown follow, without closing the same editor twice.
  void creatorsDone() {
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    editor_ = nullptr;
  }
  void TearDown() override {
    // Same order as in creatorsDone: handle first, then editor, then the idle pass, and the base
    // class last.
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    zhost::RunIdle();  // the notification windows go at idle
    FeatureTest::TearDown();
  }
  // Turns on the four update checks, for parts and products and for their inertia variants, by
  // writing a single integer 1 under each key. SetUp does this before it asks for the main window.
  static void SetFlags() {
    int on = 1;
    ZORSettingRepository* r = zhost::Settings().Create("MeasureSettings");
    for (const char* key : {"CheckUpdateProd", "CheckUpdatePart", "CheckUpdateInertiaProd",
                            "CheckUpdateInertiaPart"})
      r->WriteSetting(key, &on, 1, 0);
  }

  // An inertia measure of the part's body kept in `doc`, measured once.
  void MeasureIn(ZORDocument* doc, ZORPathElement* path) {
    // Rebuild reads measureDoc_ to choose what it updates, so the document is recorded before the
    // first measurement.
    measureDoc_ = doc;
    editor_ = zhost::OpenInEditor(doc);
    ZORPathElement* paths[1] = {path};
    measure_ = NewKeptVolumeMeasure("PartBody", "PartBody", paths, 1);
    // Leaves this function only. The caller's own check of the published centre then fails too,
    // because Published gives NAN without a parameter.
    ASSERT_FALSE(!measure_);
    Rebuild();
  }
  // Measure and geometry share one frame here, so Creator stores no transformation and the creator
  // can tie coordinates directly to the published values.
  void MeasureInPart() {
    identityFrame_ = true;
    MeasureIn(partDoc_, PathTo(body_));
    EXPECT_NEAR(Published("Gx"), 0.005, 1e-12);
  }
  // The measure lives in the product and publishes its values in product coordinates, while the
  // geometry is made in the part. With kTurned the centre (5, 10, 15) lands at x = 0*5 - 1*10 +
  // 0*15 + 100 = 90 mm, so Gx must be 0.090.
  void MeasureInProduct(const double placement[12]) {
    identityFrame_ = false;
    productDoc_ = Doc("ZORProduct");
    instance_ = zhost::AddInstance(zhost::RootProduct(productDoc_), partDoc_, Placement(placement));
    MeasureIn(productDoc_, Keep(zhost::PathTo(body_, {instance_})));
    // x of the placed centre (5, 10, 15) mm, in metres.
    const double p = placement[0] * 5 + placement[1] * 10 + placement[2] * 15 + placement[9];
    EXPECT_NEAR(Published("Gx"), p * 0.001, 1e-12);
  }
  // The measure is told it is stale and the container update measures it again.
  void Rebuild() {
    // Marking comes first: the update that follows is what measures again, and it is meant to find
    // the measure stale.
    SetStale(measure_);
    // A part document is updated for its part.
    ASSERT_EQ(UpdateMeasuresOf(measureDoc_, measureDoc_ == partDoc_ ? part_ : nullptr), S_OK);
  }
  // Only the x size changes, from 10 to 40 mm, so the centre moves from x = 5 to x = 20 in the
  // part while y and z stay. Values published by hand, as in GeomLineTest, are not refreshed by
  // this.
  void Grow() {
    zhost::Modify(pad_, Box(0, 0, 0, 40, 20, 30));
    Rebuild();
  }
  // Compares full names, so "Gx" does not find "Copy\Gx". The list counts from 1, may come back
  // null and is deleted here. The loop does not stop at a match, so of two parameters with the
  // same name the last one is returned; without a match the handle is null.
  ZORIMoxParm_var PublishedParm(const std::string& name) {
    ZORIParmPublisher_var publisher(measure_);
    ZORListValZORBaseUnknown_var* list = nullptr;
    publisher->GetDirectChildren("ZORIMoxParm", list);
    ZORIMoxParm_var found;
    for (int i = 1; list && i <= list->Size(); ++i)
      if (NameOf((*list)[i]) == name) found = ZORIMoxParm_var((*list)[i]);
    delete list;
    return found;
  }
  // A missing parameter or value gives NAN, which fails every EXPECT_NEAR. A default of 0 could
  // pass unnoticed where 0 is expected.
  double Published(const std::string& name) {
    ZORIMoxParm_var p = PublishedParm(name);
    return !p || !p->GetValue() ? NAN : p->GetValue()->AsReal();
  }
  // k runs from 1 to 3 as in the published names, and is not checked: 0 or 4 would read outside
  // the table.
  ZORMathVector PublishedAxis(int k) {
    const char* names[3][3] = {{"A1x", "A1y", "A1z"}, {"A2x", "A2y", "A2z"}, {"A3x", "A3y", "A3z"}};
    const char* const* n = names[k - 1];
    return ZORMathVector(Published(n[0]), Published(n[1]), Published(n[2]));
  }
  // Works as a user of the creator would: measure and part are handed over, and for a placed part
  // also the way from product to part coordinates. That is the inverse of the instance's position:
  // for kTurned, a turn back by 90 degrees and a shift of (-50, 100, -20) mm. Call it after the
  // measure is made, since measure_ and identityFrame_ are read here.
  std::unique_ptr<ZORQelMeasureGeomCreation> Creator() {
    ZORISpecObject_var measure(measure_);
    ZORIPrtPart_var part(&static_cast<ZORIPrtPart&>(*part_));
    auto creator = std::make_unique<ZORQelMeasureGeomCreation>(measure, part);
    if (!identityFrame_) {
      ZORMathTransformation toPart;
      EXPECT_EQ(instance_->AbsolutePosition().Inverse(toPart), S_OK);
      creator->StoreTransformation(toPart);
    }
    return creator;
  }
  // Making a centre of gravity opens a new geometrical set and makes it current, so tests use this
  // to reach the set just made. The result is null when the current feature is not a body.
  ZORBodyObject* Current() {
    return dynamic_cast<ZORBodyObject*>(ZORIdentityOf(part_->GetCurrentFeature()));
  }
  std::vector<std::string> PartChildren() {
    std::vector<std::string> out;
    for (ZORModelObject* c : part_->Children()) out.push_back(c->AliasText());
    return out;
  }
  // The entries of the part's parameter set `name` ("Relations", "External Parameters").
  std::vector<ZORBaseUnknown_var> SetEntries(const char* name) {
    return testsupport::ParameterSetEntries(&static_cast<ZORIPrtPart&>(*part_), name);
  }
  std::vector<std::string> SetNames(const char* name) {
    std::vector<std::string> out;
    for (auto& e : SetEntries(name)) out.push_back(NameOf(e));
    return out;
  }
  // Matches the whole name, so it finds parameters the creator made itself, such as "TransfoMaT1".
  // Those imported from the measure carry a path with a backslash and are not found by their short
  // name.
  ZORMoxParmObject* External(const std::string& name) {
    for (auto& e : SetEntries("External Parameters"))
      if (NameOf(e) == name) return dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(e));
    return nullptr;
  }
  // Gives "name=body" in the order of the relation set, so a comparison checks the order of
  // creation as well. Relations named "Tie" are left out and counted by Ties: a tie copies a
  // value, a formula computes one.
  std::vector<std::string> FormulaBodies() {
    std::vector<std::string> out;
    for (auto& e : SetEntries("Relations"))
      if (auto* r = dynamic_cast<ZORMoxRelationObject*>(ZORIdentityOf(e)); r && NameOf(e) != "Tie")
        out.push_back(NameOf(e) + "=" + r->Body());
    return out;
  }
  int Ties() {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of ties.
    for (auto& e : SetEntries("Relations")) n += NameOf(e) == "Tie";
    return n;
  }
  std::vector<std::string> NotificationTexts() {
    std::vector<std::string> out;
    for (const auto& n : zhost::Notifications()) out.push_back(n.text);
    return out;
  }

  ZORDocument* partDoc_ = nullptr;
  ZORDocument* productDoc_ = nullptr;
  ZORDocument* measureDoc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
  ZORProductObject* instance_ = nullptr;
  // Must be let go before the editor closes, both when a new part is started and at the end of a
  // test.
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
  // True when the measure sits in the part's own document. False makes Creator hand over the
  // inverse placement.
  bool identityFrame_ = true;
};

// ------------------------------------------------------------------ plain geometry

TEST_F(GeomCreationTest, PlainPointLinesAndAxisSystemSitAtTheirCoordinatesAndGoOnCancel) {
  MeasureInPart();
  auto creator = Creator();
  ZORMathPoint g(5, 10, 15);
  // The first argument selects the kind: 0 makes plain geometry from the coordinates passed, 1
  // ties the result to the parameters of the measure.
  ASSERT_EQ(creator->CreateCOG(0, g), S_OK);
  ZORBodyObject* set = Current();
  ASSERT_TRUE(set);
  EXPECT_STREQ(set->IsA(), "HybridBody");
  ASSERT_EQ(set->Children().size(), 1u);
  ExpectPoint(set->Children()[0], 5, 10, 15);

  // The three principal lines through G, 100 mm long.
  const ZORMathVector axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const ZORMathVector& a : axes) {
    // 50 mm to either side of G gives the 100 mm length, far above the smallest gap a line
    // accepts.
    ZORMathPoint from = g - a * 50.0, to = g + a * 50.0;
    ASSERT_EQ(creator->CreateLine(0, from, to, ZORMeasDistMinimum), S_OK);
  }
  ZORMathAxis principal(g, axes[0], axes[1], axes[2]);
  ASSERT_EQ(creator->CreateAxisSystem(0, principal), S_OK);
  // One point, three lines and one axis system. Lines and axis systems open no set of their own:
  // they join the current one, which the centre of gravity has opened.
  ASSERT_EQ(set->Children().size(), 5u);
  for (int k = 0; k < 3; ++k) {
    // Child 0 is the point, so the lines are children 1 to 3 in the order they were made.
    ZORIMeasurableLine_var line(&static_cast<ZORBaseUnknown&>(*set->Children()[1 + k]));
    ASSERT_TRUE(!!line);
    ZORMathPoint origin;
    ZORMathVector direction;
    line->GetOrigin(origin);
    line->GetDirection(direction);
    // The line starts at the first point passed, so its origin is 50 mm before G and not G itself.
    EXPECT_NEAR(origin.DistanceTo(g - axes[k] * 50.0), 0.0, 1e-9);
    ExpectAlong(direction, axes[k]);
  }
  ZORIMeasurableAxisSystem_var axisSystem(&static_cast<ZORBaseUnknown&>(*set->Children()[4]));
  ASSERT_TRUE(!!axisSystem);
  ZORMathAxis made;
  axisSystem->GetAxis(made);
  EXPECT_NEAR(made.GetOrigin().DistanceTo(g), 0.0, 1e-9);
  EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody", "Geometrical Set.1"}));

  // Taken just before the cancel, so the check below counts only what the cancel causes: one
  // redraw of the main body.
  const int redraws = zhost::Redraws(body_);
  ASSERT_EQ(creator->DeleteAllCreatedFeature(), S_OK);
  EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody"}));
  EXPECT_EQ(Current(), body_);
  EXPECT_EQ(zhost::Redraws(body_), redraws + 1);
  // The set has left the document, not merely the list of the part's children.
  EXPECT_EQ(set->GetDocument(), nullptr);
  // A second call finds nothing more to remove.
  ASSERT_EQ(creator->DeleteAllCreatedFeature(), S_OK);
  EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody"}));
  // The pad is the one child left, so removing the geometry did not touch the box.
  EXPECT_EQ(body_->Children().size(), 1u);
}

TEST_F(GeomCreationTest, EverySetOfACreatorGoesOnCancelAndOnlyThem) {
  MeasureInPart();
  ZORBodyObject* own = zhost::AddBody(part_, "HybridBody");  // not the creator's
  auto creator = Creator();
  ZORMathPoint g(5, 10, 15);
  ASSERT_EQ(creator->CreateCOG(0, g), S_OK);
  ZORBodyObject* first = Current();
  // A second centre opens a second set instead of joining the first, so each of the two holds
  // exactly one point.
  ASSERT_EQ(creator->CreateCOG(0, g), S_OK);
  ZORBodyObject* second = Current();
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Children().size(), 1u);
  EXPECT_EQ(second->Children().size(), 1u);
  EXPECT_EQ(creator->CreateGeometricalSet(), S_OK);
  // Asked for directly, a set is given once; the repeated call is refused and adds nothing, as the
  // count below shows.
  EXPECT_EQ(creator->CreateGeometricalSet(), E_FAIL);
  // The main body, the set made by hand, the two sets of the centres and the one asked for
  // directly.
  EXPECT_EQ(PartChildren().size(), 5u);

  creator->DeleteAllCreatedFeature();
  EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody", own->AliasText()}));
  // The current feature falls back to the main body, not to the set made by hand, which is still
  // there.
  EXPECT_EQ(Current(), body_);
}

TEST_F(GeomCreationTest, LineNeedsItsPointsApart) {
  MeasureInPart();
  struct Case {
    double gap;
    bool made;
  } cases[] = {{0.0005, false}, {0.001, true}};
  // Gaps are in mm. 0.0005 is refused and 0.001 accepted, so the limit lies above the first and
  // not above the second.
  for (const Case& c : cases) {
    auto creator = Creator();
    // The message of the refused case would otherwise be counted again in the next one.
    zhost::ClearNotifications();
    ZORMathPoint a(0, 0, 0), b(c.gap, 0, 0);
    // Both cases return S_OK, so the return value does not tell whether a line was made. Only the
    // number of children and the message do.
    EXPECT_EQ(creator->CreateLine(0, a, b, ZORMeasDistMinimum), S_OK) << c.gap;
    // The pad is always there: 2 means pad and line, 1 means pad alone.
    EXPECT_EQ(body_->Children().size(), c.made ? 2u : 1u) << c.gap;
    const std::vector<std::string> expected =
        c.made ? std::vector<std::string>{}
               : std::vector<std::string>{"The line cannot be created: its two points coincide."};
    EXPECT_EQ(NotificationTexts(), expected) << c.gap;
    if (!c.made) continue;
    creator->DeleteAllCreatedFeature();
    EXPECT_EQ(body_->Children().size(), 1u);
  }
}

TEST_F(GeomCreationTest, PointWhoseUpdateRaisesStaysListedAndCancelRemovesIt) {
  MeasureInPart();
  auto creator = Creator();
  // The fault hits the update of the new point, after the point has been made. That is why the
  // call still succeeds and the only sign is the notification.
  zhost::Inject("spec.update", zhost::Throw);
  ZORMathPoint g(5, 10, 15);
  EXPECT_EQ(creator->CreateCOG(0, g), S_OK);
  // Lifted before the cancel, so the removal runs without the fault.
  zhost::ClearInjections();
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(zhost::Notifications()[0].style, 0x10000000ULL);
  EXPECT_EQ(zhost::Notifications()[0].text,
            "The geometry cannot be created: it would make an update cycle with the measure.");
  // The point whose update raised is still in its set. It has to be on the creator's list as well,
  // or the cancel below would leave it in the part.
  ASSERT_EQ(Current()->Children().size(), 1u);
  creator->DeleteAllCreatedFeature();
  EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody"}));
}

TEST_F(GeomCreationTest, WithoutMeasureOrFeatureContainerNothingIsMade) {
  MeasureInPart();
  // g and h are 45 mm apart, so a refused line cannot be put down to points that coincide.
  ZORMathPoint g(5, 10, 15), h(50, 10, 15);
  ZORMathAxis axis;
  // No measure.
  {
    ZORISpecObject_var none;
    ZORIPrtPart_var part(&static_cast<ZORIPrtPart&>(*part_));
    ZORQelMeasureGeomCreation creator(none, part);
    EXPECT_EQ(creator.CreateCOG(0, g), E_FAIL);
    EXPECT_EQ(creator.CreateLine(0, g, h, ZORMeasDistMinimum), E_FAIL);
    EXPECT_EQ(creator.CreateAxisSystem(0, axis), E_FAIL);
    // With nothing made, a cancel must also leave the part as it is, which is checked after both
    // blocks.
    creator.DeleteAllCreatedFeature();
  }
  // Default construction.
  {
    ZORQelMeasureGeomCreation creator;
    EXPECT_EQ(creator.CreateCOG(0, g), E_FAIL);
    EXPECT_EQ(creator.CreateAxisSystem(0, axis), E_FAIL);
    EXPECT_EQ(creator.CreateGeometricalSet(), E_FAIL);
  }
  EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody"}));
  EXPECT_EQ(body_->Children().size(), 1u);
  // A part that is no feature: no reference is taken, none is released.
  const long before = zhost::RefCount(&static_cast<ZORIPrtPart&>(*part_));
  {
    // The part no longer answers as a feature. The block ends before the count is compared, so the
    // creator and both handles have given up their references by then.
    zhost::HideInterface(&static_cast<ZORIPrtPart&>(*part_), "ZORISpecObject");
    ZORISpecObject_var measure(measure_);
    ZORIPrtPart_var part(&static_cast<ZORIPrtPart&>(*part_));
    ZORQelMeasureGeomCreation creator(measure, part);
    EXPECT_EQ(creator.CreateCOG(0, g), E_FAIL);
  }
  EXPECT_EQ(zhost::RefCount(&static_cast<ZORIPrtPart&>(*part_)), before);
}

// ------------------------------------------------------------------ associative point

TEST_F(GeomCreationTest, AssociativeCentreInItsOwnPartIsTiedAndFollowsTheMeasure) {
  zhost::Session::SetEnv("RDK_FIX_AXIS_SYSTEM", "");  // no effect without a transformation
  MeasureInPart();
  auto creator = Creator();
  // Passed at the origin on purpose: the point must still land at (5, 10, 15), which proves that
  // the coordinates come from the measure and not from this argument.
  ZORMathPoint ignored(0, 0, 0);
  ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
  ZORModelObject* point = Current()->Children()[0];
  ExpectPoint(point, 5, 10, 15);
  // One tie for each coordinate. Measure and part share a frame, so there is nothing to compute
  // and neither a formula nor a copied parameter is needed.
  EXPECT_EQ(Ties(), 3);
  EXPECT_TRUE(FormulaBodies().empty());
  EXPECT_TRUE(SetNames("External Parameters").empty());
  for (auto& e : SetEntries("Relations")) {
    auto* tie = dynamic_cast<ZORMoxRelationObject*>(ZORIdentityOf(e));
    ASSERT_TRUE(tie);
    // The driven coordinates carry no marks here, although the environment variable is set. In a
    // placed part the same variable does mark them.
    EXPECT_EQ(tie->Output()->IntMarking(0), 0);
    EXPECT_EQ(tie->Output()->BooleanMarking(0), ZORMox::False);
  }

  // The point made before is read again, not a new one: rebuilding the measure alone has to move
  // it.
  Grow();
  EXPECT_NEAR(Published("Gx"), 0.020, 1e-12);
  ExpectPoint(point, 20, 10, 15);
}

// The ties made on the measure's published centre are the measure's children:
// the active relations and the parameters they drive, by the type asked.
TEST_F(GeomCreationTest, TheTiesOnTheCentreAreTheMeasuresChildren) {
  MeasureInPart();
  auto creator = Creator();
  ZORMathPoint ignored(0, 0, 0);
  ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
  ZORIStructureAnalyse_var structure(measure_);
  ASSERT_TRUE(!!structure);
  // Asks the measure for its children of one interface and returns their names, so each
  // expectation below shows content and order together.
  auto children = [&structure](const char* type) {
    ZORListValZORBaseUnknown_var list;
    structure->ListAllChildren(type, list);
    std::vector<std::string> names;
    for (int i = 1; i <= list.Size(); ++i) names.push_back(NameOf(list[i]));
    return names;
  };
  EXPECT_EQ(children("ZORIMoxRelation"), (std::vector<std::string>{"Tie", "Tie", "Tie"}));
  EXPECT_EQ(children("ZORIMoxParm"), (std::vector<std::string>{"X", "Y", "Z"}));
  // Asked for the common base, the list holds both kinds, each relation directly followed by the
  // coordinate it drives.
  EXPECT_EQ(children("ZORBaseUnknown"),
            (std::vector<std::string>{"Tie", "X", "Tie", "Y", "Tie", "Z"}));
  // A relation that is switched off is no child.
  std::vector<ZORBaseUnknown_var> ties = SetEntries("Relations");
  ASSERT_EQ(ties.size(), 3u);
  // The relation stays in the part's set. Only its state changes, and the measure then reports two
  // ties instead of three.
  ZORIMoxRelation_var(ties[0])->Activate(ZORMox::False);
  EXPECT_EQ(children("ZORIMoxRelation"), (std::vector<std::string>{"Tie", "Tie"}));
}

TEST_F(GeomCreationTest, AssociativeCentreInAPlacedPartAppliesThePlacement) {
  // One round for each placement: fix tells whether the environment variable is set, and
  // translation holds the shift from product to part in metres.
  struct Case {
    const double* placement;
    bool fix;
    std::vector<std::string> bodies;
    std::vector<std::string> externals;
    double translation[3];  // SI, of the placement from the product into the part
  };
  // The order matters, as it matches the arguments of the formulas: a1 to a3 are the centre, a4 to
  // a6 the translation.
  const std::vector<std::string> importedAndShift = {"Gx", "Gy", "Gz", "TransfoMaT1",
                                                     "TransfoMaT2", "TransfoMaT3"};
  // The nine matrix entries follow row by row as a7 to a15. Traced for kTurned, the published
  // centre is (0.090, 0.055, 0.035): X = 0.055 - 0.05 = 0.005, Y = -0.090 + 0.1 = 0.010 and Z =
  // 0.035 - 0.02 = 0.015, the centre in the part.
  std::vector<std::string> turnedExternals = importedAndShift;
  for (const char* a : {"A11", "A12", "A13", "A21", "A22", "A23", "A31", "A32", "A33"})
    turnedExternals.push_back(a);
  // Into the part: R^T and -R^T t, with t = (100, 50, 20) mm.
  const Case cases[] = {
      {kTurned,
       true,
       {"Formula_PtX=(a1*a7  + a2*a8  + a3*a9)+a4", "Formula_PtY=(a1*a10 + a2*a11 + a3*a12)+a5",
        "Formula_PtZ=(a1*a13 + a2*a14 + a3*a15)+a6"},
       turnedExternals,
       {-0.05, 0.1, -0.02}},
      // Shifted only, a placed part still gets the matrix: a later move may
      // turn it.
      {kShifted,
       false,
       {"Formula_PtX=(a1*a7  + a2*a8  + a3*a9)+a4", "Formula_PtY=(a1*a10 + a2*a11 + a3*a12)+a5",
        "Formula_PtZ=(a1*a13 + a2*a14 + a3*a15)+a6"},
       turnedExternals,
       {-0.1, -0.05, -0.02}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fix ? "turned" : "shifted");
    NewPart();
    // The variable outlives a round, so each round sets or clears it before anything is made.
    if (c.fix)
      zhost::Session::SetEnv("RDK_FIX_AXIS_SYSTEM", "");
    else
      zhost::Session::UnsetEnv("RDK_FIX_AXIS_SYSTEM");
    MeasureInProduct(c.placement);
    auto creator = Creator();
    ZORMathPoint ignored;
    ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
    ZORModelObject* point = Current()->Children()[0];
    // The placement does not show in the result: the centre comes out in the part's own
    // coordinates for both placements.
    ExpectPoint(point, 5, 10, 15);
    EXPECT_EQ(FormulaBodies(), c.bodies);
    EXPECT_EQ(Ties(), 0);
    std::vector<std::string> names;
    // Cuts the path off an imported name. A name without a backslash stays whole: rfind then gives
    // npos, and npos + 1 wraps round to 0.
    for (const std::string& n : SetNames("External Parameters"))
      names.push_back(n.substr(n.rfind('\\') + 1));
    EXPECT_EQ(names, c.externals);
    for (int k = 0; k < 3; ++k) {
      ZORMoxParmObject* t = External("TransfoMaT" + std::to_string(k + 1));
      ASSERT_TRUE(t);
      EXPECT_NEAR(t->StoredValue(), c.translation[k], 1e-12);
      EXPECT_EQ(t->BooleanMarking(0), ZORMox::True);
    }
    // The coordinates of the point are marked only with the variable set.
    for (auto& e : SetEntries("Relations")) {
      auto* r = dynamic_cast<ZORMoxRelationObject*>(ZORIdentityOf(e));
      EXPECT_EQ(r->Output()->IntMarking(0), c.fix ? 1 : 0);
      EXPECT_EQ(r->Output()->BooleanMarking(0), c.fix ? ZORMox::True : ZORMox::False);
    }

    // A second point reuses the imported centre.
    ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
    ExpectPoint(Current()->Children()[0], 5, 10, 15);
    // Counts the names with a backslash, which are the imported ones. Three after two points means
    // that Gx, Gy and Gz were not imported again.
    int imported = 0;
    for (const std::string& n : SetNames("External Parameters"))
      imported += n.find('\\') != std::string::npos;
    EXPECT_EQ(imported, 3);

    Grow();
    EXPECT_NEAR(Published("Gz"), 0.035, 1e-12);  // 15 + 20 mm in the product
    // Both points follow. For kTurned the grown centre has y = 20 + 50 = 70 mm in the product, and
    // 0.070 - 0.05 gives x = 20 mm in the part.
    ExpectPoint(point, 20, 10, 15);
    ExpectPoint(Current()->Children()[0], 20, 10, 15);

    creator->DeleteAllCreatedFeature();
    EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody"}));
  }
}

TEST_F(GeomCreationTest, AssociativePointTracesItsSteps) {
  MeasureInPart();
  auto creator = Creator();
  zhost::ActivateTrace("QELNTrace");
  // Cleared once the creator exists, so only the steps of the next call are listed. The lines show
  // that the parameter lookup runs inside the making of the point.
  zhost::ClearTraceLines();
  ZORMathPoint ignored;
  ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
  EXPECT_EQ(zhost::TraceLines(),
            (std::vector<std::string>{"   In  ZORQelMeasureGeomCreation::CreatePoint",
                                      "   In  ZORQelMeasureGeomCreation::GetMOXParamFromFeature",
                                      "   Out ZORQelMeasureGeomCreation::GetMOXParamFromFeature",
                                      "   Out ZORQelMeasureGeomCreation::CreatePoint"}));
  // Switched off again, since tracing is set for the host and not for this test alone.
  zhost::ActivateTrace("QELNTrace", false);
}

TEST_F(GeomCreationTest, ScalingMatrixGivesTheTranslationOnly) {
  MeasureInPart();
  auto creator = Creator();
  // A scaling by 2 and a shift of 10 mm along x: the simple formulas add the
  // shift and leave the factor out.
  const double scaled[12] = {2, 0, 0, 0, 2, 0, 0, 0, 2, 10, 0, 0};
  // The measure is in the part itself, so Creator stored no transformation and this is the only
  // one given.
  creator->StoreTransformation(ZORMathTransformation(scaled));
  ZORMathPoint ignored;
  ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
  // No matrix term appears, so a scaling does not lead to the long formulas that a placed part
  // gets. Arguments a4 to a6 are still the translation.
  EXPECT_EQ(FormulaBodies(), (std::vector<std::string>{"Formula_PtX=a1+a4", "Formula_PtY=a2+a5",
                                                       "Formula_PtZ=a3+a6"}));
  EXPECT_EQ(SetNames("External Parameters"),
            (std::vector<std::string>{"TransfoMaT1", "TransfoMaT2", "TransfoMaT3"}));
  // x is 5 + 10 = 15 mm. y stays 10 and z stays 15, where applying the factor 2 would give 20 and
  // 30.
  ExpectPoint(Current()->Children()[0], 15, 10, 15);
}

TEST_F(GeomCreationTest, AssociativePointFailsCleanly) {
  MeasureInProduct(kTurned);
  ZORMathPoint ignored;
  // Empty names match nothing.
  {
    auto creator = Creator();
    EXPECT_EQ(creator->CreateMidPoint(1, ignored), E_FAIL);
  }
  // A measure that publishes no such parameters.
  {
    auto creator = Creator();
    // The inertia measure publishes a centre and axes but no end points of a distance, so the
    // lookup comes back short of three parameters.
    EXPECT_EQ(creator->CreatePoint1(1, ignored, ZORMeasDistMaximum), E_FAIL);
  }
  // Without a relation factory no point is made (the parameters made stay).
  {
    zhost::HideInterface(part_->GetFeatContainer(), "ZORIMoxRelationFactory");
    auto creator = Creator();
    EXPECT_EQ(creator->CreateCOG(1, ignored), E_FAIL);
    // The set for the point was already opened when the failure came. It stays empty and current
    // until the cancel takes it away.
    EXPECT_EQ(Current()->Children().size(), 0u);
    creator->DeleteAllCreatedFeature();
  }
  // A measure that publishes no parameters.
  {
    // The pad stands in for the measure: it is a feature, so the creator accepts it, but it has no
    // parameters to publish.
    ZORISpecObject_var notPublishing(&static_cast<ZORISpecObject&>(*pad_));
    ZORIPrtPart_var part(&static_cast<ZORIPrtPart&>(*part_));
    ZORQelMeasureGeomCreation creator(notPublishing, part);
    EXPECT_EQ(creator.CreateCOG(1, ignored), E_FAIL);
    EXPECT_EQ(Current()->Children().size(), 0u);
    creator.DeleteAllCreatedFeature();
  }
  // A parameter that cannot be imported fails the lookup.
  {
    // In a placed part the measure's values have to be imported first, and this fault makes the
    // creation of those parameters fail.
    zhost::Inject("parm.factory", zhost::Fail);
    auto creator = Creator();
    EXPECT_EQ(creator->CreateCOG(1, ignored), E_FAIL);
    // Lifted before the cancel, which still has to remove the set.
    zhost::ClearInjections();
    creator->DeleteAllCreatedFeature();
  }
  // Each failure above leaves no geometry or set behind once it has been cancelled.
  EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody"}));
}

TEST_F(GeomCreationTest, ParameterNamesMatchWholeOrAfterABackslash) {
  MeasureInPart();
  // Two more parameters: one named with a prefix, one merely holding the name.
  ZORIMoxParmFactory_var factory(&static_cast<ZORBaseUnknown&>(*zhost::MeasureContainer(partDoc_)));
  ZORIParmPublisher_var publisher(measure_);
  ZORIMoxParm_var prefixed = factory->CreateReal("Other\\Pt1x", 0.007);
  // Ends in the wanted name but without a backslash before it. If it matched, Pt1y would be found
  // twice and the lookup would fail.
  ZORIMoxParm_var holding = factory->CreateReal("XPt1y", 0.0);
  publisher->Append(prefixed);
  publisher->Append(holding);
  for (const char* n : {"Pt1y", "Pt1z"}) publisher->Append(factory->CreateReal(n, 0.0));
  auto creator = Creator();
  ZORMathPoint ignored;
  // Exactly three matches remain: "Other\Pt1x", "Pt1y" and "Pt1z".
  ASSERT_EQ(creator->CreatePoint1(1, ignored, ZORMeasDistMinimum), S_OK);
  // x = 0.007 m comes from the prefixed parameter and shows as 7 mm. This point goes into the
  // current body and opens no set, hence the last child of body_.
  ExpectPoint(body_->Children().back(), 7, 0, 0);
  // "Gx" twice: four parameters for three names.
  publisher->Append(factory->CreateReal("Copy\\Gx", 0.0));
  // An ambiguous name fails the whole lookup; neither of the two parameters is picked.
  EXPECT_EQ(creator->CreateCOG(1, ignored), E_FAIL);
}

// ------------------------------------------------------------------ associative line

class GeomLineTest : public GeomCreationTest {
 protected:
  // The endpoints of a 100 mm line along the first principal axis through G,
  // published by the measure as a distance measure would (SI).
  void PublishEnds(bool create) {
    // The parameters must belong to the container of the document that holds the measure, which is
    // the product for a placed part.
    ZORIMoxParmFactory_var factory(&static_cast<ZORBaseUnknown&>(*zhost::MeasureContainer(measureDoc_)));
    ZORIParmPublisher_var publisher(measure_);
    // Centre and axis are read from the current results, so this has to run after a rebuild. The
    // ends are G - 0.05 a and G + 0.05 a in metres, in the measure's frame.
    const ZORMathVector g(Published("Gx"), Published("Gy"), Published("Gz"));
    const ZORMathVector a = PublishedAxis(1);
    const ZORMathVector e1 = g - a * 0.05, e2 = g + a * 0.05;
    const double values[6] = {e1.GetX(), e1.GetY(), e1.GetZ(), e2.GetX(), e2.GetY(), e2.GetZ()};
    const char* const names[6] = {"Pt1x", "Pt1y", "Pt1z", "Pt2x", "Pt2y", "Pt2z"};
    for (int i = 0; i < 6; ++i) {
      const double v = values[i];
      // The first call creates the six parameters, later ones change their values. Appending again
      // would publish each name twice, and a lookup by name would then fail.
      if (create)
        publisher->Append(factory->CreateReal(names[i], v));
      else
        PublishedParm(names[i])->Valuate(v);
    }
  }
};

TEST_F(GeomLineTest, AssociativeLineFollowsItsPointsInEitherFrame) {
  // A null placement stands for a measure in the part itself, so both frames go through the same
  // checks.
  for (const double* placement : {static_cast<const double*>(nullptr), static_cast<const double*>(kTurned)}) {
    SCOPED_TRACE(placement ? "placed" : "own part");
    NewPart();
    if (placement)
      MeasureInProduct(placement);
    else
      MeasureInPart();
    PublishEnds(true);
    auto creator = Creator();
    ZORMathPoint a(0, 0, 0), b(100, 0, 0);  // only their distance is read
    ASSERT_EQ(creator->CreateLine(1, a, b, ZORMeasDistMinimum), S_OK);
    // Two supporting points and the line, in the body.
    ASSERT_EQ(body_->Children().size(), 4u);
    // Child 0 is the pad and children 1 and 2 are the supporting points, so the line comes last.
    ZORIMeasurableLine_var line(&static_cast<ZORBaseUnknown&>(*body_->Children()[3]));
    ASSERT_TRUE(!!line);
    ZORMathPoint origin;
    ZORMathVector direction;
    line->GetOrigin(origin);
    line->GetDirection(direction);
    // In the part, the first principal axis of the box runs along one of its edges.
    EXPECT_NEAR(ZORMathPoint(5, 10, 15).DistanceTo(origin + direction * 50.0), 0.0, 1e-9);
    const double along = std::fabs(direction.GetX()) + std::fabs(direction.GetY()) +
                         std::fabs(direction.GetZ());
    // For a unit vector the sum of the absolute components is at least 1, and equals 1 only along
    // a coordinate axis. This avoids fixing which edge, or which sense, the principal axis takes.
    EXPECT_NEAR(along, 1.0, 1e-9);
    if (placement) {
      EXPECT_EQ(FormulaBodies().size(), 6u);
      // Entry 3 is the first formula of the second point. Both ends share one argument list: a1 to
      // a3 are the first point, a4 to a6 the second, a7 to a9 the translation and a10 onwards the
      // matrix.
      EXPECT_EQ(FormulaBodies()[3], "Formula_Pt2X=(a4*a10 + a5*a11 + a6*a12)+a7");
      EXPECT_EQ(External("A11"), nullptr);  // the line's matrix stays out of the set
      EXPECT_NE(External("TransfoMaT1"), nullptr);
    } else {
      // Three coordinates for each of the two supporting points; the line itself needs no tie.
      EXPECT_EQ(Ties(), 6);
    }

    Grow();
    // Grow rebuilds the measure but not these hand-made ends, so they are set again from the new
    // centre. Only the midpoint is compared afterwards, which holds whichever edge the axis
    // follows.
    PublishEnds(false);
    line->GetOrigin(origin);
    line->GetDirection(direction);
    EXPECT_NEAR(ZORMathPoint(20, 10, 15).DistanceTo(origin + direction * 50.0), 0.0, 1e-9);

    creator->DeleteAllCreatedFeature();
    EXPECT_EQ(body_->Children().size(), 1u);  // the line and both its points
  }
}

// ------------------------------------------------------------------ associative axis system

TEST_F(GeomCreationTest, AssociativeAxisSystemInItsOwnPartIsTiedTwelveTimes) {
  MeasureInPart();
  auto creator = Creator();
  ZORMathAxis given(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  ASSERT_EQ(creator->CreateAxisSystem(1, given), S_OK);
  // Three for the origin and three for each of the three directions.
  EXPECT_EQ(Ties(), 12);
  EXPECT_TRUE(SetNames("External Parameters").empty());
  ZORIMf3DAxisSystem_var axisSystem(&static_cast<ZORBaseUnknown&>(*body_->Children().back()));
  ASSERT_TRUE(!!axisSystem);
  ZORMathAxis made;
  axisSystem->GetMathAxis(made);
  EXPECT_NEAR(made.GetOrigin().DistanceTo(ZORMathPoint(5, 10, 15)), 0.0, 1e-9);
  const ZORMathVector e[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const ZORMathVector dirs[3] = {made.GetFirstDirection(), made.GetSecondDirection(),
                                 made.GetThirdDirection()};
  for (const ZORMathVector& d : dirs) {
    EXPECT_NEAR(d.Norm(), 1.0, 1e-9);
    int along = 0;
    // Counts the coordinate axes the direction is parallel to, in either sense. Exactly one is
    // expected, so the test does not depend on how the measure orders or orients its principal
    // axes.
    for (const ZORMathVector& axis : e) along += std::fabs(std::fabs(d.Dot(axis)) - 1.0) < 1e-9;
    EXPECT_EQ(along, 1);
  }

  Grow();
  // The same axis system is read again after the rebuild; its origin must have moved with the
  // centre.
  axisSystem->GetMathAxis(made);
  EXPECT_NEAR(made.GetOrigin().DistanceTo(ZORMathPoint(20, 10, 15)), 0.0, 1e-9);
  creator->DeleteAllCreatedFeature();
  EXPECT_EQ(body_->Children().size(), 1u);
}

TEST_F(GeomCreationTest, AssociativeAxisSystemInAPlacedPartTiesItsDirections) {
  MeasureInProduct(kTurned);
  auto creator = Creator();
  // Given at the part's origin: the origin comes from the measure's centre.
  ZORMathAxis given(ZORMathPoint(0, 0, 0), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  ASSERT_EQ(creator->CreateAxisSystem(1, given), S_OK);
  EXPECT_EQ(Ties(), 3); // the origin on "X", "Y", "Z"
  // The centre is first carried into the part by formulas that write the external parameters X, Y
  // and Z, and the origin is then tied to those.
  std::vector<std::string> bodies = {"Formula_GX=(a1*a7  + a2*a8  + a3*a9)+a4",
                                     "Formula_GY=(a1*a10 + a2*a11 + a3*a12)+a5",
                                     "Formula_GZ=(a1*a13 + a2*a14 + a3*a15)+a6"};
  // Directions are turned but not shifted, so these formulas have no translation term: a1 to a3
  // are the published direction and a4 to a12 the matrix row by row.
  for (const char* k : {"1", "2", "3"})
    for (const std::string& row :
         {std::string("X=a1*a4 + a2*a5 + a3*a6"), std::string("Y=a1*a7 + a2*a8 + a3*a9"),
          std::string("Z=a1*a10 + a2*a11 + a3*a12")})
      bodies.push_back(std::string("Formula_A") + k + row);
  EXPECT_EQ(FormulaBodies(), bodies);
  EXPECT_EQ(External("A11"), nullptr);
  // Kept to check below that the parameter between measure and origin follows too, not only the
  // axis system.
  ZORMoxParmObject* x = External("X");
  ASSERT_TRUE(x);
  EXPECT_NEAR(x->StoredValue(), 0.005, 1e-12);  // the centre carried into the part
  ZORIMf3DAxisSystem_var axisSystem(&static_cast<ZORBaseUnknown&>(*body_->Children().back()));
  // The box's principal axes are the part's own axes; in the product they
  // are turned by a quarter turn about z.
  const ZORMathVector e[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // Reads the axis system afresh at each call, so the same checks serve before and after the box
  // grows.
  auto expectPartFrame = [&](const ZORMathPoint& centre) {
    ZORMathAxis made;
    axisSystem->GetMathAxis(made);
    EXPECT_NEAR(made.GetOrigin().DistanceTo(centre), 0.0, 1e-9);
    const ZORMathVector dirs[3] = {made.GetFirstDirection(), made.GetSecondDirection(),
                                   made.GetThirdDirection()};
    int matched = 0;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(dirs[k].Norm(), 1.0, 1e-9);
      for (const ZORMathVector& axis : e)
        matched += std::fabs(std::fabs(dirs[k].Dot(axis)) - 1.0) < 1e-9;
      // A quarter turn back about z: (x, y, z) of the product is (y, -x, z) in the part.
      const ZORMathVector p = PublishedAxis(k + 1);
      EXPECT_NEAR((dirs[k] - ZORMathVector(p.GetY(), -p.GetX(), p.GetZ())).Norm(), 0.0, 1e-12);
    }
    // With unit directions each can match one axis at most, so 3 means that all of them run along
    // the part's axes.
    EXPECT_EQ(matched, 3);
  };
  expectPartFrame(ZORMathPoint(5, 10, 15));

  Grow();
  // The grown centre is at y = 20 + 50 = 70 mm in the product, and the way into the part takes 50
  // mm off: x = 20 mm.
  EXPECT_NEAR(x->StoredValue(), 0.020, 1e-12);
  expectPartFrame(ZORMathPoint(20, 10, 15));
  creator->DeleteAllCreatedFeature();
  EXPECT_EQ(body_->Children().size(), 1u);
}

TEST_F(GeomCreationTest, AxisSystemWithoutTiesOrWithAFailedUpdateIsStillUndone) {
  MeasureInPart();
  ZORMathAxis given(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  {
    // The axis system is made before its ties, so without a relation factory the call fails with
    // the feature already in the body. The cancel must therefore know of it in spite of E_FAIL.
    zhost::HideInterface(part_->GetFeatContainer(), "ZORIMoxRelationFactory");
    auto creator = Creator();
    EXPECT_EQ(creator->CreateAxisSystem(1, given), E_FAIL);
    EXPECT_EQ(body_->Children().size(), 2u);  // made and listed, untied
    creator->DeleteAllCreatedFeature();
    EXPECT_EQ(body_->Children().size(), 1u);
  }
}

TEST_F(GeomCreationTest, AxisSystemWhoseUpdateRaisesIsListed) {
  MeasureInPart();
  ZORMathAxis given(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  auto creator = Creator();
  zhost::Inject("spec.update", zhost::Throw);
  // As with the point, a raising update is reported by a notification and not by the return value,
  // and the feature stays until the cancel.
  EXPECT_EQ(creator->CreateAxisSystem(1, given), S_OK);
  zhost::ClearInjections();
  ASSERT_EQ(zhost::Notifications().size(), 1u);
  EXPECT_EQ(body_->Children().size(), 2u);
  creator->DeleteAllCreatedFeature();
  EXPECT_EQ(body_->Children().size(), 1u);
}

// Plain geometry that the host refuses: E_FAIL, nothing in the part and
// nothing listed, so Cancel has nothing to remove or redraw.
TEST_F(GeomCreationTest, PlainLineOrAxisSystemRefusedByTheHostLeavesNothing) {
  MeasureInPart();
  ZORMathPoint a(0, 0, 0), b(50, 0, 0);
  const ZORMathAxis good(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  // The second direction has no length, so no frame can be built from it. This case needs no
  // injected fault.
  const ZORMathAxis flat(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 0, 0}, {0, 0, 1});
  struct Case {
    const char* what;
    const char* point;  // injection point, or null
    zhost::Fault fault;
    const ZORMathAxis* axis;  // null: a line
  };
  const Case cases[] = {
      {"line whose creation raises", "factory.ZORITOVFactory", zhost::Throw, nullptr},
      {"line refused", "factory.ZORITOVFactory", zhost::Fail, nullptr},
      {"axis system refused", "factory.ZORIMf3DAxisSystemFactory", zhost::Fail, &good},
      {"axis system with a null direction", nullptr, zhost::Fault{}, &flat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh creator for each case keeps its list to what that case made, which is expected to be
    // nothing.
    auto creator = Creator();
    if (c.point) zhost::Inject(c.point, c.fault);
    ZORMathAxis axis = c.axis ? *c.axis : ZORMathAxis();
    const ZORResult rc = c.axis ? creator->CreateAxisSystem(0, axis)
                                : creator->CreateLine(0, a, b, ZORMeasDistMinimum);
    zhost::ClearInjections();
    EXPECT_EQ(rc, E_FAIL);
    EXPECT_EQ(body_->Children().size(), 1u);
    // Taken after the failed call, so only a redraw by the cancel would change it. The cancel of
    // real geometry redraws the body once.
    const int redraws = zhost::Redraws(body_);
    creator->DeleteAllCreatedFeature();
    EXPECT_EQ(zhost::Redraws(body_), redraws);
    EXPECT_EQ(PartChildren(), (std::vector<std::string>{"PartBody"}));
  }
}

// Geometry of a maximum distance (type 1) reads the "PtMax" parameters, the
// others the "Pt" ones; the associative line and Cancel trace their steps.
TEST_F(GeomCreationTest, MaximumDistanceGeometryReadsPtMaxAndTracesItsSteps) {
  MeasureInPart();
  ZORIMoxParmFactory_var factory(&static_cast<ZORBaseUnknown&>(*zhost::MeasureContainer(partDoc_)));
  ZORIParmPublisher_var publisher(measure_);
  // Inside this test the name hides the fixture's Published(), so published values cannot be read
  // through it here.
  struct Published {
    const char* name;
    double si;
  };
  // Each of the twelve values is distinct enough to show which group was read. The PtMax ends
  // differ in x only, from 0.011 to 0.051, which gives a 40 mm line along x.
  for (const Published& p : {Published{"Pt1x", 0.001}, {"Pt1y", 0.002}, {"Pt1z", 0.003},
                             Published{"Pt2x", 0.004}, {"Pt2y", 0.005}, {"Pt2z", 0.006},
                             Published{"PtMax1x", 0.011}, {"PtMax1y", 0.012}, {"PtMax1z", 0.013},
                             Published{"PtMax2x", 0.051}, {"PtMax2y", 0.012}, {"PtMax2z", 0.013}})
    publisher->Append(factory->CreateReal(p.name, p.si));
  auto creator = Creator();
  struct Case {
    bool second;
    ZORMeasDistType type;
    double mm[3];
  };
  const Case cases[] = {{false, ZORMeasDistMaximum, {11, 12, 13}},
                        {true, ZORMeasDistMaximum, {51, 12, 13}},
                        {false, ZORMeasDistMinimum, {1, 2, 3}},
                        {true, ZORMeasDistMinimum, {4, 5, 6}}};
  for (const Case& c : cases) {
    ZORMathPoint ignored;
    // The coordinates passed are not used. Type and end together select the three names, and the
    // result must be their values times 1000.
    ASSERT_EQ(c.second ? creator->CreatePoint2(1, ignored, c.type)
                       : creator->CreatePoint1(1, ignored, c.type),
              S_OK);
    ExpectPoint(body_->Children().back(), c.mm[0], c.mm[1], c.mm[2]);
  }

  zhost::ActivateTrace("QELNTrace");
  zhost::ClearTraceLines();
  ZORMathPoint a(0, 0, 0), b(40, 0, 0);  // only their distance is read
  ASSERT_EQ(creator->CreateLine(1, a, b, ZORMeasDistMaximum), S_OK);
  // One lookup appears between the In and Out of the line, so the parameters of both ends are
  // fetched in a single call.
  EXPECT_EQ(zhost::TraceLines(),
            (std::vector<std::string>{"   In  ZORQelMeasureGeomCreation::CreateLine",
                                      "   In  ZORQelMeasureGeomCreation::GetMOXParamFromFeature",
                                      "   Out ZORQelMeasureGeomCreation::GetMOXParamFromFeature",
                                      "   Out ZORQelMeasureGeomCreation::CreateLine"}));
  ZORIMeasurableLine_var line(&static_cast<ZORBaseUnknown&>(*body_->Children().back()));
  ASSERT_TRUE(!!line);
  ZORMathPoint origin;
  ZORMathVector direction;
  line->GetOrigin(origin);
  line->GetDirection(direction);
  // The line starts at PtMax1, and the direction below runs towards PtMax2. Had the "Pt" group
  // been read, it would start at (1, 2, 3).
  EXPECT_NEAR(origin.DistanceTo(ZORMathPoint(11, 12, 13)), 0.0, 1e-9);
  EXPECT_NEAR(direction.GetX(), 1.0, 1e-9);

  zhost::ClearTraceLines();
  creator->DeleteAllCreatedFeature();
  EXPECT_EQ(zhost::TraceLines(),
            (std::vector<std::string>{"   In  ZORQelMeasureGeomCreation::DeleteAllCreatedFeature",
                                      "   Out ZORQelMeasureGeomCreation::DeleteAllCreatedFeature"}));
  zhost::ActivateTrace("QELNTrace", false);
  // The four single points, the line and its two supporting points are all gone, and the pad is
  // left.
  EXPECT_EQ(body_->Children().size(), 1u);
}
