// Copy data of measures: a measure copied into an assembly from the context
// of one of its sub-products stores paths that start at that sub-product;
// completing them adds the father products up to the root, writes them back
// and leaves the measure not up to date.
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORIWUDCopyData.h"
#include "frame/ZORApplicationFrame.h"
#include "math/ZORMathTransformation.h"
#include "support/PlacedBodies.h"
#include "support/UpdateKeys.h"
#include "zhost/Log.h"
#include "zhost/Moves.h"
#include "zhost/Visu.h"

namespace {

ZORMathTransformation Translation(double x, double y, double z) {
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
  return ZORMathTransformation(c);
}

class CopyDataTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The session's main window lives until the session closes.
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    // Root <- Sub <- Cell <- instance of the part.
    product_ = Doc("ZORProduct");
    root_ = zhost::RootProduct(product_);
    sub_ = zhost::AddSubAssembly(root_, "Sub", Translation(0, 0, 100));
    cell_ = zhost::AddSubAssembly(sub_, "Cell", Translation(0, 50, 0));
    instance_ = zhost::AddInstance(cell_, doc_);
  }
  // The canonical path of a pad of the instance, from the root.
  ZORPathElement* Full(ZORFeatureObject* pad) {
    return Keep(zhost::PathTo(pad, {sub_, cell_, instance_}));
  }
  // The same path as stored from the context of the sub-product Cell.
  ZORPathElement* FromCell(ZORFeatureObject* pad) {
    ZORPathElement* p = Keep(zhost::PathTo(pad, {sub_, cell_, instance_}));
    p->RemoveElement(root_);
    p->RemoveElement(sub_);
    return p;
  }
  static ZORResult ReRoot(ZORBaseUnknown* measure) {
    ZORIWUDCopyData_var copy(measure);
    EXPECT_TRUE(!!copy);
    return !copy ? E_NOINTERFACE : copy->ReRootSelections(nullptr, nullptr);
  }
  static std::vector<std::vector<std::string>> Stored(ZORISiMeasureInertia_var& m) {
    ZORListPtrZORPathElement paths;
    m->GetSelectionList(paths);
    std::vector<std::vector<std::string>> out;
    for (int k = 1; k <= paths.Size(); ++k) out.push_back(Aliases(paths[k]));
    ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
    return out;
  }
  static ZORMeasUpdateState State(ZORISiMeasureInertia_var& m) {
    ZORMeasUpdateState state = ZORMeasUpToDate;
    ZORQelMeasFeatServices::CheckMeasureUpdateState(m, state, 0);
    return state;
  }
  ZORDocument* product_ = nullptr;
  ZORProductObject* root_ = nullptr;
  ZORProductObject* sub_ = nullptr;
  ZORProductObject* cell_ = nullptr;
  ZORProductObject* instance_ = nullptr;
};

TEST_F(CopyDataTest, InertiaMeasureGainsTheFatherProductsOnce) {
  ZORISiMeasureInertia_var m = NewInertia(product_);
  ZORPathElement* path = FromCell(pad1_);
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  ASSERT_EQ(State(m), ZORMeasUpToDate);
  EXPECT_EQ(ReRoot(m), S_OK);
  const std::vector<std::vector<std::string>> full{Aliases(Full(pad1_))};
  EXPECT_EQ(Stored(m), full);
  EXPECT_EQ(full[0].front(), root_->AliasText());
  EXPECT_EQ(State(m), ZORMeasNotUpToDate);
  // The top is the root now: nothing more to add.
  EXPECT_EQ(ReRoot(m), E_FAIL);
  EXPECT_EQ(Stored(m), full);
}

// Several paths: one gained fathers, all are written back together.
TEST_F(CopyDataTest, InertiaMeasureWritesAllItsPathsBack) {
  ZORISiMeasureInertia_var m = NewInertia(product_);
  ZORPathElement* paths[] = {Full(pad2_), FromCell(pad1_)};
  ASSERT_EQ(m->SetSelection(paths, 2), S_OK);
  EXPECT_EQ(ReRoot(m), S_OK);
  EXPECT_EQ(Stored(m), (std::vector<std::vector<std::string>>{Aliases(Full(pad2_)),
                                                              Aliases(Full(pad1_))}));
  EXPECT_EQ(State(m), ZORMeasNotUpToDate);
}

// Left unchanged: a measure whose paths start below any product, and a
// broken measure (of shown elements only, with a hidden element).
TEST_F(CopyDataTest, InertiaMeasuresThatAreNotCompleted) {
  ZORISiMeasureInertia_var inPart = NewInertia(product_);
  ZORPathElement* inside = Keep(zhost::PathInActivePart(pad1_));
  ASSERT_EQ(inPart->SetSelection(&inside, 1), S_OK);
  const auto before = Stored(inPart);
  EXPECT_EQ(ReRoot(inPart), E_FAIL);
  EXPECT_EQ(Stored(inPart), before);
  EXPECT_EQ(State(inPart), ZORMeasUpToDate);

  ZORISiMeasureInertia_var broken = NewInertia(product_);
  ZORPathElement* path = FromCell(pad1_);
  ASSERT_EQ(broken->SetSelection(&path, 1), S_OK);
  ASSERT_EQ(ZORQelMeasFeatServices::SetMeasShownElemsStatus(broken, 1), S_OK);
  ASSERT_TRUE(zhost::SetStoredShow(body_, true));
  ASSERT_EQ(State(broken), ZORMeasBroken);
  const auto stored = Stored(broken);
  EXPECT_EQ(ReRoot(broken), E_FAIL);
  EXPECT_EQ(Stored(broken), stored);
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = 0;  // the process-wide option the state read

  ZORISiMeasureInertia_var empty = NewInertia(product_);
  EXPECT_EQ(ReRoot(empty), E_FAIL);
}

