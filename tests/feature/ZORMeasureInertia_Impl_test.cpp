// The inertia measure feature: its getters and setters, its stored format
// through a save and a reload, older documents and the selection store.
#include <array>

#include "FeatureFixture.h"
#include "ZORMeasureInertia_Impl.h"
#include "ZORQelMeasFeatServices.h"
#include "feature/ZORIBuild.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "navig/ZORNavigNode.h"

namespace {

using Keys = ZORKeySetZORSiMuStUpDocument;
using Services = ZORQelMeasFeatServices;

// Round-trip tests on one document held by the base fixture: values go in through the setters,
// Reload swaps the document for a copy read from disk, and the getters must answer the same. The
// static helpers look beneath the interface at the raw stored lists, so a test can tell a wrong
// storage layout from a wrong getter. After Reload, doc_ is the loaded document, while fixture
// members such as pad1_ still belong to the closed one and must not be used for new paths.
class InertiaMeasureTest : public FeatureTest {
 protected:
  // Saves the document, closes it and loads the file into a fresh document;
  // answers the measure at `position` of the loaded container.
  ZORISiMeasureInertia_var Reload(int position = 1) {
    // The order matters. The paths refer to objects of the document, so they go before it closes,
    // and doc_ leaves docs_ first so that the list never holds a closed document. doc_ has to be
    // in docs_ at this point, because erase needs a valid iterator.
    const std::string file = TempFile("measure.zdoc");
    std::string message;
    EXPECT_EQ(zhost::SaveDocument(doc_, file, &message), S_OK) << message;
    paths_.clear();
    docs_.erase(std::find(docs_.begin(), docs_.end(), doc_));
    zhost::CloseDocument(doc_);
    doc_ = nullptr;
    EXPECT_EQ(zhost::LoadDocument(file, doc_, &message), S_OK) << message;
    // The EXPECT above reports a failed load but does not stop, so a null measure is returned and
    // the caller's ASSERT ends the test.
    if (!doc_) return nullptr;
    docs_.push_back(doc_);
    const auto& members = doc_->MeasureContainer()->Members();
    // Positions count from 1 and Members() from 0. A position outside the container makes at()
    // throw instead of reading past the end.
    return ZORISiMeasureInertia_var(members.at(position - 1));
  }
  // The stored values of a list attribute of the measure's feature.
  static std::vector<int> StoredInts(ZORISiMeasureInertia* m, const char* name) {
    auto* f = dynamic_cast<ZORSpecModelObject*>(ZORIdentityOf(m));
    // GetKey hands over a reference and the smart pointer takes its own, so one Release balances
    // the count and the key stays usable below.
    ZORSpecAttrKey_var key(Keys::GetKey(f, name));
    if (key) key->Release();
    std::vector<int> out;
    f->GetListOfIntegers(key, out);
    return out;
  }
  // Counts the entries without reading them, so it serves lists of integers and lists of doubles
  // alike.
  static int StoredSize(ZORISiMeasureInertia* m, const char* name) {
    auto* f = dynamic_cast<ZORSpecModelObject*>(ZORIdentityOf(m));
    ZORSpecAttrKey_var key(Keys::GetKey(f, name));
    if (key) key->Release();
    return f->GetListSize(key);
  }
  // The paths of the measure, one by one, as alias lists.
  static std::vector<std::vector<std::string>> PathsOf(ZORISiMeasureInertia* m, ZORResult* rc = nullptr) {
    // GetSelectionList fills a list that counts from 1 and whose paths belong to the caller. Each
    // path is released as soon as its aliases are copied out, so the result holds plain strings
    // and can be compared after the measure is gone.
    ZORListPtrZORPathElement list;
    ZORResult r = m->GetSelectionList(list);
    if (rc) *rc = r;
    std::vector<std::vector<std::string>> out;
    for (int i = 1; i <= list.Size(); ++i) {
      out.push_back(Aliases(list[i]));
      list[i]->Release();
    }
    return out;
  }
};

using Names = std::vector<std::string>;

TEST_F(InertiaMeasureTest, EveryGetterAnswersTheSameAfterSaveAndReload) {
  // Each change raises the stamp of the pad and of the body that holds it. Two changes take the
  // body from 1 to 3 and each pad from 1 to 2, so the stamps checked at the end differ from those
  // of untouched objects. Both changes must come before SetSelection, which records the stamps.
  zhost::Modify(pad1_, Box(0, 0, 0, 10, 20, 30));   // Pad.1 2, PartBody 2
  zhost::Modify(pad2_, Box(100, 0, 0, 10, 10, 10));  // Pad.2 2, PartBody 3
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_TRUE(!!m);
  ZORBRepElement* face = zhost::Face(pad1_, 2);
  ZORPathElement* onFace = PathTo(face);
  // The test's own reference to the face ends here; from now on the face is reached through the
  // path.
  face->Release();
  ZORPathElement* paths[3] = {onFace, PathTo(pad2_), PathTo(body_)};  // 5, 4 and 3 elements
  ASSERT_EQ(m->SetSelection(paths, 3), S_OK);
  ASSERT_EQ(m->SetASystemPathElem(PathTo(axis_)), S_OK);
  ZORISpecObject_var father(zhost::AddAnalysisResult(doc_, "SECTION_RESULT"));
  EXPECT_EQ(m->SetFather(father), S_OK);
  EXPECT_EQ(m->SetProductName("MultiSelection"), S_OK);
  EXPECT_EQ(m->SetLeafName("Face.2"), S_OK);
  EXPECT_EQ(m->SetNbEquiv(2), S_OK);
  EXPECT_EQ(m->SetItemType(3), S_OK);
  EXPECT_EQ(m->SetGranularity(1), S_OK);
  // A 10 x 20 x 30 mm steel block: V = 6e-6 m3, m = 0.0471 kg.
  EXPECT_EQ(m->SetArea(0.0022), S_OK);
  EXPECT_EQ(m->SetVolume(6e-6), S_OK);
  EXPECT_EQ(m->SetDensity(7850.0), S_OK);
  EXPECT_EQ(m->SetMass(0.0471), S_OK);
  EXPECT_EQ(m->SetCoFG(0.005, 0.01, 0.015), S_OK);
  // The diagonal follows from the block: m / 12 = 0.003925, times (0.02² + 0.03²) = 0.0013 gives
  // 5.1025e-6 about x, and likewise 3.925e-6 about y and 1.9625e-6 about z. The tiny off-diagonal
  // values of both signs would expose rounding to zero or a lost sign.
  EXPECT_EQ(m->SetInertiaMat(5.1025e-6, 3.925e-6, 1.9625e-6, 0.0, -1e-12, 2e-12), S_OK);
  // These two matrices are markers, not physics: the whole part tells the coefficient and the
  // fraction tells the matrix, so 4.3 read as 4.4 means the two were swapped.
  EXPECT_EQ(m->SetInertiaMatO(1.3, 2.3, 3.3, 4.3, 5.3, 6.3), S_OK);
  EXPECT_EQ(m->SetInertiaMatAS(1.4, 2.4, 3.4, 4.4, 5.4, 6.4), S_OK);
  const double system[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 100.0, 20.5, -3.25};  // origin in mm
  EXPECT_EQ(m->SetASystemCoord(system), S_OK);
  // The corner is minus half of the lengths set next, which places the box around its own centre.
  EXPECT_EQ(m->SetBoundBoxO(-0.005, -0.01, -0.015), S_OK);
  EXPECT_EQ(m->SetBoundBoxL(0.01, 0.02, 0.03), S_OK);
  // Read three by three, the axes are z, y and -x, in the order of the moments below, which rise
  // from 1.9625e-6 about z to 5.1025e-6 about x.
  EXPECT_EQ(m->SetInertiaAxis(0, 0, 1, 0, 1, 0, -1, 0, 0), S_OK);
  EXPECT_EQ(m->SetInertiaMoment(1.9625e-6, 3.925e-6, 5.1025e-6), S_OK);
  const int custom[13] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0};
  EXPECT_EQ(m->SetCustomization(custom), S_OK);
  EXPECT_EQ(Services::SetMeasShownElemsStatus(m, 1), S_OK);
  EXPECT_EQ(m->SetFlag(1), S_OK);

