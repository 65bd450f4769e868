// Representation paths of selection paths and products, the current
// viewpoint and viewer, and the trace of representation paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "PathFixtures.h"
#include "ZORQelPathUtilsIn.h"
#include "ZORQelRepPaths.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"
#include "measure/ZORISiMeasureRepPath.h"
#include "object/ZORError.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZOR3DCustomRep.h"
#include "visu/ZOR3DLineGP.h"
#include "visu/ZOR3DLineRep.h"
#include "visu/ZOR3DRep.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRep.h"
#include "visu/ZORRepPath.h"
#include "visu/ZORVYXViewer.h"
#include "visu/ZORViewer.h"
#include "vyx/ZORVYXWindow.h"
#include "zhost/DocumentServices.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Reps.h"
#include "zhost/Visu.h"
#include "zhost/WindowViewers.h"

namespace {

using pathfix::Paths;
using pathfix::Typed;

// Null when the element has no 3-D visualisation. The callers compare the pointer and do not
// release it.
ZORRep* RepOf(ZORBaseUnknown* element) {
  ZORI3DGeoVisu_var visu(element);
  return visu ? visu->GiveRep() : nullptr;
}

// The copy keeps the order from top to leaf, so comparing two vectors checks the order of the
// representations as well as their presence.
std::vector<ZORRep*> Reps(const ZORRepPath& repPath) {
  std::vector<ZORRep*> out;
  for (int i = 0; i < repPath.Size(); ++i)
    out.push_back(repPath.GetRep(i));
  return out;
}

// Pointers are written through a stream to get the same text as the trace lines, which the trace
// test compares character by character.
std::string Address(const void* p) {
  std::ostringstream out;
  out << p;
  return out.str();
}

// The visualisation operations logged since the last ClearLog.
std::vector<std::string> VisOperations() {
  std::vector<std::string> out;
  for (const zhost::LogEntry& e : zhost::Log())
    if (e.area == "visu") out.push_back(e.operation);
  return out;
}

// The whole name must match, so counting "op1" does not pick up an operation whose name merely
// begins that way.
int Count(const std::vector<std::string>& ops, const std::string& op) {
  return static_cast<int>(std::count(ops.begin(), ops.end(), op));
}

// A leaf that gives its own representation path for measures.
class MeasureRepPathLeaf : public ZORImplements<ZORNativeObject, ZORISiMeasureRepPath> {
public:
  // Fill adds the given representation, Nothing returns S_OK with the rep path still empty, and
  // Raise throws. The caller therefore cannot rely on the result code alone and has to look at
  // what the rep path holds.
  enum class Mode { Fill, Nothing, Raise };
  MeasureRepPathLeaf(Mode mode, ZORRep* rep)
      : ZORImplements("ZORTestMeasuredLeaf"), mode_(mode), rep_(rep) {}
  ZORResult FillRepPath(ZORPathElement*, ZORMeasureAsType kind, ZORRepPath* repPath) override {
    // The kind is stored before the throw, so a test can see that the leaf was asked even in Raise
    // mode.
    kind_ = static_cast<int>(kind);
    if (mode_ == Mode::Raise) throw ZORError("no representation path for this measure");
    if (mode_ == Mode::Fill) repPath->AddRep(rep_, 0);
    return S_OK;
  }
  // Stays at -1 until the leaf is asked, a value that no test passes as a measure kind.
  int kind_ = -1;

private:
  // The representation beside the mode is a plain pointer: the leaf neither adds nor releases a
  // reference. The test that creates it must keep it alive longer than the leaf.
  Mode mode_;
  ZORRep* rep_;
};

class QelRepPathTest : public pathfix::PathTest {
protected:
  // The base fixture runs first and the log is cleared after it, so operations caused by building
  // the documents are not counted in a test.
  void SetUp() override {
    pathfix::PathTest::SetUp();
    zhost::ClearLog();
  }
  // The window is looked up at each call, with no check for a missing layout. Call it only while
  // the layout exists, and keep the pointer in a variable if the current window is about to
  // change.
  ZORFrmWindow* DefaultWindow() { return ZORFrmLayout::GetCurrentLayout()->GetCurrentWindow(); }
};

// ------------------------------------------------------------ BuildRepPath

TEST_F(QelRepPathTest, WithAViewerTheManagerGeneratesTheRepPathOfTheSelection) {
  Paths paths;
  ZORPathElement* path = paths(zhost::PathTo(face, {inst1})); // root, inst1, part, body, pad, face
  ZORRepPath repPath;
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, &repPath, 1), 1);
  // The existing representations from the top (the pad and the face have
  // none of their own) and the picked face.
  EXPECT_EQ(Reps(repPath),
            (std::vector<ZORRep*>{RepOf(root), RepOf(inst1), RepOf(part), RepOf(body)}));
  // The picked face travels as sub-element number 1. This list also tells a generated rep path
  // from one taken off the elements, where it is empty.
  EXPECT_EQ(repPath.GetSubElementList(), std::vector<int>{1});
  const std::vector<std::string> ops = VisOperations();
  EXPECT_EQ(Count(ops, "GenerateRepPathFromPathElement"), 1);
  EXPECT_EQ(Count(ops, "op1") + Count(ops, "op9"), 0) << "nothing is built";
}