// A generic measure: once a selection gained fathers, that one and the
// selections after it are written back; a selection that could not be read
// is not written back empty.
TEST_F(CopyDataTest, GenericMeasureWritesBackFromTheFirstCompletedSelection) {
  enum Sel { kFull, kFromCell, kNone };
  struct Case {
    const char* name;
    Sel first, second;
    ZORResult rc;
    std::vector<std::string> written;  // the indices set, in order
  } cases[] = {
      {"first completed", kFromCell, kFull, S_OK, {"1", "2"}},
      {"second completed", kFull, kFromCell, S_OK, {"2"}},
      {"both completed", kFromCell, kFromCell, S_OK, {"1", "2"}},
      {"second unreadable", kFromCell, kNone, S_OK, {"1"}},
      {"nothing to complete", kFull, kFull, E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORISiMeasure_var g = NewGeneric(product_);
    auto pathOf = [&](Sel s, ZORFeatureObject* pad) -> ZORPathElement* {
      return s == kFull ? Full(pad) : s == kFromCell ? FromCell(pad) : nullptr;
    };
    ASSERT_EQ(g->SetSelection(1, pathOf(c.first, pad1_)), S_OK);
    ASSERT_EQ(g->SetSelection(2, pathOf(c.second, pad2_)), S_OK);
    zhost::ClearLog();
    EXPECT_EQ(ReRoot(g), c.rc);
    std::vector<std::string> written;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.area == "measure" && e.operation == "SetSelection") written.push_back(e.detail);
    EXPECT_EQ(written, c.written);
    for (int index : {1, 2}) {
      ZORPathElement* read = Keep(new ZORPathElement());
      Sel s = index == 1 ? c.first : c.second;
      if (s == kNone) {
        EXPECT_EQ(g->GetSelection(index, read), E_FAIL);
        continue;
      }
      EXPECT_EQ(g->GetSelection(index, read), S_OK);
      EXPECT_EQ(Aliases(read), Aliases(Full(index == 1 ? pad1_ : pad2_)));
    }
  }
}

// A multi-selection keeps its paths apart: each one is completed.
TEST_F(CopyDataTest, GenericMultiSelectionKeepsItsPaths) {
  ZORISiMeasure_var g = NewGeneric(product_);
  ZORListPtrZORPathElement paths;
  paths.Append(FromCell(pad1_));
  paths.Append(FromCell(pad2_));
  ASSERT_EQ(ZORQelMeasFeatServices::SetMultiSelection_i(1, g, paths), S_OK);
  EXPECT_EQ(ReRoot(g), S_OK);
  int k = 0, end = 0;
  for (ZORFeatureObject* pad : {pad1_, pad2_}) {
    ++k;
    SCOPED_TRACE(k);
    ZORPathElement* read = Keep(new ZORPathElement());
    ASSERT_EQ(ZORQelMeasFeatServices::GetSelectionInMultiSel_i(1, g, read, k), S_OK);
    EXPECT_EQ(Aliases(read), Aliases(Full(pad)));
    EXPECT_EQ(ZORQelMeasFeatServices::GetIndexValueInMultiSel_i(1, g, k, end), S_OK);
  }
  EXPECT_EQ(ZORQelMeasFeatServices::GetIndexValueInMultiSel_i(1, g, 3, end), E_FAIL);
  EXPECT_EQ(ReRoot(g), E_FAIL);
}

