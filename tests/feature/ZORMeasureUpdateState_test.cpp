// The update state of measures, their update-stamp subscriptions, their
// removal and product moves, driven through the stand-in's real stamps,
// events and product positions.
#include <gtest/gtest.h>

#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/LifeCycleObject.h"
#include "frame/ZORApplicationFrame.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathTransformation.h"
#include "vyx/ZORIVYXController.h"
#include "vyx/ZORIVYXUpdateObj.h"
#include "zhost/Vyx.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Log.h"
#include "zhost/Settings.h"
#include "zhost/Moves.h"
#include "zhost/Visu.h"
#include "zhost/AxisSystems.h"

namespace {

using S = ZORQelMeasFeatServices;

// The rotation part stays the identity, so instances placed or moved with this differ in position
// only, never in orientation.
ZORMathTransformation Shift(double x, double y, double z) {
  return ZORMathTransformation(ZORMath3x3Matrix::Identity(), ZORMathVector(x, y, z));
}

// Copies the 1-based host list into a 0-based vector, so a test can compare it whole against a
// braced list. The service's return code is dropped: a measure without stamps simply reads as an
// empty vector.
std::vector<int> Stamps(ZORISiMeasureInertia_var& m) {
  ZORRawCollInt stamps;
  S::GetUpdateStampList(m, stamps);
  std::vector<int> out;
  for (int i = 1; i <= stamps.Size(); ++i) out.push_back(stamps[i]);
  return out;
}

// The temporary handle is used without a null test, so the argument has to be an object that
// offers ZORISpecObject. Pads, axis systems and product instances are all passed here.
int Stamp(ZORBaseUnknown* feature) { return ZORISpecObject_var(feature)->GetUpdateStamp(); }

// Shared helpers for the three checks: Check looks at the selection's stamps, Axis at the
// reference axis system, Overall at both combined. Check (by default) and Overall leave the
// measure's own flag out, so a result comes from the stamps and not from a flag that an event has
// lowered.
class UpdateStateTest : public FeatureTest {
 protected:
  // A measure of the given paths (stamps stored by the selection).
  ZORISiMeasureInertia_var Measure(std::vector<ZORPathElement*> paths, ZORDocument* doc = nullptr) {
    ZORISiMeasureInertia_var m = NewInertia(doc);
    // The vector is a by-value parameter, so the array behind data() lives only until this helper
    // returns. EXPECT is used because gtest's ASSERT macros need a function returning void.
    EXPECT_EQ(m->SetSelection(paths.data(), static_cast<int>(paths.size())), S_OK);
    return m;
  }
  static ZORMeasUpdateState Check(ZORISiMeasureInertia_var& m, int noSelfCheck = 1,
                                  ZORMeasUpdateState in = ZORMeasUpToDate) {
    // The state is input as well as output: passing ZORMeasRefreshStamps asks the check to rewrite
    // stale stamps instead of reporting them. The return code is dropped, so tests that care about
    // E_FAIL call the service directly.
    ZORMeasUpdateState state = in;
    S::CheckMeasureUpdateState(m, state, noSelfCheck);
    return state;
  }
  static ZORMeasUpdateState Axis(ZORISiMeasureInertia_var& m) {
    ZORMeasUpdateState state = ZORMeasNoStamps;
    // The return code is ignored on purpose: a broken axis system answers 2 rather than S_OK, and
    // the test of that case calls the service itself.
    S::CheckMeasureASUpdateState(m, state);
    return state;
  }
  static ZORMeasUpdateState Overall(ZORISiMeasureInertia_var& m) {
    ZORMeasUpdateState overall, selection, axis;
    // The final 1 leaves the measure's own flag out. The combined call is expected to succeed even
    // when one of its parts is not up to date or is broken; only its overall state is handed back.
    EXPECT_EQ(S::CheckMeasureInertiaUpdateState(m, overall, selection, axis, 1), S_OK);
    return overall;
  }
};

// ---------------------------------------------------------------- stamps of the selection

TEST_F(UpdateStateTest, AModifiedBodyMakesTheMeasureNotUpToDate) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  const int stored = Stamp(pad1_);
  EXPECT_EQ(Stamps(m), std::vector<int>({stored}));
  ZORMeasUpdateState state = ZORMeasUpToDate;
  // With 0 as the last argument the measure's own flag counts too, so this also shows that a
  // freshly made measure is marked up to date.
  EXPECT_EQ(S::CheckMeasureUpdateState(m, state, 0), S_OK);
  EXPECT_EQ(state, ZORMeasUpToDate);

  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));  // the pad's stamp grows by one
  EXPECT_EQ(Stamp(pad1_), stored + 1);
  // The state goes in as ZORMeasUpToDate, left by the previous call, so this is a plain
  // comparison: with a stored stamp of n the pad now has n + 1, and the difference gives
  // ZORMeasNotUpToDate.
  EXPECT_EQ(S::CheckMeasureUpdateState(m, state, 1), S_OK);
  EXPECT_EQ(state, ZORMeasNotUpToDate);
  EXPECT_EQ(Overall(m), ZORMeasNotUpToDate);
  // The dispatching check on the feature sees the same.
  ZORMeasUpdateState any = ZORMeasUpToDate;
  // The cast picks the overload that takes any object and finds out for itself which kind of
  // measure it has.
  EXPECT_EQ(S::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(m), any), S_OK);
  EXPECT_EQ(any, ZORMeasNotUpToDate);
}