// The working path of a selection made in a document that maps its paths is
// the document's displayed path (here completed up to the root product); in
// a document that does not, a clone of the selection.
TEST_F(QelRepPathTest, DocumentThatMapsItsPathsGivesTheWorkingPath) {
  Paths paths;
  ZORPathElement* path = paths({inst1, part, body, pad, face}); // picked below the root
  // The log is cleared at the start of each run, so the search for GetDisplayedPath below sees
  // only the latest build.
  auto generated = [&] {
    zhost::ClearLog();
    ZORRepPath repPath;
    EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, &repPath, 1), 1);
    return Reps(repPath);
  };
  // Before the document offers path access the selection is used as it stands, and the
  // representation of the root is missing because the path starts at inst1.
  EXPECT_EQ(generated(), (std::vector<ZORRep*>{RepOf(inst1), RepOf(part), RepOf(body)}));

  zhost::OfferPathAccess(assembly);
  EXPECT_EQ(generated(),
            (std::vector<ZORRep*>{RepOf(root), RepOf(inst1), RepOf(part), RepOf(body)}));
  // The document must be asked exactly once. Both the operation and the target are compared, so a
  // request made to another document would not count.
  int mapped = 0;
  for (const zhost::LogEntry& e : zhost::Log())
    mapped += e.operation == "GetDisplayedPath" && e.target == zhost::SessionId(assembly);
  EXPECT_EQ(mapped, 1);
  EXPECT_EQ(pathfix::Elements(path), (std::vector<ZORBaseUnknown*>{inst1, part, body, pad, face}))
      << "the selection itself is not changed";

  // The selection's top object must be linkable and in a document: a path
  // that starts at a plain object is cloned.
  Typed* plain = new Typed("ZORTestPlain");
  ZORPathElement* unlinked = paths({plain, inst1, part, body});
  ZORRepPath repPath;
  zhost::ClearLog();
  // The assembly still offers path access here, so only the plain object at the top prevents the
  // mapping. It has no representation itself, and the result starts at inst1; a mapped path would
  // have begun with the root.
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(unlinked, &repPath, 1), 1);
  EXPECT_EQ(Reps(repPath), (std::vector<ZORRep*>{RepOf(inst1), RepOf(part), RepOf(body)}));
  for (const zhost::LogEntry& e : zhost::Log())
    EXPECT_NE(e.operation, "GetDisplayedPath");
  plain->Release();
}