// A generic measure re-rooted reads not up to date, through its own check and
// the dispatching one; a broken one (of shown elements only, with a hidden
// element) is refused and left as it was: no selection written, no stamp
// marked.
TEST_F(CopyDataTest, GenericMeasureReRootedReadsNotUpToDateAndABrokenOneIsRefused) {
  using S = ZORQelMeasFeatServices;
  auto overall = [](ZORISiMeasure_var& g) {
    ZORMeasUpdateState all = ZORMeasUpToDate, selection = ZORMeasUpToDate, axis = ZORMeasUpToDate;
    EXPECT_EQ(S::CheckMeasureUpdateState(g, all, selection, axis), S_OK);
    return all;
  };
  auto stamps = [](ZORISiMeasure_var& g) {
    ZORRawCollInt list;
    S::GetUpdateStampList_i(1, g, list);
    std::vector<int> out;
    for (int i = 1; i <= list.Size(); ++i)
      out.push_back(list[i]);
    return out;
  };

  // Each selection with the features it measures and their stamps.
  auto select = [](ZORISiMeasure_var& g, int index, ZORPathElement* path) {
    ASSERT_EQ(g->SetSelection(index, path), S_OK);
    ASSERT_EQ(S::SetSpecObjList_i(index, g, path, 0), S_OK);
    ASSERT_EQ(S::SetUpdateStampList_i(index, g, path, 0), S_OK);
  };

  ZORISiMeasure_var g = NewGeneric(product_);
  select(g, 1, FromCell(pad1_));
  select(g, 2, FromCell(pad2_));
  ASSERT_EQ(overall(g), ZORMeasUpToDate);
  EXPECT_EQ(ReRoot(g), S_OK);
  EXPECT_EQ(overall(g), ZORMeasNotUpToDate);
  ZORMeasUpdateState any = ZORMeasUpToDate;
  EXPECT_EQ(S::CheckMeasureUpdateState(static_cast<ZORBaseUnknown*>(g), any), S_OK);
  EXPECT_EQ(any, ZORMeasNotUpToDate);
  for (int index : {1, 2}) {
    ZORPathElement* read = Keep(new ZORPathElement());
    ASSERT_EQ(g->GetSelection(index, read), S_OK);
    EXPECT_EQ(Aliases(read), Aliases(Full(index == 1 ? pad1_ : pad2_))) << index;
  }

  ZORISiMeasure_var broken = NewGeneric(product_);
  select(broken, 1, FromCell(pad1_));
  ASSERT_EQ(S::SetMeasShownElemsStatus(broken, 1), S_OK);
  ASSERT_TRUE(zhost::SetStoredShow(body_, true));
  ASSERT_EQ(overall(broken), ZORMeasBroken);
  const std::vector<int> before = stamps(broken);
  ASSERT_FALSE(before.empty());
  zhost::ClearLog();
  EXPECT_EQ(ReRoot(broken), E_FAIL);
  for (const zhost::LogEntry& e : zhost::Log())
    EXPECT_NE(e.operation, "SetSelection") << e.detail;
  EXPECT_EQ(stamps(broken), before);
  ZORPathElement* read = Keep(new ZORPathElement());
  ASSERT_EQ(broken->GetSelection(1, read), S_OK);
  EXPECT_EQ(Aliases(read), Aliases(FromCell(pad1_)));
  ASSERT_TRUE(zhost::SetStoredShow(body_, false));
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = 0; // the process-wide option the state read
}

// A measure stored from the context of a turned sub-product, once completed
// up to the root, measures at its next update in the root's frame, through
// the turns of every product above the part, and follows a move of the
// product above its old top.
TEST_F(CopyDataTest, ACompletedMeasureMeasuresInTheRootsFrame) {
  using namespace testsupport;
  constexpr double kSteel = 7800;
  EnableEveryUpdateKey();
  const Rigid sub = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
  const Rigid cell = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
  const Rigid instance = Turn(-2, 1, 3, 125 * M_PI / 180, -70, 10, 55);
  zhost::SetMaterial(zhost::PartOf(doc_), kSteel);
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* root = zhost::RootProduct(product);
  ZORProductObject* s = zhost::AddSubAssembly(root, "Turned", Host(sub));
  ZORProductObject* c = zhost::AddSubAssembly(s, "TurnedCell", Host(cell));
  ZORProductObject* i = zhost::AddInstance(c, doc_, Host(instance));
  ZORPathElement* path = Keep(zhost::PathTo(pad1_, {s, c, i}));
  path->RemoveElement(root);
  path->RemoveElement(s);
  ZORFrmEditor* editor = zhost::OpenInEditor(product);
  ZORISiMeasureInertia_var m = NewKeptVolumeMeasure("TurnedCell", "Pad.1", &path, 1);
  ASSERT_TRUE(!!m);

  const Body pad = Block({0, 0, 0, 10, 20, 30}, kSteel);
  auto expect = [&](const Body& b, const char* step) {
    SCOPED_TRACE(step);
    SetStale(m);
    ASSERT_EQ(UpdateMeasuresOf(product), S_OK);
    double mass = 0, g[3], six[6];
    m->GetMass(mass);
    m->GetCoFG(g[0], g[1], g[2]);
    m->GetInertiaMat(six[0], six[1], six[2], six[3], six[4], six[5]);
    EXPECT_NEAR(mass, b.mass, 1e-9 * b.mass);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(g[k], b.g[k], 1e-12) << k;
    const std::array<double, 6> want = Six(b.I);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(six[k], want[k], 1e-9 * b.I[0][0]) << k;
  };
  EXPECT_EQ(ReRoot(m), S_OK);
  expect(Placed(pad, Then(sub, Then(cell, instance))), "completed up to the root");
  const Rigid moved = Turn(3, -2, 1, 160 * M_PI / 180, -120, 90, 15);
  EXPECT_GE(zhost::MoveProduct(s, Host(moved)), 1);
  expect(Placed(pad, Then(moved, Then(cell, instance))), "the product above moved");
  m = nullptr;
  zhost::CloseEditor(editor);
}

}  // namespace