TEST_F(UpdateStateTest, AChangeOfAnotherPathOnlyShowsThroughItsOwnStamp) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_), PathTo(pad2_)});
  ASSERT_EQ(Stamps(m).size(), 2u);
  EXPECT_EQ(Check(m), ZORMeasUpToDate);
  // Only the second path's pad changes, so a check that stopped after the first matching stamp
  // would wrongly stay up to date.
  zhost::Modify(pad2_, Box(100, 0, 0, 5, 5, 5));
  EXPECT_EQ(Check(m), ZORMeasNotUpToDate);
}

TEST_F(UpdateStateTest, InputFourRefreshesTheChangedStamps) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  // The pad has moved from n to n + 1 while the list still holds n. The refresh request writes n +
  // 1 into the list and answers up to date, and the plain check below then finds equal stamps.
  EXPECT_EQ(Check(m, 1, ZORMeasRefreshStamps), ZORMeasUpToDate);
  EXPECT_EQ(Stamps(m), std::vector<int>({Stamp(pad1_)}));
  EXPECT_EQ(Check(m), ZORMeasUpToDate);
}

TEST_F(UpdateStateTest, TheMeasuresOwnFlagCountsUnlessLeftOut) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  // No stamp changes here, so the two checks below differ by the own flag alone: counted, it gives
  // not up to date; left out, the matching stamps decide.
  ZORISpecObject_var(m)->SetUpToDate(0);
  EXPECT_EQ(Check(m, 0), ZORMeasNotUpToDate);
  EXPECT_EQ(Check(m, 1), ZORMeasUpToDate);
}

TEST_F(UpdateStateTest, AMeasureWithoutStampsCannotBeChecked) {
  ZORISiMeasureInertia_var m = NewInertia();
  ZORMeasUpdateState state = ZORMeasUpToDate;
  // Without stamps there is nothing to compare, so the check fails and also overwrites the
  // incoming ZORMeasUpToDate with ZORMeasNoStamps.
  EXPECT_EQ(S::CheckMeasureUpdateState(m, state, 0), E_FAIL);
  EXPECT_EQ(state, ZORMeasNoStamps);
  ZORMeasUpdateState overall, selection, axis;
  // The combined check succeeds where the selection check alone failed. Neither the uncheckable
  // selection nor the absent axis system counts against the measure, so overall ends up to date;
  // only the dispatching check below tells that stamps are missing.
  EXPECT_EQ(S::CheckMeasureInertiaUpdateState(m, overall, selection, axis, 0), S_OK);
  EXPECT_EQ(selection, ZORMeasUpToDate);  // the failed check does not count
  EXPECT_EQ(axis, ZORMeasNoStamps);
  EXPECT_EQ(overall, ZORMeasUpToDate);
  ZORMeasUpdateState any = ZORMeasUpToDate;
  S::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(m), any);
  EXPECT_EQ(any, ZORMeasNoStamps);
}

// A selection whose stamps are gone reads the same as no selection at all:
// the stamp check cannot compare (3, failure), so the combined check keeps
// the selection state at 0 and only the dispatching check reports 3.
TEST_F(UpdateStateTest, ASelectionWithoutStampsCountsForNothingInTheCombinedState) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  // The selection itself stays; only the stamps stored with it are replaced by an empty list.
  ASSERT_EQ(S::SetUpdateStampList(m, ZORRawCollInt()), S_OK);
  ASSERT_TRUE(Stamps(m).empty());
  ZORMeasUpdateState state = ZORMeasUpToDate;
  EXPECT_EQ(S::CheckMeasureUpdateState(m, state, 0), E_FAIL);
  EXPECT_EQ(state, ZORMeasNoStamps);
  ZORMeasUpdateState overall, selection, axis;
  EXPECT_EQ(S::CheckMeasureInertiaUpdateState(m, overall, selection, axis, 0), S_OK);
  EXPECT_EQ(selection, ZORMeasUpToDate);
  EXPECT_EQ(axis, ZORMeasNoStamps);
  EXPECT_EQ(overall, ZORMeasUpToDate);
  ZORMeasUpdateState any = ZORMeasUpToDate;
  EXPECT_EQ(S::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(m), any), E_FAIL);
  EXPECT_EQ(any, ZORMeasNoStamps);
}