// With a mock-up window active, its viewer generates the rep path.
TEST_F(QelRepPathTest, MockUpWindowActiveGeneratesInItsViewer) {
  auto* mockup = static_cast<ZORVYXWindow*>(zhost::AddWindow("ZORVYXWindow"));
  zhost::SetActiveWindow(mockup);
  // Checked first, because the rest of the test means nothing unless the mock-up viewer is the one
  // in use.
  ASSERT_EQ(MEAS_GetViewer(), static_cast<ZORViewer*>(mockup->GetVYXViewer()));
  Paths paths;
  ZORPathElement* path = paths(zhost::PathTo(face, {inst1}));
  ZORRepPath repPath;
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, &repPath, 1), 1);
  EXPECT_EQ(Count(VisOperations(), "GenerateRepPathFromPathElement"), 1);
  EXPECT_EQ(repPath.GetSubElementList(), std::vector<int>{1}) << "the generated rep path";
  // Without the mock-up viewer nothing is generated: the existing
  // representations are taken.
  zhost::SetWindowViewerPresent(mockup, false);
  // The log is cleared so that the generation counted above is not counted again. The default
  // window still exists, yet its viewer does not stand in for the absent one of the active window.
  zhost::ClearLog();
  ZORRepPath existing;
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, &existing, 1), 1);
  EXPECT_EQ(Count(VisOperations(), "GenerateRepPathFromPathElement"), 0);
  EXPECT_TRUE(existing.GetSubElementList().empty());
}

TEST_F(QelRepPathTest, WithoutAViewerTheExistingRepresentationsOfTheSelectionAreTaken) {
  zhost::RemoveWindow(DefaultWindow());
  Paths paths;
  ZORPathElement* path = paths(zhost::PathTo(face, {inst1}));
  ZORRepPath repPath;
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, &repPath, 1), 1);
  EXPECT_EQ(Reps(repPath),
            (std::vector<ZORRep*>{RepOf(root), RepOf(inst1), RepOf(part), RepOf(body)}));
  // The representations are the same as those found with a viewer, so the empty list is what shows
  // that the fallback was used.
  EXPECT_TRUE(repPath.GetSubElementList().empty()) << "the owner's rep path";
  EXPECT_EQ(Count(VisOperations(), "GenerateRepPathFromPathElement"), 0);
}

