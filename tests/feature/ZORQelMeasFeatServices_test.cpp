// Feature services of stored selections, watched features, stamps and flags,
// on inertia and generic measures.
#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "zhost/Traces.h"

namespace {

// A non-null object seen as one of its bases (a reference conversion: no
// null test for the compiler to warn about).
template <class I, class T>
I* Up(T* object) {
  return &static_cast<I&>(*object);
}

using Keys = ZORKeySetZORSiMuStUpDocument;
using Services = ZORQelMeasFeatServices;
using Names = std::vector<std::string>;

// Helpers that reach the stored attributes by name through the model object, not through the
// services, so a test can check what a service wrote and can prepare states by hand.
class FeatServicesTest : public FeatureTest {
 protected:
  // Gives null when the object behind the handle is not a model object; the callers below
  // dereference the result without a test, so pass measures.
  static ZORSpecModelObject* Spec(ZORBaseUnknown* m) {
    return dynamic_cast<ZORSpecModelObject*>(ZORIdentityOf(m));
  }
  // The returned handle keeps its own reference, so the one that came with GetKey is given back
  // here; without the Release each lookup would leave one behind.
  static ZORSpecAttrKey_var Key(ZORBaseUnknown* m, const char* name) {
    ZORSpecAttrKey_var key(Keys::GetKey(Spec(m), name));
    if (key) key->Release();
    return key;
  }
  // The result code is dropped and the vector starts empty, so an expected empty vector does not
  // tell a removed attribute from an empty list. Use IsValuated where that matters.
  static std::vector<int> Ints(ZORBaseUnknown* m, const char* name) {
    std::vector<int> out;
    Spec(m)->GetListOfIntegers(Key(m, name), out);
    return out;
  }
  // Consumes the list: the names are copied out, the paths released and the list emptied, so the
  // same list can be handed to the next call. A second Read of it gives nothing. Positions start
  // at 1.
  static std::vector<Names> Read(ZORListPtrZORPathElement& list) {
    std::vector<Names> out;
    for (int i = 1; i <= list.Size(); ++i) {
      // The names must be taken before the Release on the next line, which may end the path.
      out.push_back(Aliases(list[i]));
      list[i]->Release();
    }
    // The pointers were released above; leaving them in the list would let a later reader use or
    // release them again.
    list.RemoveAll();
    return out;
  }
};

// The index list holds running ends, not counts. Position 0 appends, another position overwrites
// one entry, and the entries behind it are not recomputed.
TEST_F(FeatServicesTest, IndexListOfAnInertiaMeasure) {
  ZORISiMeasureInertia_var m = NewInertia();
  // Counts 3, 2 and 4 are stored as 3, 3 + 2 = 5 and 5 + 4 = 9.
  for (int count : {3, 2, 4}) EXPECT_EQ(Services::AddIndexValueInMultiSel(m, count, 0), S_OK);
  EXPECT_EQ(Ints(m, "IndexExternalForMultiSel"), (std::vector<int>{3, 5, 9}));
  int value = 77, size = 0;
  EXPECT_EQ(Services::GetSizeOfIndexValueInMultiSel(m, size), S_OK);
  EXPECT_EQ(size, 3);
  // Position 2 answers the stored end 5, not the count 2 that was added.
  EXPECT_EQ(Services::GetIndexValueInMultiSel(m, 2, value), S_OK);
  EXPECT_EQ(value, 5);
  for (int k : {0, -1}) {  // below the list: refused, output untouched
    value = 77;
    EXPECT_EQ(Services::GetIndexValueInMultiSel(m, k, value), E_FAIL);
    EXPECT_EQ(value, 77);
  }
  EXPECT_EQ(Services::GetIndexValueInMultiSel(m, 4, value), E_FAIL);
  // Position 1 overwrites the first end with the count alone; beyond n + 1 refused.
  EXPECT_EQ(Services::AddIndexValueInMultiSel(m, 6, 1), S_OK);
  // The later ends 5 and 9 stay as they were although the first is now 6, so after an overwrite
  // the list need not be ascending.
  EXPECT_EQ(Ints(m, "IndexExternalForMultiSel"), (std::vector<int>{6, 5, 9}));
  // The new end is built on the entry before the position, and it replaces the 9.
  EXPECT_EQ(Services::AddIndexValueInMultiSel(m, 1, 3), S_OK);  // 5 + 1
  EXPECT_EQ(Ints(m, "IndexExternalForMultiSel"), (std::vector<int>{6, 5, 6}));
  // With three entries, 4 would be the last position accepted.
  EXPECT_EQ(Services::AddIndexValueInMultiSel(m, 1, 5), E_FAIL);
  // The failure code does not mean that nothing changed: the whole list is gone afterwards.
  EXPECT_EQ(Services::AddIndexValueInMultiSel(m, 0, 0), E_FAIL);  // count 0 clears
  EXPECT_EQ(Ints(m, "IndexExternalForMultiSel"), std::vector<int>{});
  ZORISiMeasureInertia_var none;
  EXPECT_EQ(Services::AddIndexValueInMultiSel(none, 1, 0), E_FAIL);
  EXPECT_EQ(Services::GetSizeOfIndexValueInMultiSel(none, size), E_FAIL);
}

// A selection with stamps but no index list is read as one single path, whatever its number of
// elements.
TEST_F(FeatServicesTest, SelectionWithoutIndexListNeedsStoredStamps) {
  ZORISiMeasureInertia_var m = NewInertia();
  ZORSpecModelObject* f = Spec(m);
  // The links are appended straight to the attribute, because going through the measure's own
  // selection call could store the stamps whose absence is tested first.
  for (ZORBaseUnknown* e : {Up<ZORBaseUnknown>(zhost::RootProduct(doc_)),
                            Up<ZORBaseUnknown>(pad1_)})
    f->AppendLink(Key(m, "_Selection"), e);
  ZORListPtrZORPathElement list;
  EXPECT_EQ(Services::GetSelectionList(m, list), E_FAIL);  // no stamps: no path
  EXPECT_EQ(list.Size(), 0);
  const int stamp = 1;
  // One stamp for two elements is enough to make the selection readable.
  f->SetListOfIntegers(Key(m, "_UpDateStamp"), 1, &stamp);
  EXPECT_EQ(Services::GetSelectionList(m, list), S_OK);
  EXPECT_EQ(Read(list), (std::vector<Names>{{"Part1", "Pad.1"}}));
}

// Mixes usable and unusable paths: faces without a feature, a null entry and a real pad. The stamp
// list and the feature list treat them differently.
TEST_F(FeatServicesTest, WatchedFeaturesAndStampsFromPaths) {
  zhost::Modify(pad1_, Box(0, 0, 0, 1, 1, 1));  // Pad.1: 2
  ZORISiMeasureInertia_var m = NewInertia();
  ZORBRepElement* face = zhost::Face(pad2_, 1);
  ZORPathElement* noFeature1 = PathOf({face});
  // The face is used again further down, so a path must already hold it when this reference is
  // given back.
  face->Release();
  ZORPathElement* paths[4] = {noFeature1, PathTo(pad1_), nullptr, PathOf({face})};
  EXPECT_EQ(Services::SetUpdateStampList(m, paths, 4), S_OK);
  // Four paths leave two stamps, the first being the 2 of the modified pad, so a stamp's position
  // is not the index of its path.
  EXPECT_EQ(Ints(m, "_UpDateStamp"), (std::vector<int>{2, 0}));
  EXPECT_EQ(Services::SetSpecObjList(m, paths, 4), S_OK);
  ZORListValZORISpecObject_var watched;
  EXPECT_EQ(Services::GetSpecObjList(m, watched), S_OK);
  // The two face paths and the null entry add no feature, and they do not make the call fail
  // either.
  ASSERT_EQ(watched.Size(), 1);
  EXPECT_EQ(ZORIdentityOf(watched[1]), ZORIdentityOf(pad1_));
  // A count of 0 reports failure but still clears the stamps stored before.
  EXPECT_EQ(Services::SetUpdateStampList(m, paths, 0), E_FAIL);
  EXPECT_EQ(Ints(m, "_UpDateStamp"), std::vector<int>{});
  EXPECT_EQ(Services::SetSpecObjList(m, nullptr, 1), E_FAIL);  // removes the attribute
  // Tests for removal, which an empty list read through Ints would not prove.
  EXPECT_EQ(Spec(m)->IsValuated(Key(m, "_SpecObject")), 0);
  // The axis system: the leaf must be a feature; a stored 0 reads as none.
  int stamp = 5;
  EXPECT_EQ(Services::SetUpdateStampAxisSystem(m, PathOf({face})), E_FAIL);
  EXPECT_EQ(Services::SetUpdateStampAxisSystem(m, PathTo(axis_)), S_OK);
  EXPECT_EQ(Services::GetUpdateStampAxisSystem(m, stamp), S_OK);
  EXPECT_EQ(stamp, 1);
  int zero = 0;
  // A named int picks the overload that takes a stamp; a literal 0 could also be taken as a null
  // path pointer.
  EXPECT_EQ(Services::SetUpdateStampAxisSystem(m, zero), S_OK);
  // The 5 is a marker: if the failing read wrote its output, the check below would see another
  // value.
  stamp = 5;
  EXPECT_EQ(Services::GetUpdateStampAxisSystem(m, stamp), E_FAIL);
  EXPECT_EQ(stamp, 5);
  ZORISpecObject_var axis;
  EXPECT_EQ(Services::GetSpecObjAxisSystem(m, axis), E_FAIL);  // never stored: the name probes 0
  EXPECT_EQ(Services::SetSpecObjAxisSystem(m, PathTo(axis_)), S_OK);
  EXPECT_EQ(Services::GetSpecObjAxisSystem(m, axis), S_OK);
  EXPECT_EQ(ZORIdentityOf(axis), ZORIdentityOf(axis_));
  // The failing read after this call shows the removal; the handle still holds the axis system
  // from the earlier read, so the return code is what counts.
  EXPECT_EQ(Services::RemoveSpecObjAxisSystem(m), S_OK);
  EXPECT_EQ(Services::GetSpecObjAxisSystem(m, axis), E_FAIL);
}

// Follows selection 1 of a generic measure as a multi-selection: built path by path, read back,
// then replaced, with selection 2 beside it as a plain single path.
TEST_F(FeatServicesTest, GenericMeasureMultiSelection) {
  zhost::ActivateTrace("QELNTrace");
  // Lines left by earlier work would otherwise come first and break the check on the front line.
  zhost::ClearTraceLines();
  ZORISiMeasure_var m = NewGeneric();
  ZORPartObject* part = zhost::PartOf(doc_);
  for (ZORPathElement* p : {PathTo(body_), PathTo(part), PathTo(pad2_)})
    EXPECT_EQ(Services::AddSelectionInMultiSel_i(1, m, p, 0), S_OK);
  // The paths have 3, 2 and 4 elements, which gives the ends 3, 3 + 2 = 5 and 5 + 4 = 9.
  EXPECT_EQ(Ints(m, "IndexExternalForMultiSel"), (std::vector<int>{3, 5, 9}));
  const std::vector<std::string>& lines = zhost::TraceLines();
  // Must stop the test here, since front and back on an empty vector are undefined.
  ASSERT_GE(lines.size(), 2u);
  // The front line belongs to the first of the three calls, the back line to the last.
  EXPECT_EQ(lines.front(), "   In  ZORQelMeasure::AddSelectionInMultiSel_i 1");
  EXPECT_EQ(lines.back(), "   Out ZORQelMeasure::AddSelectionInMultiSel_i 1");
  // Three index entries: three paths, selection 2 not read.
  ASSERT_EQ(m->SetSelection(2, PathTo(pad1_)), S_OK);
  ZORListPtrZORPathElement list;
  EXPECT_EQ(Services::GetSelections(m, list), S_OK);
  EXPECT_EQ(Read(list), (std::vector<Names>{{"Part1", "Part1", "PartBody"},
                                            {"Part1", "Part1"},
                                            {"Part1", "Part1", "PartBody", "Pad.2"}}));
  // The watched features of selection 1 (the part is a feature, the products are not).
  ZORListValZORISpecObject_var watched;
  EXPECT_EQ(Services::GetSpecObjList_i(1, m, watched), S_OK);
  EXPECT_EQ(watched.Size(), 3);
  ZORRawCollInt stamps;
  EXPECT_EQ(Services::GetUpdateStampList_i(1, m, stamps), S_OK);
  EXPECT_EQ(stamps.Size(), 3);
  // A new multi-selection replaces the old one whole.
  ZORListPtrZORPathElement two;
  two.Append(PathTo(pad1_));
  two.Append(PathTo(pad2_));
  EXPECT_EQ(Services::SetMultiSelection_i(1, m, two), S_OK);
  // Two paths of four elements each; nothing is left of 3, 5, 9.
  EXPECT_EQ(Ints(m, "IndexExternalForMultiSel"), (std::vector<int>{4, 8}));
  EXPECT_EQ(Services::GetSelections(m, list), S_OK);
  // With two index entries instead of three, the selection 2 set above is read as well: 2 + 1 = 3.
  EXPECT_EQ(Read(list).size(), 3u);  // two paths of selection 1, then selection 2
  // Selection 2 has no index list.
  ZORPathElement* path = PathOf({});
  // The output path exists but is empty, so the failure comes from the selection and not from a
  // null argument.
  EXPECT_EQ(Services::GetSelectionInMultiSel_i(2, m, path, 1), E_FAIL);
  int value = 3;
  EXPECT_EQ(Services::GetIndexValueInMultiSel_i(2, m, 1, value), E_FAIL);
  EXPECT_EQ(value, 3);
  // Position 0 means append when adding, but it is no valid position for reading.
  EXPECT_EQ(Services::GetIndexValueInMultiSel_i(1, m, 0, value), E_FAIL);
  EXPECT_EQ(value, 3);
  // Selection numbers are 1 and 2; 3 is refused.
  EXPECT_EQ(Services::AddSelectionInMultiSel_i(3, m, PathTo(pad1_), 0), E_FAIL);
}

// An index list whose last path cannot be read: the paths read stay, the
// failed ones are dropped and the result is a failure. A null path then
// empties selection 1 and its index list.
TEST_F(FeatServicesTest, GenericSelectionsWithAFailingLastPathAndANullPath) {
  ZORISiMeasure_var m = NewGeneric();
  ZORListPtrZORPathElement two;
  two.Append(PathTo(pad1_));
  two.Append(PathTo(pad2_));
  ASSERT_EQ(Services::SetMultiSelection_i(1, m, two), S_OK); // 4 + 4 elements
  // Four ends (not three): paths 3 and 4 end beyond the eight stored elements.
  const int ends[4] = {4, 8, 12, 16};
  // Written directly, so the eight stored elements stay and just the ends disagree with them.
  ASSERT_EQ(Spec(m)->SetListOfIntegers(Key(m, "IndexExternalForMultiSel"), 4, ends), S_OK);
  ZORListPtrZORPathElement list;
  // A failing call can still hand over paths. The caller has to release them, as Read does next.
  EXPECT_EQ(Services::GetSelections(m, list), E_FAIL);
  EXPECT_EQ(Read(list), (std::vector<Names>{{"Part1", "Part1", "PartBody", "Pad.1"},
                                            {"Part1", "Part1", "PartBody", "Pad.2"}}));
  // Reports failure although it has an effect, like the count of 0 for the inertia measure.
  EXPECT_EQ(Services::AddSelectionInMultiSel_i(1, m, nullptr, 0), E_FAIL);
  EXPECT_EQ(Ints(m, "IndexExternalForMultiSel"), std::vector<int>{});
  EXPECT_EQ(Spec(m)->GetListSize(Key(m, "Selection1")), 0);
  ZORListPtrZORPathElement none;
  EXPECT_EQ(Services::GetSelections(m, none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
}

// Removing the watched features of an inertia measure takes the attribute
// away; the stamps stay.
TEST_F(FeatServicesTest, RemoveSpecObjTakesTheWatchedFeaturesAway) {
  ZORISiMeasureInertia_var m = NewInertia();
  ZORPathElement* paths[2] = {PathTo(pad1_), PathTo(pad2_)};
  // Setting the selection fills both the watched features and the stamps, the state that the
  // removal then takes apart.
  ASSERT_EQ(m->SetSelection(paths, 2), S_OK);
  ZORListValZORISpecObject_var watched;
  ASSERT_EQ(Services::GetSpecObjList(m, watched), S_OK);
  ASSERT_EQ(watched.Size(), 2);
  EXPECT_EQ(Services::RemoveSpecObj(m), S_OK);
  EXPECT_EQ(Spec(m)->IsValuated(Key(m, "_SpecObject")), 0);
  ZORListValZORISpecObject_var none;
  EXPECT_EQ(Services::GetSpecObjList(m, none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_EQ(Ints(m, "_UpDateStamp"), (std::vector<int>{1, 1}));
  ZORISiMeasureInertia_var null;
  EXPECT_EQ(Services::RemoveSpecObj(null), E_FAIL);
}

// The same single selection is read under three kinds. Kind 1 reports failure for the missing
// second selection, yet the path of the first is delivered in each case.
TEST_F(FeatServicesTest, GenericMeasureBetweenTwoItemsNeedsItsSecondSelection) {
  struct Case {
    int kind;
    ZORResult rc;
  };
  for (const Case& c : {Case{1, E_FAIL}, Case{0, S_OK}, Case{-1, S_OK}}) {
    // Names the kind in a failure message, since the checks are shared by the three rounds.
    SCOPED_TRACE(c.kind);
    ZORISiMeasure_var m = NewGeneric();
    zhost::SetMeasureKind(m, c.kind);
    ASSERT_EQ(m->SetSelection(1, PathTo(pad1_)), S_OK);
    ZORListPtrZORPathElement list;
    EXPECT_EQ(Services::GetSelections(m, list), c.rc);
    EXPECT_EQ(Read(list), (std::vector<Names>{{"Part1", "Part1", "PartBody", "Pad.1"}}));
  }
  ZORISiMeasure_var empty = NewGeneric();
  ZORListPtrZORPathElement list;
  EXPECT_EQ(Services::GetSelections(empty, list), E_FAIL);
  EXPECT_EQ(list.Size(), 0);
}

// Success from the setter does not mean that something was stored, so the reads that follow are
// the real check. The second half covers measures that hold single values instead of lists.
TEST_F(FeatServicesTest, GenericWatchedFeaturesSkipProductsAndResults) {
  ZORISiMeasure_var m = NewGeneric();
  ZORSpecFeatureObject* section = zhost::AddAnalysisResult(doc_, "SECTION_RESULT");
  ZORSpecFeatureObject* clash = zhost::AddAnalysisResult(doc_, "ITFCLASH_RESULT");
  for (ZORPathElement* p : {PathOf({zhost::RootProduct(doc_)}), PathOf({section}), PathOf({clash})}) {
    EXPECT_EQ(Services::SetSpecObjList_i(1, m, p, 1), S_OK);  // a feature, not stored
  }
  ZORListValZORISpecObject_var watched;
  // An empty result is reported as a failure, even though the three calls above succeeded.
  EXPECT_EQ(Services::GetSpecObjList_i(1, m, watched), E_FAIL);
  EXPECT_EQ(watched.Size(), 0);
  EXPECT_EQ(Services::SetSpecObjList_i(1, m, PathTo(pad1_), 1), S_OK);
  EXPECT_EQ(Services::SetSpecObjList_i(2, m, PathTo(pad2_), 0), S_OK);
  // The refused null path leaves the stored features alone: Pad.1 is still counted below.
  EXPECT_EQ(Services::SetSpecObjList_i(1, m, nullptr, 1), E_FAIL);
  // Selection 0 reads both selections, the first one's features before the second one's.
  EXPECT_EQ(Services::GetSpecObjList_i(0, m, watched), S_OK);
  ASSERT_EQ(watched.Size(), 2);
  EXPECT_EQ(ZORIdentityOf(watched[2]), ZORIdentityOf(pad2_));
  // An older single feature is read when the list is empty.
  ZORISiMeasure_var older = NewGeneric();
  Spec(older)->SetSpecObject(Key(older, "SpecObject1"), pad1_, 0);
  ZORListValZORISpecObject_var one;
  EXPECT_EQ(Services::GetSpecObjList_i(1, older, one), S_OK);
  EXPECT_EQ(one.Size(), 1);
  // A single stored integer is read as a list with one stamp when no stamp list exists.
  Spec(older)->SetInteger(Key(older, "UpDateInt2"), 42, 0);
  ZORRawCollInt stamps;
  EXPECT_EQ(Services::GetUpdateStampList_i(2, older, stamps), S_OK);
  ASSERT_EQ(stamps.Size(), 1);
  EXPECT_EQ(stamps[1], 42);
  EXPECT_EQ(Services::GetUpdateStampList_i(3, older, stamps), E_FAIL);
}

// The failing getters differ in what they do with their output: the shown-elements status is left
// untouched, while the customization level and the context are set to 0.
TEST_F(FeatServicesTest, FlagsCentresAndContext) {
  ZORISiMeasureInertia_var inertia = NewInertia();
  ZORISiMeasure_var generic = NewGeneric();
  EXPECT_EQ(Services::SetMeasShownElemsStatus(inertia, 1), S_OK);
  // The option is a static shared by the measures, so the order of the calls below matters: it
  // holds what the last set or read put there.
  EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 1);
  int status = 9;
  EXPECT_EQ(Services::GetMeasureShownElemsStatus(generic, status), S_OK);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 0);  // reading overwrites the option
  EXPECT_EQ(Services::GetMeasureShownElemsStatus(inertia, status), S_OK);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 1);
  status = 9;
  // A pad is not a measure; the call fails and the 9 survives.
  EXPECT_EQ(Services::GetMeasureShownElemsStatus(pad1_, status), E_FAIL);
  EXPECT_EQ(status, 9);

  int level = 5;
  EXPECT_EQ(Services::GetLevelOfCustomization(generic, level), E_FAIL);
  EXPECT_EQ(level, 0);
  EXPECT_EQ(Services::SetLevelOfCustomization(generic, 2), S_OK);
  EXPECT_EQ(Services::GetLevelOfCustomization(generic, level), S_OK);
  EXPECT_EQ(level, 2);

  ZORListValZORMathPoint points;
  // An empty point list is refused.
  EXPECT_EQ(Services::SetSelectionCOGPoints(generic, points), E_FAIL);
  points.Append(ZORMathPoint(1, 2, 3));
  points.Append(ZORMathPoint(-4, 5.5, 6));
  EXPECT_EQ(Services::SetSelectionCOGPoints(generic, points), S_OK);
  ZORListValZORMathPoint read;
  // The point put in beforehand shows that reading replaces the content: two points come back, not
  // three.
  read.Append(ZORMathPoint());
  EXPECT_EQ(Services::GetSelectionCOGPoints(generic, read), S_OK);
  ASSERT_EQ(read.Size(), 2);
  EXPECT_EQ(read[2].GetY(), 5.5);
  const double four[4] = {1, 2, 3, 4};
  // Four reals do not divide into points of three coordinates, so the read fails and also empties
  // the list.
  Spec(generic)->SetListOfReals(Key(generic, "ListOfCenterOfGravity"), 4, four);
  EXPECT_EQ(Services::GetSelectionCOGPoints(generic, read), E_FAIL);
  EXPECT_EQ(read.Size(), 0);

  // Context: not stored, the document decides (a part document gives 1).
  zhost::ActivateTrace("QELNTrace");
  // The trace is compared as a whole below, so it has to start empty.
  zhost::ClearTraceLines();
  int context = 7;
  EXPECT_EQ(Services::GetContextCreation(generic, context), S_OK);
  EXPECT_EQ(context, 1);
  EXPECT_EQ(zhost::TraceLines(), (std::vector<std::string>{"   In  ZORQelMeasFeatServices::GetContextCreation",
                                                           "   Out ZORQelMeasFeatServices::GetContextCreation"}));
  ZORISiMeasure_var inProduct = NewGeneric(Doc("ZORProduct"));
  EXPECT_EQ(Services::GetContextCreation(inProduct, context), E_FAIL);
  EXPECT_EQ(context, 0);
  // Once stored, the value wins over what the document kind would give: the same product measure
  // now answers 1.
  EXPECT_EQ(Services::SetContextCreation(inProduct, 1), S_OK);
  EXPECT_EQ(Services::GetContextCreation(inProduct, context), S_OK);
  EXPECT_EQ(context, 1);
  EXPECT_EQ(Services::SetSelectionToInvalid(generic), S_OK);
}

}  // namespace