TEST_F(UpdateStateTest, AHiddenElementBreaksAMeasureOfShownElementsOnly) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  ASSERT_EQ(S::SetMeasShownElemsStatus(m, 1), S_OK);
  // The body is hidden, not the measured pad, so the check has to look further than the path's
  // leaf to find that the element is no longer shown.
  ASSERT_TRUE(zhost::SetStoredShow(body_, true));
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));  // not compared: the measure is broken
  // Asking for a refresh proves the order inside the check: the hidden element is found first and
  // ends it as broken, before a stamp is compared or rewritten.
  ZORMeasUpdateState state = ZORMeasRefreshStamps;
  EXPECT_EQ(S::CheckMeasureUpdateState(m, state, 0), S_OK);
  EXPECT_EQ(state, ZORMeasBroken);
  // This flag does not belong to one measure: it keeps what the latest check set, 1 for a measure
  // of shown elements only and 0 again after the check below with the status cleared.
  EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 1);
  EXPECT_NE(Stamps(m), std::vector<int>({Stamp(pad1_)}));  // nothing refreshed
  ASSERT_EQ(S::SetMeasShownElemsStatus(m, 0), S_OK);
  // The body is still hidden, but with the status back at 0 that no longer matters. The stamps are
  // compared again, and the pad's change from n to n + 1 comes to light.
  EXPECT_EQ(Check(m), ZORMeasNotUpToDate);
  EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 0);
}

TEST_F(UpdateStateTest, ANullMeasureFailsAtOnceWithStateZero) {
  ZORISiMeasureInertia_var none;
  // A value other than the expected one goes in, so the test can see that the null case resets the
  // state instead of leaving it alone.
  ZORMeasUpdateState state = ZORMeasRefreshStamps;
  EXPECT_EQ(S::CheckMeasureUpdateState(none, state, 0), E_FAIL);
  EXPECT_EQ(state, ZORMeasUpToDate);
  EXPECT_EQ(S::CheckMeasureASUpdateState(none, state), E_FAIL);
  ZORMeasUpdateState o, s, a;
  EXPECT_EQ(S::CheckMeasureInertiaUpdateState(none, o, s, a, 0), E_FAIL);
  ZORISpecObject_var noFeature;
  EXPECT_EQ(S::SetMeasureNotUptodate(noFeature), E_FAIL);
  ZORMeasUpdateState untouched = ZORMeasBroken;
  // A pad is an object but not a measure. The dispatching check then fails without writing the
  // state, unlike the null measure above, whose state is reset.
  EXPECT_EQ(S::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(pad1_), untouched), E_FAIL);
  EXPECT_EQ(untouched, ZORMeasBroken);
}

TEST_F(UpdateStateTest, NotUpToDateMarksTheFirstStampOnly) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_), PathTo(pad2_)});
  ASSERT_EQ(S::SetUpdateStampAxisSystem(m, PathTo(axis_)), S_OK);
  const int second = Stamp(pad2_);
  ZORISpecObject_var feature(m);
  EXPECT_EQ(S::SetMeasureNotUptodate(feature), S_OK);
  // One changed stamp is enough to make the whole measure stale, so the second entry keeps its
  // real value. The -1 differs from the pad's own stamp, which is why the check below reports the
  // change even with the own flag left out.
  EXPECT_EQ(Stamps(m), std::vector<int>({-1, second}));
  EXPECT_EQ(feature->IsUpToDate(nullptr), 0);
  EXPECT_EQ(Check(m), ZORMeasNotUpToDate);
  int axisStamp = 0;
  EXPECT_EQ(S::GetUpdateStampAxisSystem(m, axisStamp), S_OK);
  // The axis stamp still matches its feature: this call marks the selection only, whereas a
  // product move also sets the axis stamp to -1.
  EXPECT_EQ(axisStamp, Stamp(axis_));

  // An empty list has no stamp to mark: nothing written, still marked.
  ZORISiMeasureInertia_var empty = NewInertia();
  ZORISpecObject_var emptyFeature(empty);
  EXPECT_EQ(S::SetMeasureNotUptodate(emptyFeature), S_OK);
  EXPECT_TRUE(Stamps(empty).empty());
  EXPECT_EQ(emptyFeature->IsUpToDate(nullptr), 0);
}

