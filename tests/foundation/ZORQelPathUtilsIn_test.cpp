// Selection-path utilities: the leaf rule and its trace, names, the tests on
// a path, the cuts, the UI-active part and the positions.
#include "ZORQelPathUtilsIn.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "PathFixtures.h"
#include "legacy/KELDOModel.h"
#include "legacy/ZORLegacyCompound.h"
#include "measure/ZORIMeasurable.h"
#include "product/ZORIProduct.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"

using namespace pathfix;
using U = ZORQelPathUtilsIn;

namespace {

// The fixture adds nothing of its own. The objects the tests name, such as root, inst1, part, pad
// and face, come from PathTest, as does the list of open editors.
class PathUtils : public PathTest {};

// ------------------------------------------------------------------ leaf

TEST_F(PathUtils, LeafRuleBypassesLinesAndPlanesAndTracesOnlyWhenActive) {
  Paths paths;
  ZORBaseUnknown* axis = new Typed("AxisSystem");
  ZORBaseUnknown* line = new Typed("ZORLineWTQ");
  ZORBaseUnknown* plane = new Typed("ZORPlaneWTQ");
  // The last element of this path is a line, so the leaf rule must step up to the axis system. In
  // planeAlone there is nothing above the plane to step up to.
  ZORPathElement* underAxis = paths({part, body, axis, line});
  ZORPathElement* planeAlone = paths({plane});
  ZORPathElement* toFace = paths(zhost::PathTo(face));

  // Inactive trace: no line at all.
  ZORBaseUnknown* leaf = axis;
  // The output variable holds the axis before the call, so comparing it with the face proves that
  // the call really wrote it.
  U::GetLeafElement(toFace, leaf);
  EXPECT_EQ(leaf, face);
  EXPECT_TRUE(zhost::TraceLines().empty());

  zhost::ActivateTrace("QELNTrace");
  // The count is taken just before the call and compared just after, because the leaf is handed
  // out as a borrowed pointer. A caller that released it would take away a reference it never
  // received.
  const long refs = zhost::RefCount(axis);
  U::GetLeafElement(underAxis, leaf);
  EXPECT_EQ(leaf, axis);
  EXPECT_EQ(zhost::RefCount(axis), refs) << "no reference is added to the leaf";
  // The trace writes its header, then one line per element from the top down to the line, and last
  // the element taken in place of the bypassed one. The order counts, since the whole vector is
  // compared.
  const std::vector<std::string> expected = {"----------QEL_GetLeafElement-----------",
                                             "  Element is a --> MechanicalPart",
                                             "  Element is a --> MechanicalTool",
                                             "  Element is a --> AxisSystem",
                                             "  Element is a --> ZORLineWTQ",
                                             "  Bypass: Element is a AxisSystem"};
  EXPECT_EQ(zhost::TraceLines(), expected);

  zhost::ClearTraceLines();
  U::GetLeafElement(planeAlone, leaf);
  EXPECT_EQ(leaf, nullptr) << "a plane alone has no leaf";
  EXPECT_EQ(U::GetLeafElementName(planeAlone).GetLengthInChar(), 0);

  zhost::ClearTraceLines();
  // The plane case has just left this variable null, so it is set to the axis again. Otherwise the
  // null check after the next call would pass even if nothing were written.
  leaf = axis;
  U::GetLeafElement(nullptr, leaf);
  EXPECT_EQ(leaf, nullptr);
  // A null path still writes the header when the trace is active, but no element line follows it.
  EXPECT_EQ(zhost::TraceLines(), std::vector<std::string>{"----------QEL_GetLeafElement-----------"});
  EXPECT_EQ(U::GetLeafElementName(nullptr).GetLengthInChar(), 0);
  EXPECT_EQ(U::GetPathElementName(nullptr, 0).GetLengthInChar(), 0);

  axis->Release();
  line->Release();
  plane->Release();
}

// ---------------------------------------------------------------- names

TEST_F(PathUtils, DisplayNameIsLeafFeatureOwnerWithTheOwnerCutTo26) {
  Paths paths;
  const std::string alias30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  // The part and the root product of its document both sit on this path. They get the same
  // 30-character alias, so the expected owner text is the same for either.
  zhost::SetAlias(part, alias30);
  zhost::SetAlias(zhost::RootProduct(partDoc), alias30);
  ZORPathElement* p = paths(zhost::PathTo(face));  // [root product, part, body, pad, face]
  const std::string faceAlias = Utf8(U::GetLeafElementName(p));
  const std::string padAlias = "Pad.1";
  ASSERT_EQ(faceAlias, "Face.1");

  // With 0 as second argument the owner is cut: 26 letters and 4 digits become the 26 letters
  // alone. The leaf and feature names stay whole.
  EXPECT_EQ(Utf8(U::GetPathElementName(p, 0)),
            faceAlias + "..." + padAlias + "..." + alias30.substr(0, 26));
  // A second argument of 1 keeps the owner at its full 30 characters.
  EXPECT_EQ(Utf8(U::GetPathElementName(p, 1)), faceAlias + "..." + padAlias + "..." + alias30);

  // In the assembly the owner is the nearest product: the instance.
  ZORPathElement* inAssembly = paths(zhost::PathTo(face, {inst2}));
  // The expected text holds the whole instance alias although 0 asks for the cut, so the alias
  // given by the fixture has to fit within 26 characters.
  EXPECT_EQ(Utf8(U::GetPathElementName(inAssembly, 0)),
            faceAlias + "..." + padAlias + "..." + Utf8(inst2->GetAlias()));
}

TEST_F(PathUtils, DisplayNameTakesEachNameOnce) {
  Paths paths;
  zhost::SetAlias(part, "P1");
  zhost::SetAlias(zhost::RootProduct(partDoc), "P1");
  // Leaf and owner now share the name P1 with the feature Pad.1 between them. Of the two equal
  // names the one in the owner's place is kept, which gives "Pad.1...P1" and not "P1...Pad.1".
  zhost::SetAlias(face, "P1");
  ZORPathElement* p = paths(zhost::PathTo(face));
  EXPECT_EQ(Utf8(U::GetPathElementName(p, 0)), "Pad.1...P1");

  // The pad itself picked: its name is the feature name, not repeated as leaf.
  ZORPathElement* toPad = paths(zhost::PathTo(pad));
  EXPECT_EQ(Utf8(U::GetPathElementName(toPad, 0)), "Pad.1...P1");
}

// ------------------------------------------------------------ path tests

TEST_F(PathUtils, ApplicativeDataTable) {
  Paths paths;
  ZORBaseUnknown* distance = new Typed("DISTANCE_RESULT");
  ZORBaseUnknown* section = new Typed("SECTION_RESULT");
  ZORBaseUnknown* bag = new Typed("ZOR3DBagRep");
  ZORBaseUnknown* list = new Typed("List");
  ZORBaseUnknown* listLike = new Typed("ListOfResults");
  ZORBaseUnknown* interference = new Typed("INTERFERENCE");
  ZORBaseUnknown* track = new Typed("ZEMTrack");
  ZORBaseUnknown* compound = new Typed("ZORCompoundCont");
  // The rows work in contrasting pairs. A distance result counts only when it is itself the leaf.
  // The list type must match exactly, and it refuses even below a measure container, while
  // ListOfResults in the same place does not disturb the container's answer. A section refuses
  // only with a bag below it; without one the container above still decides.
  struct Case {
    const char* what;
    ZORPathElement* path;
    ZORResult expected;
  } cases[] = {
      {"distance result picked itself", paths({root, distance}), S_OK},
      {"geometry under a distance result", paths({root, distance, face}), E_FAIL},
      {"measure in its container", paths({root, container, measure}), S_OK},
      {"compound container", paths({root, compound, container}), S_OK},
      {"measure list", paths({root, container, list, face}), E_FAIL},
      {"a type that only begins with List", paths({root, container, listLike, face}), S_OK},
      {"section with a bag below", paths({root, section, bag, face}), E_FAIL},
      {"section without a bag goes on", paths({root, container, section, face}), S_OK},
      {"interference", paths({root, interference, face}), E_FAIL},
      {"track", paths({root, track}), E_FAIL},
      {"plain geometry", paths(zhost::PathTo(face, {inst1})), E_FAIL},
      {"null path", nullptr, E_FAIL},
  };
  for (const Case& c : cases) EXPECT_EQ(U::IsApplicativeDataInPathElement(c.path), c.expected) << c.what;
  // These objects were created with new, so the test gives back its own reference to each. The
  // paths are kept by the local Paths object and need no release here.
  for (ZORBaseUnknown* o : {distance, section, bag, list, listLike, interference, track, compound})
    o->Release();
}

TEST_F(PathUtils, PartAndProductTests) {
  Paths paths;
  ZORBaseUnknown* plx = new Typed("plx");
  ZORPathElement* inAssembly = paths(zhost::PathTo(face, {inst1}));
  ZORPathElement* toInstance = paths({root, inst1});
  ZORPathElement* inPart = paths(zhost::PathInActivePart(face));  // [part, body, pad, face]

  ZORBaseUnknown* found = nullptr;
  // The part is found from a leaf three levels below it: the walk passes the face, the pad and the
  // body first.
  EXPECT_EQ(U::IsPartInPathElement(inAssembly, &found), S_OK);
  EXPECT_EQ(found, part);
  // The output argument may be left out when only the answer is wanted.
  EXPECT_EQ(U::IsPartInPathElement(inAssembly), S_OK);
  // Cleared so that the null check below would reveal a part written by a refused call.
  found = nullptr;
  EXPECT_EQ(U::IsPartInPathElement(toInstance, &found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(U::IsPartInPathElement(nullptr, &found), E_FAIL);
  // Two parts on one path: the walk goes to the top, the part nearest it is kept.
  ZORPathElement* twoParts = paths({root, inst1, part, instOther, otherPart, otherPad});
  EXPECT_EQ(U::IsPartInPathElement(twoParts, &found), S_OK);
  EXPECT_EQ(found, part);

  // One test looks at the whole path, the other at the leaf alone. The face under inst1 passes the
  // first and fails the second, while the path ending at inst1 passes the leaf test.
  EXPECT_EQ(U::IsProductInPathElement(inAssembly), S_OK);
  EXPECT_EQ(U::IsProductInPathElement(inPart), E_FAIL);
  EXPECT_EQ(U::IsProductInLeafPathElement(toInstance), S_OK);
  EXPECT_EQ(U::IsProductInLeafPathElement(inAssembly), E_FAIL);
  EXPECT_EQ(U::IsProductInPathElement(nullptr), E_FAIL);
  EXPECT_EQ(U::IsProductInLeafPathElement(nullptr), E_FAIL);

  // This test answers 1 or 0 and not with a result code, so S_OK and E_FAIL must not be compared
  // with it. The plx element is found above the leaf.
  EXPECT_EQ(U::CheckForPLXInPathElement(paths({plx, face})), 1);
  EXPECT_EQ(U::CheckForPLXInPathElement(inAssembly), 0);
  EXPECT_EQ(U::CheckForPLXInPathElement(nullptr), 0);
  plx->Release();
}

// ------------------------------------------------------------------ cuts

TEST_F(PathUtils, CutsAtThePartOrProduct) {
  Paths paths;
  ZORPathElement* deep = paths(zhost::PathTo(face, {inst1}));
  // The cut works in place: the six elements root, inst1, part, body, pad and face become three,
  // with the part as the new leaf.
  EXPECT_EQ(U::CheckPartPathElement(deep), S_OK);
  EXPECT_EQ(Elements(deep), (std::vector<ZORBaseUnknown*>{root, inst1, part}));

  // The leaf already is the part: refused, unchanged.
  EXPECT_EQ(U::CheckPartPathElement(deep), E_FAIL);
  EXPECT_EQ(Elements(deep), (std::vector<ZORBaseUnknown*>{root, inst1, part}));

  // Through the measure container: refused, unchanged.
  ZORPathElement* inMeasure = paths({root, container, measure, part, body, face});
  // A part does lie on this path, so the refusal comes from the container above it and not from a
  // missing part. The size is checked after both cuts because a refused call must remove nothing.
  EXPECT_EQ(U::CheckPartPathElement(inMeasure), E_FAIL);
  EXPECT_EQ(inMeasure->GetSize(), 6);
  EXPECT_EQ(U::CheckProductPathElement(inMeasure), E_FAIL);
  EXPECT_EQ(inMeasure->GetSize(), 6);

  ZORPathElement* toProduct = paths(zhost::PathTo(face, {inst2}));
  // The cut stops at the product nearest the leaf. Four elements below inst2 go, and inst2 stays
  // under the root. A second call then finds a product as the leaf and refuses.
  EXPECT_EQ(U::CheckProductPathElement(toProduct), S_OK);
  EXPECT_EQ(Elements(toProduct), (std::vector<ZORBaseUnknown*>{root, inst2}));
  EXPECT_EQ(U::CheckProductPathElement(toProduct), E_FAIL);

  ZORPathElement* noPart = paths({root, inst1});
  EXPECT_EQ(U::CheckPartPathElement(noPart), E_FAIL);
  EXPECT_EQ(noPart->GetSize(), 2);

  EXPECT_EQ(U::CheckPartPathElement(nullptr), E_FAIL);
  EXPECT_EQ(U::CheckProductPathElement(nullptr), E_FAIL);
}

TEST_F(PathUtils, TroncateStartsThePathAtThePart) {
  Paths paths;
  ZORPathElement* p = paths({root, inst1, part, body});
  // This cut works at the other end from CheckPartPathElement: it removes root and inst1 above the
  // part and keeps what lies below. Once the part is the top there is nothing left to remove, so
  // the repeated call refuses.
  EXPECT_EQ(U::TroncatePathElement(p), S_OK);
  EXPECT_EQ(Elements(p), (std::vector<ZORBaseUnknown*>{part, body}));
  EXPECT_EQ(U::TroncatePathElement(p), E_FAIL);
  EXPECT_EQ(p->GetSize(), 2);
  ZORPathElement* noPart = paths({root, inst1});
  EXPECT_EQ(U::TroncatePathElement(noPart), E_FAIL);
  EXPECT_EQ(noPart->GetSize(), 2);
  EXPECT_EQ(U::TroncatePathElement(nullptr), E_FAIL);
}

TEST_F(PathUtils, CheckPathElementInPartWantsOneInstanceOfTheActivePart) {
  Paths paths;
  ZORPathElement* p1 = paths(zhost::PathTo(face, {inst1}));
  ZORPathElement* p2 = paths(zhost::PathTo(pad, {inst2}));

  // No UI-active part.
  EXPECT_EQ(U::CheckPathElementInPart(p1), E_FAIL);
  ActivatePartOfFirstInstance();
  // The first path is required. A null one refuses even though a second path is given.
  EXPECT_EQ(U::CheckPathElementInPart(nullptr, p2), E_FAIL);

  // Second selection in the other instance of the same part.
  EXPECT_EQ(U::CheckPathElementInPart(p1, p2), E_FAIL);
  // The path p1 alone would have been accepted, yet it keeps its six elements. All paths are
  // judged before the first one is cut, so a refusal leaves no path half changed.
  EXPECT_EQ(p1->GetSize(), 6);
  EXPECT_EQ(p2->GetSize(), 5);

  // Both in the UI-active instance: cut to start at the part.
  ZORPathElement* p2same = paths(zhost::PathTo(pad, {inst1}));
  // The refused call above left p1 whole, so it can be used again here. On success both paths lose
  // root and inst1 in place.
  EXPECT_EQ(U::CheckPathElementInPart(p1, p2same), S_OK);
  EXPECT_EQ(Elements(p1), (std::vector<ZORBaseUnknown*>{part, body, pad, face}));
  EXPECT_EQ(Elements(p2same), (std::vector<ZORBaseUnknown*>{part, body, pad}));

  // A first selection in another part.
  ZORPathElement* q = paths(zhost::PathTo(otherFace, {instOther}));
  ZORPathElement* p3 = paths(zhost::PathTo(face, {inst2}));
  // The null second path is skipped and not taken as a refusal. The call fails although p3 does
  // hold the UI-active part's own geometry, because q lies in another part.
  EXPECT_EQ(U::CheckPathElementInPart(q, nullptr, p3), E_FAIL);
  EXPECT_EQ(q->GetSize(), 6);

  // The variable is read at each call: set (even empty), the other part
  // passes and the other paths are no longer examined, but all are cut.
  zhost::Session::SetEnv("QEL_MEASURE_IMPORT_GEOMETRY", "");
  EXPECT_EQ(U::CheckPathElementInPart(q, nullptr, p3), S_OK);
  EXPECT_EQ(Elements(q)[0], static_cast<ZORBaseUnknown*>(otherPart));
  EXPECT_EQ(Elements(p3)[0], static_cast<ZORBaseUnknown*>(part));

  zhost::Session::UnsetEnv("QEL_MEASURE_IMPORT_GEOMETRY");
  // The path q was cut by the accepted call and no longer holds its instance, so a fresh path is
  // made. With the variable unset the other part is refused again.
  ZORPathElement* q2 = paths(zhost::PathTo(otherFace, {instOther}));
  EXPECT_EQ(U::CheckPathElementInPart(q2), E_FAIL);
}

// The reference selections p3 and p4 must lie in the UI-active part too, in
// the same instance as p1 (p2 likewise); a path whose part is its top has no
// instance and is compared with none. A path without part that meets a
// product refuses; on a path with a part, the part met last decides.
TEST_F(PathUtils, CheckPathElementInPartWithReferenceSelections) {
  ActivatePartOfFirstInstance();
  // None stands for a null argument, and the other values name the shape of path that make builds
  // for p2, p3 or p4.
  enum Where { None, Active, Other, InPart, ProductBelow, ProductsOnly };
  auto make = [&](Paths& paths, Where where) -> ZORPathElement* {
    switch (where) {
    case Active:
      return paths(zhost::PathTo(pad, {inst1}));
    case Other:
      return paths(zhost::PathTo(pad, {inst2}));
    case InPart:
      return paths(zhost::PathInActivePart(pad)); // [part, body, pad]
    case ProductBelow:
      // There is an instance on each side of the part: inst1 above it and inst2 below. Only inst1
      // agrees with the instance of p1, so the row expecting S_OK fails if the lower one is
      // compared.
      return paths({root, inst1, part, inst2, body, pad});
    case ProductsOnly:
      return paths({root, inst1});
    default:
      return nullptr;
    }
  };
  struct Case {
    const char* what;
    Where p2, p3, p4;
    ZORResult rc;
  } cases[] = {
      {"all in the UI-active instance", Active, Active, Active, S_OK},
      {"p3 in the other instance", None, Other, None, E_FAIL},
      {"p4 in the other instance", None, None, Other, E_FAIL},
      {"p2 and p3 in different instances", Active, Other, None, E_FAIL},
      {"p3 from inside the part: no instance to compare", Active, InPart, Active, S_OK},
      {"p4 from inside the part", None, None, InPart, S_OK},
      {"p3 meets products and no part", None, ProductsOnly, None, E_FAIL},
      {"p4 meets products and no part", None, None, ProductsOnly, E_FAIL},
      {"a product below the UI-active part in p3", None, ProductBelow, None, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Paths paths;
    // The paths are made anew for each row, since an accepted call cuts them in place and the next
    // row needs them whole.
    ZORPathElement* p1 = paths(zhost::PathTo(face, {inst1}));
    ZORPathElement* p2 = make(paths, c.p2);
    ZORPathElement* p3 = make(paths, c.p3);
    ZORPathElement* p4 = make(paths, c.p4);
    // The copies are taken before the call. A null path gets an empty entry, so the indices stay
    // in step with p1 to p4.
    std::vector<std::vector<ZORBaseUnknown*>> before;
    for (ZORPathElement* p : {p1, p2, p3, p4})
      before.push_back(p ? Elements(p) : std::vector<ZORBaseUnknown*>{});
    EXPECT_EQ(U::CheckPathElementInPart(p1, p2, p3, p4), c.rc);
    int i = 0;
    for (ZORPathElement* p : {p1, p2, p3, p4}) {
      // The index moves on before null paths are skipped. If it moved after the skip, the later
      // paths would be compared with the wrong copy.
      const std::vector<ZORBaseUnknown*>& was = before[i++];
      if (!p) continue;
      if (c.rc != S_OK) {
        EXPECT_EQ(Elements(p), was) << "refused paths stay unchanged";
      } else {
        // Cut to start at the part.
        const auto at = std::find(was.begin(), was.end(), static_cast<ZORBaseUnknown*>(part));
        // From [root, inst1, part, body, pad] this leaves [part, body, pad]. A path that already
        // starts at the part is expected unchanged, so success does not require that something was
        // removed.
        EXPECT_EQ(Elements(p), std::vector<ZORBaseUnknown*>(at, was.end()));
      }
    }
  }
}

TEST_F(PathUtils, ModelSurfaceLeavesAreFilteredOut) {
  Paths paths;
  ZORBaseUnknown* surface = new Typed("ZORModelSurface");
  ZORPathElement* a = paths({root, inst1, surface});
  ZORPathElement* b = paths(zhost::PathTo(face, {inst1}));
  // Only the last element is dropped, so the path ends at the instance that held the surface.
  EXPECT_EQ(U::FilterModelSurfaceLeaf(a), S_OK);
  EXPECT_EQ(Elements(a), (std::vector<ZORBaseUnknown*>{root, inst1}));
  EXPECT_EQ(U::FilterModelSurfaceLeaf(nullptr), E_FAIL);

  ZORPathElement* c = paths({root, surface});
  ZORPathElement* array[] = {b, nullptr, c};
  // The null entry in the middle does not end the loop, because c behind it is still shortened.
  // The path b has nothing to remove and does not turn the result into a failure.
  EXPECT_EQ(U::FilterModelSurfaceLeaves(3, array), S_OK);
  EXPECT_EQ(b->GetSize(), 6);
  EXPECT_EQ(Elements(c), (std::vector<ZORBaseUnknown*>{root}));
  EXPECT_EQ(U::FilterModelSurfaceLeaves(0, array), E_FAIL);
  EXPECT_EQ(U::FilterModelSurfaceLeaves(3, nullptr), E_FAIL);
  surface->Release();
}

TEST_F(PathUtils, PathFromProductGoesAboveWhatThePathHolds) {
  Paths paths;
  ZORPathElement* p = paths({part, body});
  ZORIProduct_var product(static_cast<ZORIProduct*>(inst2));
  // The elements from the root down to inst2 are put in front and the old ones keep their order,
  // so the path grows from two elements to four.
  EXPECT_EQ(U::GeneratePathElemFromProduct(product, p), 1);
  EXPECT_EQ(Elements(p), (std::vector<ZORBaseUnknown*>{root, inst2, part, body}));
  ZORIProduct_var none;
  EXPECT_EQ(U::GeneratePathElemFromProduct(none, p), 0);
  EXPECT_EQ(U::GeneratePathElemFromProduct(product, nullptr), 0);
  // Both refused calls above leave the path at four elements; a second insertion would have made
  // it longer.
  EXPECT_EQ(p->GetSize(), 4);
}

// -------------------------------------------------------- UI-active part

TEST_F(PathUtils, UIActivePart) {
  // The container is a real object that can never be the right answer, so any write to the output
  // on a 0 answer shows up.
  ZORBaseUnknown* sentinel = container;
  ZORBaseUnknown* out = sentinel;
  EXPECT_EQ(IsPartUIActivated(&out), 0) << "no editor";
  EXPECT_EQ(out, sentinel) << "left untouched when the answer is 0";
  ZORPathElement* activePath = new ZORPathElement();
  EXPECT_EQ(U::GetUIActivePathElement(*activePath), E_FAIL);

  // An open editor is not enough: until something in it is UI-active the answer stays 0.
  editors.push_back(zhost::OpenInEditor(assembly));  // nothing UI-active yet
  EXPECT_EQ(IsPartUIActivated(&out), 0);
  EXPECT_EQ(out, sentinel);

  ActivatePartOfFirstInstance();
  EXPECT_EQ(IsPartUIActivated(nullptr), 1);
  EXPECT_EQ(IsPartUIActivated(&out), 1);
  EXPECT_EQ(out, part);
  EXPECT_EQ(U::GetUIActivePathElement(*activePath), S_OK);
  // The same path object was passed to the refused call earlier. It holds exactly these three
  // elements, so that call had left nothing behind in it.
  EXPECT_EQ(Elements(activePath), (std::vector<ZORBaseUnknown*>{root, inst1, part}));
  activePath->Release();
}

// ------------------------------------------------------------- positions

bool Near(const ZORMathPoint& a, const ZORMathPoint& b) {
  // The tolerance is absolute and applies to each coordinate by itself. A coordinate that is not a
  // number fails the comparison, so it cannot pass for a match.
  return std::fabs(a.GetX() - b.GetX()) < 1e-12 && std::fabs(a.GetY() - b.GetY()) < 1e-12 &&
         std::fabs(a.GetZ() - b.GetZ()) < 1e-12;
}

TEST_F(PathUtils, PositionsFollowTheNearestMovableAboveTheLeaf) {
  Paths paths;
  ZORPathElement* p = paths(zhost::PathTo(face, {inst2}));
  const ZORMathPoint origin(0, 0, 0);
  // The second instance stands at x = 100, so the origin of the part lands on (100, 0, 0) in the
  // assembly. A null path gives the identity.
  EXPECT_TRUE(Near(U::GetTransformationToLeaf(p) * origin, ZORMathPoint(100, 0, 0)));
  EXPECT_EQ(U::GetTransformationToLeaf(nullptr).IsIdentity(), 1);

  // The measurable of a vertex under the second instance is moved by it.
  ZORBRepElement* vertex = zhost::Vertex(pad, 1);
  ZORPathElement* toVertex = paths(zhost::PathTo(vertex, {inst2}));
  ZORMathPoint local;
  // The point is read first from the vertex itself, without any context, to serve as the reference
  // for the placed one.
  ASSERT_EQ(static_cast<ZORIMeasurablePoint*>(vertex)->GetPoint(local), S_OK);
  ZORIMeasurable_var placed;
  ASSERT_EQ(U::GetMeasurableInContext(toVertex, placed), S_OK);
  ZORIMeasurablePoint_var point(placed);
  ASSERT_TRUE(!!point);
  ZORMathPoint moved;
  ASSERT_EQ(point->GetPoint(moved), S_OK);
  EXPECT_TRUE(Near(moved, ZORMathPoint(local.GetX() + 100, local.GetY(), local.GetZ())));
  // Both handles are emptied before the vertex is released. The empty placed handle also serves
  // the refusals below, which must leave it empty.
  placed = nullptr;
  point = nullptr;
  vertex->Release();

  EXPECT_EQ(U::GetMeasurableInContext(nullptr, placed), E_FAIL);
  ZORBaseUnknown* plain = new Typed("Unmeasured");
  // The path is valid here, but its leaf offers no measurable, so there is nothing to place.
  EXPECT_EQ(U::GetMeasurableInContext(paths({root, plain}), placed), E_FAIL);
  EXPECT_TRUE(!placed);
  plain->Release();
}

TEST_F(PathUtils, TransformationOfTheUIActivePart) {
  Paths paths;
  ZORPathElement* inPart = paths(zhost::PathInActivePart(face));
  ZORMathTransformation t;
  EXPECT_EQ(U::GetTransformationOfUIActivePart(inPart, t), E_FAIL) << "no part UI-active";
  EXPECT_EQ(t.IsIdentity(), 1);

  // The UI-active part in the second instance: its position.
  editors.push_back(zhost::OpenInEditor(assembly));
  ZORPathElement* active = MakePath({root, inst2, part});
  zhost::SetUIActive(active);
  active->Release();
  // The path inPart starts at the part and holds no instance, so the shift of 100 can only come
  // from the UI-active path set above.
  EXPECT_EQ(U::GetTransformationOfUIActivePart(inPart, t), S_OK);
  EXPECT_TRUE(Near(t * ZORMathPoint(0, 0, 0), ZORMathPoint(100, 0, 0)));
  // A path through a product or without a part is refused.
  EXPECT_EQ(U::GetTransformationOfUIActivePart(paths(zhost::PathTo(face, {inst2})), t), E_FAIL);
  // The transformation held the shift from the accepted call. Finding the identity here shows that
  // a refusal resets the output and does not leave the old position in it.
  EXPECT_EQ(t.IsIdentity(), 1);
  EXPECT_EQ(U::GetTransformationOfUIActivePart(paths({body, pad}), t), E_FAIL);
  EXPECT_EQ(U::GetTransformationOfUIActivePart(nullptr, t), E_FAIL);
}

TEST_F(PathUtils, LegacyPlacementsComposeFromTheLeafUp) {
  Paths paths;
  KELDOModel* model = zhost::NewLegacyModel();
  // Near the leaf: 90 degrees about z; above it: a move of (100, 0, 0).
  const double rotation[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
  // The first nine numbers are the rotation row by row and the last three the translation. With
  // the rotation above, (1, 0, 0) picks the first column, (0, 1, 0); with this one it becomes
  // (101, 0, 0).
  const double move[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 0, 0};
  const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  ZORPolyGeometry g1, g2, g3;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 1, 1, g1), S_OK);
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 1, 1, g2), S_OK);
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 1, 1, g3), S_OK);
  ZORLegacyCompound* upper = zhost::NewLegacyCompound(model, move, g1);
  ZORLegacyCompound* lower = zhost::NewLegacyCompound(model, rotation, g2);
  // The identity placement and the orphan stand between the two that matter. Neither may change
  // the result or end the walk before the upper one is reached.
  ZORLegacyCompound* still = zhost::NewLegacyCompound(model, identity, g3);
  ZORBaseUnknown* orphan = new Typed("ZOR_28_1");  // no legacy entity

  ZORPathElement* p = paths({upper, orphan, still, lower, face});
  // R·(1,0,0) = (0,1,0), then + (100,0,0).
  EXPECT_TRUE(Near(U::GetDittoPositioningMatrix(p) * ZORMathPoint(1, 0, 0), ZORMathPoint(100, 1, 0)));
  EXPECT_EQ(U::GetDittoPositioningMatrix(nullptr).IsIdentity(), 1);

  // A placement that cannot be read is skipped; the others still count.
  zhost::Inject("legacy.adresc", zhost::Null, {}, 0, 1);
  // The fault hits the first read, which is the rotation nearest the leaf. The point then keeps
  // (1, 0, 0) and only the move applies: 1 + 100 = 101. Losing the move instead would give (0, 1,
  // 0).
  EXPECT_TRUE(Near(U::GetDittoPositioningMatrix(p) * ZORMathPoint(1, 0, 0), ZORMathPoint(101, 0, 0)));

  // An element number that is not valid (none, negative, unknown to every
  // model) skips the element's placement: here the rotation's, read first.
  for (zhost::Fault number : {zhost::Fail, zhost::Code(-4), zhost::Code(1 << 30)}) {
    zhost::Inject("legacy.jele", number, {}, 0, 1);
    EXPECT_TRUE(
        Near(U::GetDittoPositioningMatrix(p) * ZORMathPoint(1, 0, 0), ZORMathPoint(101, 0, 0)));
    // Cleared after each round so that no fault left over from one number can affect the next.
    zhost::ClearInjections();
  }

  orphan->Release();
  for (ZORLegacyCompound* c : {upper, lower, still}) c->Release();
  model->Release();
}

}  // namespace