  ZORISiMeasureInertia_var r = Reload();
  ASSERT_TRUE(!!r);
  ZORISpecObject_var f;
  EXPECT_EQ(r->GetFather(f), S_OK);
  ASSERT_TRUE(!!f);
  // Objects of the loaded document are new, so they are recognised by alias; a pointer comparison
  // with the originals could not hold.
  EXPECT_EQ(dynamic_cast<ZORModelObject*>(ZORIdentityOf(f))->AliasText(), "SECTION_RESULT.1");
  ZORUnicodeString s;
  EXPECT_EQ(r->GetProductName(s), S_OK);
  EXPECT_STREQ(s.ConvertToChar(), "MultiSelection");
  EXPECT_EQ(r->GetLeafName(s), S_OK);
  EXPECT_STREQ(s.ConvertToChar(), "Face.2");
  // The start value is none of the expected ones, and neighbouring getters expect different
  // numbers (2, 3, 1), so a getter that answers S_OK without writing is noticed.
  int i = -1;
  EXPECT_EQ(r->GetNbEquiv(i), S_OK);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(r->GetItemType(i), S_OK);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(r->GetGranularity(i), S_OK);
  EXPECT_EQ(i, 1);
  double d = -1;
  EXPECT_EQ(r->GetArea(d), S_OK);
  // Exact comparison is intended here and below: the file must give back every bit of a double, so
  // a tolerance would hide a loss in the stored format.
  EXPECT_EQ(d, 0.0022);
  EXPECT_EQ(r->GetVolume(d), S_OK);
  EXPECT_EQ(d, 6e-6);
  EXPECT_EQ(r->GetDensity(d), S_OK);
  EXPECT_EQ(d, 7850.0);
  EXPECT_EQ(r->GetMass(d), S_OK);
  EXPECT_EQ(d, 0.0471);
  // One buffer serves all the array getters. Each check compares just the leading values its
  // getter fills, because the rest still holds what an earlier call left.
  std::array<double, 12> v{};
  EXPECT_EQ(r->GetCoFG(v[0], v[1], v[2]), S_OK);
  EXPECT_EQ((std::array<double, 3>{v[0], v[1], v[2]}), (std::array<double, 3>{0.005, 0.01, 0.015}));
  EXPECT_EQ(r->GetInertiaMat(v[0], v[1], v[2], v[3], v[4], v[5]), S_OK);
  EXPECT_EQ((std::vector<double>(v.begin(), v.begin() + 6)),
            (std::vector<double>{5.1025e-6, 3.925e-6, 1.9625e-6, 0.0, -1e-12, 2e-12}));
  EXPECT_EQ(r->GetInertiaMatO(v[0], v[1], v[2], v[3], v[4], v[5]), S_OK);
  EXPECT_EQ((std::vector<double>(v.begin(), v.begin() + 6)), (std::vector<double>{1.3, 2.3, 3.3, 4.3, 5.3, 6.3}));
  EXPECT_EQ(r->GetInertiaMatAS(v[0], v[1], v[2], v[3], v[4], v[5]), S_OK);
  EXPECT_EQ((std::vector<double>(v.begin(), v.begin() + 6)), (std::vector<double>{1.4, 2.4, 3.4, 4.4, 5.4, 6.4}));
  EXPECT_EQ(r->GetASystemCoord(v.data()), S_OK);
  EXPECT_EQ(std::vector<double>(v.begin(), v.end()), std::vector<double>(system, system + 12));
  EXPECT_EQ(r->GetBoundBoxO(v[0], v[1], v[2]), S_OK);
  EXPECT_EQ((std::array<double, 3>{v[0], v[1], v[2]}), (std::array<double, 3>{-0.005, -0.01, -0.015}));
  EXPECT_EQ(r->GetBoundBoxL(v[0], v[1], v[2]), S_OK);
  EXPECT_EQ((std::array<double, 3>{v[0], v[1], v[2]}), (std::array<double, 3>{0.01, 0.02, 0.03}));
  EXPECT_EQ(r->GetInertiaAxis(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]), S_OK);
  EXPECT_EQ((std::vector<double>(v.begin(), v.begin() + 9)), (std::vector<double>{0, 0, 1, 0, 1, 0, -1, 0, 0}));
  EXPECT_EQ(r->GetInertiaMoment(v[0], v[1], v[2]), S_OK);
  EXPECT_EQ((std::array<double, 3>{v[0], v[1], v[2]}), (std::array<double, 3>{1.9625e-6, 3.925e-6, 5.1025e-6}));
  int c[13] = {};
  EXPECT_EQ(r->GetCustomization(c), S_OK);
  EXPECT_EQ(std::vector<int>(c, c + 13), std::vector<int>(custom, custom + 13));

  // The selection: three paths, cut at the cumulative ends 5, 9, 12.
  EXPECT_EQ(StoredInts(r, "IndexExternalForMultiSel"), (std::vector<int>{5, 9, 12}));
  EXPECT_EQ(PathsOf(r), (std::vector<Names>{{"Part1", "Part1", "PartBody", "Pad.1", "Face.2"},
                                            {"Part1", "Part1", "PartBody", "Pad.2"},
                                            {"Part1", "Part1", "PartBody"}}));
  // GetSelection joins the three paths into one without the cuts: 5 + 4 + 3 = 12 elements.
  ZORPathElement* all = PathOf({});
  EXPECT_EQ(r->GetSelection(all), S_OK);
  EXPECT_EQ(all->GetSize(), 12);
  ZORPathElement* system2 = PathOf({});
  EXPECT_EQ(r->GetASystemPathElem(system2), S_OK);
  EXPECT_EQ(Aliases(system2), (Names{"Part1", "Part1", "PartBody", "AxisSystem.1"}));
  // Watched features and their stamps at the time of the selection.
  ZORListValZORISpecObject_var watched;
  EXPECT_EQ(Services::GetSpecObjList(r, watched), S_OK);
  ASSERT_EQ(watched.Size(), 3);
  // The first path ends on a face, yet the watched object is the pad that owns it. The list runs
  // parallel to the paths, and the stamps below run parallel to the list.
  EXPECT_EQ(dynamic_cast<ZORModelObject*>(ZORIdentityOf(watched[1]))->AliasText(), "Pad.1");
  EXPECT_EQ(dynamic_cast<ZORModelObject*>(ZORIdentityOf(watched[3]))->AliasText(), "PartBody");
  ZORRawCollInt stamps;
  EXPECT_EQ(Services::GetUpdateStampList(r, stamps), S_OK);
  ASSERT_EQ(stamps.Size(), 3);
  EXPECT_EQ((std::array<int, 3>{stamps[1], stamps[2], stamps[3]}), (std::array<int, 3>{2, 2, 3}));
  int axisStamp = 0;
  EXPECT_EQ(Services::GetUpdateStampAxisSystem(r, axisStamp), S_OK);
  // The axis system was never modified, so its stamp is still the first one.
  EXPECT_EQ(axisStamp, 1);
  ZORISpecObject_var axisFeature;
  EXPECT_EQ(Services::GetSpecObjAxisSystem(r, axisFeature), S_OK);
  EXPECT_EQ(dynamic_cast<ZORModelObject*>(ZORIdentityOf(axisFeature))->AliasText(), "AxisSystem.1");
  EXPECT_EQ(Services::GetMeasShownElemsStatus(r, i), S_OK);
  EXPECT_EQ(i, 1);
  // The flag lives in memory only.
  unsigned char flag = 9;
  EXPECT_EQ(r->GetFlag(flag), S_OK);
  EXPECT_EQ(flag, 0);
}