// ---------------------------------------------------------------- the reference axis system

TEST_F(UpdateStateTest, AChangedAxisSystemIsNoticed) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  EXPECT_EQ(Axis(m), ZORMeasNoStamps);  // no axis system yet
  // One call stores the path, the feature and the stamp of the axis system. The next two tests
  // take away the feature or the path to see what the check falls back on.
  ASSERT_EQ(m->SetASystemPathElem(PathTo(axis_)), S_OK);
  EXPECT_EQ(Axis(m), ZORMeasUpToDate);
  EXPECT_EQ(Overall(m), ZORMeasUpToDate);

  zhost::Modify(axis_, Box(0, 0, 0, 1, 1, 1));
  EXPECT_EQ(Axis(m), ZORMeasNotUpToDate);
  EXPECT_EQ(Check(m), ZORMeasUpToDate);       // the selection did not change
  EXPECT_EQ(Overall(m), ZORMeasNotUpToDate);  // but the measure did
}

TEST_F(UpdateStateTest, WithoutTheAxisFeatureTheFeatureOnItsPathDecides) {
  // Older measures keep the axis-system stamp and path but no feature.
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  ASSERT_EQ(m->SetASystemPathElem(PathTo(axis_)), S_OK);
  // Only the stored feature goes; path and stamp remain, so the check reaches the axis system
  // through the path and compares the stamp found there.
  ASSERT_EQ(S::RemoveSpecObjAxisSystem(m), S_OK);
  EXPECT_EQ(Axis(m), ZORMeasUpToDate);
  zhost::Modify(axis_, Box(0, 0, 0, 1, 1, 1));
  EXPECT_EQ(Axis(m), ZORMeasNotUpToDate);
  // The -1 of a product move reads as a change too.
  int marked = -1;
  ASSERT_EQ(S::SetUpdateStampAxisSystem(m, marked), S_OK);
  EXPECT_EQ(Axis(m), ZORMeasNotUpToDate);
}

TEST_F(UpdateStateTest, AStoredAxisStampWithoutItsPathIsBroken) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  // The value 7 is arbitrary. What counts is that a stamp exists while no axis path was ever set.
  int stamp = 7;
  ASSERT_EQ(S::SetUpdateStampAxisSystem(m, stamp), S_OK);
  ZORMeasUpdateState state = ZORMeasUpToDate;
  // A broken axis system has its own return value, 2, which is neither S_OK nor E_FAIL. In the
  // combined state below it counts as not up to date, not as broken.
  EXPECT_EQ(S::CheckMeasureASUpdateState(m, state), 2);
  EXPECT_EQ(state, ZORMeasBroken);
  EXPECT_EQ(Overall(m), ZORMeasNotUpToDate);
}

// ---------------------------------------------------------------- generic measures

TEST_F(UpdateStateTest, AGenericMeasureFollowsItsStampsToo) {
  ZORISiMeasure_var g = NewGeneric();
  ZORMeasUpdateState state = ZORMeasUpToDate;
  S::CheckMeasureUpdateState(g, state);
  EXPECT_EQ(state, ZORMeasNoStamps);
  ZORMeasUpdateState overall, selection, axis;
  S::CheckMeasureUpdateState(g, overall, selection, axis);
  // Unlike an inertia measure, whose combined state stays up to date without stamps, a generic
  // measure passes ZORMeasNoStamps on as its overall state.
  EXPECT_EQ(overall, ZORMeasNoStamps);

  // A generic measure needs three calls, for the path, its features and their stamps, each with
  // the same index 1. For an inertia measure SetSelection alone leaves the stamps stored.
  ASSERT_EQ(g->SetSelection(1, PathTo(pad1_)), S_OK);
  ASSERT_EQ(S::SetSpecObjList_i(1, g, PathTo(pad1_), 0), S_OK);
  ASSERT_EQ(S::SetUpdateStampList_i(1, g, PathTo(pad1_), 0), S_OK);
  EXPECT_EQ(S::CheckMeasureUpdateState(g, state), S_OK);
  EXPECT_EQ(state, ZORMeasUpToDate);
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  S::CheckMeasureUpdateState(g, state);
  EXPECT_EQ(state, ZORMeasNotUpToDate);
  ZORMeasUpdateState any = ZORMeasUpToDate;
  EXPECT_EQ(S::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(g), any), S_OK);
  EXPECT_EQ(any, ZORMeasNotUpToDate);
}

// ---------------------------------------------------------------- products: a small assembly