TEST_F(QelRepPathTest, SelectionWithoutRepresentationsBuildsThemOrLeavesAFilledRepPath) {
  struct Case {
    const char* name;
    bool batch;
    bool prefilled;
    const char* built; // operation expected for every build, or null
  };
  const Case cases[] = {
      {"display", false, false, "op9"},
      {"batch mode", true, false, "op1"},
      {"rep path already filled", false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paths paths;
    ZORPathElement* path = paths(zhost::PathTo(pad, {inst2})); // root, inst2, part, body, pad
    // All elements lose their display, so neither generation nor the search for existing
    // representations finds anything and the build step has to run.
    for (ZORBaseUnknown* e : pathfix::Elements(path))
      zhost::SetDisplayed(e, false);
    // The variable is set to an empty text, since its presence alone selects batch mode. The other
    // rows unset it, and as the batch row is not the last one, the variable does not stay set for
    // later tests.
    if (c.batch)
      zhost::Session::SetEnv("MEAS_FORCE_BUILDREP_BATCHMODE", "");
    else
      zhost::Session::UnsetEnv("MEAS_FORCE_BUILDREP_BATCHMODE");
    ZORRepPath repPath;
    float p[3] = {0, 0, 0}, e[3] = {1, 0, 0};
    ZOR3DRep* earlier = new ZOR3DLineRep(p, e);
    if (c.prefilled) repPath.AddRep(earlier, 0);
    // Cleared after the representations have been hidden and the line added, so only operations
    // from the call itself are counted.
    zhost::ClearLog();

    const int result = ZORQelPathUtilsIn::BuildRepPath(path, &repPath, 1);
    const std::vector<std::string> ops = VisOperations();
    if (c.prefilled) {
      // A rep path that already holds something is neither extended nor replaced. The answer is 0
      // and the earlier line stays its only entry.
      EXPECT_EQ(result, 0);
      EXPECT_EQ(Reps(repPath), std::vector<ZORRep*>{earlier});
      EXPECT_EQ(Count(ops, "op1") + Count(ops, "op9"), 0);
    } else {
      EXPECT_EQ(result, 1);
      // Every element with a 3-D visualisation was asked to build (the pad
      // inside its body gives none).
      EXPECT_EQ(Reps(repPath),
                (std::vector<ZORRep*>{RepOf(root), RepOf(inst2), RepOf(part), RepOf(body)}));
      // At least four builds are expected, one for each representation in the result. It is a
      // lower bound because the pad may be asked as well without giving one. The operation name is
      // null only in the prefilled row, which never gets here.
      EXPECT_GE(Count(ops, c.built), 4);
      // The two build operations exclude each other: display mode must not use the batch one, nor
      // batch mode the display one.
      EXPECT_EQ(Count(ops, std::string(c.built) == "op1" ? "op9" : "op1"), 0);
      EXPECT_EQ(Count(ops, "GenerateRepPathFromPathElement"), 0);
    }
    earlier->Release();
  }
}

TEST_F(QelRepPathTest, InsideAUIActivePartTheAssemblyLevelsAboveThePartAreDropped) {
  // A part nested two levels deep is needed to show that the removal goes on until the part is
  // reached and does not stop after one level.
  ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub");
  ZORProductObject* deep = zhost::AddInstance(sub, partDoc);
  // Held by the editor's UI-active path until the editor closes.
  Typed* bagElement = new Typed("ZOR3DBagRep");
  // W is the working path: the UI-active path without its root, followed by the selection. The
  // part therefore stands in it twice, as the end of the first and the start of the second, while
  // its representation is expected once.
  struct Case {
    const char* name;
    std::vector<ZORBaseUnknown*> uiActive;
    std::vector<ZORBaseUnknown*> kept; // the elements whose representations remain
  };
  const Case cases[] = {
      // W = [inst1, part, part, body, pad, face]: one level above the part.
      {"one level", {root, inst1, part}, {part, body}},
      // W = [sub, deep, part, part, ...]: two levels above the part.
      {"two levels", {root, sub, deep, part}, {part, body}},
      // A grouping element first in W ends the removal at once.
      {"grouping element on top", {root, bagElement, inst1, part}, {inst1, part, body}},
  };
  ZORFrmEditor* editor = zhost::OpenInEditor(assembly);
  editors.push_back(editor);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paths paths;
    ZORPathElement* active = paths(pathfix::MakePath({}));
    for (ZORBaseUnknown* e : c.uiActive)
      active->AddChildElement(e);
    // The same editor serves all rows; each one replaces the UI-active path set by the row before.
    zhost::SetUIActive(active, editor);
    // The selection itself holds no assembly level, so any level above the part in the result
    // would have come from the UI-active path.
    ZORPathElement* pick = paths(zhost::PathInActivePart(face)); // part, body, pad, face
    ZORRepPath repPath;
    EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(pick, &repPath, 1), 1);
    std::vector<ZORRep*> expected;
    for (ZORBaseUnknown* e : c.kept)
      expected.push_back(RepOf(e));
    EXPECT_EQ(Reps(repPath), expected);
    // The cursor is back at the top.
    EXPECT_EQ(repPath.NextChildRep(), expected.front());
  }
  // Only the test's own reference is given back here; the editor's path from the last row still
  // holds the element.
  bagElement->Release();
}

TEST_F(QelRepPathTest, MeasureRepresentationOfTheLeafComesFirst) {
  float p[3] = {0, 0, 0}, e[3] = {0, 1, 0};
  ZOR3DRep* own = new ZOR3DLineRep(p, e);
  struct Case {
    const char* name;
    MeasureRepPathLeaf::Mode mode;
    bool generic; // the generic construction ran
  };
  const Case cases[] = {
      {"filled", MeasureRepPathLeaf::Mode::Fill, false},
      {"nothing given", MeasureRepPathLeaf::Mode::Nothing, true},
      {"raises", MeasureRepPathLeaf::Mode::Raise, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeasureRepPathLeaf* leaf = new MeasureRepPathLeaf(c.mode, own);
    Paths paths;
    ZORPathElement* path = paths({root, inst1, part, body, leaf});
    ZORRepPath repPath;
    zhost::ClearLog();
    // The kind 3 has no effect on the geometry here. It only has to reach the leaf unchanged,
    // which the next line checks in all three modes.
    EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, ZORMeasureAsType(3), &repPath, 1), 1);
    EXPECT_EQ(leaf->kind_, 3);
    // A representation given by the leaf is the whole result, and nothing from root, inst1, part
    // or body is added. When the leaf gives nothing or throws, the generic construction supplies
    // those four.
    if (c.generic)
      EXPECT_EQ(Reps(repPath),
                (std::vector<ZORRep*>{RepOf(root), RepOf(inst1), RepOf(part), RepOf(body)}));
    else
      EXPECT_EQ(Reps(repPath), std::vector<ZORRep*>{own});
    EXPECT_EQ(Count(VisOperations(), "GenerateRepPathFromPathElement"), c.generic ? 1 : 0);
    leaf->Release();
  }
  // The error thrown in Raise mode has to be caught inside BuildRepPath and must not be counted as
  // escaped.
  EXPECT_EQ(zhost::Errors().escaped, 0);
  // Released only after every leaf is gone, since the leaves hold no reference of their own.
  own->Release();
}