TEST_F(InertiaMeasureTest, AnOlderDocumentReadsTheDefaultsOfTheLaterAttributes) {
  ZORISiMeasureInertia_var m(zhost::InstantiateLegacy(doc_));
  ASSERT_TRUE(!!m);
  // The selection and the area exist in the older format too, so they are stored and survive the
  // reload while the later attributes fail.
  ZORPathElement* paths[1] = {PathTo(pad1_)};
  ASSERT_EQ(m->SetSelection(paths, 1), S_OK);
  EXPECT_EQ(m->SetArea(0.5), S_OK);
  EXPECT_EQ(m->SetCoFG(1, 2, 3), E_FAIL);  // the attribute is not there: nothing written
  const int custom[13] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(m->SetCustomization(custom), E_FAIL);
  ZORISiMeasureInertia_var r = Reload();
  ASSERT_TRUE(!!r);
  double area = 0;
  EXPECT_EQ(r->GetArea(area), S_OK);
  EXPECT_EQ(area, 0.5);
  EXPECT_EQ(PathsOf(r), (std::vector<Names>{{"Part1", "Part1", "PartBody", "Pad.1"}}));

  // Centre and box: zeros. Matrices, axes, moments, system: the caller's values.
  double v[12];
  // The values 7, 8, ... 18 are distinct and non-zero, so an array cannot pass both kept and
  // zeros, and swapped entries are noticed. They are small whole numbers, hence exact in a double.
  auto callerValues = [&] {
    for (int k = 0; k < 12; ++k) v[k] = 7.0 + k;
  };
  auto kept = [&](int n) {
    for (int k = 0; k < n; ++k)
      if (v[k] != 7.0 + k) return false;
    return true;
  };
  auto zeros = [&](int n) {
    for (int k = 0; k < n; ++k)
      if (v[k] != 0.0) return false;
    return true;
  };
  // The get and outputs functions share v by reference. The loop refills v, runs get and then
  // outputs; in another order a case would judge what the previous one left.
  struct Case {
    const char* name;
    std::function<ZORResult()> get;
    std::function<bool()> outputs;
  };
  const std::vector<Case> cases = {
      {"CoFG", [&] { return r->GetCoFG(v[0], v[1], v[2]); }, [&] { return zeros(3); }},
      {"BoundBoxO", [&] { return r->GetBoundBoxO(v[0], v[1], v[2]); }, [&] { return zeros(3); }},
      {"BoundBoxL", [&] { return r->GetBoundBoxL(v[0], v[1], v[2]); }, [&] { return zeros(3); }},
      {"InertiaMat", [&] { return r->GetInertiaMat(v[0], v[1], v[2], v[3], v[4], v[5]); }, [&] { return kept(6); }},
      {"InertiaMatO", [&] { return r->GetInertiaMatO(v[0], v[1], v[2], v[3], v[4], v[5]); }, [&] { return kept(6); }},
      {"InertiaMatAS", [&] { return r->GetInertiaMatAS(v[0], v[1], v[2], v[3], v[4], v[5]); }, [&] { return kept(6); }},
      {"ASystemCoord", [&] { return r->GetASystemCoord(v); }, [&] { return kept(12); }},
      {"InertiaAxis", [&] { return r->GetInertiaAxis(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]); },
       [&] { return kept(9); }},
      {"InertiaMoment", [&] { return r->GetInertiaMoment(v[0], v[1], v[2]); }, [&] { return kept(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    callerValues();
    EXPECT_EQ(c.get(), E_FAIL);
    EXPECT_TRUE(c.outputs());
  }
  int list[13];
  // The 9s prove that a failing GetCustomization still writes all 13 defaults.
  std::fill(list, list + 13, 9);
  EXPECT_EQ(r->GetCustomization(list), E_FAIL);
  EXPECT_EQ(std::vector<int>(list, list + 13), (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  ZORPathElement* system = PathOf({zhost::PartOf(doc_)});  // an object of the loaded document
  EXPECT_EQ(r->GetASystemPathElem(system), E_FAIL);
  // The path keeps its single element: a failing getter appends nothing.
  EXPECT_EQ(system->GetSize(), 1);
  ZORISpecObject_var axisFeature;
  EXPECT_EQ(Services::GetSpecObjAxisSystem(r, axisFeature), E_FAIL);
}

TEST_F(InertiaMeasureTest, CustomizationListsOfOtherLengths) {
  ZORISiMeasureInertia_var m = NewInertia();
  auto* f = dynamic_cast<ZORSpecModelObject*>(ZORIdentityOf(m));
  // Writing through the attribute key bypasses SetCustomization, which could not produce a list of
  // another length.
  ZORSpecAttrKey_var key(Keys::GetKeyMEASURE_INERTIA_Customization(f));
  key->Release();
  struct Case {
    std::vector<int> stored;
    ZORResult rc;
    std::vector<int> read;
  };
  // Stored values overlay the defaults {0, 1, 1, 1, 1, 1, 0, ...}. Of 15 values the last two, 5
  // and 6, are dropped; {0, 0} replaces the first two, turning the second from 1 to 0, and the
  // other eleven stay default; an empty list gives the pure defaults together with E_FAIL.
  for (const Case& c : {Case{{1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 5, 6}, S_OK, {1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
                        Case{{0, 0}, S_OK, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
                        Case{{}, E_FAIL, {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.stored.size());
    ASSERT_EQ(f->SetListOfIntegers(key, static_cast<int>(c.stored.size()), c.stored.data()), S_OK);
    int list[13];
    std::fill(list, list + 13, 9);
    EXPECT_EQ(m->GetCustomization(list), c.rc);
    EXPECT_EQ(std::vector<int>(list, list + 13), c.read);
  }
  // The setters store exactly 13 and 12 values, whatever follows in the array.
  int twenty[20];
  double fifteen[15];
  for (int k = 0; k < 20; ++k) twenty[k] = k;
  for (int k = 0; k < 15; ++k) fifteen[k] = k;
  EXPECT_EQ(m->SetCustomization(twenty), S_OK);
  EXPECT_EQ(StoredSize(m, "_Customization"), 13);
  EXPECT_EQ(m->SetASystemCoord(fifteen), S_OK);
  EXPECT_EQ(StoredSize(m, "_ASystemCoord"), 12);
  EXPECT_EQ(m->SetCustomization(nullptr), E_FAIL);
  EXPECT_EQ(m->GetASystemCoord(nullptr), E_FAIL);
}

TEST_F(InertiaMeasureTest, StartValuesFatherReservedFlagAndBuild) {
  ZORISiMeasureInertia_var m = NewInertia();
  int type = 0;
  EXPECT_EQ(m->GetItemType(type), E_FAIL);  // nothing stored yet
  // Failing getters differ in what they leave: the item type becomes 5, the area 0, and the
  // product name keeps the caller's text. Callers may depend on each of these.
  EXPECT_EQ(type, 5);
  double area = 3;
  EXPECT_EQ(m->GetArea(area), E_FAIL);
  EXPECT_EQ(area, 0.0);
  ZORUnicodeString name("caller");
  EXPECT_EQ(m->GetProductName(name), E_FAIL);
  EXPECT_STREQ(name.ConvertToChar(), "caller");
  ZORISpecObject_var father(zhost::AddAnalysisResult(doc_, "ITFCLASH_RESULT"));
  EXPECT_EQ(m->SetFather(father), S_OK);
  ZORISpecObject_var none;
  // Setting a null father reports failure but still removes the earlier link. The variable read
  // starts out non-null, so finding it null shows that GetFather cleared it.
  EXPECT_EQ(m->SetFather(none), E_FAIL);
  ZORISpecObject_var read(father);
  EXPECT_EQ(m->GetFather(read), E_FAIL);
  EXPECT_FALSE(!!read);
  EXPECT_EQ(m->SetReserved(nullptr), E_FAIL);
  EXPECT_EQ(m->SetReserved(&area), E_FAIL);
  unsigned char flag = 7;
  EXPECT_EQ(m->GetFlag(flag), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(m->SetFlag(1), S_OK);
  EXPECT_EQ(m->GetFlag(flag), S_OK);
  EXPECT_EQ(flag, 1);
  // A second measure starts at 0 although the first holds 1, so the flag belongs to one measure
  // and is not shared.
  ZORISiMeasureInertia_var other = NewInertia();
  EXPECT_EQ(other->GetFlag(flag), S_OK);
  EXPECT_EQ(flag, 0);
  // Both interfaces of one feature reach one implementation object.
  ZORIBuild_var build(m);
  ASSERT_TRUE(!!build);
  EXPECT_EQ(build->GetImpl(0), m->GetImpl(0));
  EXPECT_NE(dynamic_cast<ZORMeasureInertia_Impl*>(m->GetImpl(0)), nullptr);
}

// The selection store, table of selections and their read-back.
TEST_F(InertiaMeasureTest, SelectionsReadBackAsStored) {
  ZORProductObject* root = zhost::RootProduct(doc_);
  ZORPartObject* part = zhost::PartOf(doc_);
  // NodeOf hands over a reference. It is released after the loop, because the case table uses the
  // node until then.
  ZORNavigNode* node = zhost::NodeOf(pad1_);  // an element that cannot be linked
  const Names p3 = {"Part1", "Part1", "PartBody"}, p2 = {"Part1", "Part1"},
              p4 = {"Part1", "Part1", "PartBody", "Pad.2"};
  struct Case {
    const char* what;
    std::vector<ZORPathElement*> paths;
    std::vector<int> ends;
    std::vector<Names> read;
  };
  // Ends add up the elements really stored. A null path adds no end, so 3 and 4 elements around it
  // give {3, 7}. The unlinkable node is left out of its path, which shrinks from 4 elements to 3
  // and again gives {3, 7}; counting it would shift every later cut.
  const std::vector<Case> cases = {
      {"3, 2 and 4 elements", {PathTo(body_), PathTo(part), PathTo(pad2_)}, {3, 5, 9}, {p3, p2, p4}},
      {"a null path between two", {PathTo(body_), nullptr, PathTo(pad2_)}, {3, 7}, {p3, p4}},
      {"a null path first", {nullptr, PathTo(pad2_)}, {4}, {p4}},
      {"an element that is not linkable",
       {PathOf({root, node, part, body_}), PathTo(pad2_)}, {3, 7}, {p3, p4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new measure for each case keeps one selection from showing up in the next.
    ZORISiMeasureInertia_var m = NewInertia();
    // SetSelection takes a non-const array, so the paths of the const case are copied first.
    std::vector<ZORPathElement*> paths = c.paths;
    EXPECT_EQ(m->SetSelection(paths.data(), static_cast<int>(paths.size())), S_OK);
    EXPECT_EQ(StoredInts(m, "IndexExternalForMultiSel"), c.ends);
    EXPECT_EQ(PathsOf(m), c.read);
  }
  node->Release();

  // A shorter re-selection over a longer one.
  ZORISiMeasureInertia_var m = NewInertia();
  ZORPathElement* three[3] = {PathTo(body_), PathTo(part), PathTo(pad2_)};
  ASSERT_EQ(m->SetSelection(three, 3), S_OK);
  // Nine elements give way to 4 + 2 = 6. A remainder of the longer selection would show as a third
  // end or as extra elements in the last path.
  ZORPathElement* two[2] = {PathTo(pad1_), PathTo(part)};
  ASSERT_EQ(m->SetSelection(two, 2), S_OK);
  EXPECT_EQ(StoredInts(m, "IndexExternalForMultiSel"), (std::vector<int>{4, 6}));
  EXPECT_EQ(PathsOf(m), (std::vector<Names>{{"Part1", "Part1", "PartBody", "Pad.1"}, p2}));
  // The watched features follow: Pad.1, then the part.
  ZORListValZORISpecObject_var watched;
  EXPECT_EQ(Services::GetSpecObjList(m, watched), S_OK);
  EXPECT_EQ(watched.Size(), 2);

  // An empty selection fails and leaves nothing stored.
  EXPECT_EQ(m->SetSelection(two, 0), E_FAIL);
  ZORPathElement* path = PathOf({});
  EXPECT_EQ(m->GetSelection(path), E_FAIL);
  EXPECT_EQ(StoredSize(m, "IndexExternalForMultiSel"), 0);
  EXPECT_EQ(m->SetSelection(nullptr, 2), E_FAIL);
  ZORPathElement* nothing[2] = {nullptr, nullptr};
  EXPECT_EQ(m->SetSelection(nothing, 2), E_FAIL);

  // GetSelection appends after what the path holds.
  ASSERT_EQ(m->SetSelection(two, 2), S_OK);
  ZORPathElement* holder = PathOf({pad2_, axis_});
  EXPECT_EQ(m->GetSelection(holder), S_OK);
  EXPECT_EQ(holder->GetSize(), 2 + 6);
}

}  // namespace