class AssemblyTest : public UpdateStateTest {
 protected:
  void SetUp() override {
    // The base goes first because doc_ must exist before it can be placed in the product. Both
    // instances show the same document, so changing pad1_ changes it in both, while moving an
    // instance affects that one alone.
    UpdateStateTest::SetUp();
    asm_ = Doc("ZORProduct");
    root_ = zhost::RootProduct(asm_);
    inst1_ = zhost::AddInstance(root_, doc_);
    inst2_ = zhost::AddInstance(root_, doc_, Shift(0, 200, 0));
  }
  ZORPathElement* In(ZORBaseUnknown* object, ZORProductObject* instance) {
    // The same pad gives a different path for each instance, and it is the instance on the path
    // that decides which product's move the measure hears.
    return Keep(zhost::PathTo(object, {instance}));
  }
  ZORDocument* asm_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* inst1_ = nullptr;
  ZORProductObject* inst2_ = nullptr;
};

TEST_F(AssemblyTest, AMovedProductLeavesTheSingleMinusOneAndTheAxisStampMinusOne) {
  ZORISiMeasureInertia_var m = Measure({In(pad1_, inst1_)}, asm_);
  ASSERT_EQ(m->SetASystemPathElem(In(axis_, inst1_)), S_OK);
  EXPECT_EQ(Overall(m), ZORMeasUpToDate);

  // A product nobody watches: nothing told.
  EXPECT_EQ(zhost::MoveProduct(inst2_, Shift(0, 300, 0)), 0);
  EXPECT_EQ(Overall(m), ZORMeasUpToDate);

  const int instStamp = Stamp(inst1_);
  EXPECT_EQ(zhost::MoveProduct(inst1_, Shift(50, 0, 0)), 1);
  EXPECT_EQ(Stamp(inst1_), instStamp + 1);
  // The pad itself has not changed, only its position in the assembly, so its stamp could not
  // reveal the move. The -1 written here, and into the axis stamp, is what makes the later checks
  // read not up to date.
  EXPECT_EQ(Stamps(m), std::vector<int>({-1}));
  int axisStamp = 0;
  EXPECT_EQ(S::GetUpdateStampAxisSystem(m, axisStamp), S_OK);
  EXPECT_EQ(axisStamp, -1);
  EXPECT_EQ(ZORISpecObject_var(m)->IsUpToDate(nullptr), 0);
  EXPECT_EQ(Check(m), ZORMeasNotUpToDate);
  EXPECT_EQ(Axis(m), ZORMeasNotUpToDate);
  EXPECT_EQ(Overall(m), ZORMeasNotUpToDate);
  EXPECT_GE(zhost::Redraws(m), 1);
}

// The settings repository and the main window that a recompute reaches live
// with the session: they are made before the live-object count.
class AutoUpdateTest : public AssemblyTest {
 protected:
  void SetUp() override {
    settings_ = zhost::Settings().Create("MeasureSettings");
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    // The base set-up runs last, because it takes the live-object count and the objects made above
    // must already be in it.
    AssemblyTest::SetUp();
  }
  ZORSettingRepository* settings_ = nullptr;
};

TEST_F(AutoUpdateTest, WithTheProductKeyOnAMoveUpdatesTheMeasureAtOnce) {
  ZORSettingRepository* settings = settings_;
  const int on = 1, off = 0;
  // The key has to be on before the move, since it decides whether the measure is only marked or
  // recomputed at once.
  settings->WriteSetting("CheckUpdateProd", &on, 1, 0);
  ZORISiMeasureInertia_var m = Measure({In(pad1_, inst1_)}, asm_);
  EXPECT_EQ(zhost::MoveProduct(inst1_, Shift(50, 0, 0)), 1);
  // The update rebuilt the measure: its stamps are current again.
  EXPECT_EQ(Stamps(m), std::vector<int>({Stamp(pad1_)}));
  EXPECT_EQ(ZORISpecObject_var(m)->IsUpToDate(nullptr), 1);
  EXPECT_EQ(Check(m, 0), ZORMeasUpToDate);
  // The repository lives as long as the session, so the key is switched off again to keep later
  // tests from recomputing on a move.
  settings->WriteSetting("CheckUpdateProd", &off, 1, 0);
}