TEST_F(QelRepPathTest, NullAndMissingArgumentsGiveZero) {
  Paths paths;
  ZORPathElement* path = paths(zhost::PathTo(pad, {inst1}));
  ZORPathElement* empty = paths(pathfix::MakePath({}));
  ZORRepPath repPath;
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(nullptr, &repPath, 1), 0);
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, nullptr, 1), 0);
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(nullptr, ZORMeasureAsType(0), &repPath, 1), 0);
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, ZORMeasureAsType(0), nullptr, 1), 0);
  // A path without elements has no leaf to ask for a measure representation, so it gives 0 just as
  // a null path does.
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(empty, ZORMeasureAsType(0), &repPath, 1), 0);
  EXPECT_EQ(MEAS_CleanRepPathFromRep(nullptr), 0);
  // Without the visualisation manager nothing is built and nothing traced.
  zhost::ActivateTrace("QELNTrace");
  zhost::ClearTraceLines();
  zhost::SetVisManagerPresent(false);
  EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, &repPath, 0), 0);
  EXPECT_EQ(MEAS_GenerateRepPathFromPathElement(*path, repPath), 0);
  // The same rep path went through all the calls above, so this size also shows that none of the
  // refused ones added anything.
  EXPECT_EQ(repPath.Size(), 0);
  EXPECT_TRUE(zhost::TraceLines().empty());
}

// ------------------------------------------------------------------- trace

TEST_F(QelRepPathTest, TraceLinesOnlyWhenActiveAndNotQuiet) {
  zhost::RemoveWindow(DefaultWindow()); // fallback B: the rep path is the elements' own
  Paths paths;
  ZORPathElement* path = paths(zhost::PathTo(body)); // part document: root, part, body
  ZORBaseUnknown* top = zhost::RootProduct(partDoc);
  struct Case {
    bool active;
    int quiet;
    bool traced;
  };
  // The three rows cover an inactive trace, an active trace kept silent by quiet, and the one
  // combination that writes. The build must return 1 in each, so tracing has no influence on the
  // result.
  for (const Case& c : {Case{false, 0, false}, Case{true, 1, false}, Case{true, 0, true}}) {
    SCOPED_TRACE(std::string("active ") + (c.active ? "1" : "0") + " quiet " +
                 std::to_string(c.quiet));
    zhost::ActivateTrace("QELNTrace", c.active);
    zhost::ClearTraceLines();
    ZORRepPath repPath;
    EXPECT_EQ(ZORQelPathUtilsIn::BuildRepPath(path, &repPath, c.quiet), 1);
    if (!c.traced) {
      EXPECT_TRUE(zhost::TraceLines().empty());
      continue;
    }
    // The expected text follows the order of work: the opening line, the elements with their
    // representations, then the finished rep path and the closing line.
    std::vector<std::string> expected = {"-->In BuildRepPath",
                                         "Tracing full PathElement and associated Reps..."};
    for (ZORBaseUnknown* e :
         {top, static_cast<ZORBaseUnknown*>(part), static_cast<ZORBaseUnknown*>(body)}) {
      ZORRep* rep = RepOf(e);
      std::string line = "Element " + Address(e) + " is a " + e->IsA() + " - Rep is a " +
                         rep->IsA() + " - Ptr = " + Address(rep);
      // The number of children is added only for a bag, so the line depends on the kind of
      // representation each element has.
      if (auto* bag = dynamic_cast<ZOR3DBagRep*>(rep))
        line += " - Num children = " + std::to_string(bag->GetChildrenCount());
      expected.push_back(line);
    }
    expected.push_back("...PathElement and associated Rep tracing end...\n");
    expected.push_back("-->Tracing RepPath from VisManager.........");
    expected.push_back("  RepPath size = 3");
    // No face is picked and the fallback is in use, so there are three representations and no
    // sub-element.
    expected.push_back("  SubElementLength = 0");
    for (ZORBaseUnknown* e :
         {top, static_cast<ZORBaseUnknown*>(part), static_cast<ZORBaseUnknown*>(body)})
      expected.push_back("  Rep " + Address(RepOf(e)) + " is a " + RepOf(e)->IsA());
    // A bag would add trace lines for its children, and the expected list has none. Stopping here
    // gives a clearer message than a long difference between two lists.
    ASSERT_EQ(dynamic_cast<ZOR3DBagRep*>(RepOf(body)), nullptr) << "a body shows its mesh";
    expected.push_back("-->Out BuildRepPath");
    EXPECT_EQ(zhost::TraceLines(), expected);
  }
}

