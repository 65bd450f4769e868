// Arrays and lists of selection paths: copies, merges, releases, membership
// searches and comparison.
#include <gtest/gtest.h>

#include "PathFixtures.h"
#include "ZORQelPathUtilsIn.h"
#include "path/ZORModelForSubElement.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Objects.h"

using namespace pathfix;
using U = ZORQelPathUtilsIn;

namespace {

// Drives the calls that copy, merge, release, search and compare arrays and lists of selection
// paths, checking the answer as well as the ownership left behind. Each test builds its inputs
// from elements the fixture provides, hands them to the static utilities, and reads array results
// back through their leaves. Arrays handed out belong to the caller and go back through
// DeleteTabPathElem, with the same count that came with them. Several tests fill the output
// variables with junk first, so that a call which forgets to reset them on failure is noticed.
class PathArrays : public PathTest {};

// The leaves of an array of paths (null for a null entry).
std::vector<ZORBaseUnknown*> Leaves(ZORPathElement** array, int n) {
  std::vector<ZORBaseUnknown*> out;
  for (int i = 0; i < n; ++i) {
    ZORBaseUnknown* leaf = nullptr;
    if (array[i]) {
      // The walk position is part of the path, so reading a leaf moves it: the walk is set to the
      // leaf end first, and one step towards the fathers then yields the leaf itself. No reference
      // is added for the returned pointers.
      array[i]->InitToLeafElement();
      leaf = array[i]->NextFatherElement();
    }
    out.push_back(leaf);
  }
  return out;
}

TEST_F(PathArrays, CopiesWithoutAnEntryAndMerges) {
  Paths paths;
  ZORPathElement* a = paths({root, inst1, part});
  ZORPathElement* b = paths({root, inst2, part, body});
  ZORPathElement* c = paths({root, inst1, part, body, pad});
  ZORPathElement* three[] = {a, b, c};
  // The index counts from 0. With n 3 and index 1, a and c remain, so the leaves are part and pad
  // and the count is 2.
  struct Case {
    int n, index;
    ZORResult rc;
    std::vector<ZORBaseUnknown*> leaves;
  } cases[] = {
      {3, 2, S_OK, {part, body}},  // the last entry left out
      {2, 0, S_OK, {body}},        // the first of two
      {3, 1, S_OK, {part, pad}},
      {1, 0, E_FAIL, {}},  // nothing would remain
      {3, 3, E_FAIL, {}},  // index outside the array
      {3, -1, E_FAIL, {}},
  };
  for (const Case& k : cases) {
    ZORPathElement* stale[1] = {a};
    ZORPathElement** out = stale;  // must be reset
    int count = 7;
    EXPECT_EQ(U::CopyTabPathElemWithout(three, k.n, k.index, out, count), k.rc) << k.n << " " << k.index;
    if (k.rc != S_OK) {
      EXPECT_EQ(out, nullptr);
      EXPECT_EQ(count, 0);
      continue;
    }
    ASSERT_EQ(count, k.n - 1);
    EXPECT_EQ(Leaves(out, count), k.leaves);
    // Separate path objects matter because the copies are deleted below, while a, b and c are
    // still needed for the next case.
    for (int i = 0; i < count; ++i) EXPECT_NE(out[i], three[i]) << "copies are new paths";
    U::DeleteTabPathElem(out, count);
    EXPECT_EQ(out, nullptr);
  }
  ZORPathElement** out = nullptr;
  int count = 0;
  EXPECT_EQ(U::CopyTabPathElemWithout(nullptr, 3, 0, out, count), E_FAIL);

  // A null first array of two entries gives two empty places before b's copies.
  ZORPathElement* second[] = {c};
  // The null array still takes up its stated length: 2 + 1 gives 3 places, with the copy of c in
  // the last one.
  ASSERT_EQ(U::MergeTabPathElem(nullptr, 2, second, 1, out, count), S_OK);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(Leaves(out, 3), (std::vector<ZORBaseUnknown*>{nullptr, nullptr, pad}));
  // Read while the copy is still alive, so that the deletion has to lower the count by exactly
  // one.
  const long padRefs = zhost::RefCount(pad);
  EXPECT_EQ(U::DeleteTabPathElem(out, count), S_OK);
  EXPECT_EQ(zhost::RefCount(pad), padRefs - 1) << "the copy held the pad once";
  // Two counts of zero leave nothing to merge, which is answered as a failure even though both
  // arrays are real.
  EXPECT_EQ(U::MergeTabPathElem(three, 0, second, 0, out, count), E_FAIL);
  EXPECT_EQ(out, nullptr);

  ZORPathElement** copy = nullptr;
  ASSERT_EQ(U::CopyTabPathElem(three, 3, copy), S_OK);
  // Entry 1 of the copy must match b, which shows that the order is kept; 1 is the answer for
  // paths of equal elements.
  EXPECT_EQ(U::ComparePathElements(copy[1], b), 1);
  U::DeleteTabPathElem(copy, 3);
  EXPECT_EQ(U::CopyTabPathElem(three, 0, copy), E_FAIL);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(U::CopyTabPathElem(nullptr, 2, copy), E_FAIL);
}

// Two arrays side by side: a's copies, then b's, each a new path of the
// same elements.
TEST_F(PathArrays, MergeOfTwoArrays) {
  Paths paths;
  ZORPathElement* first[] = {paths({root, inst1, part}), paths({root, inst2, part, body})};
  ZORPathElement* second[] = {paths({root, inst1, part, body, pad}), nullptr,
                              paths({root, instOther, otherPart})};
  ZORPathElement** out = nullptr;
  int count = 0;
  ASSERT_EQ(U::MergeTabPathElem(first, 2, second, 3, out, count), S_OK);
  ASSERT_EQ(count, 5);
  // The null entry of the second array keeps its place: it stands at 1 there and at 2 + 1 = 3 in
  // the result.
  EXPECT_EQ(Leaves(out, 5), (std::vector<ZORBaseUnknown*>{part, body, pad, nullptr, otherPart}));
  ZORPathElement* sources[] = {first[0], first[1], second[0], second[1], second[2]};
  for (int i = 0; i < 5; ++i) {
    // A null source has no path to compare; its empty place was already checked through the
    // leaves.
    if (!sources[i]) continue;
    EXPECT_NE(out[i], sources[i]) << i;
    EXPECT_EQ(U::ComparePathElements(out[i], sources[i]), 1) << i;
  }
  EXPECT_EQ(U::DeleteTabPathElem(out, count), S_OK);
}

// A negative count or a path that cannot be cloned hands out nothing and
// fails; what was copied before is released (the fixture checks the count
// of live objects).
TEST_F(PathArrays, FailedCopiesHandOutNothing) {
  Paths paths;
  ZORPathElement* a = paths({root, inst1, part});
  ZORPathElement* b = paths({root, inst2, part, body});
  ZORPathElement* c = paths({root, inst1, part, body, pad});
  ZORPathElement* two[] = {a, b};
  ZORPathElement* three[] = {a, b, c};
  struct Case {
    const char* what;
    int na, nb;
    ZORPathElement* unclonable; // null: every clone works
  } cases[] = {
      {"negative first count", -1, 3, nullptr},   {"negative second count", 3, -1, nullptr},
      {"both negative", -2, -1, nullptr},         {"clone of a's last entry fails", 2, 3, b},
      {"clone of b's last entry fails", 2, 3, c},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The failure is tied to one path, so the clones of the others still work and there are
    // earlier copies to clean up. With c, the entries a, b, a, b come before it in the merged
    // order.
    if (k.unclonable) zhost::Inject("path.clone", zhost::Fail, k.unclonable);
    // Taken for each case just before the call, so a single copy left behind by the failed merge
    // shows up as a higher count.
    const long live = zhost::LiveObjects();
    ZORPathElement* stale[1] = {a};
    ZORPathElement** out = stale;
    int count = 7;
    // The two-entry array is used only where the first count is 2, which keeps c out of the first
    // half and makes it the last entry of the second.
    ZORPathElement** first = k.na == 2 ? two : three;
    EXPECT_EQ(U::MergeTabPathElem(first, k.na, three, k.nb, out, count), E_FAIL);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(zhost::LiveObjects(), live) << "the copies made before are released";
    // An injected failure would otherwise carry over into the next case or the calls after the
    // loop.
    zhost::ClearInjections();
  }

  zhost::Inject("path.clone", zhost::Fail, c);
  const long live = zhost::LiveObjects();
  ZORPathElement** copy = nullptr;
  EXPECT_EQ(U::CopyTabPathElem(three, 3, copy), E_FAIL);
  EXPECT_EQ(copy, nullptr);
  int count = 7;
  // Leaving out index 0 still requires a copy of c, so the call fails after b may have been
  // copied.
  EXPECT_EQ(U::CopyTabPathElemWithout(three, 3, 0, copy, count), E_FAIL);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(zhost::LiveObjects(), live);
  // Leaving the unclonable path out copies the others.
  ASSERT_EQ(U::CopyTabPathElemWithout(three, 3, 2, copy, count), S_OK);
  EXPECT_EQ(Leaves(copy, count), (std::vector<ZORBaseUnknown*>{part, body}));
  U::DeleteTabPathElem(copy, count);
  zhost::ClearInjections();
}

TEST_F(PathArrays, Releases) {
  ZORPathElement* one = nullptr;
  EXPECT_EQ(U::DeletePathElem(&one), E_FAIL);
  EXPECT_EQ(U::DeletePathElem(nullptr), E_FAIL);
  EXPECT_EQ(U::CopyPathElem(nullptr, &one), E_FAIL);
  // This path is made outside a Paths holder, so the test releases it itself at the end.
  ZORPathElement* source = MakePath({root, inst1});
  ASSERT_EQ(U::CopyPathElem(source, &one), S_OK);
  EXPECT_EQ(one->NextChildElement(), root) << "the copy stands at its top";
  EXPECT_EQ(U::DeletePathElem(&one), S_OK);
  EXPECT_EQ(one, nullptr);

  // The array must come from new[], as DeleteTabPathElem frees the array itself along with its
  // paths. With a count of 0 the array is freed and the pointer cleared although the answer is
  // E_FAIL.
  ZORPathElement** array = new ZORPathElement*[2]{nullptr, nullptr};
  EXPECT_EQ(U::DeleteTabPathElem(array, 0), E_FAIL) << "freed, but nothing released";
  EXPECT_EQ(array, nullptr);
  EXPECT_EQ(U::DeleteTabPathElem(array, 2), E_FAIL);

  ZORListPtrZORPathElement list;
  EXPECT_EQ(U::DeleteptrListPathElem(list), E_FAIL);
  list.Append(source);
  // The count is noted before the extra AddRef. That added reference is the one the list deletion
  // drops, so the count returns to refs and the last Release still has the test's own reference to
  // give up.
  const long refs = zhost::RefCount(source);
  source->AddRef();
  EXPECT_EQ(U::DeleteptrListPathElem(list), S_OK);
  EXPECT_EQ(zhost::RefCount(source), refs);
  list.RemoveAll();
  source->Release();
}

TEST_F(PathArrays, Comparison) {
  Paths paths;
  ZORPathElement* full = paths(zhost::PathTo(face, {inst1}));
  ZORPathElement* clone = paths(full->Clone());
  ZORPathElement* prefix = paths({root, inst1, part});
  ZORPathElement* other = paths(zhost::PathTo(face, {inst2}));
  EXPECT_EQ(U::ComparePathElements(full, clone), 1);
  EXPECT_EQ(U::ComparePathElements(full, full), 1);
  // When one path is the beginning of the other the answer is 2, whichever of them is given first.
  EXPECT_EQ(U::ComparePathElements(prefix, full), 2);
  EXPECT_EQ(U::ComparePathElements(full, prefix), 2);
  EXPECT_EQ(U::ComparePathElements(full, other), 0);
  EXPECT_EQ(U::ComparePathElements(full, nullptr), 0);

  // An object given through one of its interfaces is still that object.
  ZORBaseUnknown* asProduct = &static_cast<ZORIProduct&>(*inst1);
  // Both full and prefix run through inst1, hence 1. Pairing full with the path through inst2
  // gives 0 in either order.
  EXPECT_EQ(U::ChkForSelectedElemetsOfActivePart(full, prefix, asProduct), 1);
  EXPECT_EQ(U::ChkForSelectedElemetsOfActivePart(full, other, asProduct), 0);
  EXPECT_EQ(U::ChkForSelectedElemetsOfActivePart(other, full, asProduct), 0);
  EXPECT_EQ(U::ChkForSelectedElemetsOfActivePart(full, nullptr, asProduct), 0);
  EXPECT_EQ(U::ChkForSelectedElemetsOfActivePart(full, prefix, nullptr), 0);
}

TEST_F(PathArrays, MemberFoundByTheWalkFromTheLeaf) {
  Paths paths;
  ZORPathElement* query = paths(zhost::PathTo(face, {inst1}));  // walk: face, pad, body, part...
  ZORPathElement* toBody = paths({root, inst1, part, body});
  ZORPathElement* toPart = paths({root, inst2, part});

  ZORListPtrZORPathElement list;
  list.Append(toPart);
  list.Append(toBody);
  // The value -5 is neither a valid position nor a failure value, so it cannot be mistaken for an
  // answer.
  int position = -5;
  // The order of the walk decides, not that of the list: toPart comes first in the list, yet
  // toBody is found. List positions count from 1, with 0 for not found.
  EXPECT_EQ(U::ObjLeafIsMemberOfTabPathElem(list, query, position), S_OK);
  EXPECT_EQ(position, 2) << "the body is met before the part";
  ZORPathElement* array[] = {toBody, toPart};
  int index = -5;
  // The array variant counts from 0 and reports -1 when nothing is found, so toBody in the first
  // place gives 0.
  EXPECT_EQ(U::ObjLeafModelIsMemberOfTabPathElem(array, 2, query, &index), S_OK);
  EXPECT_EQ(index, 0);

  // After a line bypass the walk starts at the feature that stands for it:
  // a member ending at the line itself is not found.
  ZORBaseUnknown* axis = new Typed("AxisSystem");
  ZORBaseUnknown* line = new Typed("ZORLineWTQ");
  ZORPathElement* viaLine = paths({part, body, axis, line});
  ZORPathElement* toLine = paths({root, line});
  ZORPathElement* toAxis = paths({part, body, axis});
  ZORListPtrZORPathElement lines;
  lines.Append(toLine);
  EXPECT_EQ(U::ObjLeafIsMemberOfTabPathElem(lines, viaLine, position), E_FAIL);
  EXPECT_EQ(position, 0);
  lines.Append(toAxis);
  lines.Append(viaLine);  // the query path itself among the members
  // The walk starts at axis, which ends the second member. The query path, third in the list, ends
  // at the line and does not win.
  EXPECT_EQ(U::ObjLeafIsMemberOfTabPathElem(lines, viaLine, position), S_OK);
  EXPECT_EQ(position, 2);

  ZORListPtrZORPathElement empty;
  EXPECT_EQ(U::ObjLeafIsMemberOfTabPathElem(empty, query, position), E_FAIL);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(U::ObjLeafIsMemberOfTabPathElem(list, nullptr, position), E_FAIL);
  EXPECT_EQ(U::ObjLeafModelIsMemberOfTabPathElem(nullptr, 2, query, &index), E_FAIL);
  EXPECT_EQ(index, -1);
  axis->Release();
  line->Release();
}

TEST_F(PathArrays, VisualSubElements) {
  Paths paths;
  ZORBaseUnknown* model = new Typed("VisualModel");
  ZORBaseUnknown* otherModel = new Typed("VisualModel");
  // Equality rests on the model and the number together. sub3again is another object with the same
  // pair as sub3, while sub2 differs in the number and sub3other in the model.
  ZORModelForSubElement* sub3 = new ZORModelForSubElement(model, 3);
  ZORModelForSubElement* sub3again = new ZORModelForSubElement(model, 3);
  ZORModelForSubElement* sub2 = new ZORModelForSubElement(model, 2);
  ZORModelForSubElement* sub3other = new ZORModelForSubElement(otherModel, 3);

  ZORPathElement* query = paths({root, sub3});
  ZORPathElement* members[] = {paths({root, sub2}), paths({root, sub3other}), paths({root, sub3again})};
  ZORListPtrZORPathElement list;
  for (ZORPathElement* m : members) list.Append(m);
  int position = 0;
  EXPECT_EQ(U::ObjVisuLeafIsMemberOfTabPathElem(list, query, position), S_OK);
  // The same member is position 3 in the list, counted from 1, and index 2 in the array, counted
  // from 0.
  EXPECT_EQ(position, 3);
  int index = 0;
  EXPECT_EQ(U::ObjVisuSubElementIsMemberOfTabPathElem(members, 3, query, &index), S_OK);
  EXPECT_EQ(index, 2);

  // A leaf that is not a sub-element of a model.
  ZORPathElement* plain = paths(zhost::PathTo(face, {inst1}));
  EXPECT_EQ(U::ObjVisuLeafIsMemberOfTabPathElem(list, plain, position), E_FAIL);
  // This list search reports -1 on failure, unlike ObjLeafIsMemberOfTabPathElem, which reports 0.
  EXPECT_EQ(position, -1);
  // A count of 2 stops the search before the matching third member.
  EXPECT_EQ(U::ObjVisuSubElementIsMemberOfTabPathElem(members, 2, query, &index), E_FAIL);
  EXPECT_EQ(index, -1);
  ZORListPtrZORPathElement empty;
  EXPECT_EQ(U::ObjVisuLeafIsMemberOfTabPathElem(empty, query, position), E_FAIL);

  // The element type is spelled out because the pointers are of two different types, from which
  // the loop could not deduce one.
  for (ZORBaseUnknown* o : std::initializer_list<ZORBaseUnknown*>{sub3, sub3again, sub2, sub3other, model, otherModel})
    o->Release();
}

}  // namespace