TEST_F(AssemblyTest, TheProductsOfEveryPathAreWatched) {
  ZORISiMeasureInertia_var m =
      Measure({In(pad1_, inst1_), In(pad2_, inst2_)}, asm_);
  ZORIVYXUpdateObj_var update(m);
  ASSERT_TRUE(!!update);
  ZORListValZORBaseUnknown_var products;
  EXPECT_EQ(update->GetWatchedProducts(products), S_OK);
  // An ASSERT, because the indexed reads below need both entries. The products come in the order
  // of the paths, and the list counts from 1.
  ASSERT_EQ(products.Size(), 2);
  EXPECT_EQ(ZORIdentityOf(products[1]), static_cast<ZORBaseUnknown*>(inst1_));
  EXPECT_EQ(ZORIdentityOf(products[2]), static_cast<ZORBaseUnknown*>(inst2_));
  // The first path's product moves: the measure hears it.
  EXPECT_EQ(zhost::MoveProduct(inst1_, Shift(10, 0, 0)), 1);
  // A move replaces the whole list by a single -1: two stored stamps become one entry.
  // SetMeasureNotUptodate differs in this, keeping the list's length and overwriting its first
  // entry.
  EXPECT_EQ(Stamps(m), std::vector<int>({-1}));
}

TEST_F(AssemblyTest, ALeafProductWithChildrenWatchesTheChildren) {
  // The path consists of the root product alone, so its leaf has children, and these two instances
  // are watched in its place.
  ZORISiMeasureInertia_var leafIsRoot = Measure({PathOf({root_})}, asm_);
  ZORListValZORBaseUnknown_var products;
  EXPECT_EQ(ZORIVYXUpdateObj_var(leafIsRoot)->GetWatchedProducts(products), S_OK);
  ASSERT_EQ(products.Size(), 2);
  EXPECT_EQ(ZORIdentityOf(products[1]), static_cast<ZORBaseUnknown*>(inst1_));
  EXPECT_EQ(ZORIdentityOf(products[2]), static_cast<ZORBaseUnknown*>(inst2_));

  // A second path to the same product finds its children listed already:
  // the product itself is not added beside them.
  ZORISiMeasureInertia_var twice = Measure({PathOf({root_}), PathOf({root_})}, asm_);
  // The list still holds two products from the call above. Its size stays 2 and does not grow to
  // 4, so the call replaces the content rather than adding to it.
  EXPECT_EQ(ZORIVYXUpdateObj_var(twice)->GetWatchedProducts(products), S_OK);
  ASSERT_EQ(products.Size(), 2);
  EXPECT_EQ(ZORIdentityOf(products[1]), static_cast<ZORBaseUnknown*>(inst1_));
  EXPECT_EQ(ZORIdentityOf(products[2]), static_cast<ZORBaseUnknown*>(inst2_));

  ZORISiMeasureInertia_var nothing = NewInertia(asm_);
  EXPECT_EQ(ZORIVYXUpdateObj_var(nothing)->GetWatchedProducts(products), E_FAIL);
  // Even the failing call empties the list, so a caller who overlooks E_FAIL does not go on with
  // the products of another measure.
  EXPECT_EQ(products.Size(), 0);
}

// ---------------------------------------------------------------- subscriptions

TEST_F(AssemblyTest, ASelectionEndingAtAProductIsMarkedOnTheUpdateStampEvent) {
  // [root, instance]: the leaf is a product; the instances' parts are heard.
  ZORISiMeasureInertia_var m = Measure({PathOf({root_, inst1_})}, asm_);
  const int stored = Stamp(inst1_);
  EXPECT_EQ(Stamps(m), std::vector<int>({stored}));
  EXPECT_EQ(m->RebuildSpecObjListAndSubscribe(), S_OK);
  // Taken after subscribing, so the comparison below sees only redraws caused by the change of the
  // pad.
  const int redraws = zhost::Redraws(m);

  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));  // the part's stamp grows
  // The stored stamp is the instance's, not the pad's, so comparing stamps would not show a change
  // inside the part. The event therefore marks the list with -1.
  EXPECT_EQ(Stamps(m), std::vector<int>({-1}));
  EXPECT_GT(zhost::Redraws(m), redraws);
  EXPECT_EQ(Check(m), ZORMeasNotUpToDate);

  // Unsubscribing removes the listed features only: the part is still heard.
  EXPECT_EQ(m->UnsubscribeSpecObjects(), S_OK);
  const int after = zhost::Redraws(m);
  zhost::Modify(pad1_, Box(0, 0, 0, 30, 20, 30));
  EXPECT_GT(zhost::Redraws(m), after);
}

TEST_F(AssemblyTest, AnInstanceWithoutItsPartIsSkipped) {
  // Both instances are unloaded, as both refer to the document whose pad is changed below; no way
  // to its part is left through the assembly.
  zhost::SetUnloaded(inst1_);
  zhost::SetUnloaded(inst2_);
  ZORISiMeasureInertia_var m = Measure({PathOf({root_, inst1_})}, asm_);
  // Only the listed instance is heard; no part is reached.
  EXPECT_EQ(m->RebuildSpecObjListAndSubscribe(), S_OK);
  const std::vector<int> stored = Stamps(m);
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_EQ(Stamps(m), stored);
}