TEST_F(QelRepPathTest, TraceOfNestedBags) {
  ZOR3DBagRep* outer = new ZOR3DBagRep();
  ZOR3DBagRep* inner = new ZOR3DBagRep();
  ZOR3DRep* plain = new ZOR3DRep();
  const float vertices[6] = {0, 0, 0, 1, 0, 0};
  ZOR3DCustomRep* custom = new ZOR3DCustomRep(new ZOR3DLineGP(vertices, 2, 1, 0));
  // A second graphic primitive makes the count in the trace differ from one and shows that each
  // primitive gets its own line.
  custom->AddGP(new ZOR3DLineGP(vertices, 2, 1, 0));
  inner->AddChild(plain);
  // The inner bag is added before the custom representation, so its level 2 lines must come out
  // between the two children of the outer bag.
  outer->AddChild(inner);
  outer->AddChild(custom);

  zhost::ClearTraceLines();
  Trace3DBagRep(outer); // trace not active: nothing
  EXPECT_TRUE(zhost::TraceLines().empty());

  zhost::ActivateTrace("QELNTrace");
  Trace3DBagRep(outer);
  const std::string gp = custom->GetGP(0)->IsA();
  // The trace goes depth first: the contents of a bag follow its own child line before the next
  // sibling is written. The level rises to 2 for the inner bag, and the custom representation is
  // again listed as a child of level 1.
  const std::vector<std::string> expected = {
      "    Tracing 3DBagRep at level 1 - number of children = 2",
      std::string("    Child: ") + inner->IsA(),
      "    Tracing 3DBagRep at level 2 - number of children = 1",
      std::string("    Child: ") + plain->IsA(),
      std::string("    Child: ") + custom->IsA() + "     - Num Gps = 2",
      "        GP is a " + gp,
      "        GP is a " + gp,
  };
  EXPECT_EQ(zhost::TraceLines(), expected);
  // The level is back at its start: a second trace starts at level 1 again.
  zhost::ClearTraceLines();
  Trace3DBagRep(inner);
  // The first line is read by index next, which would be out of range on an empty trace.
  ASSERT_FALSE(zhost::TraceLines().empty());
  EXPECT_EQ(zhost::TraceLines()[0], "    Tracing 3DBagRep at level 1 - number of children = 1");
  for (ZORRep* r : std::vector<ZORRep*>{outer, inner, plain, custom})
    r->Release();
}

// -------------------------------------------- generation from a selection path

