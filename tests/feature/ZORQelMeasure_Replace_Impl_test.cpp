// Replacement of a measure's selected element: the check by measurable kind,
// its verdict carried to the replacement, the rewritten selections (their
// products kept, the other paths left alone) and the broken colour of a
// generic measure whose new element turns out unsuitable.
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasure_Replace_Impl.h"
#include "feature/ZORIReplace.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "math/ZORMathTransformation.h"
#include "support/PlacedBodies.h"
#include "zhost/Moves.h"
#include "zhost/Visu.h"

namespace {

class ReplaceTest : public FeatureTest {
 protected:
  void SetUp() override {
    // The main window, which a measurement reaches, lives with the session.
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    pad3_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 10, 10));
  }
  // Check then replace, as the host does; the check's answers are kept.
  struct Verdict {
    ZORResult check;
    int validity;
    int recheck;
  };
  static Verdict Check(ZORBaseUnknown* measure, ZORBaseUnknown* newElement,
                       ZORBaseUnknown* oldElement) {
    ZORIReplace_var replace(measure);
    ZORBaseUnknown_var n(newElement), o(oldElement);
    ZORUnicodeString message;
    int validity = -1;
    Verdict v{replace->CheckElement("role", n, message, validity, o), validity, 0};
    v.recheck = Impl(measure)->RecheckOnReplace();
    return v;
  }
  static ZORResult Replace(ZORBaseUnknown* measure, ZORBaseUnknown* newElement,
                           ZORBaseUnknown* oldElement) {
    ZORIReplace_var replace(measure);
    ZORBaseUnknown_var n(newElement), o(oldElement);
    return replace->ReplaceElement("role", n, o);
  }
  static ZORQelMeasure_Replace_Impl* Impl(ZORBaseUnknown* measure) {
    ZORIReplace_var replace(measure);
    return dynamic_cast<ZORQelMeasure_Replace_Impl*>(replace->GetImpl(0));
  }
  // A generic measure of one item on `path`, measuring its watched feature.
  ZORISiMeasure_var Generic(ZORPathElement* path, int kind = 0) {
    ZORISiMeasure_var m = NewGeneric();
    zhost::SetMeasureKind(m, kind);
    EXPECT_EQ(m->SetSelection(1, path), S_OK);
    ZORQelMeasFeatServices::SetSpecObjList_i(1, m, path, 0);
    ZORQelMeasFeatServices::SetUpdateStampList_i(1, m, path, 0);
    return m;
  }
  static std::vector<std::string> Selection(ZORISiMeasure_var& m, int which) {
    ZORPathElement_var path(new ZORPathElement());
    path->Release();
    m->GetSelection(which, path);
    return Aliases(path);
  }
  ZORFeatureObject* pad3_ = nullptr;
};

TEST_F(ReplaceTest, CheckComparesMeasurableKindsByGroup) {
  struct Case {
    const char* measure;  // "generic" of one item, or "inertia"
    int selected;
    int proposed;
    ZORResult check;
    int recheck;  // generic measures only
  };
  const Case cases[] = {
      {"generic", 5, 6, S_OK, 0},  {"generic", 9, 5, S_OK, 0},  {"generic", 5, 9, S_OK, 1},
      {"generic", 8, 10, S_OK, 0}, {"generic", 11, 11, S_OK, 0}, {"generic", 2, 2, S_OK, 0},
      {"generic", 5, 1, S_OK, 1},  {"generic", 11, 8, S_OK, 1},
      {"inertia", 5, 7, S_OK, 0},  {"inertia", 9, 5, E_FAIL, 0}, {"inertia", 5, 8, E_FAIL, 0},
      {"inertia", 2, 2, S_OK, 0},  {"inertia", 11, 11, E_FAIL, 0},
  };
  ZORPathElement* path = PathTo(pad1_);
  ZORISiMeasure_var generic = Generic(path);
  ZORISiMeasureInertia_var inertia = NewInertia();
  ASSERT_EQ(inertia->SetSelection(&path, 1), S_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.measure) + " " + std::to_string(c.selected) + " <- " +
                 std::to_string(c.proposed));
    zhost::SetMeasurableKind(pad1_, c.selected);
    zhost::SetMeasurableKind(pad3_, c.proposed);
    const bool isGeneric = std::string(c.measure) == "generic";
    ZORBaseUnknown* m = isGeneric ? static_cast<ZORBaseUnknown*>(static_cast<ZORISiMeasure*>(generic))
                                  : static_cast<ZORISiMeasureInertia*>(inertia);
    const Verdict v = Check(m, pad3_, pad1_);
    EXPECT_EQ(v.check, c.check);
    EXPECT_EQ(v.validity, c.check == S_OK ? 1 : 0);
    if (isGeneric) {
      EXPECT_EQ(v.recheck, c.recheck);
    }
  }

  // Null elements: refused by both operations.
  EXPECT_EQ(Check(generic, nullptr, pad1_).check, E_FAIL);
  EXPECT_EQ(Check(generic, pad3_, nullptr).validity, 0);
  EXPECT_EQ(Replace(generic, nullptr, pad1_), E_FAIL);
  EXPECT_EQ(Replace(inertia, pad3_, nullptr), E_FAIL);
}