TEST_F(AssemblyTest, ASelectionInsideAPartIsOnlyRedrawn) {
  ZORISiMeasureInertia_var m = Measure({In(pad1_, inst1_)}, asm_);
  const std::vector<int> stored = Stamps(m);
  EXPECT_EQ(m->RebuildSpecObjListAndSubscribe(), S_OK);
  const int redraws = zhost::Redraws(m);
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_EQ(Stamps(m), stored);  // not marked: the stamps tell the change
  EXPECT_GT(zhost::Redraws(m), redraws);
  // The mark is not needed here: the list holds the pad's own stamp n, and the pad now has n + 1,
  // so plain comparison finds the change.
  EXPECT_EQ(Check(m), ZORMeasNotUpToDate);

  // Unsubscribed: the listed feature is no longer heard.
  EXPECT_EQ(m->UnsubscribeSpecObjects(), S_OK);
  const int after = zhost::Redraws(m);
  zhost::Modify(pad1_, Box(0, 0, 0, 30, 20, 30));
  // Equal this time: the pad was the listed feature, so unsubscribing silences it, while a
  // selection ending at a product goes on hearing the part.
  EXPECT_EQ(zhost::Redraws(m), after);
}

TEST_F(UpdateStateTest, SubscribingANullFeatureFails) {
  ZORISiMeasureInertia_var m = NewInertia();
  ZORISpecObject_var none;
  EXPECT_EQ(m->SubscribeUpdateStamp(none), E_FAIL);
  ZORISpecObject_var pad(pad1_);
  // The pad is subscribed directly although this measure has no selection, so the redraw below
  // comes from the subscription alone.
  EXPECT_EQ(m->SubscribeUpdateStamp(pad), S_OK);
  const int redraws = zhost::Redraws(m);
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_GT(zhost::Redraws(m), redraws);
}

TEST_F(UpdateStateTest, AListRebuiltFromTheSelectionIsHeardFromTheNextCall) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  ASSERT_EQ(S::RemoveSpecObj(m), S_OK);
  // With the feature list removed, this first call only builds and stores it again from the
  // selection's path. The second call finds the stored list and subscribes to its features.
  m->RebuildSpecObjListAndSubscribe();
  ZORListValZORISpecObject_var features;
  EXPECT_EQ(S::GetSpecObjList(m, features), S_OK);  // stored again
  int redraws = zhost::Redraws(m);
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_EQ(zhost::Redraws(m), redraws);  // not heard yet
  EXPECT_EQ(m->RebuildSpecObjListAndSubscribe(), S_OK);
  // A new baseline: the redraw expected next must come from the second change, after the
  // subscription.
  redraws = zhost::Redraws(m);
  zhost::Modify(pad1_, Box(0, 0, 0, 30, 20, 30));
  EXPECT_GT(zhost::Redraws(m), redraws);
}

// ---------------------------------------------------------------- removal

TEST_F(UpdateStateTest, RemovalAnnouncesTheDeletionAndDropsTheSubscriptions) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  ASSERT_EQ(m->RebuildSpecObjListAndSubscribe(), S_OK);
  ZORMeasureContainerObject* cont = zhost::MeasureContainer(doc_);
  ASSERT_EQ(cont->Members().size(), 1u);
  // Cleared just before the removal, so that the count below contains its events and nothing from
  // the set-up.
  zhost::ClearLog();
  LifeCycleObject_var(m)->remove(0);
  EXPECT_TRUE(cont->Members().empty());
  int deletions = 0;
  for (const auto& e : zhost::Log())
    if (e.operation == "ZORSiMuDeleteModelEvent") ++deletions;
  EXPECT_EQ(deletions, 1);
  // The test gives up its own handle, so that the change below would run into any callback still
  // subscribed for the removed measure.
  m = nullptr;  // the measure goes with its extensions and their callbacks
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));  // nobody left to call
}