TEST_F(QelRepPathTest, GenerationUsesTheNavigationViewpointOrATemporaryOne) {
  Paths paths;
  ZORPathElement* path = paths(zhost::PathTo(pad, {inst1}));
  const std::vector<ZORRep*> expected = {RepOf(root), RepOf(inst1), RepOf(part), RepOf(body)};
  {
    SCOPED_TRACE("navigation window");
    ZORRepPath repPath;
    EXPECT_EQ(MEAS_GenerateRepPathFromPathElement(*path, repPath), 1);
    EXPECT_EQ(Reps(repPath), expected);
    // The navigation window already has a viewpoint, so no temporary one is attached.
    EXPECT_EQ(Count(VisOperations(), "AttachTo"), 0);
  }
  zhost::RemoveWindow(DefaultWindow());
  {
    SCOPED_TRACE("temporary viewpoint");
    // The count of live objects is taken before the call and compared after the inner block has
    // destroyed the rep path. Comparing inside the block would also count whatever the rep path
    // still held.
    const long live = zhost::LiveObjects();
    zhost::ClearLog();
    {
      ZORRepPath repPath;
      EXPECT_EQ(MEAS_GenerateRepPathFromPathElement(*path, repPath), 1);
      EXPECT_EQ(Reps(repPath), expected);
    }
    const std::vector<std::string> ops = VisOperations();
    EXPECT_EQ(Count(ops, "AttachTo"), 1);
    EXPECT_EQ(Count(ops, "DetachFrom"), 1);
    EXPECT_TRUE(zhost::Attachments().empty());
    // The temporary viewpoint and the clone are gone.
    EXPECT_EQ(zhost::LiveObjects(), live);
  }
  {
    SCOPED_TRACE("attachment refused");
    // The representations exist and were found a moment ago, so 0 comes only from the refused
    // attachment. The rep path must stay empty and not hold a partial result.
    zhost::Inject("vis.attachTo", zhost::Fail);
    ZORRepPath repPath;
    EXPECT_EQ(MEAS_GenerateRepPathFromPathElement(*path, repPath), 0);
    EXPECT_EQ(repPath.Size(), 0);
  }
}

TEST_F(QelRepPathTest, GenerationWithoutRepresentationsGivesZero) {
  Paths paths;
  ZORPathElement* path = paths(zhost::PathTo(pad, {inst1}));
  for (ZORBaseUnknown* e : pathfix::Elements(path))
    zhost::SetDisplayed(e, false);
  ZORRepPath repPath;
  // Unlike BuildRepPath, this function never builds what is missing: without existing
  // representations it gives 0 and an empty rep path.
  EXPECT_EQ(MEAS_GenerateRepPathFromPathElement(*path, repPath), 0);
  EXPECT_EQ(repPath.Size(), 0);
}

// ------------------------------------------------- grouping of a product

TEST_F(QelRepPathTest, ProductChildrenAreGroupedInOneBagAndOutliveItsCleanUp) {
  ZORProductObject* sub = zhost::AddSubAssembly(root, "Sub");
  zhost::AddInstance(sub, partDoc);
  struct Case {
    const char* name;
    bool displayed;
  };
  for (const Case& c : {Case{"existing representations", true}, Case{"built in pass 2", false}}) {
    SCOPED_TRACE(c.name);
    // The order matters, because the bag is compared with this list element by element. The
    // sub-assembly is last since it was added to the root last.
    const std::vector<ZORBaseUnknown*> children = {inst1, inst2, instOther, sub};
    if (!c.displayed)
      for (ZORBaseUnknown* child : children)
        zhost::SetDisplayed(child, false);
    zhost::ClearLog();
    ZORIProduct_var product(static_cast<ZORBaseUnknown*>(root));
    ZORRepPath repPath;
    ASSERT_EQ(MEAS_GenerateRepPathFromProductWithOutRoot(product, repPath), 1);
    // In the second pass exactly four builds are expected, one per direct child. Going down into
    // the sub-assembly would have built a fifth.
    EXPECT_EQ(Count(VisOperations(), "op1"), c.displayed ? 0 : 4);
    ASSERT_EQ(repPath.Size(), 1);
    auto* bag = dynamic_cast<ZOR3DBagRep*>(repPath.GetRep(0));
    ASSERT_NE(bag, nullptr);
    EXPECT_NE(static_cast<ZORRep*>(bag), RepOf(root))
        << "the product's own representation is left out";
    // The direct children only: the instance inside the sub-assembly is not
    // grouped a second time.
    std::vector<ZORRep*> expected;
    // The representations are read after the generation, because in the second row they do not
    // exist before it.
    for (ZORBaseUnknown* child : children)
      expected.push_back(RepOf(child));
    EXPECT_EQ(bag->GetChildren(), expected);

    // These handles keep the representations alive through the clean-up, so the plain pointers can
    // still be examined afterwards even if the bag gives up its references.
    std::vector<ZORVar<ZORRep>> held(expected.begin(), expected.end());
    EXPECT_EQ(MEAS_CleanRepPathFromRep(&repPath), 1);
    EXPECT_EQ(repPath.Size(), 0);
    // The products keep their representations.
    for (std::size_t i = 0; i < children.size(); ++i) {
      // The clean-up empties the rep path and its bag, but each child must still own the very same
      // representation as before.
      EXPECT_TRUE(expected[i]->IsOwnedByElement());
      EXPECT_EQ(RepOf(children[i]), expected[i]);
    }
  }
  // A product without children: no bag.
  ZORIProduct_var lonely(static_cast<ZORBaseUnknown*>(zhost::RootProduct(partDoc)));
  ZORRepPath repPath;
  // A root product without children succeeds in nothing: the answer is 0 and the rep path stays
  // empty, with no empty bag put in it. An unset product handle gives 0 too.
  EXPECT_EQ(MEAS_GenerateRepPathFromProductWithOutRoot(lonely, repPath), 0);
  EXPECT_EQ(repPath.Size(), 0);
  ZORIProduct_var none;
  EXPECT_EQ(MEAS_GenerateRepPathFromProductWithOutRoot(none, repPath), 0);
}