// Between two items: accepted whatever the kinds, but the recheck is asked
// when both selections measure the same feature.
TEST_F(ReplaceTest, MeasureBetweenTwoItemsIsRecheckedOnlyWhenItMeasuresOneFeatureTwice) {
  ZORPathElement* first = PathTo(pad1_);
  ZORISiMeasure_var m = Generic(first, 1);
  ZORPathElement* second = PathTo(pad2_);
  ASSERT_EQ(m->SetSelection(2, second), S_OK);
  ZORQelMeasFeatServices::SetSpecObjList_i(2, m, second, 0);
  zhost::SetMeasurableKind(pad3_, 11);
  Verdict v = Check(m, pad3_, pad1_);
  EXPECT_EQ(v.check, S_OK);
  EXPECT_EQ(v.recheck, 0);

  ZORQelMeasFeatServices::SetSpecObjList_i(2, m, first, 0);
  v = Check(m, pad3_, pad1_);
  EXPECT_EQ(v.check, S_OK);
  EXPECT_EQ(v.validity, 1);
  EXPECT_EQ(v.recheck, 1);
  // The recheck of a measure between two items passes: the selection measuring
  // the old element is rewritten.
  EXPECT_EQ(Replace(m, pad3_, pad1_), S_OK);
  EXPECT_EQ(Impl(m)->RecheckOnReplace(), 0);
  EXPECT_EQ(Selection(m, 1), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.3"}));
}

TEST_F(ReplaceTest, GenericSelectionIsRewrittenUnderTheSameProducts) {
  ZORISiMeasure_var m = Generic(PathTo(pad1_));
  ZORPathElement* other = PathTo(pad2_);
  ASSERT_EQ(m->SetSelection(2, other), S_OK);
  ZORQelMeasFeatServices::SetSpecObjList_i(2, m, other, 0);
  ZORISpecObject_var feature(m);
  feature->SetUpToDate(1);
  ASSERT_EQ(Check(m, pad3_, pad1_).recheck, 0);
  const int redraws = zhost::Redraws(m);
  EXPECT_EQ(Replace(m, pad3_, pad1_), S_OK);
  // Only the selection that measured the old element changes; the part above
  // it stays on the path.
  EXPECT_EQ(Selection(m, 1), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.3"}));
  EXPECT_EQ(Selection(m, 2), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.2"}));
  EXPECT_FALSE(feature->IsUpToDate());
  EXPECT_EQ(zhost::Redraws(m), redraws + 1);
}

// After the replacement the generic measure watches the new element: a change
// of the new element marks it, a change of the old one no longer does.
TEST_F(ReplaceTest, GenericMeasureHearsTheNewElementOnly) {
  ZORISiMeasure_var m = Generic(PathTo(pad1_));
  m->RebuildSpecObjListAndSubscribe();
  ASSERT_EQ(Check(m, pad3_, pad1_).recheck, 0);
  ASSERT_EQ(Replace(m, pad3_, pad1_), S_OK);
  ZORListValZORISpecObject_var watched;
  ASSERT_EQ(ZORQelMeasFeatServices::GetSpecObjList_i(1, m, watched), S_OK);
  ASSERT_EQ(watched.Size(), 1);
  EXPECT_EQ(ZORIdentityOf(watched[1]), ZORIdentityOf(pad3_));

  auto firstStamp = [&m]() {
    ZORRawCollInt stamps;
    ZORQelMeasFeatServices::GetUpdateStampList_i(1, m, stamps);
    return stamps.Size() > 0 ? stamps[1] : 0;
  };
  ZORQelMeasFeatServices::SetUpdateStampList_i(1, m, PathTo(pad3_), 0);
  ASSERT_NE(firstStamp(), -1);
  zhost::Modify(pad1_, Box(0, 0, 0, 20, 20, 30));
  EXPECT_NE(firstStamp(), -1);
  zhost::Modify(pad3_, Box(0, 0, 0, 20, 10, 10));
  EXPECT_EQ(firstStamp(), -1);
}

// A generic measure whose first selection holds several paths keeps them
// apart: only the path of the old element is rewritten, and the measure then
// watches the new element and the untouched one.
TEST_F(ReplaceTest, GenericMultiSelectionRewritesOnlyThePathOfTheOldElement) {
  ZORISiMeasure_var m = NewGeneric();
  zhost::SetMeasureKind(m, 0);
  ZORListPtrZORPathElement paths;
  paths.Append(PathTo(pad1_));
  paths.Append(PathTo(pad2_));
  ASSERT_EQ(ZORQelMeasFeatServices::SetMultiSelection_i(1, m, paths), S_OK);
  ZORQelMeasFeatServices::SetSpecObjList_i(1, m, paths[1], 0);
  ZORQelMeasFeatServices::SetSpecObjList_i(1, m, paths[2], 1);
  ASSERT_EQ(Check(m, pad3_, pad1_).recheck, 0);
  EXPECT_EQ(Replace(m, pad3_, pad1_), S_OK);

  const std::vector<std::string> expected[2] = {{"Part1", "Part1", "PartBody", "Pad.3"},
                                                {"Part1", "Part1", "PartBody", "Pad.2"}};
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    ZORPathElement_var read(new ZORPathElement());
    read->Release();
    ASSERT_EQ(ZORQelMeasFeatServices::GetSelectionInMultiSel_i(1, m, read, k), S_OK);
    EXPECT_EQ(Aliases(read), expected[k - 1]);
  }
  int end = 0;
  EXPECT_EQ(ZORQelMeasFeatServices::GetIndexValueInMultiSel_i(1, m, 3, end), E_FAIL);
  ZORListValZORISpecObject_var watched;
  ASSERT_EQ(ZORQelMeasFeatServices::GetSpecObjList_i(1, m, watched), S_OK);
  std::vector<ZORBaseUnknown*> identities;
  for (int i = 1; i <= watched.Size(); ++i) identities.push_back(ZORIdentityOf(watched[i]));
  EXPECT_EQ(identities, (std::vector<ZORBaseUnknown*>{ZORIdentityOf(pad3_), ZORIdentityOf(pad2_)}));
}

TEST_F(ReplaceTest, UnsuitableElementShowsTheGenericMeasureBroken) {
  ZORISiMeasure_var m = Generic(PathTo(pad1_));
  zhost::SetMeasurableKind(pad3_, 9);
  ASSERT_EQ(Check(m, pad3_, pad1_).recheck, 1);
  EXPECT_EQ(Replace(m, pad3_, pad1_), S_OK);
  EXPECT_TRUE(Selection(m, 1).empty());  // cleared, not rewritten
  EXPECT_EQ(Impl(m)->RecheckOnReplace(), 1);

  // Accepted at the check against a selection of kind 9, refused by the
  // recheck against it: left as it was, still marked not up to date.
  ZORISiMeasure_var circle = Generic(PathTo(pad2_));
  zhost::SetMeasurableKind(pad2_, 9);
  zhost::SetMeasurableKind(pad3_, 5);
  ASSERT_EQ(Check(circle, pad3_, pad2_).recheck, 0);
  ZORISpecObject_var feature(circle);
  feature->SetUpToDate(1);
  EXPECT_EQ(Replace(circle, pad3_, pad2_), S_OK);
  EXPECT_EQ(Selection(circle, 1), (std::vector<std::string>{"Part1", "Part1", "PartBody", "Pad.2"}));
  EXPECT_FALSE(feature->IsUpToDate());
}

// An inertia measure of two paths in a product: only the path of the old
// element changes, under the same instance, so the next update measures the
// new element where the instance places it.
TEST_F(ReplaceTest, InertiaMeasureKeepsItsOtherPathsAndTheirPlacement) {
  ZORDocument* product = Doc("ZORProduct");
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 0, 0};
  ZORProductObject* inst = zhost::AddInstance(zhost::RootProduct(product), doc_,
                                              ZORMathTransformation(c));
  ZORPathElement* paths[2] = {Keep(zhost::PathTo(pad1_, {inst})), Keep(zhost::PathTo(pad2_, {inst}))};
  ZORISiMeasureInertia_var m = NewInertia(product);
  ASSERT_EQ(m->SetSelection(paths, 2), S_OK);
  m->RebuildSpecObjListAndSubscribe();
  ASSERT_EQ(Check(m, pad3_, pad1_).check, S_OK);
  EXPECT_EQ(Replace(m, pad3_, pad1_), S_OK);

  ZORListPtrZORPathElement stored;
  ASSERT_EQ(m->GetSelectionList(stored), S_OK);
  ASSERT_EQ(stored.Size(), 2);
  EXPECT_EQ(Aliases(stored[1]),
            (std::vector<std::string>{"Product1", "Part1.1", "Part1", "PartBody", "Pad.3"}));
  EXPECT_EQ(Aliases(stored[2]),
            (std::vector<std::string>{"Product1", "Part1.1", "Part1", "PartBody", "Pad.2"}));
  for (int i = 1; i <= stored.Size(); ++i) stored[i]->Release();

  // Marked, then measured: the cube of pad 3 (centre 5 mm in the part) and
  // the cube of pad 2 (centre 105 mm), 0.001 kg each, moved 100 mm along x.
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(m, state, 0);
  EXPECT_EQ(state, ZORMeasNotUpToDate);
  ZORISpecObject_var feature(m);
  feature->Update(nullptr);
  double x = 0, y = 0, z = 0;
  m->GetCoFG(x, y, z);
  EXPECT_NEAR(x, (0.105 + 0.205) / 2, 1e-12);
  double mass = 0;
  m->GetMass(mass);
  EXPECT_NEAR(mass, 0.002, 1e-12);
}

// The element of a part turned about a skew axis inside a turned
// sub-product, replaced by another pad of that part: the measure keeps both
// products above the part and measures the new pad where they place it, and
// follows a move of the sub-product.
TEST_F(ReplaceTest, ReplacedElementOfATurnedNestedPartIsMeasuredWherePlaced) {
  using namespace testsupport;
  const Rigid module = Turn(0, 1, 1, 70 * M_PI / 180, 200, -30, 40);
  const Rigid inner = Turn(1, 2, 2, 50 * M_PI / 180, 40, 25, -15);
  const Rigid moved = Turn(3, -2, 1, 160 * M_PI / 180, -120, 90, 15);
  ZORDocument* product = Doc("ZORProduct");
  ZORProductObject* sub =
      zhost::AddSubAssembly(zhost::RootProduct(product), "Module", Host(module));
  ZORProductObject* inst = zhost::AddInstance(sub, doc_, Host(inner));
  ZORPathElement* path = Keep(zhost::PathTo(pad1_, {sub, inst}));
  ZORISiMeasureInertia_var m = NewInertia(product);
  ASSERT_EQ(m->SetSelection(&path, 1), S_OK);
  m->RebuildSpecObjListAndSubscribe();
  ASSERT_EQ(Check(m, pad2_, pad1_).check, S_OK);
  EXPECT_EQ(Replace(m, pad2_, pad1_), S_OK);

  // Pad 2 is a 10 mm cube at x = 100 mm of the part; the part's density 1000 kg/m3.
  const Body cube = Block({100, 0, 0, 10, 10, 10}, 1000);
  const struct {
    const char* step;
    Rigid placement;
  } steps[] = {{"replaced", Then(module, inner)}, {"sub-product moved", Then(moved, inner)}};
  for (const auto& st : steps) {
    SCOPED_TRACE(st.step);
    if (&st != &steps[0]) {
      EXPECT_GE(zhost::MoveProduct(sub, Host(moved)), 1);
    }
    ZORISpecObject_var feature(m);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
    feature->Update(nullptr);
    const Body b = Placed(cube, st.placement);
    double mass = 0, g[3], six[6];
    m->GetMass(mass);
    m->GetCoFG(g[0], g[1], g[2]);
    m->GetInertiaMat(six[0], six[1], six[2], six[3], six[4], six[5]);
    EXPECT_NEAR(mass, b.mass, 1e-12);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(g[k], b.g[k], 1e-12) << k;
    const std::array<double, 6> want = Six(b.I);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(six[k], want[k], 1e-9 * b.I[0][0]) << k;
  }
}

}  // namespace