TEST_F(UpdateStateTest, RemovalTakesTheMeasureOffTheMoveController) {
  ZORISiMeasureInertia_var m = Measure({PathTo(pad1_)});
  ZORISiMeasureInertia_var other = Measure({PathTo(pad2_)});
  ZORIVYXController_var controller(static_cast<ZORBaseUnknown*>(doc_));
  ASSERT_TRUE(!!controller);
  int mask = 0x1;
  ASSERT_EQ(controller->DeclareListener(m, zhost::PartOf(doc_), &mask, 0), S_OK);
  // The same measure listens on two objects, so the removal has to drop both entries and not stop
  // at the first. Of the three declared, only the one of the other measure may remain.
  ASSERT_EQ(controller->DeclareListener(m, pad1_, &mask, 0), S_OK);
  ASSERT_EQ(controller->DeclareListener(other, zhost::PartOf(doc_), &mask, 0), S_OK);
  ASSERT_EQ(zhost::Vyx(doc_).Entries().size(), 3u);
  LifeCycleObject_var(m)->remove(1);  // also when the document closes
  const std::vector<zhost::VyxEntry> left = zhost::Vyx(doc_).Entries();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].listener, ZORIdentityOf(other));
}

TEST_F(UpdateStateTest, ClosingOrAClipSourceSendsNoDeletionEvent) {
  ZORISiMeasureInertia_var closing = Measure({PathTo(pad1_)});
  ZORISiMeasureInertia_var clipped = Measure({PathTo(pad2_)});
  zhost::SetClipSource(zhost::MeasureContainer(doc_));
  zhost::ClearLog();
  LifeCycleObject_var(closing)->remove(1);
  // The argument 0 would normally announce the deletion, as the removal test above shows; here the
  // container's mark as a clip source holds the event back.
  LifeCycleObject_var(clipped)->remove(0);
  for (const auto& e : zhost::Log()) EXPECT_NE(e.operation, "ZORSiMuDeleteModelEvent");
  // Only the event is withheld: both measures still leave the container.
  EXPECT_TRUE(zhost::MeasureContainer(doc_)->Members().empty());
  zhost::SetClipSource(zhost::MeasureContainer(doc_), false);
}

// The axis system of a generic measure, as the measure commands store it
// (its feature and its path) with a stamp: followed through its feature;
// without the feature, through the first feature above the path's leaf;
// without a readable path while a stamp is stored, broken.
TEST_F(UpdateStateTest, AGenericMeasureFollowsItsAxisSystemThroughItsPath) {
  ZORISiMeasure_var g = NewGeneric();
  ZORMeasUpdateState state = ZORMeasUpToDate;
  EXPECT_EQ(S::CheckMeasureASUpdateState(g, state), S_OK);
  EXPECT_EQ(state, ZORMeasNoStamps);

  ZORListPtrZORPathElement none;
  ZORListValZORMathPoint points;
  // Both lists are empty, as only the axis path matters here. This call does not stand for the
  // stamp, which is stored separately below; without one the axis check reads ZORMeasNoStamps.
  ASSERT_EQ(S::UpdateDataForMeasureFeature(g, none, ZORUnicodeString("A"), ZORUnicodeString("B"),
                                           PathTo(axis_), 0, ZORSiCalculationExact, points),
            S_OK);
  ASSERT_EQ(S::SetUpdateStampAxisSystem(g, PathTo(axis_)), S_OK);
  EXPECT_EQ(S::CheckMeasureASUpdateState(g, state), S_OK);
  EXPECT_EQ(state, ZORMeasUpToDate);
  // The origin moves to z = 50 with unchanged directions, and the axis feature's stamp then no
  // longer matches the stored one.
  zhost::MoveAxisSystem(axis_, ZORMathAxis(ZORMathPoint(0, 0, 50), ZORMathVector(1, 0, 0),
                                           ZORMathVector(0, 1, 0), ZORMathVector(0, 0, 1)));
  EXPECT_EQ(S::CheckMeasureASUpdateState(g, state), S_OK);
  EXPECT_EQ(state, ZORMeasNotUpToDate);

  // Without its feature: the path's leaf watches; -1 always reads changed.
  ASSERT_EQ(S::SetUpdateStampAxisSystem(g, PathTo(axis_)), S_OK);
  ASSERT_EQ(S::RemoveSpecObjAxisSystem(g), S_OK);
  EXPECT_EQ(S::CheckMeasureASUpdateState(g, state), S_OK);
  EXPECT_EQ(state, ZORMeasUpToDate);
  int marked = -1;
  ASSERT_EQ(S::SetUpdateStampAxisSystem(g, marked), S_OK);
  EXPECT_EQ(S::CheckMeasureASUpdateState(g, state), S_OK);
  EXPECT_EQ(state, ZORMeasNotUpToDate);

  // The path gone while a stamp is stored: broken, and the overall state 1.
  ASSERT_EQ(g->SetAxisSystemPath(nullptr), S_OK);
  EXPECT_EQ(S::CheckMeasureASUpdateState(g, state), 2);
  EXPECT_EQ(state, ZORMeasBroken);
}

}  // namespace