// ---------------------------------------------------- viewpoint and viewer

TEST_F(QelRepPathTest, CurrentViewpointComesFromANavigationWindowOfTheEditor) {
  ZORFrmWindow* navigation = DefaultWindow();
  ZORViewpoint* main = &navigation->GetViewer()->GetMain3DViewpoint();
  EXPECT_EQ(MEAS_GetViewPoint(), main);

  // A current mock-up window: the layout's windows decide.
  ZORFrmWindow* mockup = zhost::AddWindow("ZORVYXWindow");
  zhost::SetCurrentWindow(mockup);
  // A mock-up window does not give its own viewpoint, so the one of the navigation window
  // elsewhere in the layout is expected.
  EXPECT_EQ(MEAS_GetViewPoint(), main);

  // A current inventory window gives its own.
  ZORFrmWindow* inventory = zhost::AddWindow("ZORNewInventorySpaceWnd");
  zhost::SetCurrentWindow(inventory);
  EXPECT_EQ(MEAS_GetViewPoint(), &inventory->GetViewer()->GetMain3DViewpoint());

  // No navigation window left: none.
  zhost::SetCurrentWindow(mockup);
  zhost::RemoveWindow(navigation);
  zhost::RemoveWindow(inventory);
  // Set again after the two removals, so that the mock-up window is current whatever the removals
  // did to that choice. It is now the only window of the three left, and it yields no viewpoint.
  zhost::SetCurrentWindow(mockup);
  EXPECT_EQ(MEAS_GetViewPoint(), nullptr);

  zhost::SetLayoutPresent(false);
  EXPECT_EQ(MEAS_GetViewPoint(), nullptr);
}

TEST_F(QelRepPathTest, ViewerOfTheActiveDocumentWindow) {
  EXPECT_EQ(MEAS_GetViewer(), DefaultWindow()->GetViewer());
  auto* mockup = static_cast<ZORVYXWindow*>(zhost::AddWindow("ZORVYXWindow"));
  // The viewer follows the active window, whereas the viewpoint test above switches the current
  // one. The two settings are separate, and a test has to change the one its function reads.
  zhost::SetActiveWindow(mockup);
  EXPECT_EQ(MEAS_GetViewer(), static_cast<ZORViewer*>(mockup->GetVYXViewer()));
  // Any other document window gives its ordinary viewer.
  ZORFrmWindow* assemblyWindow = zhost::AddWindow("ZORAsmGraphAnd3DWindow");
  zhost::SetActiveWindow(assemblyWindow);
  // Without this check two null pointers would compare equal below and the test would pass without
  // a viewer.
  ASSERT_NE(assemblyWindow->GetViewer(), nullptr);
  EXPECT_EQ(MEAS_GetViewer(), assemblyWindow->GetViewer());
  zhost::SetWindowViewerPresent(assemblyWindow, false);
  // The default window and the mock-up window are still there, but neither replaces the missing
  // viewer of the active one.
  EXPECT_EQ(MEAS_GetViewer(), nullptr);
  zhost::SetMainWindowPresent(false);
  // Without a main window there is no active window to ask, and the call still returns null.
  EXPECT_EQ(MEAS_GetViewer(), nullptr);
}

} // namespace
